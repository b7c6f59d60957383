#pragma once

#include "platform/db/MainDatabase.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <QString>

#include <memory>

namespace vorna::test {

// Points a data-layer session at a test database: as the cluster's superuser,
// or as a plant user with its password, in the module's role as the module
// enters it. It connects on first use.
inline void configureTestSession(vorna::db::Session& session, const TestDatabase& db, const QString& user = {},
                                 const QString& password = {})
{
    QStringList params{QStringLiteral("SERVER NAME=") + db.serverName(),
                       QStringLiteral("USER NAME=") + (user.isEmpty() ? db.cluster().superuser : user)};
    if (!password.isEmpty())
        params << QStringLiteral("PASSWORD=") + password;
    session.setParams(params);
    // A plant login holds no rights of its own: like the module, enter its role.
    if (!user.isEmpty())
        session.afterConnect = [](vorna::db::Session& s) { s.exec(QStringLiteral("SET ROLE vorna_user")); };
}

// A new session so configured, under the module's main database name unless
// told otherwise.
inline std::unique_ptr<vorna::db::Session>
testSession(const TestDatabase& db, const QString& name = QString::fromLatin1(vorna::db::kMainDatabase),
            const QString& user = {}, const QString& password = {})
{
    auto session = std::make_unique<vorna::db::Session>(name);
    configureTestSession(*session, db, user, password);
    return session;
}

} // namespace vorna::test
