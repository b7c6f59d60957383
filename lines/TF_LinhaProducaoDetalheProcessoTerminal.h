#pragma once

#include "lines/PainelCodigo.h"
#include "lines/SubformularioLinha.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QVariant>

namespace vorna::db {
class DataSource;
}
namespace vorna::forms {
class DBGrid;
}

namespace vorna::lines {

// A work station weighing into or out of a process, with the products it may
// produce (each product written at once).
class TF_LinhaProducaoDetalheProcessoTerminal final : public SubformularioLinha {
    Q_OBJECT
public:
    TF_LinhaProducaoDetalheProcessoTerminal(db::DataSource* DS_Terminais, QWidget* parent = nullptr);
    ~TF_LinhaProducaoDetalheProcessoTerminal() override;

    QVariant idProcesso;
    QString tipo; // 'E' or 'S'

    PainelCodigo Estacao; // ID_PARAMETRO_BALANCA with NOME_ALIAS
    ui::DBEdit* ESTACAO = nullptr;
    db::Query Q_Produtos;
    db::DataSource* DS_Produtos = nullptr;
    forms::DBGrid* DBGridProdutos = nullptr;
    QToolButton* B_IncluiProduto = nullptr;
    QToolButton* B_ExcluiProduto = nullptr;

public slots:
    void B_IncluiProdutoClick();
    void B_ExcluiProdutoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void saiEstacao();
    void pesquisaEstacao();
    void abreProdutos();

    db::UpdateSql UPD_Produtos;
    QVariant m_estacaoAbertura;
};

} // namespace vorna::lines
