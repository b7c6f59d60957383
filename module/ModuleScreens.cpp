// The screens each export opens. A subsystem whose screen is ready adds its
// line here, e.g.
//   ScreenCatalog::registerScreen("Ex_F_LinhaProducao", [] { return new TF_LinhaProducao(); });
// An export without a line tells the user that its screen is not available.
#include "module/ModuleScreens.h"

#include "automation/TF_ProducaoAutomatizada.h"
#include "lines/TF_LinhaProducao.h"
#include "prelabels/TF_PreEtiqueta.h"
#include "shell/ScreenCatalog.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"

namespace vorna::module {

void registerScreens()
{
    using vorna::shell::ScreenCatalog;
    ScreenCatalog::registerScreen(QStringLiteral("Ex_F_ImpressaoEtiquetasLogin"), [] {
        return new vorna::station::TF_ImpressaoEtiquetasLogin(
            nullptr, [](vorna::station::TF_ImpressaoEtiquetasLogin& login) {
                return new vorna::station::TF_ImpressaoEtiquetas(login);
            });
    });
    ScreenCatalog::registerScreen(QStringLiteral("Ex_F_PreEtiqueta"),
                                  [] { return new vorna::prelabels::TF_PreEtiqueta(); });
    ScreenCatalog::registerScreen(QStringLiteral("Ex_F_LinhaProducao"),
                                  [] { return new vorna::lines::TF_LinhaProducao(); });
    ScreenCatalog::registerScreen(QStringLiteral("Ex_F_ProducaoAutomatizada"),
                                  [] { return new vorna::automation::TF_ProducaoAutomatizada(); });
}

} // namespace vorna::module
