#pragma once

#include <QString>

struct pg_conn;

namespace vorna::shell {

class TDataModule_Library;
class TF_Erro;

// The module's shared objects, created when the library loads and freed by
// LibExit, as library-wide variables.
extern TF_Erro* F_Erro;
extern TDataModule_Library* DataModule_Library;

// What the module's exports do. The exports themselves (module/) only forward
// here, so the same code runs when tests link the module's libraries directly.
class VornaModule final {
public:
    static constexpr const char* kTelaIndisponivel =
        QT_TRANSLATE_NOOP("VornaModule", "Tela ainda não disponível nesta versão.");

    // Load-time start-up: the error dialog, then the data module; the short
    // date format "dd/mm/yyyy". Needs the host's QApplication; does nothing
    // when already started.
    static void startUp();
    static bool isStarted();

    // Session hand-over: installs the error dialog as the application's
    // exception handler, attaches the host's session to "Data_Base", reads the
    // "*BDE*" parameters (deleting their rows) and sets the forms' language
    // from "LANGUAGE". A failing statement raises to the caller.
    static void dbSync(pg_conn* handle);

    // Creates the screen registered under the export's name and opens it;
    // modal screens are guarded by the server-clock check. Exceptions go to
    // the application's exception handler.
    static void openScreen(const QString& exportName, bool modal);

    // Frees the screens still open, the error dialog and the data module.
    static void libExit();

    // Language number from a "LANGUAGE" value: 1 (Portuguese) unless it is 2 or 3.
    static int languageFrom(const QString& value);
};

} // namespace vorna::shell
