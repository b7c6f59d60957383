/*
 * Runs the pre-label reading: a code field, a piece field and Confirm/Cancel. Leaving the code
 * field splits the code, has LeituraPreEtiqueta read it and check sample, order and prior use, and
 * calls the station's entraProduto between those checks; any refusal clears the kept id, product
 * and box and shows the message. Leaving the piece field checks a typed quantity.
 * AtualizaBotaoConfirmar keeps Confirm in step with id, product and pieces, and confirmaSePuder
 * closes with mrOk once Confirm would allow it. m_estacao refers to the caller's struct, so it
 * must outlive the dialog; it also carries the pre-weighing flag back.
 */
#include "station/TF_LeituraPreEtiqueta.h"

#include "forms/ExibeMensagemPadrao.h"
#include "forms/ModalResult.h"
#include "platform/ui/ApplicationExceptions.h"
#include "station/CriaControle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorna::station {

TF_LeituraPreEtiqueta::TF_LeituraPreEtiqueta(EstacaoLeituraPreEtiqueta& estacao, QWidget* parent)
    : Form(parent), m_estacao(estacao)
{
    setObjectName(QStringLiteral("TF_LeituraPreEtiqueta"));
    // Key preview lets previewKeyPress see Enter and Esc before the focused field does.
    setKeyPreview(true);
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    edtEtiqueta = cria<QLineEdit>(this, "edtEtiqueta");
    edtQtdePecas = cria<QLineEdit>(this, "edtQtdePecas");
    QFont grande = edtEtiqueta->font();
    grande.setPointSize(16);
    edtEtiqueta->setFont(grande);
    edtQtdePecas->setFont(grande);
    auto* rotuloEtiqueta = cria<QLabel>(this, "lblEtiqueta");
    auto* rotuloPecas = cria<QLabel>(this, "lblQtdePecas");
    campos->addRow(rotuloEtiqueta, edtEtiqueta);
    campos->addRow(rotuloPecas, edtQtdePecas);
    layout->addLayout(campos);
    auto* botoes = new QHBoxLayout;
    btnConfirmar = cria<QPushButton>(this, "btnConfirmar");
    btnCancelar = cria<QPushButton>(this, "btnCancelar");
    // With auto-default off, Enter in a field never clicks a button; previewKeyPress alone decides
    // what Enter does.
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);
    connect(edtEtiqueta, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { edtEtiquetaExit(); }));
    connect(edtQtdePecas, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { edtQtdePecasExit(); }));
    connect(btnConfirmar, &QPushButton::clicked, this, vorna::ui::guarded([this] { btnConfirmarClick(); }));
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(vorna::forms::mrCancel); });
    TF_LeituraPreEtiqueta::retranslateUi();
    // Confirm starts disabled because no pre-label id is kept yet.
    AtualizaBotaoConfirmar();
}

void TF_LeituraPreEtiqueta::retranslateUi()
{
    setWindowTitle(tr("Leitura de Pré-Etiqueta"));
    findChild<QLabel*>(QStringLiteral("lblEtiqueta"))->setText(tr("Pré-Etiqueta"));
    findChild<QLabel*>(QStringLiteral("lblQtdePecas"))->setText(tr("Quantidade de Peças"));
    btnConfirmar->setText(tr("&Confirmar"));
    btnCancelar->setText(tr("&Cancelar"));
}

void TF_LeituraPreEtiqueta::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The piece field is usable only where the line's UTILIZA_PRE_ETQ_QUANTIDADE is nonzero; this
    // runs on every show.
    const bool quantidade = m_estacao.utilizaQuantidade != 0;
    edtQtdePecas->setEnabled(quantidade);
    if (!quantidade)
        edtQtdePecas->setStyleSheet(QStringLiteral("background-color: lightgray;"));
    edtEtiqueta->setFocus();
}

