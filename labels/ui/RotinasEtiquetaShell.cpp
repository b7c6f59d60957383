/*
 * Implements the label engine's shared routines by handing each one to the shell's function of the
 * same name. The scale id is the exception: it goes through the RotinasEtiquetaBanco member.
 * registraEtiquetasModulo installs these routines together with the widget screen steps.
 */
#include "labels/ui/RotinasEtiquetaShell.h"

#include "labels/ui/TelaEtiquetaWidgets.h"
#include "shell/core/U_VORNA.h"

namespace vorna::labels {

QVariant RotinasEtiquetaShell::EmpresaAtual()
{
    return vorna::shell::EmpresaAtual();
}

QString RotinasEtiquetaShell::NomeEstacao()
{
    return vorna::shell::NomeEstacao();
}

QString RotinasEtiquetaShell::HexParaTexto(const QString& hex)
{
    return vorna::shell::HexParaTexto(hex);
}

void RotinasEtiquetaShell::SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp)
{
    vorna::shell::SetarDataUtilizacaoLayout(databaseName, idLayoutExp);
}

QVariant RotinasEtiquetaShell::IdParametroBalanca(const QString& estacao)
{
    return m_banco.IdParametroBalanca(estacao);
}

QVariant RotinasEtiquetaShell::EmpresaDaLinha(double idLinhaProducao)
{
    // The line id arrives as a double and is bound as a 64-bit integer, so 12.0 looks up 12 and
    // any fraction is cut off.
    return vorna::shell::BuscaValor(QStringLiteral("VORNA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                    QStringLiteral("ID_LINHA_PRODUCAO"), QVariant(qint64(idLinhaProducao)));
}

void registraEtiquetasModulo()
{
    TelaEtiqueta::registra(std::make_shared<TelaEtiquetaWidgets>());
    RotinasEtiqueta::registra(std::make_shared<RotinasEtiquetaShell>());
}

} // namespace vorna::labels
