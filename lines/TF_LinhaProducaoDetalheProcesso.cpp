/*
 * Builds the editor for one process row of a production line and, inside it, two tabs listing the
 * work stations that weigh into ('E') and out of ('S') that process. Both tabs share one query,
 * Q_Terminais, and one data source. Switching tabs reopens the query with the current process id
 * and the tab's type, so only the visible grid holds rows. New process rows get their defaults in
 * novoProcesso and must pass verificaProcesso before posting. Station rows are added, changed and
 * deleted through the child F_Terminal editor, and each change is followed by a reload of the
 * list.
 */
#include "lines/TF_LinhaProducaoDetalheProcesso.h"

#include "forms/DBGrid.h"
#include "lines/MensagensLinha.h"
#include "lines/TF_LinhaProducaoDetalheProcessoTerminal.h"
#include "lines/core/RegistroDataset.h"
#include "lines/core/RegrasProcesso.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::lines {

// The order of steps matters. Widgets come first, then the station query, then the tabs, whose
// grids need DS_Terminais. The dataset hooks follow, and the child station editor and the texts
// come last. retranslateUi must run after the tabs because it sets text on the buttons they
// create.
TF_LinhaProducaoDetalheProcesso::TF_LinhaProducaoDetalheProcesso(db::DataSource* DS_LinhaProcesso, QWidget* parent)
    : SubformularioLinha(DS_LinhaProcesso, parent)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheProcesso"));
    resize(640, 520);
    auto* v = new QVBoxLayout(clientArea());
    auto* form = new QFormLayout;
    v->addLayout(form);
    SEQUENCIA = criaEdit(clientArea(), m_fonte, c("SEQUENCIA"));
    form->addRow(tr("Sequência"), SEQUENCIA);
    Processo = PainelCodigo::cria(clientArea(), m_fonte, c("ID_PROCESSO"), c("DESCRICAO_PROCESSO"));
    form->addRow(tr("Processo"), Processo.painel);
    Almoxarifado = PainelCodigo::cria(clientArea(), m_fonte, c("CODIGO_ALMOXARIFADO"), c("DESCRICAO_ALMOXARIFADO"));
    form->addRow(tr("Almoxarifado"), Almoxarifado.painel);
    // Both weighing combos store 'Automática' or 'Manual' in the column while showing the
    // translated upper-case labels. setItems and setValues are paired by position.
    auto pesagem = [this](const char* coluna) {
        auto* b = new ui::DBComboBox(clientArea());
        b->setObjectName(c(coluna));
        b->setItems({tr("AUTOMÁTICA"), tr("MANUAL")});
        b->setValues({QStringLiteral("Automática"), QStringLiteral("Manual")});
        b->setDataSource(m_fonte);
        b->setDataField(c(coluna));
        return b;
    };
    DESCRICAO_ENTRADA = pesagem("DESCRICAO_ENTRADA");
    form->addRow(tr("Pesagem Entrada"), DESCRICAO_ENTRADA);
    DESCRICAO_SAIDA = pesagem("DESCRICAO_SAIDA");
    form->addRow(tr("Pesagem Saída"), DESCRICAO_SAIDA);
    AGRUPAR = criaEdit(clientArea(), m_fonte, c("AGRUPAR"));
    form->addRow(tr("Agrupar"), AGRUPAR);
    // Check boxes store the text '1' when ticked and '0' when not. Each one adds itself to the
    // form, so they appear in the order they are created.
    auto flag = [this, form](const char* coluna, const QString& texto) {
        auto* b = new ui::DBCheckBox(clientArea());
        b->setObjectName(c(coluna));
        b->setValueChecked(QStringLiteral("1"));
        b->setValueUnchecked(QStringLiteral("0"));
        b->setDataSource(m_fonte);
        b->setDataField(c(coluna));
        b->setText(texto);
        form->addRow(b);
        return b;
    };
    IMPRIMIR_ETIQUETA = flag("IMPRIMIR_ETIQUETA", tr("Imprimir Etiqueta"));
    GERAR_RESULTADO_CUSTO = flag("GERAR_RESULTADO_CUSTO", tr("Custeio - Análise Resultado"));

    auto* grupo = new QGroupBox(tr("Estação de Trabalho Utilizadas no Processo"), clientArea());
    grupo->setObjectName(QStringLiteral("GroupEstacoes"));
    auto* vg = new QVBoxLayout(grupo);
    PageControlTerminais = new QTabWidget(grupo);
    PageControlTerminais->setObjectName(QStringLiteral("PageControlTerminais"));
    vg->addWidget(PageControlTerminais);
    v->addWidget(grupo, 1);

    // Q_Terminais reads the stations of one process and one type. Its insert, modify and delete
    // SQL are held in UPD_Terminais, which is attached as the query's update object.
    Q_Terminais.setName(QStringLiteral("Q_Terminais"));
    Q_Terminais.setSql(SqlLinhaProducao::terminais());
    UPD_Terminais.insertSql() = SqlLinhaProducao::insereTerminal();
    UPD_Terminais.modifySql() = SqlLinhaProducao::alteraTerminal();
    UPD_Terminais.deleteSql() = SqlLinhaProducao::excluiTerminal();
    Q_Terminais.setUpdateObject(&UPD_Terminais);
    // Column titles are applied after every open, and the query is reopened on each tab change and
    // after each station edit.
    Q_Terminais.afterOpen = [](db::Dataset& d) {
        colunasGrade(d, {{c("ID_PARAMETRO_BALANCA"), tr("Código")},
                         {c("NOME_ALIAS"), tr("Estação")},
                         {c("ESTACAO"), tr("Nome Computador")},
                         {c("QUANTIDADE_PRODUTOS"), tr("Produtos")}});
    };
    DS_Terminais = new db::DataSource(this);
    DS_Terminais->setObjectName(QStringLiteral("DS_Terminais"));
    DS_Terminais->setDataSet(&Q_Terminais);

    // Builds one tab page: a bar with include, change and delete buttons, and a grid on the shared
    // DS_Terminais. The reference parameters receive the created widgets, so those members stay
    // null until this runs. Object names take the suffix; for example, 'Entrada' gives
    // B_IncluiEntrada and DBGridEntrada.
    auto aba = [this](const char* nome, forms::DBGrid*& grade, QToolButton*& inclui, QToolButton*& altera,
                      QToolButton*& exclui, const char* sufixo) {
        auto* pagina = new QWidget(PageControlTerminais);
        pagina->setObjectName(c(nome));
        auto* vp = new QVBoxLayout(pagina);
        auto* barra = new QHBoxLayout;
        auto botao = [pagina, barra](const QString& nomeBotao) {
            auto* b = new QToolButton(pagina);
            b->setObjectName(nomeBotao);
            barra->addWidget(b);
            return b;
        };
        inclui = botao(QStringLiteral("B_Inclui") + c(sufixo));
        altera = botao(QStringLiteral("B_Altera") + c(sufixo));
        exclui = botao(QStringLiteral("B_Exclui") + c(sufixo));
        barra->addStretch();
        vp->addLayout(barra);
        grade = criaGrade(pagina, DS_Terminais, QStringLiteral("DBGrid") + c(sufixo));
        vp->addWidget(grade);
        connect(inclui, &QToolButton::clicked, this, ui::guarded([this] { IncluiTerminalClick(); }));
        connect(altera, &QToolButton::clicked, this, ui::guarded([this] { AlteraTerminalClick(); }));
        connect(exclui, &QToolButton::clicked, this, ui::guarded([this] { ExcluiTerminalClick(); }));
        // Double-clicking a row acts as the change button, but only while that button is enabled.
        connect(grade, &QAbstractItemView::doubleClicked, this, [altera] {
            if (altera->isEnabled())
                altera->click();
        });
        return pagina;
    };
    // Tab order fixes the type: index 0 is entry and index 1 is exit, which is what tipoAtual
    // relies on.
    PageControlTerminais->addTab(
        aba("TabEntrada", DBGridEntrada, B_IncluiEntrada, B_AlteraEntrada, B_ExcluiEntrada, "Entrada"), tr("Entrada"));
    PageControlTerminais->addTab(aba("TabSaida", DBGridSaida, B_IncluiSaida, B_AlteraSaida, B_ExcluiSaida, "Saida"),
                                 tr("Saída"));
    // Every tab change reloads Q_Terminais for the type of the newly shown tab.
    connect(PageControlTerminais, &QTabWidget::currentChanged, this, ui::guarded([this] { abreTerminais(); }));

    // Hooks on the process dataset: a new row is filled with defaults right after insert, and
    // every post is checked first.
    db::Dataset* processos = m_fonte->dataSet();
    processos->afterInsert = [this](db::Dataset& d) { novoProcesso(d); };
    processos->beforePost = [this](db::Dataset& d) { verificaProcesso(d); };
    setExitHandler(Processo.codigo, [this] { saiProcesso(); });
    setExitHandler(Almoxarifado.codigo, [this] { saiAlmoxarifado(); });
    connect(Processo.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisaProcesso(); }));
    connect(Almoxarifado.botao, &QToolButton::clicked, this, ui::guarded([this] { pesquisaAlmoxarifado(); }));
    FirstTabField = SEQUENCIA;

    // Created after DS_Terminais, the data source this editor works on.
    F_Terminal = new TF_LinhaProducaoDetalheProcessoTerminal(DS_Terminais, this);
    TF_LinhaProducaoDetalheProcesso::retranslateUi();
}

