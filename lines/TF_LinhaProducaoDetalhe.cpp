/*
 * Edits one production line and everything hung on it. The line's fields sit on a header and
 * several tabs, each bound to the shared line data source, and separate lists hold users,
 * processes, terminals, input rules and indicators, each list with its own query, data source and
 * grid. A change to a listed field goes through RegrasDetalheLinha, and aplicaEfeitos applies the
 * resulting values, enabled states, visibility and label texts by column name through four maps.
 * Code boxes are checked through CaixasCodigoLinha. Most lists write at once, so gravaPendente
 * saves the line before they change, while input rules wait in a cache that follows the line's
 * commit or cancel.
 */
#include "lines/TF_LinhaProducaoDetalhe.h"

#include "forms/DBGrid.h"
#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/ToolBarPanel.h"
#include "lines/ContingenciaLinha.h"
#include "lines/MensagensLinha.h"
#include "lines/PainelCodigo.h"
#include "lines/TF_LinhaProducaoDetalheIndicadores.h"
#include "lines/TF_LinhaProducaoDetalheInsumos.h"
#include "lines/TF_LinhaProducaoDetalheProcesso.h"
#include "lines/core/CaixasCodigoLinha.h"
#include "lines/core/RegistroDataset.h"
#include "lines/core/RegrasIndicador.h"
#include "lines/core/RegrasProcesso.h"
#include "lines/core/RegrasTurno.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::lines {

namespace {

// Column and object names in this file are Latin-1 literals turned into QString here.
QString c(const char* texto)
{
    return QString::fromLatin1(texto);
}

// Insert, Enter, Ctrl+Delete and a double click on a list act as its buttons,
// so that a button the rights turned off closes every way in.
class TeclasGrade final : public QObject {
public:
    // The filter is parented to the grid, so it is deleted with it. The buttons are not owned and
    // any of them may be null.
    TeclasGrade(forms::DBGrid* grade, QToolButton* inclui, QToolButton* altera, QToolButton* exclui)
        : QObject(grade), m_inclui(inclui), m_altera(altera), m_exclui(exclui)
    {
        grade->installEventFilter(this);
        // A double click goes through the same check as the keys, so a disabled or missing change
        // button makes it do nothing.
        QObject::connect(grade, &QAbstractItemView::doubleClicked, this, [this] { clica(m_altera); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses are handled. Everything else goes to the default filter.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Insert counts only with no modifier at all, so Shift+Insert still reaches the grid.
        if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier)
            return clica(m_inclui);
        // Return and Enter are taken only when a change button exists. On the users grid, which
        // has none, they go on to the grid.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && m_altera)
            return clica(m_altera);
        // Any modifier set that includes Control counts, so Ctrl+Shift+Delete also acts as the
        // delete button.
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier))
            return clica(m_exclui);
        return QObject::eventFilter(watched, event);
    }

private:
    // The return value decides whether the key is consumed. An existing button swallows the key
    // even when it is disabled, so the grid's own handling of that key is blocked too. For
    // example, Insert on the users grid with B_IncluiUsuario disabled returns true and nothing
    // happens. A null button returns false and the key passes on.
    static bool clica(QToolButton* botao)
    {
        if (botao && botao->isEnabled())
            botao->click();
        return botao != nullptr;
    }

    QToolButton* m_inclui;
    QToolButton* m_altera;
    QToolButton* m_exclui;
};

} // namespace

// montaCabecalho and montaListas run before montaAbas, because the tabs place the grids and
// buttons on lists that already exist. The exit handlers come after both, since they look up the
// controls that those steps put in m_controles.
TF_LinhaProducaoDetalhe::TF_LinhaProducaoDetalhe(db::DataSource* DS_MainTable, QWidget* parent)
    : TF_DetailGrid5(parent), m_fonte(DS_MainTable)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalhe"));
    resize(820, 640);
    PageControl1 = new QTabWidget(clientArea());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* layout = new QVBoxLayout(clientArea());
    auto* cabecalho = new QWidget(clientArea());
    cabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    auto* formCabecalho = new QFormLayout(cabecalho);
    layout->addWidget(cabecalho);
    layout->addWidget(PageControl1, 1);
    montaCabecalho(formCabecalho);
    montaListas();
    montaAbas();

    // The field name is uppercased, so it matches the rule table's keys whatever case the data
    // source reports.
    connect(m_fonte, &db::DataSource::fieldChanged, this,
            ui::guarded([this](const QString& campo) { campoAlterado(campo.toUpper()); }));
    connect(PageControl1, &QTabWidget::currentChanged, this, ui::guarded([this] { PageControl1Change(); }));

    // Only code boxes that exist as controls here get an exit handler. Entries of the
    // CaixasCodigoLinha table with no control are skipped.
    for (const CaixaCodigo& caixa : CaixasCodigoLinha::caixas()) {
        if (QWidget* campo = m_controles.value(caixa.coluna)) {
            // The column is copied, so the lambda keeps its own name and not a reference into the
            // table.
            const QString coluna = caixa.coluna;
            setExitHandler(campo, [this, coluna] { saiCaixa(coluna); });
        }
    }

    // Each sub-form gets the data source of the list it edits. montaListas has already made these
    // sources.
    F_Processo = new TF_LinhaProducaoDetalheProcesso(DS_LinhaProcesso, this);
    F_Insumos = new TF_LinhaProducaoDetalheInsumos(DS_Insumos, this);
    F_Indicadores = new TF_LinhaProducaoDetalheIndicadores(DS_Indicadores, this);

    // The line and its pending input rules are one save.
    OnCommit = [this](bool excluindo) {
        // Nothing is applied when the line is being deleted. Pending rules are sent only while the
        // query is open, which abreListas allows only when cost accounting is on.
        if (!excluindo && Q_Insumos.isActive() && Q_Insumos.updatesPending())
            Q_Insumos.applyUpdates();
    };
    OnCommitted = [this] {
        // Once the line has committed, the cached input changes are marked done as well.
        if (Q_Insumos.isActive())
            Q_Insumos.commitUpdates();
    };
    OnCancel = [this] {
        // Cancelling the line drops any unsaved input rules too, so they do not carry over into
        // the next record.
        if (Q_Insumos.isActive())
            Q_Insumos.cancelUpdates();
    };
    TF_LinhaProducaoDetalhe::retranslateUi();
}

TF_LinhaProducaoDetalhe::~TF_LinhaProducaoDetalhe()
{
    // Member queries are destroyed before QObject deletes its child data sources. Detaching each
    // source first means none is left pointing at a destroyed query.
    for (db::DataSource* fonte : {DS_UsuarioLinhaProducao, DS_LinhaProcesso, DS_TerminaisEntrada, DS_TerminaisSaida,
                                  DS_Insumos, DS_Indicadores})
        fonte->setDataSet(nullptr);
}

void TF_LinhaProducaoDetalhe::retranslateUi()
{
    // Sets the base's texts first, then those of the buttons made in montaAbas. The constructor
    // calls this only after montaAbas has run.
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Linha de Produção"));
    B_IncluiUsuario->setText(tr("Inclui Usuário"));
    B_ExcluiUsuario->setText(tr("Exclui Usuário"));
    B_IncluiProcesso->setText(tr("Inclui Processo Produção"));
    B_AlteraProcesso->setText(tr("Altera Processo Produção"));
    B_ExcluiProcesso->setText(tr("Exclui Processo Produção"));
    B_IncluiInsumo->setText(tr("Inclui Insumo"));
    B_AlteraInsumo->setText(tr("Altera Insumo"));
    B_ExcluiInsumo->setText(tr("Exclui Insumo"));
    B_IncluiIndicador->setText(tr("Inclui Indicadores"));
    B_AlteraIndicador->setText(tr("Altera Indicadores"));
    B_ExcluiIndicador->setText(tr("Exclui Indicadores"));
    B_GerenciarIntegracao->setText(tr("Gerenciar Integração"));
}

// ---- building ---------------------------------------------------------------

