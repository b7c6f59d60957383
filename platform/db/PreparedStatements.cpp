/*
 * Tracks the statements a connection runs as a least-recently-used list with a hash index from key
 * to list node. use moves an entry to the front or creates it, evicting from the tail and handing
 * back the names the caller must deallocate. For each run a caller calls use and then either
 * reports an unnamed run through noteUnnamedRun or, once dueForPreparing holds, records a prepare
 * through newName and setName.
 */
#include "platform/db/PreparedStatements.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

namespace vorna::db {

namespace {

// Position after leading blanks and comments.
std::size_t skipBlanksAndComments(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (text.compare(i, 2, "--") == 0) {
            const std::size_t end = text.find('\n', i);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

PreparedStatements::PreparedStatements(std::size_t capacity) : m_capacity(std::max<std::size_t>(capacity, 1))
{}

bool PreparedStatements::worthPreparing(const std::string& text)
{
    const std::size_t start = skipBlanksAndComments(text);
    std::size_t end = start;
    // Only leading letters form the word, so "select*" gives SELECT, while text starting with "("
    // gives an empty word and is never prepared.
    while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
        ++end;
    std::string word = text.substr(start, end - start);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    return word == "SELECT" || word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "WITH" ||
           word == "VALUES";
}

std::string PreparedStatements::key(const std::string& text, const unsigned int* types, int count)
{
    std::string k;
    k.reserve(text.size() + 1 + sizeof(unsigned int) * static_cast<std::size_t>(count));
    k.append(text);
    // The NUL separates the text from the raw bytes of the type ids, so the same text with other
    // parameter types is another key; with a 4-byte unsigned int, two ids add 8 bytes.
    k.push_back('\0');
    if (count > 0)
        k.append(reinterpret_cast<const char*>(types), sizeof(unsigned int) * static_cast<std::size_t>(count));
    return k;
}

PreparedStatements::Entry& PreparedStatements::use(const std::string& key, std::list<std::string>& evicted)
{
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        // splice moves the node to the front without invalidating the iterator stored in m_index.
        m_order.splice(m_order.begin(), m_order, found->second);
        return found->second->second;
    }
    // The capacity is at least 1, so the loop ends before the list empties; evicted entries that
    // were never prepared add no name.
    while (m_index.size() >= m_capacity) {
        auto& oldest = m_order.back();
        if (!oldest.second.name.empty())
            evicted.push_back(oldest.second.name);
        m_index.erase(oldest.first);
        m_order.pop_back();
    }
    m_order.emplace_front(key, Entry{});
    m_index.emplace(key, m_order.begin());
    return m_order.front().second;
}

void PreparedStatements::noteUnnamedRun(const std::string& key)
{
    const auto found = m_index.find(key);
    if (found != m_index.end())
        ++found->second->second.runs;
}

void PreparedStatements::setName(const std::string& key, const std::string& name)
{
    const auto found = m_index.find(key);
    if (found != m_index.end())
        found->second->second.name = name;
}

std::string PreparedStatements::newName()
{
    // The atomic counter is shared by every instance, so names stay distinct across sessions in
    // the process.
    static std::atomic<unsigned long long> counter{0};
    return "vorna_stmt_" + std::to_string(++counter);
}

std::string PreparedStatements::forget(const std::string& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return {};
    std::string name = found->second->second.name;
    m_order.erase(found->second);
    m_index.erase(found);
    return name;
}

void PreparedStatements::clear()
{
    m_order.clear();
    m_index.clear();
}

std::list<std::string> PreparedStatements::names() const
{
    std::list<std::string> result;
    for (const auto& entry : m_order)
        if (!entry.second.name.empty())
            result.push_back(entry.second.name);
    return result;
}

std::size_t PreparedStatements::preparedCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_order.begin(), m_order.end(), [](const auto& e) { return !e.second.name.empty(); }));
}

} // namespace vorna::db
