/*
 * A grid form where the user types rows of piece count and label count. The rows live only in the
 * open dataset and are never written back. Each show empties the list and appends a fresh row, and
 * Enter walks from the pieces column to the labels column, then to the next row or a new one.
 * Print stays enabled while the dataset is browsing or holds only an untouched new row. Printing
 * walks every row, hands its counts to the owner's label queue through the line's layout, and
 * writes the outcome into the read-only status column.
 */
#include "prelabels/TF_PreEtiquetaQuantidade.h"

#include "forms/DBGrid.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/ui/ApplicationExceptions.h"
#include "prelabels/TF_PreEtiqueta.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/EtiquetasPreEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"
#include "prelabels/core/RegrasPreEtiqueta.h"
#include "shell/core/U_VORNA.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace vorna::prelabels {

namespace {
// Field names shared by the hooks, the labelling and the print loop; they must match the aliases
// that listaQuantidade selects.
const QString kNumero = QStringLiteral("NUMERO");
const QString kGerar = QStringLiteral("GERAR");
const QString kSituacao = QStringLiteral("SITUACAO");

// The status is the form's to write, never the user's.
void escreveSituacao(db::Dataset& d, const QString& texto)
{
    // The status is made read-only by rotulaLista, so it is unlocked just for this write and
    // locked again.
    db::Field& situacao = d.fieldByName(kSituacao);
    situacao.setReadOnly(false);
    situacao.setAsString(texto);
    situacao.setReadOnly(true);
}
} // namespace

// The owning TF_PreEtiqueta parents the form and also supplies the chosen line's layout id, the
// printer port and the label queue.
TF_PreEtiquetaQuantidade::TF_PreEtiquetaQuantidade(TF_PreEtiqueta& registro)
    : TF_EntryGrid5(&registro), m_registro(registro)
{
    setObjectName(QStringLiteral("TF_PreEtiquetaQuantidade"));
    resize(520, 420);
    setKeyPreview(true);
    // The query selects with "where false", so opening yields the columns and no rows: the list
    // always starts empty.
    MainTable.setSql(ConsultasPreEtiqueta::listaQuantidade());
    // Never written back: the rows are the form's own.
    MainTable.setUpdateObject(nullptr);
    MainTable.setCachedUpdates(false);

    // Of the standard buttons only printing stays visible; rows are added through the grid and
    // Enter.
    for (QToolButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Localiza, B_Pesquisa_Principal})
        mostraBotao(b, false);

    auto* area = new QVBoxLayout(clientArea());
    cxGrid1 = new forms::DBGrid(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(DS_MainTable);
    // Single cells are selected so Enter can move the cursor between the pieces and labels
    // columns.
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    area->addWidget(cxGrid1);
    Grid = cxGrid1;

    // Every new row starts at zero pieces, zero labels and "Não enviado"; CHAVE is set to zero and
    // later hidden.
    MainTable.onNewRecord = [](db::Dataset& d) {
        escreveSituacao(d, tr("Não enviado"));
        d.fieldByName(kNumero).setAsInteger(0);
        d.fieldByName(QStringLiteral("CHAVE")).setAsInteger(0);
        d.fieldByName(kGerar).setAsInteger(0);
    };
    // A row without pieces or labels is not kept; it stays in edit, silently.
    MainTable.beforePost = [](db::Dataset& d) {
        // A row is refused when linhaQuantidadeValida rejects its two counts. Abort stops the post
        // without a message, so the row stays in edit.
        if (!linhaQuantidadeValida(d.fieldByName(kNumero).value(), d.fieldByName(kGerar).value()))
            throw db::Abort();
    };
    // Labels and the read-only status need an open dataset, so they are applied after each open
    // and not just once.
    MainTable.afterOpen = [this](db::Dataset&) { rotulaLista(); };
    // State moves, field edits and model resets all recompute whether printing is allowed.
    connect(DS_MainTable, &db::DataSource::stateChanged, this, &TF_PreEtiquetaQuantidade::habilitaImpressao);
    connect(DS_MainTable, &db::DataSource::fieldChanged, this, &TF_PreEtiquetaQuantidade::habilitaImpressao);
    connect(DS_MainTable, &db::DataSource::reset, this, &TF_PreEtiquetaQuantidade::habilitaImpressao);

    TF_PreEtiquetaQuantidade::retranslateUi();
}