QToolButton* TF_LinhaProducaoDetalhe::botao(QWidget* pai, const char* nome)
{
    // Text-only buttons, named so they can be found by object name.
    auto* b = new QToolButton(pai);
    b->setObjectName(c(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QWidget* TF_LinhaProducaoDetalhe::novaAba(QWidget*& aba, const char* nome)
{
    // Each tab page is a scroll area, and the caller's pointer receives the inner widget. Code
    // that needs the tab index therefore climbs two parents, from the inner widget through the
    // viewport to the scroll area.
    auto* rolagem = new QScrollArea(PageControl1);
    rolagem->setWidgetResizable(true);
    aba = new QWidget(rolagem);
    aba->setObjectName(c(nome));
    rolagem->setWidget(aba);
    return rolagem;
}

QFormLayout* TF_LinhaProducaoDetalhe::formulario(QWidget* aba)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // An existing vertical layout is reused. Otherwise a new one is made on the tab, so later
    // calls on the same tab stack their forms in order.
    if (auto* vertical = qobject_cast<QVBoxLayout*>(aba->layout()))
        vertical->addLayout(form);
    else
        (new QVBoxLayout(aba))->addLayout(form);
    return form;
}

QWidget* TF_LinhaProducaoDetalhe::linha(QFormLayout* form, const QString& coluna, const QString& rotulo, QWidget* campo)
{
    // The label is named "Label_" plus the column. The buddy lets the label's mnemonic focus the
    // field.
    auto* rot = new QLabel(rotulo, form->parentWidget());
    rot->setObjectName(QStringLiteral("Label_") + coluna);
    rot->setBuddy(campo);
    form->addRow(rot, campo);
    // Both maps are keyed by column. aplicaEfeitos uses them to show and hide the row and to
    // change the label's text.
    m_linhas.insert(coluna, campo);
    m_rotulos.insert(coluna, rot);
    return campo;
}

QWidget* TF_LinhaProducaoDetalhe::edit(QFormLayout* form, const char* coluna, const char* rotulo)
{
    ui::DBEdit* e = criaEdit(form->parentWidget(), m_fonte, c(coluna));
    // m_controles is the map used for enabling, focusing and updateRecord lookups by column.
    m_controles.insert(c(coluna), e);
    return linha(form, c(coluna), tr(rotulo), e);
}

QWidget* TF_LinhaProducaoDetalhe::check(QFormLayout* form, const char* coluna, const char* rotulo)
{
    auto* b = new ui::DBCheckBox(form->parentWidget());
    b->setObjectName(c(coluna));
    // The bound column stores "1" when checked and "0" when not.
    b->setValueChecked(QStringLiteral("1"));
    b->setValueUnchecked(QStringLiteral("0"));
    b->setDataSource(m_fonte);
    b->setDataField(c(coluna));
    b->setText(tr(rotulo));
    m_controles.insert(c(coluna), b);
    // A check box takes a whole row with no separate label. So it goes only into m_linhas, and a
    // text effect on its column has no label to reach.
    form->addRow(b);
    m_linhas.insert(c(coluna), b);
    return b;
}

QWidget* TF_LinhaProducaoDetalhe::combo(QFormLayout* form, const char* coluna, const char* rotulo,
                                        const QStringList& itens, const QStringList& valores)
{
    auto* b = new ui::DBComboBox(form->parentWidget());
    b->setObjectName(c(coluna));
    b->setItems(itens);
    // Items and stored values are matched by position. The combo shows the first list and writes
    // the matching entry of the second.
    b->setValues(valores);
    b->setDataSource(m_fonte);
    b->setDataField(c(coluna));
    m_controles.insert(c(coluna), b);
    return linha(form, c(coluna), tr(rotulo), b);
}

QWidget* TF_LinhaProducaoDetalhe::radio(QFormLayout* form, const char* coluna, const char* rotulo,
                                        const QStringList& itens, const QStringList& valores)
{
    auto* g = new ui::DBRadioGroup(form->parentWidget());
    g->setObjectName(c(coluna));
    g->setTitle(tr(rotulo));
    g->setItems(itens);
    g->setValues(valores);
    // One column per item puts every option on a single row.
    g->setColumns(static_cast<int>(itens.size()));
    g->setDataSource(m_fonte);
    g->setDataField(c(coluna));
    m_controles.insert(c(coluna), g);
    form->addRow(g);
    m_linhas.insert(c(coluna), g);
    return g;
}

QWidget* TF_LinhaProducaoDetalhe::codigo(QFormLayout* form, const char* coluna, const char* rotulo,
                                         const char* descricao)
{
    const QString nome = c(coluna);
    // The code edit goes into m_controles and its button into m_botoes under the same column, so
    // one enable effect switches both. The whole panel goes into m_linhas, so a visibility effect
    // hides the entire row.
    const PainelCodigo caixa = PainelCodigo::cria(form->parentWidget(), m_fonte, nome, c(descricao));
    caixa.botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_controles.insert(nome, caixa.codigo);
    m_botoes.insert(nome, caixa.botao);
    // The lookup is keyed by the column name, which the lambda holds by value.
    connect(caixa.botao, &QToolButton::clicked, this, ui::guarded([this, nome] { pesquisa(nome); }));
    return linha(form, nome, tr(rotulo), caixa.painel);
}

void TF_LinhaProducaoDetalhe::montaCabecalho(QFormLayout* form)
{
    // The key is shown, but it is read-only and outside the tab order. afterInsert on the browse
    // form fills it.
    auto* id = static_cast<ui::DBEdit*>(edit(form, "ID_LINHA_PRODUCAO", QT_TR_NOOP("Linha")));
    id->setReadOnly(true);
    id->setFocusPolicy(Qt::NoFocus);
    codigo(form, "CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), "RAZAO_SOCIAL");
    edit(form, "DESCRICAO", QT_TR_NOOP("Descrição"));
    codigo(form, "CODIGO_OBJETO_CUSTO", QT_TR_NOOP("Objeto de Custo"), "DESC_OBJETO_CUSTO");
    combo(form, "TIPO_PROCESSO", QT_TR_NOOP("Tipo Processo"),
          {tr("Desossa"), tr("Abate/Miúdos"), tr("Tendal"), tr("Industrializado"), tr("Beneficiamento Externo")},
          {c("D"), c("M"), c("T"), c("I"), c("B")});
    combo(form, "TIPO_ABATE", QT_TR_NOOP("Tipo Abate"), {tr("Bovinos"), tr("Suínos")}, {c("B"), c("S")});
    check(form, "ATIVA", QT_TR_NOOP("Ativa"));
    check(form, "UTILIZA_PLANO_ARMAZENAGEM", QT_TR_NOOP("Utiliza Plano de Armazenagem"));
    // DESCRIPTION is the starting field for an existing line. FormShow switches it to the company
    // box for a new one.
    FirstTabField = controle(c("DESCRICAO"));
}

void TF_LinhaProducaoDetalhe::montaAbas()
{
    // Geral
    PageControl1->addTab(novaAba(TabGeral, "TabGeral"), tr("Geral"));
    // Each tab's fields go through formulario, so edit, check, combo, radio and codigo all
    // register into the same maps whatever tab they land on.
    QFormLayout* f = formulario(TabGeral);
    edit(f, "SIF", QT_TR_NOOP("S.I.F."));
    edit(f, "CODIGO_FABRICA", QT_TR_NOOP("Código Fábrica (uso código barras)"));
    codigo(f, "CODIGO_ALMOXARIFADO_PRODUCAO", QT_TR_NOOP("Almoxarifado Produção"), "NOME_ALMOXARIFADO_PRODUCAO");
    codigo(f, "ID_ENDERECO_ALMOXARIFADO", QT_TR_NOOP("Endereço Almoxarifado"), "DESC_ENDERECO_ALMOXARIFADO");
    edit(f, "REABERTURA_PRODUCAO", QT_TR_NOOP("Limite Dias Reabertura Produção"));
    edit(f, "DIAS_PRODUCAO", QT_TR_NOOP("Dias de duração da Produção"));
    edit(f, "DIAS_FUTURO_DATA_ETIQUETA", QT_TR_NOOP("Limite Dias Futuro para Data Etiqueta"));
    radio(f, "VALIDA_DATA_ENCERRAMENTO_OP", QT_TR_NOOP("Data Encerramento Produção"),
          {tr("Igual Data Última Movimentação"), tr("Maior ou Igual Data Última Movimentação")}, {c("I"), c("M")});
    edit(f, "LOCAL_PRODUCAO", QT_TR_NOOP("Local de Produção"));
    radio(f, "IDENTIFICA_PRODUTO_PRODUZIR", QT_TR_NOOP("Identif. Produto (Saída Produção)"),
          {tr("Manual"), tr("Código de Barras EAN")}, {c("P"), c("B")});
    // The group nests its own form, yet its checks still register in the maps by column, so
    // effects reach them like any other row.
    auto* executa = new QGroupBox(tr("Executa Operação"), TabGeral);
    executa->setObjectName(QStringLiteral("GroupExecutaOperacao"));
    auto* fe = new QFormLayout(executa);
    check(fe, "OPERACAO_PRODUCAO", QT_TR_NOOP("Produção"));
    check(fe, "OPERACAO_REPROCESSO", QT_TR_NOOP("Reprocessamento"));
    check(fe, "OPERACAO_RECLASSIFICACAO", QT_TR_NOOP("Reclassificação"));
    f->addRow(executa);
    check(f, "INFORMAR_QTDE_PECAS", QT_TR_NOOP("Informar quantidade de peças na Pesagem Produção"));
    check(f, "DESATIVAR_CONTROLE_PC_PRODUZ", QT_TR_NOOP("Desativar Controle de Peças Produzidas"));
    check(f, "DATA_PRODUCAO_IGUAL_PROGRAM", QT_TR_NOOP("Data de Produção Igual a Data de Programação da O.P."));
    check(f, "POSSUI_ETAPAS_PRODUCAO", QT_TR_NOOP("Possui Etapas de Fabricação"));
    check(f, "UTILIZA_TURNO_PRODUCAO", QT_TR_NOOP("Utiliza Turno de Produção"));
    check(f, "PERMITE_SELECIONAR_OP", QT_TR_NOOP("Permite Selecionar OP na Saída da Produção"));
    check(f, "LOCALIZA_OP_SAID_PROD_CODBARRA",
          QT_TR_NOOP("Permite Localizar O.P na Saída da Produção com Código de Barras"));
    codigo(f, "ID_LAYOUT_ETQ_ENTRADA_DESOSSA", QT_TR_NOOP("LayOut Etiqueta"), "DESCRICAO_ETIQUETA");
    check(f, "PERMITE_ALT_DT_IMPRES_SD_PRD", QT_TR_NOOP("Permite manipular Data Impressão na Saída da Produção"));
    check(f, "ATIVAR_CONTROLE_QTD_ETQ_INT", QT_TR_NOOP("Ativar o controle de quantidade de etiquetas internas"));
    check(f, "PERMITE_INFORMAR_DIAS_VALIDADE",
          QT_TR_NOOP("Permite informar dias de validade nos itens a produzir na Ordem de Produção"));
    check(f, "LOTE_ABATE_CONDENACOES", QT_TR_NOOP("Informar Lote Abate no Lançamento de Condenações"));
    check(f, "ATIVA_RECEBIMENTO_PRODUCAO",
          QT_TR_NOOP("Obrigatório Recebimento da Produção - Checagem de caixas produzidas"));
    check(f, "UTILIZA_MIX_CORTE", QT_TR_NOOP("Utiliza Mix Corte"));
    check(f, "EDITAR_MODIFICAR_TARA", QT_TR_NOOP("Permite Alterar \"Modificar Tara\" nos Itens a Produduzir"));

    // Matéria-Prima/Insumos
    PageControl1->addTab(novaAba(TabMateriaPrima, "TabMateriaPrima"), tr("Matéria-Prima/Insumos"));
    f = formulario(TabMateriaPrima);
    radio(f, "FORMA_ENTRADA_PADRAO", QT_TR_NOOP("Forma Entrada Padrão"),
          {tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")}, {c("B"), c("M"), c("L"), c("A")});
    check(f, "PESAGEM", QT_TR_NOOP("Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)"));
    check(f, "UTILIZA_RETORNO_MATERIA_PRIMA", QT_TR_NOOP("Utiliza Retorno de Matéria-Prima ao Estoque"));
    codigo(f, "TP_MOV_ENTRADA_RETORNO_DES", QT_TR_NOOP("Tipo de Movimento Entrada"), "DESC_MOV_ENTRADA_RETORNO_DES");
    auto* insumos = new QGroupBox(tr("Insumos"), TabMateriaPrima);
    insumos->setObjectName(QStringLiteral("GroupInsumos"));
    auto* fi = new QFormLayout(insumos);
    codigo(fi, "CODIGO_ALMOXARIFADO_INSUMO", QT_TR_NOOP("Almoxarifado"), "NOME_ALMOXARIFADO_INSUMO");
    check(fi, "CONTROLAR_INSUMO", QT_TR_NOOP("Ativar controle de Consumo de Insumos"));
    check(fi, "GERA_REQUISICAO_AUTOMATICA", QT_TR_NOOP("Gerar Requisição Automática no Fechamento da OP"));
    codigo(fi, "TIPO_MOVIMENTACAO_REQUISICAO", QT_TR_NOOP("Tipo Movimentação"), "DESC_TIPO_MOVIMENTACAO");
    codigo(fi, "CONTA", QT_TR_NOOP("Conta Contabil"), "DESC_CONTA_CONTABIL_CONSUMO");
    check(fi, "UTILIZA_UN_MEDIDA_INSUMO_CONS", QT_TR_NOOP("Utiliza Unidade de Medida do Insumo Consumido"));
    f->addRow(insumos);
    check(f, "GERA_MATERIA_PRIMA_PRODUTO",
          QT_TR_NOOP("Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir"));
    codigo(f, "NUMERO_LOTE", QT_TR_NOOP("Lote"), "DESCRICAO_LOTE");
    codigo(f, "ID_PROCEDENCIA", QT_TR_NOOP("Procedência"), "DESCRICAO_PROCEDENCIA");
    check(f, "EXIBIR_QNTD_PROG_ENT_PROD", QT_TR_NOOP("Exibir quantidade Programada na Entrada de Produção"));
    check(f, "PERMITIR_SUBST_MP_ENT_PROD", QT_TR_NOOP("Permitir Substituir Matéria Prima na Entrada de Produção"));
    check(f, "BLOQUEIA_MATERIA_PRIMA_VENCIDA", QT_TR_NOOP("Bloqueia Matéria-Prima vencida na Entrada de Produção"));
    check(f, "ATIVAR_VALIDACAO_PROCEDENCIA", QT_TR_NOOP("Ativar validação Procedência da Matéria-Prima"));
    check(f, "OBRIGA_ORDEM_RECEBIMENTO_OP",
          QT_TR_NOOP("Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)"));
    check(f, "PRODUCAO_CONJUNTA",
          QT_TR_NOOP("Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de Produção)"));
    edit(f, "INICIO_PRODUCAO_CONJUNTA", QT_TR_NOOP("Data Início"));
    edit(f, "DIAS_LIMITE_DATA_ABATE", QT_TR_NOOP("Limite dias Data Abate"));
    edit(f, "LOCAL_RECEBIMENTO_ANIMAIS", QT_TR_NOOP("Local Recebimento de Animais"));

    // Processos de Produção
    PageControl1->addTab(novaAba(TabProcessos, "TabProcessos"), tr("Processos de Produção"));
    {
        // The grids were made by montaListas. addWidget reparents them into this tab, and the
        // processes grid gets stretch 2 against the terminals' 1.
        auto* v = new QVBoxLayout(TabProcessos);
        auto* barra = new QHBoxLayout;
        B_IncluiProcesso = botao(TabProcessos, "B_IncluiProcesso");
        B_AlteraProcesso = botao(TabProcessos, "B_AlteraProcesso");
        B_ExcluiProcesso = botao(TabProcessos, "B_ExcluiProcesso");
        barra->addWidget(B_IncluiProcesso);
        barra->addWidget(B_AlteraProcesso);
        barra->addWidget(B_ExcluiProcesso);
        barra->addStretch();
        v->addLayout(barra);
        v->addWidget(DBGridProcessos, 2);
        // The terminal tabs show the entry and exit terminals of the process selected above.
        // afterScroll on Q_LinhaProcesso reopens them when the row changes.
        auto* estacoes = new QTabWidget(TabProcessos);
        estacoes->setObjectName(QStringLiteral("PageControlTerminais"));
        estacoes->addTab(DBGridTerminaisEntrada, tr("Entrada"));
        estacoes->addTab(DBGridTerminaisSaida, tr("Saída"));
        v->addWidget(estacoes, 1);
        connect(B_IncluiProcesso, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiProcessoClick(); }));
        connect(B_AlteraProcesso, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraProcessoClick(); }));
        connect(B_ExcluiProcesso, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiProcessoClick(); }));
        // Keys and double clicks on the grid go through the same three buttons, so rights that
        // disable a button also block its keys.
        ligaTeclas(DBGridProcessos, B_IncluiProcesso, B_AlteraProcesso, B_ExcluiProcesso);
    }

    // Controle de Lote Abate na OP
    PageControl1->addTab(novaAba(TabLoteAbate, "TabLoteAbate"), tr("Controle de Lote Abate na OP"));
    f = formulario(TabLoteAbate);
    check(f, "LOTE_ABATE_ETIQUETA", QT_TR_NOOP("Ativar"));
    check(f, "LOTE_ABATE_ETIQUETA_OP", QT_TR_NOOP("Permite usuário controlar a ativação na OP"));
    // The default behaviour is stored as "1" or "0", like the check boxes.
    radio(f, "LOTE_ABATE_ETIQUETA_OP_DEFAULT", QT_TR_NOOP("Comportamento Padrão"), {tr("Ativo"), tr("Inativo")},
          {c("1"), c("0")});
    check(f, "LOTE_ABATE_ETIQUETA_OP_DESTINO",
          QT_TR_NOOP("Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino"));

    // Usuários
    PageControl1->addTab(novaAba(TabUsuarios, "TabUsuarios"), tr("Usuários"));
    {
        auto* v = new QVBoxLayout(TabUsuarios);
        auto* barra = new QHBoxLayout;
        B_IncluiUsuario = botao(TabUsuarios, "B_IncluiUsuario");
        B_ExcluiUsuario = botao(TabUsuarios, "B_ExcluiUsuario");
        barra->addWidget(B_IncluiUsuario);
        barra->addWidget(B_ExcluiUsuario);
        barra->addStretch();
        v->addLayout(barra);
        v->addWidget(DBGridUsuarios, 1);
        auto* turnos = new QHBoxLayout;
        // The type combo and the shift boxes are bound to the user list's data source, not the
        // line's, so they edit the selected user row.
        cbTipoUsuario = new ui::DBComboBox(TabUsuarios);
        cbTipoUsuario->setObjectName(QStringLiteral("TIPO_USUARIO"));
        cbTipoUsuario->setItems({tr("Operacional"), tr("Gerencial")});
        cbTipoUsuario->setValues({c("O"), c("G")});
        cbTipoUsuario->setDataSource(DS_UsuarioLinhaProducao);
        cbTipoUsuario->setDataField(c("TIPO_USUARIO"));
        turnos->addWidget(cbTipoUsuario);
        // Four shift boxes, t from 1 to 4. The column name comes from RegrasTurno::colunaTurno,
        // and the box is kept in cbTurno[t - 1] for ajustaUsuarios and FormShow.
        for (int t = 1; t <= 4; ++t) {
            auto* caixa = new ui::DBCheckBox(TabUsuarios);
            caixa->setObjectName(RegrasTurno::colunaTurno(t));
            caixa->setText(QStringLiteral("%1º").arg(t));
            caixa->setValueChecked(QStringLiteral("1"));
            caixa->setValueUnchecked(QStringLiteral("0"));
            caixa->setDataSource(DS_UsuarioLinhaProducao);
            caixa->setDataField(RegrasTurno::colunaTurno(t));
            cbTurno[t - 1] = caixa;
            turnos->addWidget(caixa);
            // clicked fires on user clicks, not on setChecked, so loading a row does not run the
            // shift rules. The shift number is passed along, while the type combo passes 0.
            connect(caixa, &QCheckBox::clicked, this, ui::guarded([this, t] { aplicaTurno(t); }));
        }
        turnos->addStretch();
        v->addLayout(turnos);
        connect(cbTipoUsuario, &QComboBox::activated, this, ui::guarded([this] { aplicaTurno(0); }));
        connect(B_IncluiUsuario, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiUsuarioClick(); }));
        connect(B_ExcluiUsuario, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiUsuarioClick(); }));
        // The users grid has no change button, so Return and Enter are left to the grid.
        ligaTeclas(DBGridUsuarios, B_IncluiUsuario, nullptr, B_ExcluiUsuario);
    }

    // Contabilidade
    PageControl1->addTab(novaAba(TabContabilidade, "TabContabilidade"), tr("Contabilidade"));
    {
        // FormShow hides this whole tab unless the configuration turns cost accounting on.
        auto* v = new QVBoxLayout(TabContabilidade);
        auto* mo = new QGroupBox(tr("Mão de Obra (M.O)"), TabContabilidade);
        auto* fmo = new QFormLayout(mo);
        codigo(fmo, "CONTA_DEBITO_MO", QT_TR_NOOP("Conta Débito"), "DESC_DEBITO_MO");
        codigo(fmo, "CONTA_CREDITO_MO", QT_TR_NOOP("Conta Crédito"), "DESC_CREDITO_MO");
        codigo(fmo, "CODIGO_HISTORICO_MO", QT_TR_NOOP("Histórico"), "DESC_HIST_MO");
        v->addWidget(mo);
        auto* cif = new QGroupBox(tr("Custos Indiretos (C.I.F)"), TabContabilidade);
        auto* fcif = new QFormLayout(cif);
        codigo(fcif, "CONTA_DEBITO_CIF", QT_TR_NOOP("Conta Débito"), "DESC_DEBITO_CIF");
        codigo(fcif, "CONTA_CREDITO_CIF", QT_TR_NOOP("Conta Crédito"), "DESC_CREDITO_CIF");
        codigo(fcif, "CODIGO_HISTORICO_CIF", QT_TR_NOOP("Histórico"), "DESC_HIST_CIF");
        v->addWidget(cif);
        // The input-rule buttons sit inside this group. Their handlers do not call gravaPendente,
        // because their changes wait in the cache until the line is saved.
        auto* ins = new QGroupBox(tr("Insumos"), TabContabilidade);
        auto* vins = new QVBoxLayout(ins);
        auto* fins = new QFormLayout;
        vins->addLayout(fins);
        codigo(fins, "CODIGO_HISTORICO_INS", QT_TR_NOOP("Histórico"), "DESC_HIST_INS");
        auto* barra = new QHBoxLayout;
        B_IncluiInsumo = botao(ins, "B_IncluiInsumo");
        B_AlteraInsumo = botao(ins, "B_AlteraInsumo");
        B_ExcluiInsumo = botao(ins, "B_ExcluiInsumo");
        barra->addWidget(B_IncluiInsumo);
        barra->addWidget(B_AlteraInsumo);
        barra->addWidget(B_ExcluiInsumo);
        barra->addStretch();
        vins->addLayout(barra);
        vins->addWidget(DBGridInsumos);
        v->addWidget(ins);
        // The sub-tabs are plain widgets, not scroll areas, so no parent climbing is needed for
        // them.
        auto* sub = new QTabWidget(TabContabilidade);
        sub->setObjectName(QStringLiteral("PageControlContabilidade"));
        auto* pa = new QWidget(sub);
        pa->setObjectName(QStringLiteral("TabProdutoAcabado"));
        auto* fpa = new QFormLayout(pa);
        codigo(fpa, "CONTA_CREDITO_PA", QT_TR_NOOP("Conta Crédito"), "DESC_CREDITO_PA");
        codigo(fpa, "CODIGO_HISTORICO_PA", QT_TR_NOOP("Histórico"), "DESC_HIST_PA");
        sub->addTab(pa, tr("Produto Acabado"));
        auto* el = new QWidget(sub);
        el->setObjectName(QStringLiteral("TabProducaoElaboracao"));
        auto* fel = new QFormLayout(el);
        check(fel, "PERMITE_FECHAR_OP_ELABORACAO",
              QT_TR_NOOP("Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)"));
        codigo(fel, "CONTA_DEBITO_ELABORA", QT_TR_NOOP("Conta Débito"), "DESC_DEBITO_ELABORA");
        codigo(fel, "CONTA_CREDITO_ELABORA", QT_TR_NOOP("Conta Crédito"), "DESC_CREDITO_ELABORA");
        codigo(fel, "CODIGO_HISTORICO_ELABORA", QT_TR_NOOP("Histórico"), "DESC_HIST_ELABORA");
        sub->addTab(el, tr("Produção em Elaboração"));
        v->addWidget(sub);
        connect(B_IncluiInsumo, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiInsumoClick(); }));
        connect(B_AlteraInsumo, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraInsumoClick(); }));
        connect(B_ExcluiInsumo, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiInsumoClick(); }));
        ligaTeclas(DBGridInsumos, B_IncluiInsumo, B_AlteraInsumo, B_ExcluiInsumo);
    }

    // Indicadores
    PageControl1->addTab(novaAba(TabIndicadores, "TabIndicadores"), tr("Indicadores"));
    {
        auto* v = new QVBoxLayout(TabIndicadores);
        auto* barra = new QHBoxLayout;
        B_IncluiIndicador = botao(TabIndicadores, "B_IncluiIndicador");
        B_AlteraIndicador = botao(TabIndicadores, "B_AlteraIndicador");
        B_ExcluiIndicador = botao(TabIndicadores, "B_ExcluiIndicador");
        barra->addWidget(B_IncluiIndicador);
        barra->addWidget(B_AlteraIndicador);
        barra->addWidget(B_ExcluiIndicador);
        barra->addStretch();
        v->addLayout(barra);
        v->addWidget(DBGridIndicadores, 1);
        connect(B_IncluiIndicador, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiIndicadorClick(); }));
        connect(B_AlteraIndicador, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraIndicadorClick(); }));
        connect(B_ExcluiIndicador, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiIndicadorClick(); }));
        ligaTeclas(DBGridIndicadores, B_IncluiIndicador, B_AlteraIndicador, B_ExcluiIndicador);
    }

    // API Integração
    QWidget* abaApi = novaAba(TabApi, "TabApi");
    PageControl1->addTab(abaApi, tr("API Integração"));
    f = formulario(TabApi);
    check(f, "UTILIZA_INTEG_API_MORLAVIK", QT_TR_NOOP("Utiliza API de Integração Morlavik"));
    codigo(f, "ID_INTEGRACAO_API", QT_TR_NOOP("API"), "DESCRICAO_API");
    rgModoOperacao = new QGroupBox(tr("Modo Operação"), TabApi);
    rgModoOperacao->setObjectName(QStringLiteral("MODO_OPERACAO_INTEGRACAO"));
    auto* modos = new QHBoxLayout(rgModoOperacao);
    rbOnline = new QRadioButton(tr("Online"), rgModoOperacao);
    rbOnline->setObjectName(QStringLiteral("rbOnline"));
    rbOffline = new QRadioButton(tr("Offline"), rgModoOperacao);
    rbOffline->setObjectName(QStringLiteral("rbOffline"));
    // The two radios only display the mode that mostraModo sets. They ignore the mouse and take no
    // focus, so the user cannot change them here.
    for (QRadioButton* r : {rbOnline, rbOffline}) {
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
        r->setFocusPolicy(Qt::NoFocus);
        modos->addWidget(r);
    }
    f->addRow(rgModoOperacao);
    // The group is registered under the mode column, so enable effects on that column reach the
    // whole group.
    m_controles.insert(c("MODO_OPERACAO_INTEGRACAO"), rgModoOperacao);
    B_GerenciarIntegracao = botao(TabApi, "B_GerenciarIntegracao");
    f->addRow(B_GerenciarIntegracao);
    connect(B_GerenciarIntegracao, &QToolButton::clicked, this, ui::guarded([this] { B_GerenciarIntegracaoClick(); }));
    // The keyboard's way from anywhere in the detail: Alt+I shows the tab and
    // presses the button.
    const QKeySequence teclaGerenciar(Qt::ALT | Qt::Key_I); // Alt+G is "&Grava"
    // The tooltip shows the shortcut in the platform's own notation.
    B_GerenciarIntegracao->setToolTip(teclaGerenciar.toString(QKeySequence::NativeText));
    auto* gerenciar = new QAction(this);
    gerenciar->setObjectName(QStringLiteral("GerenciarIntegracao1"));
    gerenciar->setShortcut(teclaGerenciar);
    // The action belongs to the form itself with window context, so the shortcut works whichever
    // tab is current.
    gerenciar->setShortcutContext(Qt::WindowShortcut);
    addAction(gerenciar);
    connect(gerenciar, &QAction::triggered, this, ui::guarded([this, abaApi] {
                // A disabled button makes the shortcut do nothing, so rights and effects on the
                // button also cover the key.
                if (!B_GerenciarIntegracao->isEnabled())
                    return;
                PageControl1->setCurrentWidget(abaApi);
                B_GerenciarIntegracao->click();
            }));

    // Automação
    PageControl1->addTab(novaAba(TabAutomacao, "TabAutomacao"), tr("Automação"));
    f = formulario(TabAutomacao);
    check(f, "UTILIZA_ESTEIRA_AUTOMATIZADA", QT_TR_NOOP("Utiliza Esteira Automatizada"));
    // The conveyor suppliers in their order; "Nenhum" stores nothing.
    combo(f, "FORNECEDOR_ESTEIRA_AUTOMAT", QT_TR_NOOP("Esteira"),
          {c("Aplipack"), c("Asuan"), tr("Conexão Balança/Leitor Serial"), c("Torfresma"), tr("Nenhum")},
          {c("Aplipack"), c("Asuan"), c("Serial"), c("Torfresma"), QString()});
    // The timeout label gets its own object name. It is also registered under the RotuloTimeout
    // key, so text and visibility effects sent to that key reach it.
    edit(f, "TIMEOUT_PESAGEM", QT_TR_NOOP("Timeout Pesagem"));
    m_rotulos.value(c("TIMEOUT_PESAGEM"))->setObjectName(QStringLiteral("LABEL_TIMEOUT"));
    m_rotulos.insert(c(EfeitosDependentes::RotuloTimeout), m_rotulos.value(c("TIMEOUT_PESAGEM")));
    edit(f, "HOST_AUTOMATIZACAO", QT_TR_NOOP("Host Server Automação"));
    edit(f, "PORT_AUTOMATIZACAO", QT_TR_NOOP("Porta Automação"));
    // The host and port rows are also registered under the PainelHost and PainelPorta keys, so one
    // effect on either key shows or hides both the field and its label.
    m_linhas.insert(c(EfeitosDependentes::PainelHost), m_linhas.value(c("HOST_AUTOMATIZACAO")));
    m_rotulos.insert(c(EfeitosDependentes::PainelHost), m_rotulos.value(c("HOST_AUTOMATIZACAO")));
    m_linhas.insert(c(EfeitosDependentes::PainelPorta), m_linhas.value(c("PORT_AUTOMATIZACAO")));
    m_rotulos.insert(c(EfeitosDependentes::PainelPorta), m_rotulos.value(c("PORT_AUTOMATIZACAO")));
    check(f, "IMPRIME_ETIQUETA_ERRO", QT_TR_NOOP("Imprimir Etiqueta de Erro"));
    check(f, "PRE_ETIQUETA_SAIDA_PRODUCAO", QT_TR_NOOP("Automatizar Leitura de Pré-Etiqueta na Saída de Produção"));
    check(f, "UTILIZA_PRE_ETQ_QUANTIDADE", QT_TR_NOOP("Utilizar Etiqueta de Quantidade de Peças"));
    check(f, "PRE_ETIQUETA_QTD_PRODUTOS", QT_TR_NOOP("Utilizar Quantidade de Peças na Pré-Etiquetade Produto"));
    check(f, "PRE_ETIQUETA_IDALFANUMERICO", QT_TR_NOOP("Utilizar ID Alfanumérico na Pré-Etiqueta"));
    codigo(f, "ID_LAYOUT_PRE_ETQ_PRODUTO", QT_TR_NOOP("Modelo Pré-Etiqueta Produto"), "DESCRICAO_ETQPROD");
    codigo(f, "ID_LAYOUT_PRE_ETQ_QUANTIDADE", QT_TR_NOOP("Modelo Pré-Etiqueta Quantidade"), "DESCRICAO_ETQQTD");
    codigo(f, "ID_LAYOUT_PRE_ETQ_ERRO", QT_TR_NOOP("Modelo Etiqueta de Erro"), "DESCRICAO_ETQERRO");
    edit(f, "PRE_ETIQUETA_LINHAPRODUCAO", QT_TR_NOOP("Código Linha"));

    // The processes tab is registered under the AbaProcessos key. aplicaEfeitos handles that key
    // by hiding or showing the whole tab.
    m_linhas.insert(c(EfeitosDependentes::AbaProcessos), TabProcessos);
}

