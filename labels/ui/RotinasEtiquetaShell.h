#pragma once

#include "labels/RotinasEtiquetaBanco.h"

namespace vorna::labels {

// The module's shared routines (the shell's) for the label engine. The
// station's scale id is looked up by the upper-cased station name, which the
// shell's BuscaValor does not express; that one statement stays the engine's.
class RotinasEtiquetaShell final : public RotinasEtiqueta {
public:
    QVariant EmpresaAtual() override;
    QString NomeEstacao() override;
    QString HexParaTexto(const QString& hex) override;
    void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp) override;
    QVariant IdParametroBalanca(const QString& estacao) override;
    QVariant EmpresaDaLinha(double idLinhaProducao) override;

private:
    RotinasEtiquetaBanco m_banco;
};

// Registers the widget screen steps and the shell's routines for every label
// job of the module; called once at start-up.
void registraEtiquetasModulo();

} // namespace vorna::labels