void TF_PreEtiquetaQuantidade::retranslateUi()
{
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Pré Etiqueta Quantidade"));
    B_Print->setText(tr("&Imprimir"));
    B_Print->setToolTip(QString());
    // rotulaLista returns at once while the table is closed, so retranslating before the first
    // show does nothing to the fields.
    rotulaLista();
}

void TF_PreEtiquetaQuantidade::rotulaLista()
{
    if (!MainTable.isActive())
        return;
    MainTable.fieldByName(kNumero).setDisplayLabel(tr("Número Peças"));
    MainTable.fieldByName(kGerar).setDisplayLabel(tr("Gerar"));
    MainTable.fieldByName(kSituacao).setDisplayLabel(tr("Status"));
    MainTable.fieldByName(kSituacao).setReadOnly(true);
    const db::DatasetModel* modelo = cxGrid1->datasetModel();
    // CHAVE stays in the dataset so onNewRecord can fill it, but the user never sees it.
    cxGrid1->setColumnHidden(modelo->columnOfField(QStringLiteral("CHAVE")), true);
    // Signalling every column makes the grid repaint its headers with the new display labels.
    emit cxGrid1->model()->headerDataChanged(Qt::Horizontal, 0, modelo->columnCount() - 1);
}

void TF_PreEtiquetaQuantidade::FormShow()
{
    // Rights only: the list is opened by each show.
    TF_EntryGrid5::FormShow();
}

void TF_PreEtiquetaQuantidade::showEvent(QShowEvent* event)
{
    TF_EntryGrid5::showEvent(event);
    ui::runGuarded([this] {
        // Print is re-enabled first; the row appended next is untouched, so habilitaImpressao
        // keeps it enabled.
        B_Print->setEnabled(true);
        limparClausula();
        MainTable.close();
        MainTable.open();
        novaLinha();
    });
}

void TF_PreEtiquetaQuantidade::FormClose()
{
    // Closing discards every typed row and its status; nothing of the list survives the form.
    limparClausula();
}

void TF_PreEtiquetaQuantidade::limparClausula()
{
    if (MainTable.isActive())
        MainTable.close();
}

void TF_PreEtiquetaQuantidade::novaLinha()
{
    MainTable.append();
    cxGrid1->setFocus();
    const int coluna = cxGrid1->datasetModel()->columnOfField(kNumero);
    // If NUMERO is not found and the column is negative, the cursor falls back to the first
    // column.
    cxGrid1->setCurrentIndex(cxGrid1->model()->index(MainTable.currentRow(), std::max(coluna, 0)));
}

// A new row as it was started (no pieces, no labels): it is no edit, and
// printing drops it.
bool TF_PreEtiquetaQuantidade::linhaNovaIntocada() const
{
    // Example: right after novaLinha the state is Insert and both counts are 0, so this is true;
    // once 5 is typed in NUMERO it is false.
    return MainTable.state() == db::DatasetState::Insert && contagem(MainTable.fieldByName(kNumero).value()) == 0 &&
           contagem(MainTable.fieldByName(kGerar).value()) == 0;
}

void TF_PreEtiquetaQuantidade::habilitaImpressao()
{
    // Print is off only while a row is being inserted or edited with something typed. After typing
    // 3 pieces in a new row, Print stays off until the row is posted.
    const bool editando = MainTable.isActive() && MainTable.state() != db::DatasetState::Browse && !linhaNovaIntocada();
    B_Print->setEnabled(!editando);
    Imprime1->setEnabled(B_Print->isEnabled());
}