// Q_Terminais is a member and is destroyed before DS_Terminais, a child object freed later by the
// widget base. The data source is therefore detached from the query first.
TF_LinhaProducaoDetalheProcesso::~TF_LinhaProducaoDetalheProcesso()
{
    DS_Terminais->setDataSet(nullptr);
}

void TF_LinhaProducaoDetalheProcesso::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Linha de Produção Detalhe Processos Produção"));
    B_IncluiEntrada->setText(tr("Incluir terminais de entrada"));
    B_AlteraEntrada->setText(tr("Altera Terminal"));
    B_ExcluiEntrada->setText(tr("Excluir terminais de entrada"));
    B_IncluiSaida->setText(tr("Incluir terminais de saída"));
    B_AlteraSaida->setText(tr("Altera Terminal"));
    B_ExcluiSaida->setText(tr("Excluir terminais de saída"));
}

QString TF_LinhaProducaoDetalheProcesso::tipoAtual() const
{
    // Index 1 gives 'S'; index 0, or any other index, gives 'E'.
    return PageControlTerminais->currentIndex() == 1 ? c("S") : c("E");
}

// Always opens on the entry tab. setCurrentIndex(0) emits no change signal when the tab is already
// 0, so the list is loaded explicitly.
void TF_LinhaProducaoDetalheProcesso::FormShow()
{
    PageControlTerminais->setCurrentIndex(0);
    abreTerminais();
}