void TF_LinhaProducaoDetalhe::ligaTeclas(forms::DBGrid* grade, QToolButton* inclui, QToolButton* altera,
                                         QToolButton* exclui)
{
    // The filter is parented to the grid, which owns it, so no pointer is kept here.
    new TeclasGrade(grade, inclui, altera, exclui);
}

void TF_LinhaProducaoDetalhe::montaListas()
{
    // Binds one query to a new data source and a new read-only grid. The source is named "DS_"
    // plus the query name without its first two characters, so "Q_Insumos" becomes "DS_Insumos".
    auto grade = [this](db::Query& query, db::DataSource*& fonte, const char* nomeQuery, const char* nomeGrade) {
        query.setName(c(nomeQuery));
        fonte = new db::DataSource(this);
        fonte->setObjectName(QStringLiteral("DS_") + c(nomeQuery).mid(2));
        fonte->setDataSet(&query);
        // The grid is parented to the form for now, and montaAbas moves it into its tab.
        auto* g = new forms::DBGrid(this);
        g->setObjectName(c(nomeGrade));
        g->setReadOnly(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setDataSource(fonte);
        return g;
    };
    DBGridUsuarios = grade(Q_UsuarioLinhaProducao, DS_UsuarioLinhaProducao, "Q_UsuarioLinhaProducao", "DBGridUsuarios");
    DBGridProcessos = grade(Q_LinhaProcesso, DS_LinhaProcesso, "Q_LinhaProcesso", "DBGridProcessos");
    DBGridTerminaisEntrada =
        grade(Q_TerminaisEntrada, DS_TerminaisEntrada, "Q_TerminaisEntrada", "DBGridTerminaisEntrada");
    DBGridTerminaisSaida = grade(Q_TerminaisSaida, DS_TerminaisSaida, "Q_TerminaisSaida", "DBGridTerminaisSaida");
    DBGridInsumos = grade(Q_Insumos, DS_Insumos, "Q_Insumos", "DBGridInsumos");
    DBGridIndicadores = grade(Q_Indicadores, DS_Indicadores, "Q_Indicadores", "DBGridIndicadores");

    Q_UsuarioLinhaProducao.setSql(SqlLinhaProducao::usuarios());
    UPD_Usuario.insertSql() = SqlLinhaProducao::insereUsuario();
    UPD_Usuario.modifySql() = SqlLinhaProducao::alteraUsuario();
    UPD_Usuario.deleteSql() = SqlLinhaProducao::excluiUsuario();
    Q_UsuarioLinhaProducao.setUpdateObject(&UPD_Usuario);
    // Every open sets the user headers and then recomputes which type and shift columns show.
    Q_UsuarioLinhaProducao.afterOpen = [this](db::Dataset& d) {
        colunasGrade(d, {{c("USUARIO"), tr("Usuário")},
                         {c("TIPO_USUARIO"), tr("Tipo")},
                         {c("TURNO1"), QStringLiteral("1º")},
                         {c("TURNO2"), QStringLiteral("2º")},
                         {c("TURNO3"), QStringLiteral("3º")},
                         {c("TURNO4"), QStringLiteral("4º")}});
        ajustaUsuarios();
    };

    Q_LinhaProcesso.setSql(SqlLinhaProducao::processos());
    UPD_Processo.insertSql() = SqlLinhaProducao::insereProcesso();
    UPD_Processo.modifySql() = SqlLinhaProducao::alteraProcesso();
    UPD_Processo.deleteSql() = SqlLinhaProducao::excluiProcesso();
    Q_LinhaProcesso.setUpdateObject(&UPD_Processo);
    Q_LinhaProcesso.afterOpen = [this](db::Dataset& d) {
        colunasGrade(d, {{c("SEQUENCIA"), tr("Sequência")},
                         {c("ID_PROCESSO"), tr("Processo")},
                         {c("DESCRICAO_PROCESSO"), tr("Descrição")},
                         {c("DESCRICAO_ENTRADA"), tr("Pesagem Entrada")},
                         {c("DESCRICAO_SAIDA"), tr("Pesagem Saída")},
                         {c("AGRUPAR"), tr("Agrupar")},
                         {c("DESCRICAO_ALMOXARIFADO"), tr("Almoxarifado")}});
    };
    // Moving along the processes reopens the terminal lists for the new current process.
    Q_LinhaProcesso.afterScroll = [this](db::Dataset&) { abreTerminais(); };

    // Both terminal queries share one SQL. They differ only by the TIPO parameter that
    // abreTerminais sets.
    for (db::Query* terminais : {&Q_TerminaisEntrada, &Q_TerminaisSaida}) {
        terminais->setSql(SqlLinhaProducao::terminais());
        terminais->afterOpen = [this](db::Dataset& d) {
            colunasGrade(d, {{c("ID_PARAMETRO_BALANCA"), tr("Código")},
                             {c("NOME_ALIAS"), tr("Estação")},
                             {c("ESTACAO"), tr("Nome Computador")},
                             {c("QUANTIDADE_PRODUTOS"), tr("Produtos")}});
        };
    }

    Q_Insumos.setSql(SqlLinhaProducao::insumos());
    UPD_Insumos.insertSql() = SqlLinhaProducao::insereInsumo();
    UPD_Insumos.modifySql() = SqlLinhaProducao::alteraInsumo();
    UPD_Insumos.deleteSql() = SqlLinhaProducao::excluiInsumo();
    Q_Insumos.setUpdateObject(&UPD_Insumos);
    // With cached updates on, input changes stay in memory until OnCommit applies them with the
    // line's save, or OnCancel throws them away.
    Q_Insumos.setCachedUpdates(true);
    Q_Insumos.afterOpen = [this](db::Dataset& d) {
        colunasGrade(d, {{c("CODIGO_FAMILIA"), tr("Família")},
                         {c("DESCRICAO_FAMILIA"), tr("Descrição Família")},
                         {c("CODIGO_GRUPO"), tr("Grupo")},
                         {c("DESCRICAO_GRUPO"), tr("Descrição Grupo")},
                         {c("CONTA"), tr("Conta")},
                         {c("DESCRICAO_CONTA"), tr("Descrição Conta")}});
    };

    Q_Indicadores.setSql(SqlLinhaProducao::indicadores());
    UPD_Indicadores.insertSql() = SqlLinhaProducao::insereIndicador();
    UPD_Indicadores.modifySql() = SqlLinhaProducao::alteraIndicador();
    UPD_Indicadores.deleteSql() = SqlLinhaProducao::excluiIndicador();
    Q_Indicadores.setUpdateObject(&UPD_Indicadores);
    Q_Indicadores.afterOpen = [this](db::Dataset& d) {
        colunasGrade(d, {{c("ID_INDICADOR"), tr("Indicador")},
                         {c("DESCRICAO_INDICADOR"), tr("Descrição")},
                         {c("DESCRICAO_TIPO"), tr("Tipo")}});
        // After each open, the include button follows the rule on how many indicators a line may
        // have.
        habilitaIndicadores();
    };
}

// ---- showing ----------------------------------------------------------------

bool TF_LinhaProducaoDetalhe::editando() const
{
    // Editing does not count while FormShow fills the form or aplicaEfeitos writes fields. This
    // stops campoAlterado from running the rules again on their own changes.
    return MainTable && emEdicao(*MainTable) && !m_mostrando && !vControle;
}

void TF_LinhaProducaoDetalhe::FormShow()
{
    // The guard's destructor clears m_mostrando on every way out of FormShow, including an
    // exception.
    m_mostrando = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_mostrando};

    // Cost accounting counts as on only when the configuration value reads as 1.
    m_utilizaCtbCusto = shell::ValorConfig(QStringLiteral("utiliza_ctb_custo")).toInt() == 1;
    // indexOf needs the page widget, which is the scroll area two parents above the tab's inner
    // widget.
    PageControl1->setTabVisible(PageControl1->indexOf(TabContabilidade->parentWidget()->parentWidget()),
                                m_utilizaCtbCusto);

    const bool novo = MainTable->state() == db::DatasetState::Insert;
    // The company, its lookup button and the factory code can be changed only while the line is
    // new.
    controle(c("CODIGO_EMPRESA"))->setEnabled(novo);
    botaoPesquisa(c("CODIGO_EMPRESA"))->setEnabled(novo);
    controle(c("CODIGO_FABRICA"))->setEnabled(novo);
    if (novo) {
        FirstTabField = controle(c("CODIGO_EMPRESA"));
        // A new line that already has a company is checked once to fill its description. With
        // m_mostrando set, saiCaixa skips its empty-company message.
        if (!vazio(MainTable->fieldByName(c("CODIGO_EMPRESA")).value()))
            saiCaixa(c("CODIGO_EMPRESA"));
    } else {
        FirstTabField = controle(c("DESCRICAO"));
    }

    // The lists open before the effects, so ajustaUsuarios in the users' afterOpen runs with this
    // record.
    abreListas();
    const Registro linha = leRegistro(*MainTable);
    // vEsteira keeps the supplier as loaded, and it is passed as context to the rules on every
    // later change.
    vEsteira = texto(linha, c("FORNECEDOR_ESTEIRA_AUTOMAT"));
    // On show the effects only set up the widgets. Passing false means nothing is written into the
    // record.
    aplicaEfeitos(RegrasDetalheLinha::aplicaTodas(linha, ContextoDetalhe{false, novo, vEsteira}), false);
    PageControl1->setCurrentIndex(0);
    // A mode flag of 1 shows Offline. Anything else shows Online.
    mostraModo(flag(linha, c("MODO_OPERACAO_INTEGRACAO")));

    // Lists written at once follow the form's rights.
    const bool altera = !(novo ? NO_Insert : NO_Update);
    // For a new line NO_Insert decides, otherwise NO_Update. A user without update rights sees the
    // type and shift boxes greyed on an existing line.
    cbTipoUsuario->setEnabled(altera);
    for (ui::DBCheckBox* turno : cbTurno)
        turno->setEnabled(altera);
}

