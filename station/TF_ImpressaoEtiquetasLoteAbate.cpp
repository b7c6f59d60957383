// The slaughter lots of the box at the station: the panel "Lote Abate (F3)"
// with one line per lot row, its keys, the confirmation of the rows, the
// lots handed to the label job and the lot summary beside the last labels.
#include "station/TF_ImpressaoEtiquetas.h"

#include "forms/ExibeMensagemPadrao.h"
#include "labels/TEtiqueta.h"
#include "platform/db/Abort.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"
#include "station/GradeLotesAbate.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/core/LoteProducaoEstacao.h"
#include "station/core/LotesAbateEstacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace vorna::station {

namespace {

// Form height while the lot panel is shown; hidden, the panel's height is taken off.
constexpr int kAlturaFormulario = 757;

bool dentro(const QWidget* w, const QWidget* grupo)
{
    // True for the group itself or any widget inside it; false when either is null.
    return w && grupo && (w == grupo || grupo->isAncestorOf(w));
}

} // namespace

void TF_ImpressaoEtiquetas::criaLotes()
{
    auto& sessao = vorna::db::Session::byName(QString::fromLatin1(vorna::shell::kDataBase));
    // Both lot services work on the station's main session.
    loteProducao = std::make_unique<LoteProducaoEstacao>(sessao);
    lotesAbate = std::make_unique<LotesAbateEstacao>(sessao);
    DS_LoteAbate = new vorna::db::DataSource(this);
    DS_LoteAbate->setDataSet(&lotesAbate->Q_LoteAbate);
    DS_ResumoLote = new vorna::db::DataSource(this);
    DS_ResumoLote->setDataSet(&lotesAbate->Q_ResumoLote);

    auto* grid = qobject_cast<QGridLayout*>(clientArea()->layout());
    // The first free grid row takes the lot panel, spanning four columns, with the summary beside
    // it in column 5.
    const int linha = grid->rowCount();
    pnlLoteAbate = cria<QGroupBox>(clientArea(), "pnlLoteAbate");
    auto* painel = new QGridLayout(pnlLoteAbate);
    auto* rotuloNumero = cria<QLabel>(pnlLoteAbate, "lblNumeroLote");
    auto* rotuloPecas = cria<QLabel>(pnlLoteAbate, "lblQuantidadePecas");
    DBCtrlGrid3 = new GradeLotesAbate(DS_LoteAbate, pnlLoteAbate);
    // The grid's editors are kept so the key handling and refusal callback can move the focus
    // between them.
    dbeNumeroLote = DBCtrlGrid3->dbeNumeroLote;
    dbeQuantidadePecas = DBCtrlGrid3->dbeQuantidadePecas;
    b_confirmaLote = cria<QToolButton>(pnlLoteAbate, "b_confirmaLote");
    // Enabled only once lot entry starts in EntraLotesAbate.
    b_confirmaLote->setEnabled(false);
    painel->addWidget(rotuloNumero, 0, 0);
    painel->addWidget(rotuloPecas, 0, 1);
    painel->addWidget(DBCtrlGrid3, 1, 0, 1, 2);
    painel->addWidget(b_confirmaLote, 1, 2, Qt::AlignBottom);
    grid->addWidget(pnlLoteAbate, linha, 0, 1, 4);

    pnlResumoLote = cria<QFrame>(clientArea(), "pnlResumoLote");
    auto* resumo = new QGridLayout(pnlResumoLote);
    grdResumoLote = cria<QTableView>(pnlResumoLote, "grdResumoLote");
    grdResumoLote->setModel(new vorna::db::DatasetModel(DS_ResumoLote, grdResumoLote));
    grdResumoLote->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResumoLote->verticalHeader()->hide();
    resumo->addWidget(grdResumoLote);
    grid->addWidget(pnlResumoLote, linha, 5);
    // Both stay hidden until ConfiguraPainelLoteAbate decides.
    pnlLoteAbate->hide();
    pnlResumoLote->hide();

    // A refused row shows its message and focuses the field that was refused.
    lotesAbate->recusou = [this](const RecusaLinhaLote& r) {
        vorna::forms::ExibeMensagemPadrao(r.recusa.texto, r.recusa.tamanhoFonte, r.recusa.somErro);
        (r.campo == RecusaLinhaLote::Campo::Numero ? dbeNumeroLote : dbeQuantidadePecas)->setFocus();
    };
    // The rows' piece total becomes the box's pieces and the tare is recalculated.
    lotesAbate->pecasDaCaixa = [this](int pecas) {
        AdrockSpinEdit1->setValue(pecas);
        Atualiza_Tara();
    };
    connect(b_confirmaLote, &QToolButton::clicked, this, vorna::ui::guarded([this] { b_confirmaLoteClick(); }));
    connect(qApp, &QApplication::focusChanged, this, vorna::ui::guarded([this](QWidget* antes, QWidget* agora) {
                // Only focus coming into the panel from outside starts lot entry; moving between
                // its own fields does not restart it.
                if (dentro(agora, pnlLoteAbate) && !dentro(antes, pnlLoteAbate) && isVisible())
                    EntraLotesAbate();
            }));
    // The summary follows the current box row and a reset of the box list.
    connect(DS_Resumo, &vorna::db::DataSource::currentRowChanged, this,
            vorna::ui::guarded([this] { AcompanhaResumoLote(); }));
    connect(DS_Resumo, &vorna::db::DataSource::reset, this, vorna::ui::guarded([this] { AcompanhaResumoLote(); }));
    // A new row takes the focus to its number with the text selected.
    connect(DS_LoteAbate, &vorna::db::DataSource::rowInserted, this, [this] {
        // Only when the grid is visible, so rows added while the panel is hidden don't take the
        // focus.
        if (DBCtrlGrid3->isVisible()) {
            dbeNumeroLote->setFocus();
            dbeNumeroLote->selectAll();
        }
    });
}

