/*
 * Builds the job that prints an existing box again and renders a preview of it without printing.
 * EtiquetaDeCopia turns the reversal record of a box into a TEtiqueta that only prints.
 * PreviaDaCopia takes that job and, for each of its layouts, reads the layout's SQL, fills the
 * parameters that SQL declares and writes the ZPL into an in-memory buffer. The resolution
 * reported for the first layout is passed on to the second.
 */
#include "station/core/CopiaEtiqueta.h"

#include "labels/CatalogoParametros.h"
#include "labels/ImpressaoZPL.h"
#include "labels/TParametrosEtiquetaList.h"
#include "platform/db/OneShot.h"
#include "platform/db/Param.h"
#include "shell/core/U_VORNA.h"

namespace vorna::station {

vorna::labels::TEtiqueta EtiquetaDeCopia(const EtiquetaEstorno& etiqueta, bool imprime, const QString& porta,
                                         const QString& terminal)
{
    vorna::labels::TEtiqueta e;
    // Lot creation, validation, shelf update and the printer spool are all switched off, so the
    // copy records nothing and only prints.
    e.geraLoteEntrada = e.validaTesteira = e.atualizaPrateleira = e.usaSpoolImpressora = false;
    e.seta2ViaImpressa = true;
    e.qtdEtiquetas = 1;
    e.imprimeTesteira = imprime;
    e.numeroCaixa = etiqueta.numeroCaixa;
    e.portaImpressora = porta.trimmed();
    e.idLayoutImpressao = etiqueta.idLayoutExp.toDouble();
    e.idLayoutImpressaoSecundaria = etiqueta.idLayoutExpSecundario.toDouble();
    // A box with no language gets id 0, so the job never carries a null language.
    e.idIdioma = etiqueta.idIdioma.isNull() ? QVariant(0) : etiqueta.idIdioma;
    e.idLoteEntrada = etiqueta.idLoteEntrada;
    e.nomeTerminal = terminal;
    return e;
}

PreviaCopia PreviaDaCopia(const vorna::labels::TEtiqueta& copia)
{
    const QString dataBase = QString::fromLatin1(vorna::shell::kDataBase);
    PreviaCopia previa;
    vorna::labels::ImpressaoZPL zpl(previa.job);
    // The secondary layout prints after the primary one, as the job prints it.
    for (const double idLayout : {copia.idLayoutImpressao, copia.idLayoutImpressaoSecundaria}) {
        // An id of zero or less means no layout is set, so a box without a secondary layout
        // previews only its primary one.
        if (static_cast<qint64>(idLayout) <= 0)
            continue;
        const QString sqlLayout =
            vorna::db::valor(
                dataBase, QStringLiteral("SELECT sql FROM vorna_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
                {{QStringLiteral("id_layout_exp"), vorna::db::keyValue(idLayout)}})
                .toString();
        vorna::labels::TParametrosEtiquetaList parametros;
        // Only the parameter names that this layout's SQL declares are filled from the copy.
        vorna::labels::CatalogoParametros::Monta(parametros, copia,
                                                 vorna::labels::CatalogoParametros::NomesDeclarados(sqlLayout), 0);
        zpl.ImprimeEtiquetaZPL(parametros, QString(), QString(), previa.resolucao, idLayout);
        previa.resolucao = zpl.envio().resolucao;
    }
    return previa;
}

} // namespace vorna::station