void TF_LeituraPreEtiqueta::habilitaCamposPrePesagem(bool pHabilita)
{
    // With pre-weighing the field is read-only and shows the pre-label's pieces; without it, the
    // field is editable and white.
    edtQtdePecas->setReadOnly(pHabilita);
    edtQtdePecas->setStyleSheet(pHabilita ? QStringLiteral("background-color: lightgray;")
                                          : QStringLiteral("background-color: white;"));
}

void TF_LeituraPreEtiqueta::recusa(const Recusa& r)
{
    // A refused pre-label leaves nothing that could be confirmed.
    vID_PreEtiqueta = 0;
    FNumeroCaixa.clear();
    FProduto.clear();
    AtualizaBotaoConfirmar();
    vorna::forms::ExibeMensagemPadrao(r.texto, r.tamanhoFonte, r.somErro);
    edtEtiqueta->selectAll();
    edtEtiqueta->setFocus();
}

void TF_LeituraPreEtiqueta::edtEtiquetaExit()
{
    const QString codigo = edtEtiqueta->text().trimmed();
    // m_lendo blocks re-entry: a message box shown during a reading can take focus and fire
    // editingFinished again. An empty code is ignored.
    if (codigo.isEmpty() || m_lendo)
        return;
    m_lendo = true;
    // Fim clears m_lendo on every way out, early returns through recusa included.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_lendo};
    // The id is cleared first, so a failed reading never leaves an earlier pre-label confirmable.
    vID_PreEtiqueta = 0;
    // 1.-3.
    const CodigoPreEtiqueta partes = PartesPreEtiqueta(codigo);
    // Product and box come first from the code's parts, so a refusal from le has them at hand; the
    // values le returns replace them.
    FProduto = partes.produto;
    FNumeroCaixa = partes.numeroCaixa;
    const LeituraPreEtiqueta::Leitura lida = LeituraPreEtiqueta::le(codigo, m_estacao.alfanumerico);
    if (lida.recusa)
        return recusa(*lida.recusa);
    const PreEtiquetaLida& pre = lida.preEtiqueta;
    FProduto = pre.codigoProduto;
    // The box number shown to the station is the pre-label's id as text.
    FNumeroCaixa = QString::number(pre.id);
    // 4.
    if (const Verificacao r = LeituraPreEtiqueta::amostra(pre, m_estacao.utilizaColetaAmostra))
        return recusa(*r);
    // 5.
    m_estacao.utilizaPrePesagem = pre.utilizaPrePesagem;
    // The pre-label's pre-weighing flag goes into the caller's struct and sets whether the piece
    // field is locked.
    habilitaCamposPrePesagem(pre.utilizaPrePesagem);
    // 6.
    const qint64 ordem = m_estacao.entraProduto ? m_estacao.entraProduto(pre.codigoProduto) : 0;
    // 7.
    if (const Verificacao r = LeituraPreEtiqueta::ordem(pre, ordem))
        return recusa(*r);
    // 9. (before the id is kept: a used pre-label leaves nothing to confirm)
    if (const Verificacao r = LeituraPreEtiqueta::usada(pre.id))
        return recusa(*r);
    // 8.
    vID_PreEtiqueta = double(pre.id);
    // The pre-label's pieces where the operator reads no quantity label.
    if (edtQtdePecas->isReadOnly() || !edtQtdePecas->isEnabled())
        edtQtdePecas->setText(QString::number(pre.pecas));
    // 10.
    if (m_estacao.utilizaQuantidade != 1) {
        // When UTILIZA_PRE_ETQ_QUANTIDADE is not 1, no quantity label is read: the field's text is
        // taken as it stands and the dialog tries to close at once.
        FQtdePecas = edtQtdePecas->text().trimmed();
        AtualizaBotaoConfirmar();
        confirmaSePuder();
        return;
    }
    AtualizaBotaoConfirmar();
    // When it is 1, the operator reads the quantity label next.
    edtQtdePecas->setFocus();
}