void TF_LinhaProducaoDetalhe::abreListas()
{
    // The line key is read once and converted with toLongLong, so a null key becomes 0 for every
    // list.
    const QVariant linha = MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value();
    for (db::Query* lista : {&Q_UsuarioLinhaProducao, &Q_LinhaProcesso, &Q_Indicadores}) {
        lista->close();
        lista->paramByName(c("ID_LINHA_PRODUCAO")).setValue(linha.toLongLong());
        lista->open();
    }
    // Q_Insumos is always closed and reopened only with cost accounting on. With it off, the query
    // stays inactive and the commit and cancel handlers skip it.
    Q_Insumos.close();
    if (m_utilizaCtbCusto) {
        Q_Insumos.paramByName(c("ID_LINHA_PRODUCAO")).setValue(linha.toLongLong());
        Q_Insumos.open();
    }
    // Called explicitly so the terminals match whatever process row is current after the reopen.
    abreTerminais();
}

void TF_LinhaProducaoDetalhe::abreTerminais()
{
    // With no process row the value is null, and toLongLong below turns it into 0. The terminal
    // queries then open with process id 0.
    const QVariant processo = Q_LinhaProcesso.isActive() && !Q_LinhaProcesso.isEmpty()
                                  ? Q_LinhaProcesso.fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).value()
                                  : QVariant();
    // "E" pairs with the entry query and "S" with the exit query, matching the tabs made in
    // montaAbas.
    const std::pair<db::Query*, const char*> tipos[] = {{&Q_TerminaisEntrada, "E"}, {&Q_TerminaisSaida, "S"}};
    for (const auto& [terminais, tipo] : tipos) {
        terminais->close();
        terminais->paramByName(c("ID_LINHA_PRODUCAO_PROCESSO")).setValue(processo.toLongLong());
        terminais->paramByName(c("TIPO")).setValue(c(tipo));
        terminais->open();
    }
}

