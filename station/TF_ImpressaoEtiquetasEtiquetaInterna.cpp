// The internal labels of a box at the station: the label check dialog run
// from the product entry (and F3), the code typed into the product edit, and
// the labels handed to the box's label job.
#include "station/TF_ImpressaoEtiquetaConferencia.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "forms/ExibeMensagemPadrao.h"
#include "labels/TEtiqueta.h"
#include "platform/db/Field.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace vorna::station {

namespace {

// An in-memory list: the statement gives the columns, never a row.
void preparaLista(vorna::db::Query& q, const char* nome)
{
    if (q.isActive())
        return;
    q.setName(QString::fromLatin1(nome));
    q.setSql(QStringLiteral("SELECT CAST(NULL AS varchar(22)) CODBAR_ETIQUETA, CAST(NULL AS bigint) ID,"
                            " CAST(NULL AS bigint) CODIGO_PRODUTO WHERE 1 = 0"));
    q.setCachedUpdates(true); // rows appended here are never written
    q.open();
}

void esvazia(vorna::db::Query& q)
{
    q.close();
    q.open();
}

} // namespace

int TF_ImpressaoEtiquetas::EtiquetasInternasLidas() const
{
    return qEtq.isActive() ? qEtq.recordCount() : 0;
}

bool TF_ImpressaoEtiquetas::VerificaEtiquetaInterna(bool abrir)
{
    vProdutoExigeLeituraEtiqueta = detalhesCarregados() && detalhe("EXIGE_ETIQUETA_INTERNA").toInt() == 1;
    const bool pendente = coletorCodigo.etiquetaInternaCompleta();
    if (!vProdutoExigeLeituraEtiqueta || !(abrir || pendente) || m_conferenciaAberta)
        return vProdutoExigeLeituraEtiqueta;
    const QScopedValueRollback<bool> aberta(m_conferenciaAberta, true);
    preparaLista(qEtq, "qEtq");
    TF_ImpressaoEtiquetaConferencia conferencia(qEtq, empresaDaLinha(), this);
    conferencia.avisoDispositivo = avisoPara(conferencia.avisoDispositivo);
    conferencia.vIdItemTabelaPCP = detalhe("ID_ITEM_TABELA_PCP").toDouble();
    conferencia.limpaCodigoPendente = [this] { coletorCodigo.limpaEtiquetaInterna(); };
    conferencia.zeraPecas = [this] { AdrockSpinEdit1->setValue(0); };
    if (pendente) {
        conferencia.edtCodBarManual->setText(coletorCodigo.etiquetaInterna());
        conferencia.edtCodBarManualExit();
    }
    pesagemAtiva = false;
    // The dialog reads the reader's port itself; the station hears it again afterwards.
    FechaLeitorSerial();
    conferencia.exec();
    if (conferencia.vConfirmado) {
        AdrockSpinEdit1->setEnabled(false);
        AdrockSpinEdit1->setValue(qEtq.recordCount());
        AdrockSpinEdit1Exit();
    } else {
        esvazia(qEtq);
    }
    coletorCodigo.limpaEtiquetaInterna();
    if (LeitorSerial() && !parametroPeriferico.TerminalSemPortaSerial)
        ConfiguraLeitorSerial();
    Edit2->setFocus();
    return true;
}

void TF_ImpressaoEtiquetas::EntraEtiquetaInternaLida()
{
    QString produto = ProdutoDaEtiquetaInterna(coletorCodigo.etiquetaInterna());
    if (EtiquetasInternasLidas() > 0) {
        qEtq.first();
        const QString daCaixa = qEtq.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
        if (daCaixa != produto) {
            vorna::forms::ExibeMensagemPadrao(
                tr("Etiqueta pertence ao produto (") + produto + tr("), diferente do produto da produção!"), 20, false);
            produto = daCaixa;
        }
    }
    Edit2->setText(produto);
    Edit2Exit(); // runs the label check with the code still pending
    coletorCodigo.limpaEtiquetaInterna();
}

void TF_ImpressaoEtiquetas::EntregaEtiquetasInternas(vorna::labels::TEtiqueta& e)
{
    if (EtiquetasInternasLidas() == 0)
        return;
    // Labels read for a product that required them never go into a box of another.
    if (!vProdutoExigeLeituraEtiqueta) {
        esvazia(qEtq);
        return;
    }
    // The previous box's job has linked its labels before the list is reused.
    AguardaEtiqueta();
    preparaLista(qEtqCaixa, "qEtqCaixa");
    esvazia(qEtqCaixa);
    for (qEtq.first(); !qEtq.eof(); qEtq.next()) {
        qEtqCaixa.append();
        for (const char* campo : {"CODBAR_ETIQUETA", "ID", "CODIGO_PRODUTO"})
            qEtqCaixa.fieldByName(QString::fromLatin1(campo))
                .setValue(qEtq.fieldByName(QString::fromLatin1(campo)).value());
        qEtqCaixa.post();
    }
    esvazia(qEtq); // the labels went into this box
    e.Q_EtiquetaInterna = &qEtqCaixa;
}

} // namespace vorna::station
