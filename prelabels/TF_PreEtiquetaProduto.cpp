/*
 * Builds the product pre-label form opened from TF_PreEtiqueta. MainTable lists the chosen line's
 * products for a programming date and margin, with a SEL mark and a GERAR count. Printing makes
 * one pre-label row per label and queues its job on the parent's queue. When the parent line's
 * PRE_ETIQUETA_QTD_PRODUTOS is 1 (pieces mode), a side grid over Q_QtdePecas holds the current
 * product's piece plan. Moving through MainTable reloads that plan, and each post or delete in it
 * is written at once and its label total copied into GERAR. vAtualiza switches off those reloads
 * while the form moves rows itself or resets.
 */
#include "prelabels/TF_PreEtiquetaProduto.h"

#include "forms/DBGrid.h"
#include "forms/GradeAgrupada.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ui/PreviaEtiquetaZpl.h"
#include "platform/db/Abort.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Param.h"
#include "platform/db/ValueText.h"
#include "platform/ui/ApplicationExceptions.h"
#include "prelabels/TF_PreEtiqueta.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/EtiquetasPreEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"
#include "prelabels/core/PlanoPecas.h"
#include "prelabels/core/PreEtiqueta.h"
#include "prelabels/core/RegrasPreEtiqueta.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::prelabels {