void TF_LinhaProducaoDetalhe::mostraModo(int modo)
{
    // Exactly one of the two is checked. For example, 0 or a null flag shows Online, and 1 shows
    // Offline.
    rbOnline->setChecked(modo != 1);
    rbOffline->setChecked(modo == 1);
}

void TF_LinhaProducaoDetalhe::habilitaIndicadores()
{
    // The null test covers an afterOpen that fires before montaAbas has made the button.
    if (B_IncluiIndicador && Q_Indicadores.isActive())
        B_IncluiIndicador->setEnabled(RegrasIndicador::podeIncluirIndicador(Q_Indicadores.recordCount()));
}

void TF_LinhaProducaoDetalhe::PageControl1Change()
{
    // Changing tab recomputes the user columns, so a changed UTILIZA_TURNO_PRODUCAO is reflected
    // when the Users tab comes up.
    ajustaUsuarios();
}

void TF_LinhaProducaoDetalhe::ajustaUsuarios()
{
    // The guard also covers the users' afterOpen firing while the line has no dataset yet.
    if (!MainTable || !Q_UsuarioLinhaProducao.isActive())
        return;
    QSet<int> existentes;
    // A separate query on the line's database collects the shifts that exist, taking the first
    // column of each row as an integer.
    db::Query turnos(MainTable->databaseName());
    turnos.setSql(SqlLinhaProducao::turnosExistentes());
    turnos.open();
    for (turnos.first(); !turnos.eof(); turnos.next())
        existentes.insert(turnos.field(0).asInteger());
    // Shifts count as used only when the line is open, not empty and its flag reads 1.
    const bool utiliza = MainTable->isActive() && !MainTable->isEmpty() &&
                         MainTable->fieldByName(c("UTILIZA_TURNO_PRODUCAO")).asInteger() == 1;
    const RegrasTurno::ColunasVisiveis visiveis = RegrasTurno::colunasVisiveis(utiliza, existentes);
    // columnOfField gives a negative number when the grid has no such column. The grid column is
    // then left alone and only the edit widget's visibility changes.
    const int colunaTipo = DBGridUsuarios->datasetModel()->columnOfField(c("TIPO_USUARIO"));
    if (colunaTipo >= 0)
        DBGridUsuarios->setColumnHidden(colunaTipo, !visiveis.tipo);
    cbTipoUsuario->setVisible(visiveis.tipo);
    for (int t = 1; t <= 4; ++t) {
        const int coluna = DBGridUsuarios->datasetModel()->columnOfField(RegrasTurno::colunaTurno(t));
        if (coluna >= 0)
            DBGridUsuarios->setColumnHidden(coluna, !visiveis.turno[t - 1]);
        cbTurno[t - 1]->setVisible(visiveis.turno[t - 1]);
    }
}