void TF_LeituraPreEtiqueta::edtQtdePecasExit()
{
    // Skipped while the code is being read, or once the dialog has closed and a focus change fires
    // editingFinished.
    if (m_lendo || !isVisible())
        return;
    m_lendo = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_lendo};
    // Only a quantity the operator can type is checked; the pre-label's own count in a locked
    // field is taken as it stands.
    if (!edtQtdePecas->isReadOnly() && edtQtdePecas->isEnabled()) {
        if (const Verificacao r = LeituraPreEtiqueta::quantidade(edtQtdePecas->text())) {
            // Cleared, so that the field's next exit does not repeat the message.
            edtQtdePecas->clear();
            FQtdePecas.clear();
            AtualizaBotaoConfirmar();
            vorna::forms::ExibeMensagemPadrao(r->texto, r->tamanhoFonte, r->somErro);
            edtQtdePecas->setFocus();
            return;
        }
    }
    FQtdePecas = edtQtdePecas->text().trimmed();
    AtualizaBotaoConfirmar();
    // The dialog confirms by itself only with pre-weighing; otherwise the operator clicks Confirm.
    if (m_estacao.utilizaPrePesagem)
        confirmaSePuder();
}

void TF_LeituraPreEtiqueta::AtualizaBotaoConfirmar()
{
    // The id is kept as a double and cast to qint64 for the check.
    btnConfirmar->setEnabled(LeituraPreEtiqueta::podeConfirmar(qint64(vID_PreEtiqueta), FProduto, FQtdePecas));
}

void TF_LeituraPreEtiqueta::confirmaSePuder()
{
    // Confirming itself needs what the button needs: a checked pre-label and pieces.
    if (btnConfirmar->isEnabled()) {
        done(vorna::forms::mrOk);
        return;
    }
    // When Confirm is still off but pieces can be typed, focus goes there rather than to a
    // message.
    if (edtQtdePecas->isEnabled() && !edtQtdePecas->isReadOnly()) {
        edtQtdePecas->setFocus();
        return;
    }
    // The pre-label states no pieces and none can be typed.
    const Verificacao r = LeituraPreEtiqueta::quantidade(FQtdePecas);
    // When quantidade finds no fault, the zero-pieces text is shown instead.
    vorna::forms::ExibeMensagemPadrao(r ? r->texto : tr("A quantidade de peças não pode ser zero."), 15, false);
}

void TF_LeituraPreEtiqueta::btnConfirmarClick()
{
    // These checks give their own messages because the button's state alone does not say what is
    // missing.
    if (FNumeroCaixa.trimmed().isEmpty() || vID_PreEtiqueta <= 0) {
        vorna::forms::ExibeMensagemPadrao(tr("A leitura da Pré-Etiqueta não foi realizada."), 15, false);
        return;
    }
    if (FQtdePecas.trimmed().isEmpty()) {
        vorna::forms::ExibeMensagemPadrao(tr("A leitura da etiqueta de quantidade de peças não foi realizada."), 15,
                                          false);
        return;
    }
    // Anything else podeConfirmar refuses ends the click without a message.
    if (!LeituraPreEtiqueta::podeConfirmar(qint64(vID_PreEtiqueta), FProduto, FQtdePecas))
        return;
    done(vorna::forms::mrOk);
}

bool TF_LeituraPreEtiqueta::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Esc cancels whatever modifiers are held.
    if (event->key() == Qt::Key_Escape) {
        done(vorna::forms::mrCancel);
        return true;
    }
    // The key is consumed below, so the field never emits editingFinished for Enter; the exit
    // handler is therefore called directly.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focused) {
        if (focused == edtEtiqueta)
            edtEtiquetaExit();
        else if (focused == edtQtdePecas)
            edtQtdePecasExit();
        // After a kept reading with the dialog still open, focus moves on to the piece field even
        // when it is read-only.
        if (isVisible() && focused == edtEtiqueta && vID_PreEtiqueta > 0 && edtQtdePecas->isEnabled())
            edtQtdePecas->setFocus();
        return true;
    }
    return Form::previewKeyPress(focused, event);
}

} // namespace vorna::station