void TF_LinhaProducaoDetalheProcesso::abreTerminais()
{
    // Without a MainTable the id is a null QVariant, which toLongLong turns into 0, so the query
    // then opens for process 0.
    const QVariant processo = MainTable ? MainTable->fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).value() : QVariant();
    // The query is closed first so its parameters can be changed before it is reopened.
    Q_Terminais.close();
    Q_Terminais.paramByName(c("ID_LINHA_PRODUCAO_PROCESSO")).setValue(processo.toLongLong());
    Q_Terminais.paramByName(c("TIPO")).setValue(tipoAtual());
    Q_Terminais.open();
}

void TF_LinhaProducaoDetalheProcesso::novoProcesso(db::Dataset& processos)
{
    // The new sequence is based on the largest sequence already stored for this line.
    // RegrasProcesso combines it with the line's production warehouse code and name to build the
    // new row's values.
    const QVariant idLinha = linha.value(c("ID_LINHA_PRODUCAO"));
    const QVariant maior =
        db::valor(bancoDe(processos), SqlLinhaProducao::maiorSequencia(), {{c("linha"), idLinha.toLongLong()}});
    Registro novo = RegrasProcesso::novoProcesso(idLinha, linha.value(c("CODIGO_ALMOXARIFADO_PRODUCAO")),
                                                 linha.value(c("NOME_ALMOXARIFADO_PRODUCAO")), maior);
    // The key is drawn from the named sequence here, so each new row has its id before it is
    // saved.
    novo.insert(c("ID_LINHA_PRODUCAO_PROCESSO"), shell::ProximoSequencial(c("VORNA_PCP.SQ_LINHA_PRODUCAO_PROCESSO")));
    gravaCampos(processos, novo);
}