// ---- dependent settings -----------------------------------------------------

void TF_LinhaProducaoDetalhe::campoAlterado(const QString& campo)
{
    // Acts only on a real edit (see editando), with the form visible, and for fields that
    // RegrasDetalheLinha::configuracoes lists.
    if (!editando() || !isVisible() || !RegrasDetalheLinha::configuracoes().contains(campo))
        return;
    const bool novo = MainTable->state() == db::DatasetState::Insert;
    // The first context value is true for a change, where FormShow passes false. Here the effects
    // are also written into the record.
    aplicaEfeitos(RegrasDetalheLinha::aplica(campo, leRegistro(*MainTable), ContextoDetalhe{true, novo, vEsteira}),
                  true);
}

void TF_LinhaProducaoDetalhe::aplicaEfeitos(const EfeitosDependentes& efeitos, bool gravaCamposNoRegistro)
{
    // While fields are written here, vControle keeps the fieldChanged they raise from calling
    // campoAlterado again. The guard clears it on every way out.
    vControle = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{vControle};
    // Values are written only when the caller asks and the record is being edited.
    if (gravaCamposNoRegistro && emEdicao(*MainTable))
        gravaCampos(*MainTable, efeitos.campos);
    for (auto it = efeitos.habilitado.begin(); it != efeitos.habilitado.end(); ++it) {
        // One enable effect reaches both the control and its lookup button under the same column.
        // A key found in neither map is ignored.
        if (QWidget* w = m_controles.value(it.key()))
            w->setEnabled(it.value());
        if (QToolButton* b = m_botoes.value(it.key()))
            b->setEnabled(it.value());
    }
    for (auto it = efeitos.visivel.begin(); it != efeitos.visivel.end(); ++it) {
        // The processes key hides or shows the whole tab, found through its scroll area, instead
        // of a row.
        if (it.key() == QLatin1String(EfeitosDependentes::AbaProcessos)) {
            PageControl1->setTabVisible(PageControl1->indexOf(TabProcessos->parentWidget()->parentWidget()),
                                        it.value());
            continue;
        }
        // Visibility applies to the row widget and to its label, when either exists.
        if (QWidget* w = m_linhas.value(it.key()))
            w->setVisible(it.value());
        if (QLabel* r = m_rotulos.value(it.key()))
            r->setVisible(it.value());
    }
    // Text effects reach only labels. The RotuloTimeout key, for example, reaches the timeout
    // label registered in montaAbas.
    for (auto it = efeitos.textos.begin(); it != efeitos.textos.end(); ++it) {
        if (QLabel* r = m_rotulos.value(it.key()))
            r->setText(it.value());
    }
}