void TF_ImpressaoEtiquetas::retranslateLotes()
{
    pnlLoteAbate->setTitle(tr("Lote Abate (F3)"));
    pnlLoteAbate->findChild<QLabel*>(QStringLiteral("lblNumeroLote"))->setText(tr("Número Lote"));
    pnlLoteAbate->findChild<QLabel*>(QStringLiteral("lblQuantidadePecas"))->setText(tr("Qtd de peças"));
    b_confirmaLote->setText(tr("Confirma (F5)"));
    // The lot button tells whether the operator's own lot is on.
    if (gerandoCaixaEmLoteEspecificadoPeloUsuario)
        B_Lote->setText(tr("<F9>&Voltar Lote"));
}

bool TF_ImpressaoEtiquetas::lotesNaEtiqueta() const
{
    // False before the panel exists or while it is hidden.
    return pnlLoteAbate && !pnlLoteAbate->isHidden() && detalhe("LOTE_ABATE_ETIQUETA").toInt() == 1;
}

bool TF_ImpressaoEtiquetas::LoteAbateTesteiraDestino(const QVariant& idOrdemVenda)
{
    return lotesAbate->LoteAbateTesteiraDestino(idOrdemVenda);
}

void TF_ImpressaoEtiquetas::ConfiguraPainelLoteAbate()
{
    bool quer = detalhesCarregados() && detalhe("LOTE_ABATE_ETIQUETA").toInt() == 1;
    // When the line asks for the destination check, the product's flag alone is not enough.
    if (quer && campoLinha(QStringLiteral("LOTE_ABATE_ETIQUETA_OP_DESTINO")).toInt() == 1)
        quer = LoteAbateTesteiraDestino(detalhe("ID_ORDEM_VENDA"));
    const auto somenteLeitura = [this](bool sim) {
        AdrockSpinEdit1->setReadOnly(sim);
        AdrockSpinEdit1->setStyleSheet(sim ? QStringLiteral("background: lightgrey;") : QString());
    };
    if (quer) {
        pnlLoteAbate->show();
        pnlResumoLote->show();
        // Full height, moved to the top of the screen.
        resize(width(), kAlturaFormulario);
        move(x(), 0);
        AcompanhaResumoLote();
        somenteLeitura(true); // the rows give the pieces
        return;
    }
    pnlLoteAbate->hide();
    pnlResumoLote->hide();
    resize(width(), kAlturaFormulario - pnlLoteAbate->height());
    // Pieces can be typed only when the line allows it and the product does not require internal
    // labels, whose count sets the pieces in VerificaEtiquetaInterna.
    somenteLeitura(!(campoLinha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1 &&
                     detalhe("EXIGE_ETIQUETA_INTERNA").toInt() != 1));
}

void TF_ImpressaoEtiquetas::AbreLotesAbate(qint64 idTabelaPcp)
{
    // Does nothing while the panel is hidden.
    if (pnlLoteAbate->isHidden())
        return;
    dbeNumeroLote->setDataReadOnly(false);
    dbeQuantidadePecas->setDataReadOnly(false);
    lotesAbate->AbreLotesAbate(idTabelaPcp);
    // Pieces start at 0 until the rows are confirmed.
    AdrockSpinEdit1->setValue(0);
}

