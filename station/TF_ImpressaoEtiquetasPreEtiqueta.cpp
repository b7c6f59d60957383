// The pre-label reading at the station: F9, the automatic reading after each
// box, and what a confirmed reading hands to the box.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_LeituraPreEtiqueta.h"

#include "forms/ExibeMensagemPadrao.h"
#include "forms/ModalResult.h"
#include "platform/db/Field.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace vorna::station {

void TF_ImpressaoEtiquetas::HabilitaLeituraPreEtiqueta()
{
    // The "ligado" property marks the button as already connected, so a repeated call only
    // refreshes the enabled state and never adds a second click handler.
    if (!btnLerPreEtiqueta->property("ligado").toBool()) {
        btnLerPreEtiqueta->setProperty("ligado", true);
        connect(btnLerPreEtiqueta, &QToolButton::clicked, this,
                vorna::ui::guarded([this] { btnLerPreEtiquetaClick(); }));
    }
    btnLerPreEtiqueta->setEnabled(pesagemAtiva);
}

void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick()
{
    if (!pesagemAtiva) {
        vorna::forms::ExibeMensagemPadrao(tr("Atenção! Pesagem não esta ativa! "), 15, false);
        return;
    }
    EstacaoLeituraPreEtiqueta estacao;
    // The dialog takes its settings from the current line's fields and Q_Parametros; with an empty
    // Q_Parametros, sample collection is off.
    estacao.alfanumerico = campoLinha(QStringLiteral("PRE_ETIQUETA_IDALFANUMERICO")).toInt() == 1;
    estacao.utilizaQuantidade = campoLinha(QStringLiteral("UTILIZA_PRE_ETQ_QUANTIDADE")).toInt();
    estacao.utilizaColetaAmostra =
        !Q_Parametros.isEmpty() &&
        Q_Parametros.fieldByName(QStringLiteral("UTILIZA_COLETA_AMOSTRA_LOTE")).asInteger() == 1;
    estacao.utilizaPrePesagem = vUtilizaPrePesagem;
    // The lambda captures the local estacao by reference, so it is valid only while the modal
    // dialog below runs. It copies the reading's pre-weighing flag back before Edit2Exit, so the
    // product entry sees it, and returns vIdTabelaPcP for the dialog to check against the
    // pre-label.
    estacao.entraProduto = [this, &estacao](const QString& produto) {
        vUtilizaPrePesagem = estacao.utilizaPrePesagem;
        Edit2->setText(produto);
        Edit2Exit();
        return vIdTabelaPcP;
    };
    TF_LeituraPreEtiqueta leitura(estacao, this);
    leitura.edtEtiqueta->clear();
    leitura.edtQtdePecas->clear();
    leitura.habilitaCamposPrePesagem(vUtilizaPrePesagem);
    if (leitura.exec() != vorna::forms::mrOk) {
        // Cancel turns the automatic reading off, so LeituraAutomaticaPreEtiqueta does not reopen
        // the dialog after the next box.
        vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
        vContinuar = true;
        return;
    }
    vUtilizaPrePesagem = estacao.utilizaPrePesagem;
    vPreEtiquetasID = leitura.vID_PreEtiqueta;
    vPreEtiquetasEtiqueta = leitura.edtEtiqueta->text().trimmed();
    vPreEtiquetasQtdePecas = leitura.FQtdePecas.trimmed().toDouble();
    // The piece count is truncated for the spin edit: "12.7" becomes 12. The field is then locked.
    AdrockSpinEdit1->setValue(int(vPreEtiquetasQtdePecas));
    AdrockSpinEdit1->setEnabled(false);
    // The pieces changed: as when the operator leaves them, the tare follows
    // and the scale is read again (the change alone stops reading it).
    AdrockSpinEdit1Exit();
    Edit2->setReadOnly(true);
    // A confirmed reading turns on the automatic reading only on lines whose
    // PRE_ETIQUETA_SAIDA_PRODUCAO is 1.
    if (campoLinha(QStringLiteral("PRE_ETIQUETA_SAIDA_PRODUCAO")).toInt() == 1)
        vAumomatizarLeituraPreEtiquetaSaidaProducao = true;
}

void TF_ImpressaoEtiquetas::LeituraAutomaticaPreEtiqueta()
{
    // After the confirmation that ended this box has returned.
    if (vAumomatizarLeituraPreEtiquetaSaidaProducao)
        QTimer::singleShot(0, this, vorna::ui::guarded([this] {
                               // The flag and the id are tested again inside the zero-delay timer
                               // because either can change before the event loop runs it; the
                               // dialog opens only while no pre-label id is kept.
                               if (vAumomatizarLeituraPreEtiquetaSaidaProducao && vPreEtiquetasID <= 0)
                                   btnLerPreEtiquetaClick();
                           }));
}

} // namespace vorna::station