// ---- code boxes -------------------------------------------------------------

db::Parametros TF_LinhaProducaoDetalhe::parametrosPesquisa(const QString& sql) const
{
    db::Parametros parametros;
    // A parameter is added only when the SQL names it, so a lookup without ":empresa" gets no
    // company. Values go through toLongLong, so a null code is sent as 0.
    if (sql.contains(QLatin1String(":empresa")))
        parametros.append({c("empresa"), MainTable->fieldByName(c("CODIGO_EMPRESA")).value().toLongLong()});
    if (sql.contains(QLatin1String(":almoxarifado")))
        parametros.append(
            {c("almoxarifado"), MainTable->fieldByName(c("CODIGO_ALMOXARIFADO_PRODUCAO")).value().toLongLong()});
    return parametros;
}

void TF_LinhaProducaoDetalhe::pesquisa(const QString& coluna)
{
    const CaixaCodigo* caixa = CaixasCodigoLinha::caixa(coluna);
    // Lookups run only for known code boxes and only while the line is being edited.
    if (!caixa || !emEdicao(*MainTable))
        return;
    forms::PesquisasGlobais::cria();
    // The box's resultadoPesquisa picks which column of the chosen row becomes the answer.
    const QVariant escolhido =
        forms::F_PesquisaGlobal5->Open(caixa->pesquisa, caixa->resultadoPesquisa, 2, 1, forms::pgWordSearch, QString(),
                                       parametrosPesquisa(caixa->pesquisa));
    // A cancelled lookup gives a null or invalid value, and the record stays as it was.
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    MainTable->fieldByName(coluna).setValue(escolhido);
    // The chosen code is written and then checked as if the user had left the box, which fills its
    // description and id.
    saiCaixa(coluna);
}

void TF_LinhaProducaoDetalhe::saiCaixa(const QString& coluna)
{
    const CaixaCodigo* caixa = CaixasCodigoLinha::caixa(coluna);
    if (!caixa || !MainTable || !emEdicao(*MainTable))
        return;
    // The user's text reaches the record before it is checked.
    if (auto* edit = qobject_cast<ui::DBEdit*>(controle(coluna)))
        edit->updateRecord();
    // The check gets a snapshot of the whole record, so it can use other columns such as the
    // company.
    const Registro linha = leRegistro(*MainTable);
    const ResultadoCaixa r = CaixasCodigoLinha::verifica(*caixa, linha, MainTable->databaseName());
    // An empty colunaId means the code column is the id itself. Otherwise the id is a separate
    // column written alongside.
    const QString colunaId = caixa->colunaId.isEmpty() ? coluna : caixa->colunaId;
    QVariantMap campos;
    // A pre-check message stops everything. Nothing is written, and focus moves to focoPrevio once
    // the message call has returned.
    if (!r.mensagemPrevia.isEmpty()) {
        MensagensLinha::atencao(this, r.mensagemPrevia);
        if (QWidget* w = controle(r.focoPrevio))
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
        return;
    }
    // A new line's company box is checked silently when the form opens empty.
    if (r.vazio && coluna == QLatin1String("CODIGO_EMPRESA") && !m_mostrando) {
        // Only the description is cleared here. The company code stays as typed, and the box's
        // message is shown.
        campos.insert(caixa->colunaDescricao, QVariant());
        gravaCampos(*MainTable, campos);
        MensagensLinha::mostra(this, caixa->tipo, caixa->mensagem);
        return;
    }
    // An empty box clears the description and any separate id column, without a message.
    if (r.vazio) {
        campos.insert(caixa->colunaDescricao, QVariant());
        if (colunaId != coluna)
            campos.insert(colunaId, QVariant());
        gravaCampos(*MainTable, campos);
        return;
    }
    // A known code writes its id, when that is a separate column, and its description.
    if (r.encontrado) {
        if (colunaId != coluna)
            campos.insert(colunaId, r.id);
        campos.insert(caixa->colunaDescricao, r.descricao);
        gravaCampos(*MainTable, campos);
        return;
    }
    // An unknown code always loses its description. The code and id are cleared only when the box
    // says limpaCodigo.
    campos.insert(caixa->colunaDescricao, QVariant());
    if (caixa->limpaCodigo) {
        campos.insert(coluna, QVariant());
        if (colunaId != coluna)
            campos.insert(colunaId, QVariant());
    }
    gravaCampos(*MainTable, campos);
    if (!caixa->mensagem.isEmpty())
        MensagensLinha::mostra(this, caixa->tipo, caixa->mensagem);
    // The return of focus waits on a zero-delay timer, so it lands after the message call returns.
    if (caixa->voltaFoco) {
        if (QWidget* w = controle(coluna))
            QTimer::singleShot(0, w, [w] { w->setFocus(); });
    }
}

void TF_LinhaProducaoDetalhe::mostraFalha(const FalhaVerificacao& falha)
{
    MensagensLinha::mostra(this, falha.tipo, falha.mensagem);
    // Only "MateriaPrima" switches the tab. A field that is not visible does not get the focus.
    if (falha.aba == QLatin1String("MateriaPrima"))
        PageControl1->setCurrentIndex(PageControl1->indexOf(TabMateriaPrima->parentWidget()->parentWidget()));
    if (QWidget* w = controle(falha.campoFoco)) {
        if (w->isVisible())
            w->setFocus();
    }
}

// ---- saving first -----------------------------------------------------------

void TF_LinhaProducaoDetalhe::gravaPendente()
{
    // Work counts as pending if the line is new, edited with changes, has its own pending updates,
    // or has cached input rules waiting.
    const bool novo = MainTable->state() == db::DatasetState::Insert;
    const bool pendente = novo || (emEdicao(*MainTable) && MainTable->modified()) || MainTable->updatesPending() ||
                          (Q_Insumos.isActive() && Q_Insumos.updatesPending());
    // Without update rights an existing line is not saved and the call returns at once. A new line
    // is saved even then.
    if (!pendente || (NO_Update && !novo))
        return;
    ExecutaOnExit();
    Grava();
    // The save ends the edit, so edit() resumes it for the user.
    MainTable->edit();
    // The line exists now: its company and factory code stay as saved.
    controle(c("CODIGO_EMPRESA"))->setEnabled(false);
    // The lookup button goes off together with the company box.
    botaoPesquisa(c("CODIGO_EMPRESA"))->setEnabled(false);
    controle(c("CODIGO_FABRICA"))->setEnabled(false);
}

// ---- users ------------------------------------------------------------------

