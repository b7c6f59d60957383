#include "shell/VornaModule.h"

#include "forms/PesquisasGlobais.h"
#include "forms/core/LanguageSwitch.h"
#include "platform/db/Session.h"
#include "platform/sys/FormatSettings.h"
#include "platform/sys/NumberConversion.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DataErrorHandler.h"
#include "platform/ui/FormatSettingsValueText.h"
#include "shell/ScreenCatalog.h"
#include "shell/ScreenLauncher.h"
#include "shell/TDataModule_Library.h"
#include "shell/TF_Erro.h"
#include "shell/core/U_VORNA.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <stdexcept>
#include <vector>

namespace vorna::shell {

using ui::ApplicationExceptions;
using ui::runGuarded;

TF_Erro* F_Erro = nullptr;
TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Every screen an export created: LibExit frees those still alive, as their
// code goes away with the library.
std::vector<QPointer<QWidget>>& screens()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

} // namespace

bool VornaModule::isStarted()
{
    return F_Erro && DataModule_Library;
}

void VornaModule::startUp()
{
    if (isStarted() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    vorna::forms::PesquisasGlobais::cria();
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library();
    vorna::sys::FormatSettings settings = vorna::sys::currentFormatSettings();
    settings.shortDateFormat = QStringLiteral("dd/mm/yyyy");
    vorna::sys::setFormatSettings(settings);
    // Grids, edits and typed text all follow the process format settings.
    vorna::ui::installFormatSettingsValueText();
}

int VornaModule::languageFrom(const QString& value)
{
    const int language = vorna::sys::strToIntDef(value.trimmed(), 1);
    return (language >= 1 && language <= 3) ? language : 1;
}

void VornaModule::dbSync(pg_conn* handle)
{
    startUp();
    ApplicationExceptions::install([](const std::exception& e) {
        if (F_Erro)
            F_Erro->Translate(e);
        else
            ApplicationExceptions::lastResort(ApplicationExceptions::describe(e));
    });
    // A value a data-aware control could not write is reported the same way.
    vorna::ui::setDataErrorHandler([](QWidget*, const QString& message) {
        ApplicationExceptions::handle(std::runtime_error(message.toStdString()));
    });
    vorna::db::Session& database = DataModule_Library->Database1();
    database.closeDatasets();
    database.close();
    database.attach(handle);
    const QStringList params = LeParametrosSessao();
    database.detach();
    database.setParams(params);
    database.attach(handle);
    // The host keeps its pointer and lets the module bring a lost connection
    // back in place (same options, so the same list of servers); the role and
    // company the host had set are set again by the session's after-connect.
    database.setResetOfAttachedAllowed(true);
    DataModule_Library->siLangDispatcher_Main().setActiveLanguage(
        languageFrom(database.paramValue(QStringLiteral("LANGUAGE"))));
}

void VornaModule::openScreen(const QString& exportName, bool modal)
{
    runGuarded([&] {
        startUp();
        QWidget* form = ScreenCatalog::create(exportName);
        if (!form) {
            qWarning("vorna: %s: the screen is not available in this version", qPrintable(exportName));
            QMessageBox::information(nullptr, exportName,
                                     QCoreApplication::translate("VornaModule", kTelaIndisponivel));
            return;
        }
        screens().emplace_back(form);
        ScreenLauncher().open(form, modal);
    });
}

void VornaModule::libExit()
{
    for (QPointer<QWidget>& screen : screens())
        delete screen.data();
    screens().clear();
    ApplicationExceptions::install({});
    vorna::ui::setDataErrorHandler({});
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    TDataModule_Library* dataModule = DataModule_Library;
    DataModule_Library = nullptr;
    delete dataModule;
    vorna::forms::PesquisasGlobais::libera();
}

} // namespace vorna::shell
