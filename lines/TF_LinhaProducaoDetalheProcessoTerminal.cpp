/*
 * Builds the editor for one work station row of a process: the station code with its alias and
 * computer name, and a grid of the products assigned to that station. The parent process editor
 * sets idProcesso and tipo before using it, and a new row takes both, plus a sequence id, in
 * afterInsert. The station code is checked against the stations still free for that process and
 * type. Products are added or removed one at a time and written at once, and each change is
 * followed by a reload of the product list.
 */
#include "lines/TF_LinhaProducaoDetalheProcessoTerminal.h"

#include "forms/DBGrid.h"
#include "lines/MensagensLinha.h"
#include "lines/core/RegistroDataset.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/DataSource.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::lines {

TF_LinhaProducaoDetalheProcessoTerminal::TF_LinhaProducaoDetalheProcessoTerminal(db::DataSource* DS_Terminais,
                                                                                 QWidget* parent)
    : SubformularioLinha(DS_Terminais, parent)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheProcessoTerminal"));
    resize(560, 420);
    auto* v = new QVBoxLayout(clientArea());
    auto* form = new QFormLayout;
    v->addLayout(form);
    Estacao = PainelCodigo::cria(clientArea(), m_fonte, c("ID_PARAMETRO_BALANCA"), c("NOME_ALIAS"));
    form->addRow(c("ID_PARAMETRO_BALANCA"), Estacao.painel);
    ESTACAO = criaEdit(clientArea(), m_fonte, c("ESTACAO"));
    // The computer name is filled only by saiEstacao from the station lookup, so the field takes
    // no input and no focus.
    ESTACAO->setReadOnly(true);
    ESTACAO->setFocusPolicy(Qt::NoFocus);
    form->addRow(tr("Nome Computador"), ESTACAO);
    auto* barra = new QHBoxLayout;
    B_IncluiProduto = new QToolButton(clientArea());
    B_IncluiProduto->setObjectName(QStringLiteral("B_IncluiProduto"));
    B_ExcluiProduto = new QToolButton(clientArea());
    B_ExcluiProduto->setObjectName(QStringLiteral("B_ExcluiProduto"));
    barra->addWidget(B_IncluiProduto);
    barra->addWidget(B_ExcluiProduto);
    barra->addStretch();
    v->addLayout(barra);

    // Products of one station, keyed by ID_LINHA_PRODUCAO_PROC_TERM. Only insert and delete SQL
    // are set, since this form only adds and removes products.
    Q_Produtos.setName(QStringLiteral("Q_Produtos"));
    Q_Produtos.setSql(SqlLinhaProducao::produtosTerminal());
    UPD_Produtos.insertSql() = SqlLinhaProducao::insereProdutoTerminal();
    UPD_Produtos.deleteSql() = SqlLinhaProducao::excluiProdutoTerminal();
    Q_Produtos.setUpdateObject(&UPD_Produtos);
    Q_Produtos.afterOpen = [](db::Dataset& d) {
        colunasGrade(d, {{c("CODIGO_PRODUTO"), tr("Código")},
                         {c("DESCRICAO"), tr("Descrição")},
                         {c("CODIGO_UNIDADE_MEDIDA"), tr("Und")}});
    };
    DS_Produtos = new db::DataSource(this);
    DS_Produtos->setDataSet(&Q_Produtos);
    DBGridProdutos = criaGrade(clientArea(), DS_Produtos, QStringLiteral("DBGridProdutos"));
    v->addWidget(DBGridProdutos, 1);

    db::Dataset* terminais = m_fonte->dataSet();
    // idProcesso and tipo must be set before the insert, because they are copied into every new
    // row here.
    terminais->afterInsert = [this](db::Dataset& d) {
        d.fieldByName(c("ID_LINHA_PRODUCAO_PROC_TERM"))
            .setValue(shell::ProximoSequencial(c("VORNA_PCP.SQ_LINHA_PRODUCAO_PROC_TERM")));
        d.fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).setValue(idProcesso);
        d.fieldByName(c("TIPO")).setValue(tipo);
    };
    setExitHandler(Estacao.codigo, [this] { saiEstacao(); });
    connect(Estacao.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisaEstacao(); }));
    connect(B_IncluiProduto, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiProdutoClick(); }));
    connect(B_ExcluiProduto, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiProdutoClick(); }));
    FirstTabField = Estacao.codigo;
    TF_LinhaProducaoDetalheProcessoTerminal::retranslateUi();
}

// Q_Produtos is destroyed before the child DS_Produtos, so the data source is detached from it
// first.
TF_LinhaProducaoDetalheProcessoTerminal::~TF_LinhaProducaoDetalheProcessoTerminal()
{
    DS_Produtos->setDataSet(nullptr);
}

void TF_LinhaProducaoDetalheProcessoTerminal::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Estação de Trabalho"));
    B_IncluiProduto->setText(tr("Incluir Produtos"));
    B_ExcluiProduto->setText(tr("Excluir Produtos"));
}