void TF_LinhaProducaoDetalhe::B_IncluiUsuarioClick()
{
    // The line is saved first, so its key exists in the database before a user row refers to it.
    gravaPendente();
    forms::PesquisasGlobais::cria();
    // The user lookup gets the line's company and key as parameters.
    const QVariant usuario = forms::F_PesquisaGlobal5->Open(
        SqlLinhaProducao::pesquisaUsuarios(), 1, 1, 1, forms::pgWordSearch, QString(),
        {{c("empresa"), MainTable->fieldByName(c("CODIGO_EMPRESA")).value().toLongLong()},
         {c("linha"), MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value().toLongLong()}});
    if (usuario.isNull() || !usuario.isValid())
        return;
    // A new user row takes its key from a sequence. It gets the line's key and no shifts, and
    // starts with type "O", the combo's first value.
    Q_UsuarioLinhaProducao.append();
    Q_UsuarioLinhaProducao.fieldByName(c("ID_USUARIO_LINHA_PRODUCAO"))
        .setValue(shell::ProximoSequencial(c("VORNA_PCP.SQ_USUARIO_LINHA_PRODUCAO")));
    Q_UsuarioLinhaProducao.fieldByName(c("ID_LINHA_PRODUCAO"))
        .setValue(MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value());
    Q_UsuarioLinhaProducao.fieldByName(c("USUARIO")).setValue(usuario);
    for (int t = 1; t <= 4; ++t)
        Q_UsuarioLinhaProducao.fieldByName(RegrasTurno::colunaTurno(t)).setValue(0);
    Q_UsuarioLinhaProducao.fieldByName(c("TIPO_USUARIO")).setValue(c("O"));
    // gravaOuCancela either stores the row or drops it. The reopen that follows refreshes the list
    // and runs ajustaUsuarios through afterOpen.
    gravaOuCancela(Q_UsuarioLinhaProducao);
    Q_UsuarioLinhaProducao.close();
    Q_UsuarioLinhaProducao.open();
}

void TF_LinhaProducaoDetalhe::B_ExcluiUsuarioClick()
{
    // An empty or closed list has no row to delete.
    if (!Q_UsuarioLinhaProducao.isActive() || Q_UsuarioLinhaProducao.isEmpty())
        return;
    if (!MensagensLinha::confirma(this, tr("Deseja excluir o Registro?")))
        return;
    Q_UsuarioLinhaProducao.deleteRecord();
    Q_UsuarioLinhaProducao.close();
    Q_UsuarioLinhaProducao.open();
}

void TF_LinhaProducaoDetalhe::aplicaTurno(int turno)
{
    // Acts only while the user row is being edited. Otherwise the click changes nothing here.
    if (!emEdicao(Q_UsuarioLinhaProducao))
        return;
    const Registro antes = leRegistro(Q_UsuarioLinhaProducao);
    Registro usuario = antes;
    // Turn 0 means the type combo changed, and 1 to 4 is the shift box clicked. The differences
    // are written, then saved or cancelled at once.
    if (turno == 0)
        RegrasTurno::aplicaTipo(usuario);
    else
        RegrasTurno::marcaTurno(usuario, turno);
    gravaAlteracoes(Q_UsuarioLinhaProducao, antes, usuario);
    gravaOuCancela(Q_UsuarioLinhaProducao);
}

// ---- processes, inputs, indicators ------------------------------------------

void TF_LinhaProducaoDetalhe::B_IncluiProcessoClick()
{
    // The process sub-form gets the saved line's record as it now stands.
    gravaPendente();
    F_Processo->linha = leRegistro(*MainTable);
    F_Processo->NovoRegistro(Q_LinhaProcesso);
    // Reopening refreshes the list, and the terminals are reopened for the current row.
    Q_LinhaProcesso.close();
    Q_LinhaProcesso.open();
    abreTerminais();
}

void TF_LinhaProducaoDetalhe::B_AlteraProcessoClick()
{
    gravaPendente();
    if (Q_LinhaProcesso.isEmpty())
        return;
    // The current process id is kept, so the reopen can return to the same row instead of the
    // first.
    const QVariant atual = Q_LinhaProcesso.fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).value();
    F_Processo->linha = leRegistro(*MainTable);
    F_Processo->AlteraRegistro(Q_LinhaProcesso);
    Q_LinhaProcesso.close();
    Q_LinhaProcesso.open();
    Q_LinhaProcesso.locate(c("ID_LINHA_PRODUCAO_PROCESSO"), atual);
    // Called explicitly so the terminals follow the located process.
    abreTerminais();
}

void TF_LinhaProducaoDetalhe::B_ExcluiProcessoClick()
{
    gravaPendente();
    if (Q_LinhaProcesso.isEmpty())
        return;
    int retorno = forms::mrNo;
    F_Processo->ExcluiRegistro(Q_LinhaProcesso, true, retorno);
    Q_LinhaProcesso.close();
    Q_LinhaProcesso.open();
    abreTerminais();
}

void TF_LinhaProducaoDetalhe::B_IncluiInsumoClick()
{
    // No gravaPendente here, because the input rule stays in the cache until the line itself is
    // saved.
    F_Insumos->linha = leRegistro(*MainTable);
    F_Insumos->NovoRegistro(Q_Insumos);
}

void TF_LinhaProducaoDetalhe::B_AlteraInsumoClick()
{
    // An empty list has no rule to change.
    if (Q_Insumos.isEmpty())
        return;
    F_Insumos->linha = leRegistro(*MainTable);
    F_Insumos->AlteraRegistro(Q_Insumos);
}

void TF_LinhaProducaoDetalhe::B_ExcluiInsumoClick()
{
    if (Q_Insumos.isEmpty())
        return;
    // Saved (or thrown away) with the line.
    if (MensagensLinha::confirma(this, tr("Deseja excluir o Registro?")))
        Q_Insumos.deleteRecord();
}

void TF_LinhaProducaoDetalhe::B_IncluiIndicadorClick()
{
    gravaPendente();
    // After the line is saved, the count rule can still refuse a new indicator, and then nothing
    // opens.
    if (!RegrasIndicador::podeIncluirIndicador(Q_Indicadores.recordCount()))
        return;
    // The indicator form gets only the line's key, not the whole record.
    F_Indicadores->idLinha = MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value();
    F_Indicadores->NovoRegistro(Q_Indicadores);
    Q_Indicadores.close();
    Q_Indicadores.open();
}

void TF_LinhaProducaoDetalhe::B_AlteraIndicadorClick()
{
    gravaPendente();
    if (Q_Indicadores.isEmpty())
        return;
    F_Indicadores->idLinha = MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value();
    F_Indicadores->AlteraRegistro(Q_Indicadores);
    Q_Indicadores.close();
    Q_Indicadores.open();
}

void TF_LinhaProducaoDetalhe::B_ExcluiIndicadorClick()
{
    gravaPendente();
    if (Q_Indicadores.isEmpty())
        return;
    int retorno = forms::mrNo;
    F_Indicadores->ExcluiRegistro(Q_Indicadores, true, retorno);
    Q_Indicadores.close();
    Q_Indicadores.open();
}

// ---- integration ------------------------------------------------------------

void TF_LinhaProducaoDetalhe::B_GerenciarIntegracaoClick()
{
    // When no contingency dialog is available, an information message is shown and nothing is
    // saved.
    const DialogoContingencia& dialogo = dialogoContingencia();
    if (!dialogo) {
        MensagensLinha::informacao(this, tr("Tela ainda não disponível nesta versão."));
        return;
    }
    // A contingency belongs to a saved line.
    gravaPendente();
    const qint64 id = MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).asLargeInt();
    const QString texto = QString::number(id) + QLatin1Char('-') + MainTable->fieldByName(c("DESCRICAO")).asString();
    // A true answer shows Offline, and false shows Online.
    mostraModo(dialogo(this, id, texto) ? 1 : 0);
}

// ---- closing ----------------------------------------------------------------

void TF_LinhaProducaoDetalhe::done(int resultado)
{
    // Any open edit of a process row is settled before the closing check reads the processes.
    if (Q_LinhaProcesso.isActive())
        Q_LinhaProcesso.checkBrowseMode();
    // A user who may not change the line cannot mend it either: he may leave.
    const bool podeCorrigir = MainTable && (MainTable->state() == db::DatasetState::Insert || !NO_Update);
    // The check runs only for a user who can change this line, and only when there is a line.
    if (podeCorrigir && MainTable->isActive() && !MainTable->isEmpty()) {
        std::vector<ProcessoLinha> processos;
        db::Query q(MainTable->databaseName());
        q.setSql(SqlLinhaProducao::fechamentoProcessos());
        q.paramByName(c("linha")).setValue(MainTable->fieldByName(c("ID_LINHA_PRODUCAO")).value().toLongLong());
        // If q is not active after the guarded open, the check receives an empty list.
        ui::runGuarded([&] { q.open(); });
        if (q.isActive()) {
            for (q.first(); !q.eof(); q.next())
                processos.push_back(
                    {q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString(), q.field(3).asString()});
        }
        const QString aviso = RegrasProcesso::verificaFechamento(processos);
        // A warning keeps the form open, since the base done is never reached.
        if (!aviso.isEmpty()) {
            MensagensLinha::mostra(this, TipoMensagem::Aviso, aviso);
            return;
        }
    }
    TF_DetailGrid5::done(resultado);
}

} // namespace vorna::lines
