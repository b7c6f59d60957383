#pragma once

#include "shell/ModuleSettings.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace vorna::db {
class Session;
}
namespace vorna::forms {
class LanguageSwitch;
}

namespace vorna::shell {

// The module's session data module: the shared database "Data_Base" that every
// query of the module names, and the language of the module's forms.
class TDataModule_Library final : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr, const ModuleSettings& settings = ModuleSettings::load());
    ~TDataModule_Library() override;

    vorna::db::Session& Database1() { return *m_database; }

    // Runs on each connection the database makes by itself (never on the
    // host's attached session): enables the module's role, sets the session's
    // formats and the company of "DEFAULT COMPANY" (1 when missing or not a number).
    void Database1AfterConnect(vorna::db::Session& session);
    void SetEmpresa(int codigoEmpresa);

    // The language of every form of the module: 1 Portuguese, 2 Spanish, 3 English.
    vorna::forms::LanguageSwitch& siLangDispatcher_Main() { return *m_languages; }

    // The parameters the database connects with until a host session is handed over.
    static QStringList parametrosPadrao(const ModuleSettings& settings);

    // Parameters for a second connection as the same user (the station's
    // password check): the current list with the password of the attached
    // session added. Kept in memory only; never logged.
    QStringList parametrosConexao() const;

private:
    std::unique_ptr<vorna::db::Session> m_database;
    std::unique_ptr<vorna::forms::LanguageSwitch> m_languages;
};

} // namespace vorna::shell
