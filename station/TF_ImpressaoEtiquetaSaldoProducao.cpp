/*
 * Non-modal window with the balance of the station's order and product: planned, produced and
 * still missing quantities. Showing it refreshes at once and starts a 2 s timer; hiding it stops
 * the timer. Each refresh closes the query and reopens it with the station's order and product,
 * except while the operation is "RE", when the query stays closed. mostra then fills the labels
 * from the current row, or blanks them. A database error stops the timer, blanks the labels and
 * shows one warning.
 */
#include "station/TF_ImpressaoEtiquetaSaldoProducao.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/sys/NumberConversion.h"
#include "station/CriaControle.h"
#include "station/core/DialogosEstacao.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace vorna::station {

namespace {

// Three decimals, at least one integer digit, thousands grouped, so 1234.5 is shown with a group
// separator between the 1 and the 234 and ends in ".500" under a dot decimal separator.
const QString kFormato = QStringLiteral("###,###,###,##0.000");

} // namespace

TF_ImpressaoEtiquetaSaldoProducao::TF_ImpressaoEtiquetaSaldoProducao(Estacao estacao, QWidget* parent)
    : Form(parent), m_estacao(std::move(estacao))
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaSaldoProducao"));
    setModal(false);
    Q_SaldoProducao.setName(QStringLiteral("Q_SaldoProducao"));
    Q_SaldoProducao.setSql(sqlSaldoProducaoProduto());
    auto* grid = new QGridLayout(this);
    int linha = 0;
    // Adds one grid row: a caption named "rot_" plus the value's name in column 0 and the value
    // label in column 1. retranslateUi finds each caption by that name. grande makes the value
    // 24-point bold, used for produced and missing.
    const auto campo = [&](QLabel*& valor, const char* nome, bool grande) {
        auto* rotulo = new QLabel(this);
        rotulo->setObjectName(QStringLiteral("rot_") + QLatin1String(nome));
        valor = cria<QLabel>(this, nome);
        if (grande) {
            QFont f = valor->font();
            f.setPointSize(24);
            f.setBold(true);
            valor->setFont(f);
        }
        grid->addWidget(rotulo, linha, 0);
        grid->addWidget(valor, linha++, 1);
    };
    campo(lblOrdemProducao, "lblOrdemProducao", false);
    campo(lblContrato, "lblContrato", false);
    campo(lblCliente, "lblCliente", false);
    campo(lblQuantidadeEstimada, "lblQuantidadeEstimada", false);
    campo(lblProduzida, "lblProduzida", true);
    campo(lblFaltaProduzir, "lblFaltaProduzir", true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    // Ticks every 2000 ms, only between showEvent and hideEvent.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    TF_ImpressaoEtiquetaSaldoProducao::retranslateUi();
}

void TF_ImpressaoEtiquetaSaldoProducao::retranslateUi()
{
    setWindowTitle(tr("Saldo Produção"));
    const struct {
        const char* nome;
        QString texto;
    } rotulos[] = {{"lblOrdemProducao", tr("Ordem de Produção")},
                   {"lblContrato", tr("Contrato")},
                   {"lblCliente", tr("Cliente")},
                   {"lblQuantidadeEstimada", tr("Quantidade Estimada")},
                   {"lblProduzida", tr("Produzida")},
                   {"lblFaltaProduzir", tr("Falta Produzir")}};
    // Each caption was created by campo under "rot_" plus the same name, so each entry in the
    // table finds its caption.
    for (const auto& r : rotulos)
        findChild<QLabel*>(QStringLiteral("rot_") + QLatin1String(r.nome))->setText(r.texto);
}

void TF_ImpressaoEtiquetaSaldoProducao::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // An immediate refresh, so the numbers appear at once instead of after the first 2 s tick.
    Timer1Timer();
    Timer1->start();
}

void TF_ImpressaoEtiquetaSaldoProducao::hideEvent(QHideEvent* event)
{
    Timer1->stop();
    Form::hideEvent(event);
}

void TF_ImpressaoEtiquetaSaldoProducao::Timer1Timer()
{
    try {
        // Closing first means that under "RE" the query stays inactive and mostra blanks every
        // label.
        Q_SaldoProducao.close();
        if (m_estacao.operacao() != QLatin1String("RE")) {
            Q_SaldoProducao.paramByName(QStringLiteral("id_tabela_pcp")).setValue(m_estacao.idTabelaPcp());
            Q_SaldoProducao.paramByName(QStringLiteral("sequencial_produto")).setValue(m_estacao.sequencialProduto());
            Q_SaldoProducao.open();
        }
        mostra();
    } catch (const vorna::db::DatabaseError& e) {
        // Reported once: the timer waits until the window is shown again.
        Timer1->stop();
        // Closing after the error blanks the previous numbers rather than leaving stale ones on
        // screen.
        Q_SaldoProducao.close();
        mostra();
        QMessageBox::warning(this, windowTitle(),
                             tr("Não foi possível atualizar o saldo da produção: ") + QString::fromUtf8(e.what()));
    }
}

void TF_ImpressaoEtiquetaSaldoProducao::mostra()
{
    // Without an active, non-empty query each label gets an empty string; otherwise the first
    // three show text and the last three go through kFormato.
    const bool linha = Q_SaldoProducao.isActive() && !Q_SaldoProducao.isEmpty();
    const auto texto = [&](const char* nome) {
        return linha ? Q_SaldoProducao.fieldByName(QString::fromLatin1(nome)).asString() : QString();
    };
    const auto numero = [&](const char* nome) {
        return linha
                   ? vorna::sys::formatFloat(kFormato, Q_SaldoProducao.fieldByName(QString::fromLatin1(nome)).asFloat())
                   : QString();
    };
    lblOrdemProducao->setText(texto("ordem_producao"));
    lblContrato->setText(texto("contrato"));
    lblCliente->setText(texto("cliente"));
    lblQuantidadeEstimada->setText(numero("quantidade_produzir"));
    lblProduzida->setText(numero("quantidade_produzida"));
    lblFaltaProduzir->setText(numero("falta_produzir"));
}

} // namespace vorna::station
