/*
 * Owns the module's named database session and its language switch. The constructor takes the
 * reconnect wait from the settings and sets it both as the process default and on this session. It
 * also gives the session the default parameter list and hooks Database1AfterConnect, so each
 * connection the session makes enters the module's role and sets the session's formats and
 * company. SetEmpresa changes the company later through a query on the same named database, and
 * parametrosConexao builds the parameters for a second connection.
 */
#include "shell/TDataModule_Library.h"

#include "forms/core/LanguageSwitch.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/sys/NumberConversion.h"
#include "shell/core/U_VORNA.h"

#include <libpq-fe.h>

namespace vorna::shell {

TDataModule_Library::TDataModule_Library(QObject* parent, const ModuleSettings& settings)
    : QObject(parent),
      m_database(std::make_unique<vorna::db::Session>(QString::fromLatin1(kDataBase))),
      m_languages(std::make_unique<vorna::forms::LanguageSwitch>())
{
    m_languages->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    setObjectName(QStringLiteral("DataModule_Library"));
    // Every session the module opens from here on (label jobs, the automated
    // reader) waits for the database as the main one does.
    const auto policy = vorna::db::ReconnectPolicy::waitingUpTo(std::chrono::seconds(settings.reconnectWaitSeconds));
    // The process default is set so that sessions created later pick it up. This session already
    // exists, so it is given the policy explicitly on the next line.
    vorna::db::ReconnectPolicy::setProcessDefault(policy);
    m_database->setReconnectPolicy(policy);
    m_database->setParams(parametrosPadrao(settings));
    // The callback captures this. That holds because the session belongs to this object and is
    // closed in its destructor.
    m_database->afterConnect = [this](vorna::db::Session& s) { Database1AfterConnect(s); };
}

TDataModule_Library::~TDataModule_Library()
{
    m_database->close();
}

QStringList TDataModule_Library::parametrosPadrao(const ModuleSettings& settings)
{
    return {
        QStringLiteral("SERVER NAME=") + settings.server,
        QStringLiteral("USER NAME=") + settings.user,
        QStringLiteral("PASSWORD=") + settings.password,
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::Database1AfterConnect(vorna::db::Session& session)
{
    // The module's rights come with its role. A PostgreSQL role is entered
    // without a password: membership of the signed-in user is the check.
    session.exec(QStringLiteral("SET ROLE vorna_user"));
    session.exec(QStringLiteral("select vorna.set_nls_parameters()"));
    vorna::db::ParamList params;
    params.add(QStringLiteral("empresa"))
        .setAsInteger(vorna::sys::strToIntDef(session.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed(), 1));
    session.exec(QStringLiteral("select vorna.pkg_vorna_set_empresa(:empresa)"), params);
}

void TDataModule_Library::SetEmpresa(int codigoEmpresa)
{
    vorna::db::Query q(QString::fromLatin1(kDataBase));
    q.sql() << QStringLiteral("select vorna.pkg_vorna_set_empresa(:empresa)");
    q.paramByName(QStringLiteral("empresa")).setAsInteger(codigoEmpresa);
    // Opening runs the select for its effect on the session; its result is not read.
    q.open();
}

QStringList TDataModule_Library::parametrosConexao() const
{
    QStringList params = m_database->params();
    // A password already in the list is returned as it is. Otherwise the password libpq holds for
    // the live connection is appended. With no connection, or an empty password, the list is
    // returned without one.
    if (!m_database->paramValue(QStringLiteral("PASSWORD")).isEmpty())
        return params;
    if (pg_conn* conn = m_database->handle()) {
        const char* password = PQpass(conn);
        if (password && *password)
            params << QStringLiteral("PASSWORD=") + QString::fromUtf8(password);
    }
    return params;
}

} // namespace vorna::shell
