/*
 * Maps the parity and flow-control texts of the settings tables to their enum values, comparing
 * the upper-cased text.
 */
#include "devices/TParametrizacaoPeriferico.h"

namespace vorna::devices {

TParidadePeriferico paridadeDoTexto(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == u"NENHUM")
        return ppNenhum;
    if (t == u"PAR")
        return ppPar;
    // Upper-casing turns "ímpar" into "ÍMPAR", so the accented spelling matches in either case.
    // "IMPAR" without the accent does not match and falls through to space parity.
    if (t == QStringLiteral("ÍMPAR"))
        return ppImpar;
    if (t == u"MARCA")
        return ppMarca;
    // Every text not matched above, including empty text, becomes space parity.
    return ppEspaco;
}

TControleFluxo controleFluxoDoTexto(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == u"HARDWARE")
        return cfHardware;
    if (t == u"SOFTWARE")
        return cfSoftware;
    return cfNenhum;
}

} // namespace vorna::devices
