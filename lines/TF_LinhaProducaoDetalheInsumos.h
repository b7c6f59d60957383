#pragma once

#include "lines/PainelCodigo.h"
#include "lines/SubformularioLinha.h"
#include "lines/core/Registro.h"

namespace vorna::db {
class DataSource;
class Dataset;
} // namespace vorna::db

namespace vorna::lines {

// One accounting rule for inputs the line consumes: material family and
// group, and the ledger account debited. The rules are kept with the line
// and saved with it.
class TF_LinhaProducaoDetalheInsumos final : public SubformularioLinha {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheInsumos(db::DataSource* DS_Insumos, QWidget* parent = nullptr);

    Registro linha;

    PainelCodigo Familia; // CODIGO_FAMILIA with DESCRICAO_FAMILIA
    PainelCodigo Grupo;   // CODIGO_GRUPO with DESCRICAO_GRUPO
    PainelCodigo Conta;   // CONTA (sets CODIGO_CONTA_DEBITO) with DESCRICAO_CONTA

protected:
    void retranslateUi() override;

private:
    void verificaInsumo(db::Dataset& insumos);
    void saiFamilia();
    void saiGrupo();
    void saiConta();
    void pesquisa(int qual);
    void falha(const QString& mensagem, QWidget* foco);
};

} // namespace vorna::lines
