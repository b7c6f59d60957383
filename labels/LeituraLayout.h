#pragma once

#include "platform/db/Session.h"
#include "platform/db/Transaction.h"

#include <QString>

#include <optional>

namespace vorna::labels {

// A layout's data query is the plant's text, run with the station's rights:
// it reads in a read-only transaction of its own, so no layout can change
// data. Within a transaction the caller already holds it runs as part of
// that one (ending it here would end the caller's work too).
class LeituraLayout final {
public:
    explicit LeituraLayout(const QString& databaseName)
    {
        auto& sessao = vorna::db::Session::byName(databaseName);
        if (sessao.inTransaction())
            return;
        m_transacao.emplace(sessao, true);
    }

    // Ends the transaction once the rows are read; nothing was written.
    void termina() { m_transacao.reset(); }

private:
    std::optional<vorna::db::Transaction> m_transacao;
};

} // namespace vorna::labels