void TF_ImpressaoEtiquetas::PreparaLotesAbate()
{
    // The prefill copies what an earlier box recorded: a row it cannot take
    // is left out quietly.
    auto recusou = std::exchange(lotesAbate->recusou, nullptr);
    try {
        lotesAbate->idTabelaPcp = ordemSelecionada();
        lotesAbate->PreparaLotesAbate(detalhe("CODIGO_PRODUTO").toString(), ordemSelecionada());
    } catch (const std::exception&) {
        // A failing prefill leaves no half-made row: an insert or edit is cancelled and the
        // exception is dropped.
        if (lotesAbate->Q_LoteAbate.state() != vorna::db::DatasetState::Browse)
            lotesAbate->Q_LoteAbate.cancel();
    }
    lotesAbate->recusou = std::move(recusou);
}

void TF_ImpressaoEtiquetas::SomaPecasLoteAbate()
{
    AdrockSpinEdit1->setValue(lotesAbate->SomaPecasLoteAbate());
}

void TF_ImpressaoEtiquetas::EntraLotesAbate()
{
    if (pnlLoteAbate->isHidden() || !lotesAbate->Q_LoteAbate.isActive())
        return;
    PreparaLotesAbate();
    // At least one row is there to type into.
    if (lotesAbate->Q_LoteAbate.isEmpty())
        lotesAbate->Q_LoteAbate.append();
    // The weight waits until the rows are confirmed.
    for (QWidget* w : std::initializer_list<QWidget*>{b_Liga, CheckBox2, CheckBox1, CheckBox5})
        w->setEnabled(false);
    pesagemAtiva = false;
    b_confirmaLote->setEnabled(true);
    // BitBtn3 stays off until the rows are confirmed.
    BitBtn3->setEnabled(false);
}

void TF_ImpressaoEtiquetas::AbreListaLotesAbate()
{
    // Needs lots on the label and a product entered; rows are opened for the selected order if not
    // yet active.
    if (!lotesNaEtiqueta() || !ProdutoEntrado())
        return;
    if (!lotesAbate->Q_LoteAbate.isActive())
        lotesAbate->AbreLotesAbate(ordemSelecionada());
    dbeNumeroLote->setFocus();
}

void TF_ImpressaoEtiquetas::b_confirmaLoteClick()
{
    auto& linhas = lotesAbate->Q_LoteAbate;
    // Confirming with no rows only shows the message.
    if (!linhas.isActive() || linhas.isEmpty()) {
        vorna::forms::ExibeMensagemPadrao(LotesAbateEstacao::MensagemSemLotes(), 15, false);
        return;
    }
    // The row being typed is posted first; a refused one keeps the entry open.
    try {
        linhas.append();
        linhas.post();
    } catch (const vorna::db::Abort&) {
        // The weighing controls stay disabled while the row is refused.
        return;
    }
    // After a good post the row total becomes the pieces and weighing resumes with BitBtn3
    // focused.
    SomaPecasLoteAbate();
    for (QWidget* w : std::initializer_list<QWidget*>{b_Liga, CheckBox2, CheckBox1, CheckBox5})
        w->setEnabled(true);
    pesagemAtiva = true;
    BitBtn3->setEnabled(true);
    BitBtn3->setFocus();
    b_confirmaLote->setEnabled(false);
}

