/*
 * Records a box in a way that can be repeated, settling a lost answer by the box's key. grava runs
 * the caller's write, and on a lost connection or a violation of the key's unique index it asks
 * procura whether a row with that key exists. marcaEtiquetaEnviada notes the label's sending
 * through a server function. Every statement goes to the database named at construction.
 */
#include "labels/RetomadaCaixa.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"

#include <QtDebug>

#include <exception>

namespace vorna::labels {

RetomadaCaixa::RetomadaCaixa(QString dataBaseName) : m_db(std::move(dataBaseName))
{}

std::optional<RetomadaCaixa::Caixa> RetomadaCaixa::procura(const QUuid& chave) const
{
    vorna::db::Query q(m_db);
    q.setSql(QStringLiteral("select id_lote_entrada, numero_caixa, data_etiqueta_enviada"
                            "  from vorna_pcp.caixa_por_chave(CAST(:chave AS uuid))"));
    q.paramByName(QStringLiteral("chave")).setAsString(texto(chave));
    q.open();
    // No row for the key gives nullopt. Otherwise the first row is read, and etiquetaEnviada is
    // true exactly when the sent date is not null.
    if (q.isEmpty())
        return std::nullopt;
    return Caixa{q.fieldByName(QStringLiteral("id_lote_entrada")).asLargeInt(),
                 q.fieldByName(QStringLiteral("numero_caixa")).asString(),
                 !q.fieldByName(QStringLiteral("data_etiqueta_enviada")).isNull()};
}

RetomadaCaixa::Desfecho RetomadaCaixa::grava(const QUuid& chave, const std::function<void()>& grava) const
{
    // Trace: attempt 1 loses the connection and the look-up finds nothing, so grava runs again; if
    // the third attempt also loses it with no box found, that exception is rethrown. Exceptions of
    // other types propagate unchanged from grava.
    Desfecho desfecho;
    for (;;) {
        ++desfecho.tentativas;
        std::exception_ptr perdida;
        try {
            grava();
            return desfecho;
        } catch (const vorna::db::ConnectionLost& e) {
            // In doubt: the box may be in. Only the key can tell, on the
            // server that answers now (the look-up waits for it).
            qWarning("box %s: %s; looking the box up by its key", qPrintable(texto(chave)), e.what());
            // Kept so it can be rethrown with its original type after the look-up has been tried.
            perdida = std::current_exception();
        } catch (const vorna::db::ConstraintViolation& e) {
            // Another attempt with this key got there first.
            if (e.constraintName() != QLatin1String("uk_lote_entrada_chave_caixa"))
                throw;
        }
        desfecho.encontrada = procura(chave);
        if (desfecho.encontrada)
            return desfecho;
        // Only a lost connection counts toward kTentativas.
        if (perdida && desfecho.tentativas >= kTentativas)
            std::rethrow_exception(perdida);
    }
}

bool RetomadaCaixa::marcaEtiquetaEnviada(const QUuid& chave) const
{
    // The result is the server function's boolean; a null result reads as false.
    return vorna::db::valor(m_db, QStringLiteral("select vorna_pcp.marca_etiqueta_enviada(CAST(:chave AS uuid))"),
                            {{QStringLiteral("chave"), texto(chave)}})
        .toBool();
}

} // namespace vorna::labels
