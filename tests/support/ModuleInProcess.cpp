/*
 * Loads the production module into the test process through ModuleLoader and drives it as the host
 * does. The constructor loads the library from VORNA_BINARY_DIR/host with the named screen export.
 * `signIn` opens a libpq session, passes it through the SessionHandOver steps and gives it to the
 * module's dbSync. `open` calls the screen export. The destructor calls libExit when present,
 * unloads the library and closes the session, which this object keeps owning.
 */
#include "tests/support/ModuleInProcess.h"

#include "host/HostSettings.h"
#include "host/ModuleLoader.h"
#include "host/SessionHandOver.h"

#include <QApplication>

#include <libpq-fe.h>

#include <stdexcept>

namespace vorna::test {

ModuleInProcess::ModuleInProcess(const char* screenExport) : m_loader(std::make_unique<ModuleLoader>())
{
    // Unlike the tools' program(), there is no default here: an unset VORNA_BINARY_DIR makes the
    // path just "/host".
    if (!m_loader->load(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/host"), screenExport))
        throw std::runtime_error(m_loader->errorString().toStdString());
}

ModuleInProcess::~ModuleInProcess()
{
    if (m_loader->libExit)
        m_loader->libExit();
    m_loader->unload();
    PQfinish(m_conn);
}

void ModuleInProcess::signIn(const TestDatabase& db, const QString& user, const QString& password, int company,
                             int language)
{
    HostSettings settings;
    settings.server = db.serverName();
    settings.user = user;
    settings.password = password;
    settings.company = company;
    settings.language = language;
    // Closes any earlier session, so a second signIn replaces the first.
    PQfinish(m_conn);
    m_conn = PQconnectdb(settings.conninfo().c_str());
    QString error;
    // Each step runs only while no error is set, so the first failure is the one reported.
    if (PQstatus(m_conn) != CONNECTION_OK)
        error = QString::fromUtf8(PQerrorMessage(m_conn));
    if (error.isEmpty())
        error = SessionHandOver::enterModuleRole(m_conn);
    if (error.isEmpty())
        error = SessionHandOver::setCompany(m_conn, company);
    if (error.isEmpty())
        error = SessionHandOver::write(m_conn, settings);
    if (!error.isEmpty())
        throw std::runtime_error("cannot hand the session of " + user.toStdString() + " over: " + error.toStdString());
    // The module gets the connection only after every hand-over step succeeded.
    m_loader->dbSync(nullptr, m_conn, nullptr);
}

void ModuleInProcess::open(bool modal)
{
    m_loader->screen(nullptr, modal);
}

// Returns the first visible top-level widget with that name; hidden windows are passed over.
QWidget* ModuleInProcess::window(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

} // namespace vorna::test
