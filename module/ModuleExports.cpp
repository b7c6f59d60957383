// The module's exported functions and its load-time start-up. Everything here
// forwards to VornaModule, which the tests call directly.
#include "integration/TF_LinhaProducaoDetalheMorlavikAPIContingencia.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/ui/ImpressoraTextoQt.h"
#include "labels/ui/TelaEtiquetaWidgets.h"
#include "lines/ContingenciaLinha.h"
#include "module/ModuleAbi.h"
#include "module/ModuleScreens.h"
#include "shell/VornaModule.h"

#include <type_traits>

#define VORNA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Runs once when the library is loaded: the host has created its
// QApplication before loading the module.
__attribute__((constructor)) void moduleLoaded()
{
    vorna::module::registerScreens();
    vorna::shell::VornaModule::startUp();
    // Label jobs reach the module's widgets and shared routines; "TSPRN"/"PRN"
    // print on the default printer.
    vorna::labels::registraEtiquetasModulo();
    vorna::labels::ImpressoraTextoQt::instala();
    // The line register's "Gerenciar Integração" opens the contingency switch.
    vorna::lines::registraDialogoContingencia(&vorna::integration::abreContingenciaLinha);
}

} // namespace

VORNA_EXPORT void DBSync(void* /*reserved1*/, pg_conn* session, void* /*reserved3*/)
{
    vorna::shell::VornaModule::dbSync(session);
}

VORNA_EXPORT void Ex_F_ImpressaoEtiquetasLogin(void* /*reserved*/, bool modal)
{
    vorna::shell::VornaModule::openScreen(QStringLiteral("Ex_F_ImpressaoEtiquetasLogin"), modal);
}

VORNA_EXPORT void Ex_F_LinhaProducao(void* /*reserved*/, bool modal)
{
    vorna::shell::VornaModule::openScreen(QStringLiteral("Ex_F_LinhaProducao"), modal);
}

VORNA_EXPORT void Ex_F_PreEtiqueta(void* /*reserved*/, bool modal)
{
    vorna::shell::VornaModule::openScreen(QStringLiteral("Ex_F_PreEtiqueta"), modal);
}

VORNA_EXPORT void Ex_F_ProducaoAutomatizada(void* /*reserved*/, bool modal)
{
    vorna::shell::VornaModule::openScreen(QStringLiteral("Ex_F_ProducaoAutomatizada"), modal);
}

VORNA_EXPORT void LibExit()
{
    // Label jobs use the screens and the data module: they stop first.
    constexpr int kEsperaTarefasMs = 10000;
    vorna::labels::TGeraEtiquetaTesteira::EncerraTarefas(kEsperaTarefasMs);
    vorna::shell::VornaModule::libExit();
}

// The exports must match the types the host resolves them as.
static_assert(std::is_same_v<decltype(&DBSync), VornaDBSync>);
static_assert(std::is_same_v<decltype(&Ex_F_LinhaProducao), VornaScreenExport>);
static_assert(std::is_same_v<decltype(&LibExit), VornaLibExit>);
