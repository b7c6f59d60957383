// The station's stop control: the stop screen made at start-up, F12, the
// line and order it is told, and the stop request of every confirmation.
#include "station/TF_ControleParadaProducao.h"
#include "station/TF_ImpressaoEtiquetas.h"

#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"

#include <QFrame>
#include <QToolButton>

namespace vorna::station {

// The stop control exists only if the stop panel would show when this runs; while it is absent,
// every other method here does nothing, because each one tests the pointer first.
void TF_ImpressaoEtiquetas::IniciaControleParadas()
{
    if (!pnlParar->isVisibleTo(this))
        return;
    // The form is created and b_parar connected in the same branch, so a later call cannot connect
    // the button a second time, which would send two stop requests for one click.
    if (!F_ControleParadaProducao) {
        F_ControleParadaProducao = new TF_ControleParadaProducao(this);
        connect(b_parar, &QToolButton::clicked, this, vorna::ui::guarded([this] { b_pararClick(); }));
    }
    // Every call, the first included, passes the production output program and the line chosen in
    // DBLookupComboBox2, whose key is read as a double.
    F_ControleParadaProducao->gerenciarParada(TPrograma::SaidaProducao, DBLookupComboBox2->keyValue().toDouble());
}

void TF_ImpressaoEtiquetas::b_pararClick()
{
    if (F_ControleParadaProducao)
        F_ControleParadaProducao->ativaParadaProducao();
}

void TF_ImpressaoEtiquetas::InformaLinhaControleParadas()
{
    // The line is passed on only while the panel would show, as in IniciaControleParadas.
    if (F_ControleParadaProducao && pnlParar->isVisibleTo(this))
        F_ControleParadaProducao->atualizaLinhaProducao(DBLookupComboBox2->keyValue().toDouble());
}

void TF_ImpressaoEtiquetas::InformaOrdemControleParadas()
{
    // Unlike the line and the request, the order is passed even when the panel is hidden, as long
    // as the control was created.
    if (F_ControleParadaProducao)
        F_ControleParadaProducao->setIdTabelaPCP(id_tabela_pcp_new.toDouble());
}

void TF_ImpressaoEtiquetas::AvisaControleParadas()
{
    if (F_ControleParadaProducao && pnlParar->isVisibleTo(this))
        F_ControleParadaProducao->pedidoParada();
}

} // namespace vorna::station
