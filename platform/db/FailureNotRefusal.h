#pragma once

#include "platform/db/DatabaseError.h"

#include <QtGlobal>

#include <type_traits>
#include <utility>

namespace vorna::db {

// Runs a statement whose failure is no reason to refuse what the caller is
// doing: a check that may be skipped, a look-up with a sensible default,
// housekeeping after the real work. A database error there gives `fallback`
// (logged with `what`, so the skipped step can be found afterwards). A lost
// connection or an in-doubt commit still propagates: after either nothing
// further on that connection can be trusted, and the caller must stop.
// Errors that are not the database's (a bug, bad memory) propagate too.
template <class Body, class Fallback>
auto unlessDatabaseFails(const char* what, Fallback&& fallback, Body&& body) -> decltype(body())
{
    try {
        return std::forward<Body>(body)();
    } catch (const ConnectionLost&) {
        throw;
    } catch (const DatabaseError& e) {
        qWarning("%s failed, carrying on without it: %s", what, e.what());
        return std::forward<Fallback>(fallback);
    }
}

// The same for a step that returns nothing.
template <class Body> void unlessDatabaseFails(const char* what, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const ConnectionLost&) {
        throw;
    } catch (const DatabaseError& e) {
        qWarning("%s failed, carrying on without it: %s", what, e.what());
    }
}

} // namespace vorna::db
