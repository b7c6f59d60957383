#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace vorna::db {

// The server-side prepared statements of one connection, by statement text
// and parameter types. The server plans an unnamed statement on every run;
// a prepared one keeps its plan, and after a few runs the server settles on a
// plan for any parameter values, so a statement a station runs for every box
// is planned once instead of each time.
//
// A statement is prepared on its second successful run (one-off statements
// never are). Beyond the capacity the least recently used is let go: the
// caller deallocates the names handed back. Not thread-safe: the owning
// session's lock covers it.
class PreparedStatements final {
public:
    explicit PreparedStatements(std::size_t capacity = 128);

    struct Entry {
        std::string name; // empty until prepared
        int runs = 0;     // successful unnamed runs so far
    };

    // Statements worth preparing: queries and data changes, which the server plans.
    static bool worthPreparing(const std::string& text);
    // The key of a text run with these parameter type ids.
    static std::string key(const std::string& text, const unsigned int* types, int count);

    // The entry of that key, made most recent; created when new. Names of
    // entries pushed out by a new one are added to evicted.
    Entry& use(const std::string& key, std::list<std::string>& evicted);
    // Whether an unnamed run of that key should now be prepared.
    static bool dueForPreparing(const Entry& entry) { return entry.name.empty() && entry.runs >= 1; }
    // An unnamed run of that key succeeded.
    void noteUnnamedRun(const std::string& key);
    // The key's statement now exists on the server under that name.
    void setName(const std::string& key, const std::string& name);
    // A fresh statement name, unique in the process (sessions may share a connection).
    static std::string newName();
    // Drops one entry (a statement the server no longer knows or must plan anew);
    // its name, if it had one, is returned for deallocation.
    std::string forget(const std::string& key);
    // Drops everything: the connection is gone or another one is in use.
    void clear();
    // Names of every statement prepared (for deallocation).
    std::list<std::string> names() const;

    std::size_t size() const { return m_index.size(); }
    std::size_t preparedCount() const;

private:
    using Order = std::list<std::pair<std::string, Entry>>;
    std::size_t m_capacity;
    Order m_order; // most recent first
    std::unordered_map<std::string, Order::iterator> m_index;
};

} // namespace vorna::db
