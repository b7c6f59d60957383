#include "labels/UsoLayout.h"

#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"

#include <QElapsedTimer>
#include <QHash>

#include <atomic>
#include <mutex>

#include <libpq-fe.h>

namespace vorna::labels::UsoLayout {

namespace {

std::atomic<int> g_intervaloMs{60000};

struct Registros {
    std::mutex mutex;
    QElapsedTimer relogio;
    QHash<QString, qint64> ultimo; // key -> relogio's ms at the last record
};

Registros& registros()
{
    static Registros r;
    return r;
}

// The database the name leads to, not the name: sessions of one database
// under other names share the record, and another database never does.
QString chave(const QString& databaseName, qint64 idLayout)
{
    const auto& sessao = vorna::db::Session::byName(databaseName);
    QString banco = sessao.paramValue(QStringLiteral("SERVER NAME"));
    if (pg_conn* h = sessao.handle())
        banco += QStringLiteral("|%1|%2|%3")
                     .arg(QString::fromUtf8(PQhost(h)), QString::fromUtf8(PQport(h)), QString::fromUtf8(PQdb(h)));
    return banco + QLatin1Char('|') + QString::number(idLayout);
}

} // namespace

void setIntervaloMs(int ms)
{
    g_intervaloMs = ms;
}

int intervaloMs()
{
    return g_intervaloMs;
}

void registra(const QString& databaseName, qint64 idLayout)
{
    const QString k = chave(databaseName, idLayout);
    auto& r = registros();
    {
        const std::lock_guard lock(r.mutex);
        if (!r.relogio.isValid())
            r.relogio.start();
        const auto it = r.ultimo.constFind(k);
        if (it != r.ultimo.constEnd() && r.relogio.elapsed() - *it < g_intervaloMs)
            return;
    }
    vorna::shell::SetarDataUtilizacaoLayout(databaseName, idLayout);
    const std::lock_guard lock(r.mutex);
    r.ultimo.insert(k, r.relogio.elapsed());
}

} // namespace vorna::labels::UsoLayout
