/*
 * Scope guard over a Session transaction: the constructor starts one and keeps the session's
 * transaction serial, and commit or rollback act only while the session still runs the transaction
 * with that serial. m_done turns every later call, the destructor's included, into a no-op.
 */
#include "platform/db/Transaction.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Session.h"

namespace vorna::db {

Transaction::Transaction(Session& session, bool readOnly) : m_session(session)
{
    m_session.startTransaction(readOnly);
    m_serial = m_session.transactionSerial();
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // A destructor must not throw; the server drops the transaction anyway
        // when the connection is gone.
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    m_done = true;
    // A different serial means the transaction this guard started has already ended, even if
    // another one is running now.
    if (!m_session.inTransaction() || m_session.transactionSerial() != m_serial)
        throw DatabaseError(QStringLiteral("The transaction was already rolled back; nothing was committed"));
    m_session.commit();
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (m_session.inTransaction() && m_session.transactionSerial() == m_serial)
        m_session.rollback();
}

} // namespace vorna::db
