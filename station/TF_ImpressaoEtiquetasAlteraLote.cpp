/*
 * A dialog for entering a production lot, checking it against the company, origin and operation
 * given at construction, and keeping the result for the caller. Leaving the lot field, choosing
 * from the "..." search or pressing F3 all end in ValidaLote, which looks the lot up and shows its
 * description or an error. The two buttons record botaoSaida before exiting, and done reads it to
 * validate (1) or drop the lot (2). m_validando blocks nested validation.
 */
#include "station/TF_ImpressaoEtiquetasAlteraLote.h"

#include "forms/ModalResult.h"
#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace vorna::station {

TF_ImpressaoEtiquetasAlteraLote::TF_ImpressaoEtiquetasAlteraLote(const QVariant& codigoEmpresa, const QString& origem,
                                                                 const QString& operacao, QWidget* parent)
    : TFilter5(parent), m_codigoEmpresa(codigoEmpresa), m_origem(origem), m_operacao(operacao)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasAlteraLote"));
    setCentredOnScreen(true);
    auto* grid = new QGridLayout(clientArea());
    Edit1 = cria<QLineEdit>(clientArea(), "Edit1");
    btnPesquisaLote = cria<QToolButton>(clientArea(), "btnPesquisaLote");
    btnPesquisaLote->setText(QStringLiteral("..."));
    btnPesquisaLote->setFocusPolicy(Qt::NoFocus);
    lblDescricaoLote = cria<QLabel>(clientArea(), "lblDescricaoLote");
    CheckBox1 = cria<QCheckBox>(clientArea(), "CheckBox1");
    grid->addWidget(Edit1, 0, 0);
    grid->addWidget(btnPesquisaLote, 0, 1);
    grid->addWidget(lblDescricaoLote, 0, 2);
    grid->addWidget(CheckBox1, 1, 0, 1, 3);
    m_mensagem = new TF_ImpressaoEtiquetasMensagem(this);

    // Replaces the base class's handlers for both buttons so each first records botaoSaida, which
    // done and the editingFinished handler read.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    disconnect(SpeedButton1, nullptr, this, nullptr);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        botaoSaida = 1;
        close();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        botaoSaida = 2;
        done(vorna::forms::mrCancel);
    });
    connect(Edit1, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] {
                // "&Cancela" takes no focus: leaving the lot here is a real exit.
                if (isVisible() && botaoSaida != 2)
                    ValidaLote();
            }));
    connect(btnPesquisaLote, &QToolButton::clicked, this, vorna::ui::guarded([this] { PesquisaLote(); }));
    TF_ImpressaoEtiquetasAlteraLote::retranslateUi();
}

void TF_ImpressaoEtiquetasAlteraLote::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Informe o Lote"));
    CheckBox1->setText(tr("Alterar Definitivo"));
}

void TF_ImpressaoEtiquetasAlteraLote::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    // Reset on every showing, so a Cancel from an earlier showing does not keep suppressing
    // validation.
    botaoSaida = 1;
    Edit1->setFocus();
}

bool TF_ImpressaoEtiquetasAlteraLote::ValidaLote()
{
    // A nested call made while a validation is running returns false and leaves m_lote untouched.
    if (m_validando)
        return false;
    m_validando = true;
    // A blank or all-space entry is looked up as "0", and the edit shows that "0".
    if (Edit1->text().trimmed().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    // Overwritten on every validation, so a failed lookup also discards a lot found earlier.
    m_lote = BuscaLoteProducao(Edit1->text(), m_codigoEmpresa, m_origem, m_operacao);
    if (m_lote) {
        lblDescricaoLote->setText(m_lote->descricao);
    } else {
        lblDescricaoLote->clear();
        // On failure the description is cleared and focus returns to the lot field for re-entry.
        m_mensagem->mostraOk(tr("Lote inválido ou não permitido para o usuário!"), 16, Qt::red);
        Edit1->setFocus();
    }
    m_validando = false;
    return m_lote.has_value();
}

void TF_ImpressaoEtiquetasAlteraLote::PesquisaLote()
{
    const QVariant escolhido =
        vorna::forms::F_PesquisaGlobal5->Open(sqlPesquisaLote(), 1, 2, 1, vorna::forms::pgWordSearch, QString(),
                                              {{QStringLiteral("codigo_empresa"), m_codigoEmpresa},
                                               {QStringLiteral("origem"), m_origem},
                                               {QStringLiteral("operacao"), m_operacao},
                                               {QStringLiteral("usuario"), vorna::shell::UsuarioBanco().trimmed()}});
    // A null result means the search closed without a choice; the edit and m_lote stay as they
    // were.
    if (escolhido.isNull())
        return;
    Edit1->setText(escolhido.toString());
    // Validating at once shows the description; the result is checked again in done.
    ValidaLote();
}

void TF_ImpressaoEtiquetasAlteraLote::done(int resultado)
{
    // OK and the close box validate; "&Cancela" leaves the station's lot alone.
    if (botaoSaida != 2) {
        // Returning without calling the base keeps the dialog open while the lot is invalid; on
        // success any incoming result becomes mrOk.
        if (!ValidaLote())
            return;
        resultado = vorna::forms::mrOk;
    } else {
        // Cancel drops any lot validated earlier, so lote() is empty for the caller.
        m_lote.reset();
    }
    TFilter5::done(resultado);
}

bool TF_ImpressaoEtiquetasAlteraLote::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // F3 in the lot field runs the same search as the "..." button and consumes the key; all other
    // keys go to the base.
    if (event->key() == Qt::Key_F3 && focused == Edit1) {
        vorna::ui::runGuarded([this] { PesquisaLote(); });
        return true;
    }
    return TFilter5::previewKeyPress(focused, event);
}

} // namespace vorna::station
