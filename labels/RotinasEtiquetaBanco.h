#pragma once

#include "labels/RotinasEtiqueta.h"

namespace vorna::labels {

// The shared routines answered on the module's main database ("Data_Base")
// with the same statements and server routines the shell uses.
class RotinasEtiquetaBanco final : public RotinasEtiqueta {
public:
    QVariant EmpresaAtual() override;
    QString NomeEstacao() override;
    QString HexParaTexto(const QString& hex) override;
    void SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp) override;
    QVariant IdParametroBalanca(const QString& estacao) override;
    QVariant EmpresaDaLinha(double idLinhaProducao) override;
};

} // namespace vorna::labels