namespace {
// This colour marks the GERAR column as the field the user fills in, outside pieces mode.
const QColor kAmareloClaro(255, 248, 179);

// Makes a text-only tool button; its caption is set in retranslateUi.
QToolButton* botao(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

// m_registro is the parent form. It supplies the line, the port and the queue, and its destructor
// deletes this form before its own members go.
TF_PreEtiquetaProduto::TF_PreEtiquetaProduto(TF_PreEtiqueta& registro) : TF_EntryGrid5(&registro), m_registro(registro)
{
    setObjectName(QStringLiteral("TF_PreEtiquetaProduto"));
    resize(980, 560);
    MainTable.setSql(ConsultasPreEtiqueta::programa());
    Q_QtdePecas.setName(QStringLiteral("Q_QtdePecas"));
    // Cached updates keep Q_QtdePecas changes local until salvaPecas applies and commits them
    // through Up_QtdePecas.
    Q_QtdePecas.setCachedUpdates(true);
    Q_QtdePecas.setUpdateObject(&Up_QtdePecas);
    PlanoPecas::prepara(Q_QtdePecas);
    DS_QtdePecas = new db::DataSource(this);
    DS_QtdePecas->setObjectName(QStringLiteral("DS_QtdePecas"));
    DS_QtdePecas->setDataSet(&Q_QtdePecas);

    for (QToolButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Pesquisa_Principal})
        mostraBotao(b, false);
    // Printing stays disabled until a product list is loaded and habilitaImpressao turns it on.
    B_Print->setEnabled(false);

    auto* area = new QVBoxLayout(clientArea());
    auto* topo = new QHBoxLayout();
    auto* rotuloData = new QLabel(clientArea());
    rotuloData->setObjectName(QStringLiteral("lblProgramacao"));
    cxDateEdit1 = new QDateEdit(clientArea());
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxDateEdit1->setCalendarPopup(true);
    auto* rotuloMargem = new QLabel(clientArea());
    rotuloMargem->setObjectName(QStringLiteral("lblMargem"));
    // The margin starts at "10" (percent, per the label beside it) and is read through margem() on
    // each refresh, which gives no value for text it rejects.
    edtmargem = new QLineEdit(QStringLiteral("10"), clientArea());
    edtmargem->setObjectName(QStringLiteral("edtmargem"));
    edtmargem->setMaximumWidth(70);
    auto* porcento = new QLabel(QStringLiteral("%"), clientArea());
    btnatualizar = botao(clientArea(), "btnatualizar");
    topo->addWidget(rotuloData);
    topo->addWidget(cxDateEdit1);
    topo->addSpacing(16);
    topo->addWidget(rotuloMargem);
    topo->addWidget(edtmargem);
    topo->addWidget(porcento);
    topo->addWidget(btnatualizar);
    topo->addStretch();
    b_SelecionarTodos = botao(clientArea(), "b_SelecionarTodos");
    b_DesmarcarTodos = botao(clientArea(), "b_DesmarcarTodos");
    b_InverterSelecao = botao(clientArea(), "b_InverterSelecao");
    b_InverterSelecao->setVisible(false);
    topo->addWidget(b_SelecionarTodos);
    topo->addWidget(b_DesmarcarTodos);
    topo->addWidget(b_InverterSelecao);
    btnPrevia = botao(clientArea(), "btnPrevia");
    btnPrevia->setEnabled(false);
    topo->addSpacing(16);
    topo->addWidget(btnPrevia);
    area->addLayout(topo);
    Previa1 = new QAction(this);
    Previa1->setObjectName(QStringLiteral("Previa1"));
    Previa1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    addAction(Previa1);
    // The shortcut clicks the preview button only while it is enabled, so keyboard and button
    // follow the same rule.
    connect(Previa1, &QAction::triggered, btnPrevia, [this] {
        if (btnPrevia->isEnabled())
            btnPrevia->click();
    });

    auto* corpo = new QHBoxLayout();
    cxGrid1 = new forms::GradeAgrupada(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_MainTable);
    cxGrid1->setCampoGrupo(QStringLiteral("DESC_FAMILIA"));
    cxGrid1->grupos()->setCampoMarcacao(QStringLiteral("SEL"));
    cxGrid1->grupos()->setCasasDecimais(QStringLiteral("PESO_MEDIO"), 2);
    // Hidden columns stay in the dataset: SEQUENCIAL_PRODUTO and ID_FAMILIA are still read by
    // dadosDaLinha and carregarQuantidadePecas.
    cxGrid1->setCamposOcultos({QStringLiteral("ID_FAMILIA"), QStringLiteral("CODIGO_FAMILIA"),
                               QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("PRE_ETIQUETA_QTD_PRODUTOS")});
    corpo->addWidget(cxGrid1, 1);
    Grid = cxGrid1;

    // The right panel holds the pieces plan; showEvent shows it only in pieces mode and keeps it
    // disabled until a list loads.
    pnlRigth = new QFrame(clientArea());
    pnlRigth->setObjectName(QStringLiteral("pnlRigth"));
    auto* direita = new QVBoxLayout(pnlRigth);
    direita->setContentsMargins(0, 0, 0, 0);
    pnQuantidadePecas = new QFrame(pnlRigth);
    pnQuantidadePecas->setObjectName(QStringLiteral("pnQuantidadePecas"));
    auto* pecas = new QVBoxLayout(pnQuantidadePecas);
    auto* titulo = new QLabel(pnQuantidadePecas);
    titulo->setObjectName(QStringLiteral("lblQuantidadesPecas"));
    pecas->addWidget(titulo);
    view_QtdePecas = new forms::DBGrid(pnQuantidadePecas);
    view_QtdePecas->setObjectName(QStringLiteral("view_QtdePecas"));
    view_QtdePecas->setDataSource(DS_QtdePecas);
    pecas->addWidget(view_QtdePecas);
    auto* botoes = new QHBoxLayout();
    btnAdicionar = botao(pnQuantidadePecas, "btnAdicionar");
    btnExcluir = botao(pnQuantidadePecas, "btnExcluir");
    btnAdicionar->setEnabled(false);
    btnExcluir->setEnabled(false);
    botoes->addWidget(btnAdicionar);
    botoes->addWidget(btnExcluir);
    botoes->addStretch();
    pecas->addLayout(botoes);
    direita->addWidget(pnQuantidadePecas);
    pnlRigth->setMinimumWidth(240);
    corpo->addWidget(pnlRigth);
    area->addLayout(corpo);

    connect(btnatualizar, &QToolButton::clicked, this, ui::guarded([this] { btnatualizarClick(); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this, ui::guarded([this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, ui::guarded([this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, ui::guarded([this] { b_InverterSelecaoClick(); }));
    connect(btnPrevia, &QToolButton::clicked, this, ui::guarded([this] { btnPreviaClick(); }));
    connect(btnAdicionar, &QToolButton::clicked, this, ui::guarded([this] { btnAdicionarClick(); }));
    connect(btnExcluir, &QToolButton::clicked, this, ui::guarded([this] { btnExcluirClick(); }));
    connect(cxDateEdit1, &QDateEdit::dateChanged, this, ui::guarded([this] { cxDateEdit1Change(); }));

    // Each move in the product list reloads that product's plan and its GERAR sum, unless
    // vAtualiza is off during a bulk move or a reset.
    MainTable.afterScroll = [this](db::Dataset&) {
        if (!vAtualiza)
            return;
        carregarQuantidadePecas();
        atualizarQuantidadeGerar();
    };
    MainTable.afterOpen = [this](db::Dataset&) { rotulaPrograma(); };
    // Runs after every open of the plan. It relabels the two count columns, hides the key, product
    // and date columns by name, then refreshes the whole header.
    Q_QtdePecas.afterOpen = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("QUANTIDADE_PECAS")).setDisplayLabel(tr("Peças"));
        d.fieldByName(QStringLiteral("QUANTIDADE_ETIQUETAS")).setDisplayLabel(tr("Etiquetas"));
        const db::DatasetModel* modelo = view_QtdePecas->datasetModel();
        for (const char* oculto : {"ID_PRODUTO_PECAS", "SEQUENCIAL_PRODUTO", "DATA_PROGRAMACAO"})
            view_QtdePecas->setColumnHidden(modelo->columnOfField(QString::fromLatin1(oculto)), true);
        emit view_QtdePecas->model()->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
    };
    // A new plan row is tied to the current product and the chosen date and starts at zero pieces.
    Q_QtdePecas.onNewRecord = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
            .setValue(MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
        d.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).setAsDate(cxDateEdit1->date());
        d.fieldByName(QStringLiteral("QUANTIDADE_PECAS")).setAsInteger(0);
    };
    // Each saved row is stored under a new id, and written at once.
    Q_QtdePecas.beforePost = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("ID_PRODUTO_PECAS"))
            .setAsInteger(shell::ProximoSequencial(QStringLiteral("VORNA_PCP.SQ_PRODUTO_PECAS")));
    };
    // Posts and deletes both go through salvaPecas, so each change reaches the database and GERAR
    // right away.
    Q_QtdePecas.afterPost = [this](db::Dataset&) { salvaPecas(); };
    Q_QtdePecas.afterDelete = [this](db::Dataset&) { salvaPecas(); };
    // A reset of the plan's data source re-evaluates the Adicionar and Excluir buttons.
    connect(DS_QtdePecas, &db::DataSource::reset, this, &TF_PreEtiquetaProduto::habilitaPecas);

    TF_PreEtiquetaProduto::retranslateUi();
}

TF_PreEtiquetaProduto::~TF_PreEtiquetaProduto()
{
    // The scroll handler is cleared first, so no later scroll of MainTable runs code that uses
    // members being destroyed.
    MainTable.afterScroll = nullptr;
    Q_QtdePecas.close();
    // The plan's data source is unbound after the query closes, leaving the grid with no dataset
    // to read.
    DS_QtdePecas->setDataSet(nullptr);
}

void TF_PreEtiquetaProduto::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Pré Etiqueta Produto"));
    B_Print->setText(tr("&Imprimir"));
    B_Print->setToolTip(QString());
    findChild<QLabel*>(QStringLiteral("lblProgramacao"))->setText(tr("Programação"));
    findChild<QLabel*>(QStringLiteral("lblMargem"))->setText(tr("Margem"));
    findChild<QLabel*>(QStringLiteral("lblQuantidadesPecas"))->setText(tr("Quantidades Peças"));
    btnatualizar->setText(tr("Atualizar"));
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    btnAdicionar->setText(tr("Adicionar"));
    btnExcluir->setText(tr("Excluir"));
    btnPrevia->setText(tr("Prévia"));
    btnPrevia->setToolTip(tr("Mostra a etiqueta do produto como será impressa (Ctrl+Shift+P)"));
    rotulaPrograma();
}

void TF_PreEtiquetaProduto::rotulaPrograma()
{
    if (!MainTable.isActive())
        return;
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {{"SEL", QString()},
                   {"CODIGO_PRODUTO", tr("Produto")},
                   {"DESC_PRODUTO", tr("Descrição")},
                   {"QUANTIDADE_PRODUZIR", tr("Programado")},
                   {"UNIDADE", tr("Un")},
                   {"PESO_MEDIO", tr("Peso")},
                   {"EXISTENTES", tr("Existentes")},
                   {"SUGERIDO", tr("Sugerido")},
                   {"GERAR", tr("Gerar")},
                   {"IMPRESSAS", tr("Impressos")},
                   {"DESC_FAMILIA", tr("Família")}};
    // All fields go read-only first, then SEL is unlocked for marking and GERAR is unlocked
    // outside pieces mode; the exceptions must come after this loop or it would undo them.
    for (db::Field* f : MainTable.fields())
        f->setReadOnly(true);
    for (const auto& c : colunas)
        MainTable.fieldByName(QString::fromLatin1(c.campo)).setDisplayLabel(c.rotulo);
    MainTable.fieldByName(QStringLiteral("SEL")).setReadOnly(false);
    // In pieces mode the plan gives "Gerar"; otherwise the user types it.
    MainTable.fieldByName(QStringLiteral("GERAR")).setReadOnly(modoPecas());
    // An invalid QColor removes the GERAR highlight in pieces mode.
    cxGrid1->grupos()->setDestaque(QStringLiteral("GERAR"), modoPecas() ? QColor() : kAmareloClaro);
    if (QAbstractItemModel* modelo = cxGrid1->model(); modelo->columnCount() > 0)
        emit modelo->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
}

void TF_PreEtiquetaProduto::setLinhaProducao(double idLinhaProducao)
{
    m_idLinhaProducao = idLinhaProducao;
}

bool TF_PreEtiquetaProduto::modoPecas() const
{
    // The mode is read live from the parent's current line, so a different line there can change
    // the mode the next time this form is shown.
    return m_registro.campoLinha(QStringLiteral("PRE_ETIQUETA_QTD_PRODUTOS")).toInt() == 1;
}

void TF_PreEtiquetaProduto::showEvent(QShowEvent* event)
{
    TF_EntryGrid5::showEvent(event);
    ui::runGuarded([this] {
        // vAtualiza is off while the datasets close and the date changes, so neither the scroll
        // handler nor cxDateEdit1Change reloads anything during the reset.
        vAtualiza = false;
        MainTable.close();
        Q_QtdePecas.close();
        // setDate emits dateChanged, which cxDateEdit1Change ignores because vAtualiza is still
        // false here.
        cxDateEdit1->setDate(shell::DataHoraServidor().date());
        vAtualiza = true;
        const bool pecas = modoPecas();
        pnQuantidadePecas->setVisible(pecas);
        pnlRigth->setVisible(pecas);
        // The panel stays disabled until a product list loads and habilitaPecas enables it.
        pnlRigth->setEnabled(false);
        btnAdicionar->setEnabled(false);
        btnExcluir->setEnabled(false);
        cxGrid1->grupos()->setDestaque(QStringLiteral("GERAR"), pecas ? QColor() : kAmareloClaro);
        habilitaImpressao(false);
    });
}

void TF_PreEtiquetaProduto::btnatualizarClick()
{
    // Focus moves to the margin field first, so a rejected value leaves the cursor where it must
    // be corrected.
    edtmargem->setFocus();
    const std::optional<double> valor = margem(edtmargem->text());
    if (!valor) {
        QMessageBox::warning(this, windowTitle(), tr(kMensagemMargem));
        return;
    }
    atualizarProdutos(*valor);
}

void TF_PreEtiquetaProduto::atualizarProdutos(double margem)
{
    MainTable.close();
    // The three parameters are set between close and open, so the reopen uses the new margin, line
    // and date.
    MainTable.paramByName(QStringLiteral("margem")).setAsFloat(margem);
    MainTable.paramByName(QStringLiteral("id_linha_producao")).setValue(db::keyValue(m_idLinhaProducao));
    MainTable.paramByName(QStringLiteral("data_programacao")).setAsDate(cxDateEdit1->date());
    MainTable.open();
    // In pieces mode the current product's plan and its GERAR sum are loaded right after the open.
    if (modoPecas()) {
        carregarQuantidadePecas();
        atualizarQuantidadeGerar();
    }
    habilitaPecas();
    // Print, menu print and preview are enabled only when the list has rows; an empty result keeps
    // all three off.
    habilitaImpressao(MainTable.isActive() && !MainTable.isEmpty());
}

void TF_PreEtiquetaProduto::habilitaImpressao(bool habilita)
{
    B_Print->setEnabled(habilita);
    Imprime1->setEnabled(habilita);
    btnPrevia->setEnabled(habilita);
}

void TF_PreEtiquetaProduto::habilitaPecas()
{
    const bool lista = MainTable.isActive() && !MainTable.isEmpty();
    const bool linhas = Q_QtdePecas.isActive() && !Q_QtdePecas.isEmpty();
    // The availability flags are computed first, but outside pieces mode the buttons are left as
    // they are.
    if (!modoPecas())
        return;
    pnlRigth->setEnabled(lista);
    btnAdicionar->setEnabled(lista);
    // Excluir needs a plan row to delete as well as a product list.
    btnExcluir->setEnabled(lista && linhas);
}

void TF_PreEtiquetaProduto::carregarQuantidadePecas()
{
    // These guards let the scroll handler call this on every move: nothing loads during resets, on
    // an empty or closed list, or outside pieces mode.
    if (!vAtualiza || !MainTable.isActive() || MainTable.isEmpty() || !modoPecas())
        return;
    const qint64 produto = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asLargeInt();
    // A product whose SEQUENCIAL_PRODUTO is below 1 loads no plan.
    if (produto < 1)
        return;
    PlanoPecas::carrega(Q_QtdePecas, produto, cxDateEdit1->date());
}

void TF_PreEtiquetaProduto::atualizarQuantidadeGerar()
{
    if (!modoPecas() || !MainTable.isActive() || MainTable.isEmpty() || !Q_QtdePecas.isActive() ||
        Q_QtdePecas.isEmpty())
        return;
    // When the total already matches, the method returns early, so moving through the list does
    // not edit and post the row again.
    const int total = PlanoPecas::totalEtiquetas(Q_QtdePecas);
    db::Field& gerar = MainTable.fieldByName(QStringLiteral("GERAR"));
    if (gerar.asInteger() == total)
        return;
    // The list is the form's own: it takes the sum without being written back.
    gerar.setReadOnly(false);
    // GERAR is read-only in pieces mode, so it is unlocked just for this edit and locked again
    // after the post.
    MainTable.edit();
    gerar.setAsInteger(total);
    MainTable.post();
    gerar.setReadOnly(true);
}

void TF_PreEtiquetaProduto::salvaPecas()
{
    // applyUpdates then commitUpdates writes the single cached change; afterwards GERAR and the
    // buttons follow the new plan.
    Q_QtdePecas.applyUpdates();
    Q_QtdePecas.commitUpdates();
    atualizarQuantidadeGerar();
    habilitaPecas();
}

void TF_PreEtiquetaProduto::btnAdicionarClick()
{
    btnAdicionar->setEnabled(true);
    btnExcluir->setEnabled(true);
    // The plan is loaded on demand if no scroll loaded it yet; when it still cannot open, nothing
    // is appended.
    if (!Q_QtdePecas.isActive())
        carregarQuantidadePecas();
    if (!Q_QtdePecas.isActive())
        return;
    view_QtdePecas->setFocus();
    Q_QtdePecas.append();
    const int coluna = view_QtdePecas->datasetModel()->columnOfField(QStringLiteral("QUANTIDADE_PECAS"));
    // The cursor lands on the new row's QUANTIDADE_PECAS cell; if that column is not found (-1),
    // column 0 is used.
    view_QtdePecas->setCurrentIndex(view_QtdePecas->model()->index(Q_QtdePecas.currentRow(), std::max(coluna, 0)));
}

void TF_PreEtiquetaProduto::btnExcluirClick()
{
    if (Q_QtdePecas.isActive() && !Q_QtdePecas.isEmpty() &&
        QMessageBox::information(this, windowTitle(), tr("Deseja excluir o registro?"),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        // An unsaved new row is cancelled rather than deleted, since it has no stored record; a
        // stored row is deleted, and afterDelete saves that at once.
        if (Q_QtdePecas.state() == db::DatasetState::Insert)
            Q_QtdePecas.cancel();
        else
            Q_QtdePecas.deleteRecord();
    }
    // The buttons are re-evaluated whether or not the user confirmed.
    const bool lista = MainTable.isActive() && !MainTable.isEmpty();
    btnExcluir->setEnabled(Q_QtdePecas.isActive() && !Q_QtdePecas.isEmpty());
    btnAdicionar->setEnabled(lista);
}

void TF_PreEtiquetaProduto::cxDateEdit1Change()
{
    // Only pieces mode drops the loaded list on a date change, because the plans and new rows
    // carry the programming date; otherwise the list stays until the next refresh.
    if (!modoPecas() || !vAtualiza)
        return;
    // vAtualiza is off while closing, so the scroll handler does nothing on the closing list.
    vAtualiza = false;
    MainTable.close();
    Q_QtdePecas.close();
    pnlRigth->setEnabled(false);
    btnAdicionar->setEnabled(false);
    btnExcluir->setEnabled(false);
    habilitaImpressao(false);
    vAtualiza = true;
}

void TF_PreEtiquetaProduto::marcaTodos(int marca)
{
    if (!MainTable.isActive() || MainTable.isEmpty())
        return;
    // The list is brought back to browse state before rows are moved.
    MainTable.checkBrowseMode();
    const int atual = MainTable.recNo();
    // Moving through the list must not load each product's plan meanwhile.
    vAtualiza = false;
    MainTable.disableControls();
    // The guard restores the current row, the controls and vAtualiza when the scope ends,
    // including when edit or post throws.
    struct Restaura {
        TF_PreEtiquetaProduto& f;
        int atual;
        ~Restaura()
        {
            f.MainTable.setRecNo(atual);
            f.MainTable.enableControls();
            f.vAtualiza = true;
        }
    } restaura{*this, atual};
    db::Field& sel = MainTable.fieldByName(QStringLiteral("SEL"));
    // Only the rows the grid reports as visible are marked; grid row n is record n + 1.
    for (int linha : cxGrid1->linhasVisiveis()) {
        MainTable.setRecNo(linha + 1);
        MainTable.edit();
        // A marca of 0 or 1 sets that value; a negative marca toggles, so 1 becomes 0 and any
        // other value becomes 1.
        sel.setAsInteger(marca < 0 ? (sel.asInteger() == 1 ? 0 : 1) : marca);
        MainTable.post();
    }
}

double TF_PreEtiquetaProduto::gerarEtiqueta(const QVariant& pecas)
{
    // Returns the id of the pre-label made from the current product's data and the given pieces.
    return static_cast<double>(prelabels::gerarEtiqueta(dadosDaLinha(pecas)).id);
}

DadosPreEtiqueta TF_PreEtiquetaProduto::dadosDaLinha(const QVariant& pecas) const
{
    DadosPreEtiqueta dados;
    dados.sequencialProduto = MainTable.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asLargeInt();
    dados.idFamilia = MainTable.fieldByName(QStringLiteral("ID_FAMILIA")).value();
    dados.idLinhaProducao = static_cast<qint64>(m_idLinhaProducao);
    dados.pecas = pecas;
    dados.quantidadePecas = pecas;
    // The alphanumeric key flag comes from the parent's current line, where 1 means on.
    dados.chaveAlfanumerica = m_registro.campoLinha(QStringLiteral("PRE_ETIQUETA_IDALFANUMERICO")).toInt() == 1;
    return dados;
}

void TF_PreEtiquetaProduto::mostraPrevia()
{
    if (!MainTable.isActive() || MainTable.isEmpty())
        return;
    MainTable.checkBrowseMode();
    const QVariant idLayout = m_registro.campoLinha(QStringLiteral("ID_LAYOUT_PRE_ETQ_PRODUTO"));
    const LayoutPreEtiqueta layout = leLayout(idLayout.toDouble());
    // An inactive layout stops the preview with the same warning that stops printing.
    if (!layout.ativo) {
        avisaLayoutInativo(idLayout.toString());
        return;
    }
    // In pieces mode the label carries the first plan row's pieces, as the run prints it first.
    QVariant pecas;
    if (modoPecas() && Q_QtdePecas.isActive() && !Q_QtdePecas.isEmpty()) {
        // Moving to the first plan row leaves Q_QtdePecas positioned there after the preview.
        Q_QtdePecas.checkBrowseMode();
        Q_QtdePecas.first();
        pecas = Q_QtdePecas.fieldByName(QStringLiteral("QUANTIDADE_PECAS")).value();
    }
    EtiquetasPreEtiqueta::Previa previa;
    try {
        previa = EtiquetasPreEtiqueta::previaProduto(layout, shell::EmpresaAtual(), dadosDaLinha(pecas));
    } catch (const labels::ErroEtiqueta& e) {
        QMessageBox::warning(this, windowTitle(), e.mensagem());
        return;
    }
    labels::PreviaEtiquetaZpl::mostra(this, previa.job, previa.resolucao);
}

void TF_PreEtiquetaProduto::avisaLayoutInativo(const QString& idLayout)
{
    QMessageBox::warning(this, windowTitle(),
                         tr("Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para "
                            "prosseguir com a copia!")
                             .arg(idLayout));
}

bool TF_PreEtiquetaProduto::enviarImpressao()
{
    const QVariant idLayout = m_registro.campoLinha(QStringLiteral("ID_LAYOUT_PRE_ETQ_PRODUTO"));
    const LayoutPreEtiqueta layout = leLayout(idLayout.toDouble());
    if (!layout.ativo) {
        avisaLayoutInativo(idLayout.toString());
        return false;
    }
    // The layout, port and company are read once per product, before any label is made.
    const QString porta = m_registro.porta();
    const QVariant empresa = shell::EmpresaAtual();
    db::Field& impressas = MainTable.fieldByName(QStringLiteral("IMPRESSAS"));
    // IMPRESSAS is unlocked only while marcaImpressas writes it, like GERAR in
    // atualizarQuantidadeGerar.
    const auto marcaImpressas = [&](int quantas) {
        impressas.setReadOnly(false);
        MainTable.edit();
        impressas.setAsInteger(quantas);
        MainTable.post();
        impressas.setReadOnly(true);
    };
    // Each label: its row first, then its job; a row that could not be
    // written stops the run before its label exists.
    const auto umaEtiqueta = [&](const QVariant& pecas) {
        // gerarEtiqueta writes the row first; if it throws, enfileira is not reached and no job
        // exists for that label.
        const auto id = static_cast<qint64>(gerarEtiqueta(pecas));
        m_registro.fila().enfileira(EtiquetasPreEtiqueta::produto(layout, porta, empresa, id, contagem(pecas)));
        // Processing events between labels lets queued work and repaints go on while user input is
        // held back.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    if (modoPecas()) {
        // The current product's plan is reloaded before its labels are counted.
        carregarQuantidadePecas();
        int total = 0;
        // Each plan row gives its label count of labels with that row's pieces. For example, rows
        // whose counts read 3 and 2 queue three labels, then two, and IMPRESSAS becomes 5.
        for (int linha = 0; Q_QtdePecas.isActive() && linha < Q_QtdePecas.recordCount(); ++linha) {
            Q_QtdePecas.setRecNo(linha + 1);
            const QVariant pecas = Q_QtdePecas.fieldByName(QStringLiteral("QUANTIDADE_PECAS")).value();
            const int etiquetas = contagem(Q_QtdePecas.fieldByName(QStringLiteral("QUANTIDADE_ETIQUETAS")).value());
            for (int i = 0; i < etiquetas; ++i)
                umaEtiqueta(pecas);
            total += etiquetas;
        }
        // In pieces mode IMPRESSAS is written once, with the total, after all of the product's
        // labels are queued.
        marcaImpressas(total);
    } else {
        const int gerar = contagem(MainTable.fieldByName(QStringLiteral("GERAR")).value());
        // Outside pieces mode IMPRESSAS is updated after each label, so GERAR 4 writes 1, 2, 3, 4,
        // and a throw leaves the count of labels already made.
        for (int i = 1; i <= gerar; ++i) {
            umaEtiqueta(QVariant());
            marcaImpressas(i);
        }
    }
    // False comes only from an inactive layout, which stops imprimeEtiquetas before the next
    // product.
    return true;
}

void TF_PreEtiquetaProduto::B_PrintClick()
{
    imprimeEtiquetas();
}

void TF_PreEtiquetaProduto::imprimeEtiquetas()
{
    if (QMessageBox::question(this, windowTitle(), tr("Deseja enviar os dados para impressora?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!MainTable.isActive())
        return;
    MainTable.checkBrowseMode();
    // Each product with SEL 1 is printed in list order; the first inactive layout ends the run
    // without the final message.
    for (int linha = 0; linha < MainTable.recordCount(); ++linha) {
        MainTable.setRecNo(linha + 1);
        if (MainTable.fieldByName(QStringLiteral("SEL")).asInteger() != 1)
            continue;
        if (!enviarImpressao())
            return;
    }
    // The message appears after every marked product has been handed to the queue.
    QMessageBox::information(this, windowTitle(), tr("Impressão finalizada"));
}

} // namespace vorna::prelabels
