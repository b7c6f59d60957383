#pragma once

#include <cstdint>

namespace vorna::db {

class Session;

// Scope guard for an explicit transaction: starts (or joins) one, rolls the whole
// transaction back when it leaves scope without commit(). commit() of a guard
// that joined an outer transaction only closes its level; commit() after the
// transaction was rolled back meanwhile throws instead of pretending success.
class Transaction final {
public:
    // readOnly: see Session::startTransaction.
    explicit Transaction(Session& session, bool readOnly = false);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Session& m_session;
    std::uint64_t m_serial = 0;
    bool m_done = false;
};

} // namespace vorna::db