bool TF_PreEtiquetaQuantidade::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Only Enter or Return inside the grid is taken over; every other key, and Enter elsewhere,
    // goes on as usual.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (focused != cxGrid1 && !cxGrid1->isAncestorOf(focused))
        return false;
    ui::runGuarded([this, focused] {
        // The cell being typed goes into the record first: its editor
        // commits as it loses the focus.
        if (focused != cxGrid1)
            cxGrid1->setFocus();
        const QModelIndex atual = cxGrid1->currentIndex();
        const int colunaNumero = cxGrid1->datasetModel()->columnOfField(kNumero);
        const int colunaGerar = cxGrid1->datasetModel()->columnOfField(kGerar);
        // From the pieces column Enter only moves to "Gerar" on the same row, without posting.
        if (atual.column() == colunaNumero) {
            cxGrid1->setCurrentIndex(cxGrid1->model()->index(atual.row(), colunaGerar));
            return;
        }
        // From "Gerar" (the status takes no focus) to the next row; after the
        // last row, a new one — when this one may be kept.
        if (atual.row() + 1 < MainTable.recordCount()) {
            cxGrid1->setCurrentIndex(cxGrid1->model()->index(atual.row() + 1, colunaNumero));
            return;
        }
        if (MainTable.state() != db::DatasetState::Browse)
            MainTable.post(); // Abort keeps the row in edit
        novaLinha();
    });
    // The key is consumed even when the guarded block ended early.
    return true;
}

void TF_PreEtiquetaQuantidade::B_PrintClick()
{
    imprimeEtiquetas();
}

bool TF_PreEtiquetaQuantidade::enviarImpressao(int QtdePecas, int qtdGerar, double id_layout)
{
    try {
        const LayoutPreEtiqueta layout = leLayout(id_layout);
        // With an inactive layout the user is warned with the line's layout id, and nothing is
        // queued for this row.
        if (!layout.ativo) {
            QMessageBox::warning(
                this, windowTitle(),
                tr("Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para "
                   "prosseguir com a copia!")
                    .arg(m_registro.campoLinha(QStringLiteral("ID_LAYOUT_PRE_ETQ_QUANTIDADE")).toString()));
            return false;
        }
        // One quantity job per row, carrying the pieces and label count together with the owner's
        // port and the current company.
        m_registro.fila().enfileira(
            EtiquetasPreEtiqueta::quantidade(layout, m_registro.porta(), shell::EmpresaAtual(), QtdePecas, qtdGerar));
        return true;
    } catch (const std::exception& e) {
        qWarning("quantity label not handed over: %s", e.what());
        return false;
    }
}

void TF_PreEtiquetaQuantidade::imprimeEtiquetas()
{
    if (QMessageBox::question(this, windowTitle(), tr("Deseja enviar os dados para impressora?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!MainTable.isActive())
        return;
    // An untouched new row is cancelled, so beforePost never aborts on it and it is not printed.
    if (linhaNovaIntocada())
        MainTable.cancel();
    MainTable.checkBrowseMode();
    // The layout id is read once from the owner's current line and used for every row.
    const double idLayout = m_registro.campoLinha(QStringLiteral("ID_LAYOUT_PRE_ETQ_QUANTIDADE")).toDouble();
    for (int linha = 0; linha < MainTable.recordCount(); ++linha) {
        // setRecNo counts from 1, while the loop counts from 0.
        MainTable.setRecNo(linha + 1);
        const bool enviado = enviarImpressao(contagem(MainTable.fieldByName(kNumero).value()),
                                             contagem(MainTable.fieldByName(kGerar).value()), idLayout);
        MainTable.edit();
        // With no update object, this status post changes only the row the form holds.
        escreveSituacao(MainTable, enviado ? tr("Enviado") : tr("Falha no envio"));
        MainTable.post();
    }
    // The message appears even when rows failed; their status column shows which ones.
    QMessageBox::information(this, windowTitle(), tr("Impressão finalizada"));
}

} // namespace vorna::prelabels