void TF_LinhaProducaoDetalheProcesso::verificaProcesso(db::Dataset& processos)
{
    // The rules work on a copy. Both the snapshot and the copy go to gravaAlteracoes before any
    // failure is handled, so values the rules set reach the dataset even when the save is then
    // refused.
    const Registro antes = leRegistro(processos);
    Registro processo = antes;
    const bool novo = processos.state() == db::DatasetState::Insert;
    // The process id held before this edit is passed to the rules, together with whether the row
    // is new.
    const QVariant anterior = processos.fieldByName(c("ID_PROCESSO")).oldValue();
    const QString banco = bancoDe(processos);
    const QVariant idLinha = processo.value(c("ID_LINHA_PRODUCAO"));
    const auto falha =
        RegrasProcesso::verificaGravacao(processo, novo, anterior, [&banco, &idLinha](const QVariant& id) {
            return db::existe(banco, SqlLinhaProducao::processoNaLinha(),
                              {{c("linha"), idLinha.toLongLong()}, {c("processo"), id.toString().trimmed()}});
        });
    gravaAlteracoes(processos, antes, processo);
    if (falha) {
        MensagensLinha::mostra(this, falha->tipo, falha->mensagem);
        // Only a failure on SEQUENCIA moves the focus. db::Abort is then thrown out of the
        // beforePost hook to stop the post.
        if (falha->campoFoco == QLatin1String("SEQUENCIA"))
            SEQUENCIA->setFocus();
        throw db::Abort();
    }
}

void TF_LinhaProducaoDetalheProcesso::saiProcesso()
{
    // Exit checks run only while the row is being edited.
    if (!editando())
        return;
    const QString codigo = codigoDigitado(Processo.codigo);
    // An empty code clears the description with no lookup.
    if (codigo.isEmpty()) {
        MainTable->fieldByName(c("DESCRICAO_PROCESSO")).clear();
        return;
    }
    // ID_PROCESSO is cast to text and compared with the typed code, so the match is made on the
    // text form.
    const QVariant descricao = db::valor(
        MainTable->databaseName(),
        QStringLiteral("SELECT DESCRICAO FROM VORNA_PCP.PROCESSO WHERE CAST(ID_PROCESSO AS text) = :processo"),
        {{c("processo"), codigo}});
    // A null result means no such process; recusaCodigo shows the error and is given the
    // description field as well.
    if (descricao.isNull()) {
        recusaCodigo(Processo.codigo, {c("DESCRICAO_PROCESSO")}, TipoMensagem::Erro,
                     tr("Processo não cadastrado no sistema! Por favor, verifique! "));
        return;
    }
    MainTable->fieldByName(c("DESCRICAO_PROCESSO")).setValue(descricao);
}

void TF_LinhaProducaoDetalheProcesso::saiAlmoxarifado()
{
    if (!editando())
        return;
    const QString codigo = codigoDigitado(Almoxarifado.codigo);
    // A code of '0' is treated as no warehouse, the same as an empty code.
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        MainTable->fieldByName(c("DESCRICAO_ALMOXARIFADO")).clear();
        return;
    }
    // Only warehouses of the line's company count; for example, code 5 belonging to another
    // company is refused.
    const QVariant nome =
        db::valor(MainTable->databaseName(),
                  QStringLiteral("SELECT NOME FROM VORNA_MAT.V_ALMOXARIFADO WHERE"
                                 " CAST(CODIGO_ALMOXARIFADO AS text) = :almoxarifado"
                                 " AND CODIGO_EMPRESA = :empresa"),
                  {{c("almoxarifado"), codigo}, {c("empresa"), linha.value(c("CODIGO_EMPRESA")).toLongLong()}});
    if (nome.isNull()) {
        recusaCodigo(Almoxarifado.codigo, {c("DESCRICAO_ALMOXARIFADO")}, TipoMensagem::Erro,
                     tr("Almoxarifado não cadastrado no Sistema! Por favor, verifique! "));
        return;
    }
    MainTable->fieldByName(c("DESCRICAO_ALMOXARIFADO")).setValue(nome);
}