void TF_LinhaProducaoDetalheProcessoTerminal::FormShow()
{
    // The station held when the form opens is kept, so saiEstacao can skip the lookup when the
    // station has not changed.
    m_estacaoAbertura = MainTable->fieldByName(c("ID_PARAMETRO_BALANCA")).value();
    abreProdutos();
}

void TF_LinhaProducaoDetalheProcessoTerminal::abreProdutos()
{
    Q_Produtos.close();
    Q_Produtos.paramByName(c("ID_LINHA_PRODUCAO_PROC_TERM"))
        .setValue(MainTable->fieldByName(c("ID_LINHA_PRODUCAO_PROC_TERM")).value().toLongLong());
    Q_Produtos.open();
}

void TF_LinhaProducaoDetalheProcessoTerminal::saiEstacao()
{
    if (!editando())
        return;
    const QString codigo = codigoDigitado(Estacao.codigo);
    // An empty code or '0' clears both the alias and the computer name.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        MainTable->fieldByName(c("NOME_ALIAS")).clear();
        MainTable->fieldByName(c("ESTACAO")).clear();
        return;
    }
    // For example, if the row opened with station 3 and 3 is still typed, no lookup runs. The
    // lookup refuses stations already on this process and type, so it would otherwise reject the
    // row's own station.
    if (codigo == m_estacaoAbertura.toString())
        return;
    // estacaoLivre is bound by station, process and type. An empty result covers both an unknown
    // station and one already in use.
    db::Query q(MainTable->databaseName());
    q.setSql(SqlLinhaProducao::estacaoLivre());
    q.paramByName(c("estacao")).setValue(codigo);
    q.paramByName(c("processo")).setValue(idProcesso.toLongLong());
    q.paramByName(c("tipo")).setValue(tipo);
    q.open();
    if (q.isEmpty()) {
        recusaCodigo(Estacao.codigo, {c("NOME_ALIAS"), c("ESTACAO")}, TipoMensagem::Aviso,
                     tr("Estação não cadastrada no Sistema ou já cadastrada para este processo!"));
        return;
    }
    // The column order of estacaoLivre matters: the first column is the alias and the second is
    // the computer name.
    MainTable->fieldByName(c("NOME_ALIAS")).setValue(q.field(0).value());
    MainTable->fieldByName(c("ESTACAO")).setValue(q.field(1).value());
}

void TF_LinhaProducaoDetalheProcessoTerminal::pesquisaEstacao()
{
    if (!editando())
        return;
    // The search list uses the same process and type, sorted by alias. A chosen id is then checked
    // by saiEstacao.
    const QVariant id = pesquisaGlobal(SqlLinhaProducao::pesquisaEstacoes() + QStringLiteral(" ORDER BY PB.NOME_ALIAS"),
                                       {{c("processo"), idProcesso.toLongLong()}, {c("tipo"), tipo}});
    if (id.isNull())
        return;
    MainTable->fieldByName(c("ID_PARAMETRO_BALANCA")).setValue(id);
    saiEstacao();
}

void TF_LinhaProducaoDetalheProcessoTerminal::B_IncluiProdutoClick()
{
    // The station row is saved first, so its id exists before a product refers to it. The search
    // is given that id.
    gravaPendente();
    const qint64 terminal = MainTable->fieldByName(c("ID_LINHA_PRODUCAO_PROC_TERM")).asLargeInt();
    const QVariant codigo = pesquisaGlobal(SqlLinhaProducao::pesquisaProdutos(), {{c("terminal"), terminal}});
    if (codigo.isNull())
        return;
    // The chosen product code is turned into SEQUENCIAL_PRODUTO, which is the value the product
    // row stores. If there is no match, nothing is added.
    const QVariant sequencial =
        shell::BuscaValor(c("VORNA_VEN.PRODUTO"), c("SEQUENCIAL_PRODUTO"), c("CODIGO_PRODUTO"), codigo.toString());
    if (sequencial.isNull())
        return;
    Q_Produtos.append();
    Q_Produtos.fieldByName(c("ID_LINHA_PROC_TERMINAL_PRODUTO"))
        .setValue(shell::ProximoSequencial(c("VORNA_PCP.SQ_LINHA_PROC_TERMINAL_PRODUTO")));
    Q_Produtos.fieldByName(c("SEQUENCIAL_PRODUTO")).setValue(sequencial);
    Q_Produtos.fieldByName(c("ID_LINHA_PRODUCAO_PROC_TERM")).setValue(terminal);
    // Each product is written at once; if the write fails, the append is undone.
    gravaOuCancela(Q_Produtos);
    abreProdutos();
}

void TF_LinhaProducaoDetalheProcessoTerminal::B_ExcluiProdutoClick()
{
    gravaPendente();
    if (Q_Produtos.isEmpty())
        return;
    if (!MensagensLinha::confirma(this, tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        return;
    Q_Produtos.deleteRecord();
    abreProdutos();
}

} // namespace vorna::lines
