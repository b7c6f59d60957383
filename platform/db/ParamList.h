#pragma once

#include "platform/db/Param.h"

#include <QStringList>

#include <deque>

namespace vorna::db {

// The parameters of a statement, in order of first appearance. Names compare
// case-insensitively (":ID" and ":id" are one parameter). References returned stay
// valid until the list is rebuilt (a change of the SQL text).
class ParamList final {
public:
    ParamList() = default;

    int count() const { return static_cast<int>(m_params.size()); }
    Param& at(int i) { return m_params.at(static_cast<size_t>(i)); }
    const Param& at(int i) const { return m_params.at(static_cast<size_t>(i)); }

    // Throws ParameterError "Parameter 'X' not found" for an unknown name.
    Param& paramByName(const QString& name);
    const Param& paramByName(const QString& name) const;
    Param* findParam(const QString& name);
    const Param* findParam(const QString& name) const;

    // Adds a parameter (or returns the one of that name).
    Param& add(const QString& name);
    void clear() { m_params.clear(); }

    // Rebuilds the list for new names, keeping the values of names that remain.
    void rebuild(const QStringList& names);

    // Copies the values of parameters with the same names from another list.
    void assignValues(const ParamList& other);

private:
    std::deque<Param> m_params;
};

} // namespace vorna::db