void TF_LinhaProducaoDetalheProcesso::pesquisaProcesso()
{
    if (!editando())
        return;
    // The search returns null when nothing is chosen. Otherwise the id is stored and saiProcesso
    // fills the description as if the user had typed the code.
    const QVariant id =
        pesquisaGlobal(QStringLiteral("SELECT ID_PROCESSO \"Processo\", DESCRICAO \"Descrição\" FROM VORNA_PCP.PROCESSO"
                                      " ORDER BY ID_PROCESSO"));
    if (id.isNull())
        return;
    MainTable->fieldByName(c("ID_PROCESSO")).setValue(id);
    saiProcesso();
}

void TF_LinhaProducaoDetalheProcesso::pesquisaAlmoxarifado()
{
    if (!editando())
        return;
    // The search list is limited to the line's company, matching the check in saiAlmoxarifado.
    const QVariant codigo = pesquisaGlobal(
        QStringLiteral("SELECT CODIGO_ALMOXARIFADO \"Código\", NOME \"Almoxarifado\" FROM VORNA_MAT.V_ALMOXARIFADO"
                       " WHERE CODIGO_EMPRESA = :empresa"),
        {{c("empresa"), linha.value(c("CODIGO_EMPRESA")).toLongLong()}});
    if (codigo.isNull())
        return;
    MainTable->fieldByName(c("CODIGO_ALMOXARIFADO")).setValue(codigo);
    saiAlmoxarifado();
}

void TF_LinhaProducaoDetalheProcesso::IncluiTerminalClick()
{
    // Pending edits of the process row are saved first, so the new station refers to a stored
    // process. The child editor receives the process id and the current tab's type before it
    // inserts, because its afterInsert copies both into the new row.
    gravaPendente();
    F_Terminal->idProcesso = MainTable->fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).value();
    F_Terminal->tipo = tipoAtual();
    F_Terminal->NovoRegistro(Q_Terminais);
    abreTerminais();
}

void TF_LinhaProducaoDetalheProcesso::AlteraTerminalClick()
{
    gravaPendente();
    // With no rows there is nothing to change. The reload afterwards shows what the editor saved.
    if (Q_Terminais.isEmpty())
        return;
    F_Terminal->idProcesso = MainTable->fieldByName(c("ID_LINHA_PRODUCAO_PROCESSO")).value();
    F_Terminal->tipo = tipoAtual();
    F_Terminal->AlteraRegistro(Q_Terminais);
    abreTerminais();
}

void TF_LinhaProducaoDetalheProcesso::ExcluiTerminalClick()
{
    gravaPendente();
    if (Q_Terminais.isEmpty())
        return;
    if (!MensagensLinha::confirma(this, tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        return;
    // Its products go with the station row, in one transaction.
    db::Transaction transacao(*MainTable->session());
    db::executa(MainTable->databaseName(),
                QStringLiteral("DELETE FROM VORNA_PCP.LINHA_PROC_TERMINAL_PRODUTO WHERE ID_LINHA_PRODUCAO_PROC_TERM = "
                               ":terminal"),
                {{c("terminal"), Q_Terminais.fieldByName(c("ID_LINHA_PRODUCAO_PROC_TERM")).asLargeInt()}});
    // If the station delete fails, the query's pending changes are dropped and the error is passed
    // on. The commit is reached only when both the product delete and the station delete succeed.
    try {
        Q_Terminais.deleteRecord();
    } catch (...) {
        Q_Terminais.cancelUpdates();
        throw;
    }
    transacao.commit();
    // The list is reloaded only after the commit.
    abreTerminais();
}

} // namespace vorna::lines