bool TF_ImpressaoEtiquetas::TeclaLoteAbate(QWidget* focused, QKeyEvent* event)
{
    // Returns true when the key was handled; false lets it go on.
    if (!pnlLoteAbate || pnlLoteAbate->isHidden())
        return false;
    const int tecla = event->key();
    const bool noNumero = focused == dbeNumeroLote;
    const bool nasPecas = focused == dbeQuantidadePecas;
    auto& linhas = lotesAbate->Q_LoteAbate;
    if (tecla == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        (noNumero ? static_cast<QWidget*>(dbeQuantidadePecas) : dbeNumeroLote)->setFocus();
        return true;
    }
    if (tecla == Qt::Key_F5 && event->modifiers() == Qt::NoModifier && b_confirmaLote->isEnabled()) {
        b_confirmaLote->click();
        return true;
    }
    // The keys below act only inside the two lot fields.
    if (!noNumero && !nasPecas)
        return false;
    // Taken before any post or cancel changes the state.
    const bool editando =
        linhas.state() == vorna::db::DatasetState::Edit || linhas.state() == vorna::db::DatasetState::Insert;
    // A refused post keeps the row in editing; the message said why.
    const auto grava = [&] {
        try {
            if (linhas.state() == vorna::db::DatasetState::Edit || linhas.state() == vorna::db::DatasetState::Insert)
                linhas.post();
            return true;
        } catch (const vorna::db::Abort&) {
            return false;
        }
    };
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the number writes it and goes to the pieces; on the pieces it writes them,
        // returns to the number and adds a new row only when both are filled and the post
        // succeeds.
        if (noNumero) {
            dbeNumeroLote->updateRecord();
            dbeQuantidadePecas->setFocus();
            return true;
        }
        dbeQuantidadePecas->updateRecord();
        dbeNumeroLote->setFocus();
        if (!dbeNumeroLote->text().trimmed().isEmpty() && !dbeQuantidadePecas->text().trimmed().isEmpty() && grava())
            linhas.append();
        return true;
    // Left and Right are always consumed, even when they move nothing.
    case Qt::Key_Left:
        if (nasPecas)
            dbeNumeroLote->setFocus();
        return true;
    case Qt::Key_Right:
        if (noNumero)
            dbeQuantidadePecas->setFocus();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool comPecas = !dbeQuantidadePecas->text().trimmed().isEmpty();
        // A row being edited with pieces is posted, and a refusal stops the move; one without
        // pieces is discarded.
        if (editando && comPecas) {
            if (!grava())
                return true;
        } else if (editando) {
            linhas.cancel();
        }
        if (tecla == Qt::Key_Up) {
            linhas.prior();
        } else if (linhas.isEmpty() || linhas.recNo() == linhas.recordCount()) {
            linhas.append();
        } else {
            linhas.next();
        }
        return true;
    }
    case Qt::Key_Delete:
        // A plain Delete goes on to the editor.
        if (!(event->modifiers() & Qt::ControlModifier))
            return false;
        // An unsaved new row is discarded; otherwise the current saved row is deleted.
        if (linhas.state() == vorna::db::DatasetState::Insert)
            linhas.cancel();
        else if (!linhas.isEmpty())
            linhas.deleteRecord();
        return true;
    case Qt::Key_F2:
        btnPesquisaProduto->click();
        return true;
    case Qt::Key_F12:
        return true; // no stop from inside the lot rows
    default:
        return false;
    }
}

void TF_ImpressaoEtiquetas::EntregaLotesAbate(vorna::labels::TEtiqueta& e)
{
    // Only when the label carries lots.
    if (!lotesNaEtiqueta())
        return;
    e.atualizaLoteAbate = 1;
    e.listaLoteAbate = lotesAbate->ListaDaCaixa();
    lotesAbate->EspelhaNoResumo();
    // The pieces reset for the next box after the lots are handed over and mirrored in the
    // summary.
    AdrockSpinEdit1->setValue(0);
}

void TF_ImpressaoEtiquetas::AcompanhaResumoLote()
{
    // Skipped while hidden or while the summary row is being edited.
    if (!pnlResumoLote || pnlResumoLote->isHidden())
        return;
    auto& resumo = lotesAbate->Q_ResumoLote;
    if (resumo.state() == vorna::db::DatasetState::Edit || resumo.state() == vorna::db::DatasetState::Insert)
        return;
    // A box printed here and not yet read back keeps the lots it was given.
    const QVariant caixa = Q_Resumo.isActive() && !Q_Resumo.isEmpty()
                               ? Q_Resumo.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).value()
                               : QVariant(0);
    // A null box id with the summary open keeps what is shown; with no box rows the id is 0 and
    // the summary opens for it.
    if ((!caixa.isValid() || caixa.isNull()) && resumo.isActive())
        return;
    lotesAbate->AbreResumoLote(caixa);
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {{"NUMERO_LOTE", tr("Lote Abate")}, {"QUANTIDADE_PECA", tr("Quantidade")}};
    for (const auto& c : colunas)
        resumo.fieldByName(QString::fromLatin1(c.campo)).setDisplayLabel(c.rotulo);
    // Every column but the lot number and quantity is hidden.
    for (int i = 0; i < resumo.fieldCount(); ++i) {
        const QString nome = resumo.field(i).fieldName().toUpper();
        grdResumoLote->setColumnHidden(i, nome != QLatin1String("NUMERO_LOTE") &&
                                              nome != QLatin1String("QUANTIDADE_PECA"));
    }
}

} // namespace vorna::station
