// The station's printer graphics: "&Carregar GRF" and its packages dialog.
#include "station/TF_ImpressaoEtiquetaInternaGRF.h"
#include "station/TF_ImpressaoEtiquetas.h"

#include "platform/db/FailureNotRefusal.h"
#include "platform/ui/ApplicationExceptions.h"
#include "station/core/EnvioArquivosGrf.h"

#include <QToolButton>

namespace vorna::station {

void TF_ImpressaoEtiquetas::AtualizaBotaoGRF()
{
    if (!btnCarregarGRF->property("ligado").toBool()) {
        btnCarregarGRF->setProperty("ligado", true);
        connect(btnCarregarGRF, &QToolButton::clicked, this, vorna::ui::guarded([this] { btnCarregarGRFClick(); }));
    }
    // The button is a convenience: a failed look-up only leaves it hidden.
    const bool possui = vorna::db::unlessDatabaseFails("the station's graphics packages", false, [] {
        GravaLayoutsDaEstacao();
        return PossuiPacoteGrf();
    });
    btnCarregarGRF->setVisible(possui);
}

void TF_ImpressaoEtiquetas::btnCarregarGRFClick()
{
    GravaLayoutsDaEstacao();
    TF_ImpressaoEtiquetaInternaGRF pacotes(this);
    pacotes.exec();
}

} // namespace vorna::station
