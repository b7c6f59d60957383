/*
 * Keeps statement parameters in a deque, so references handed out survive later add calls. Lookups
 * scan linearly with case-insensitive names. rebuild fills a fresh list, copying over the old
 * parameters whose names match.
 */
#include "platform/db/ParamList.h"

#include "platform/db/DatabaseError.h"

namespace vorna::db {

Param* ParamList::findParam(const QString& name)
{
    for (Param& p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Param* ParamList::findParam(const QString& name) const
{
    return const_cast<ParamList*>(this)->findParam(name);
}

Param& ParamList::paramByName(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    throw ParameterError(QStringLiteral("Parameter '%1' not found").arg(name));
}

const Param& ParamList::paramByName(const QString& name) const
{
    return const_cast<ParamList*>(this)->paramByName(name);
}

Param& ParamList::add(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    return m_params.emplace_back(name);
}

void ParamList::rebuild(const QStringList& names)
{
    // Swapping first keeps the old parameters readable while the new ones are made; old is
    // destroyed at the end, so references from before rebuild no longer hold.
    std::deque<Param> old;
    old.swap(m_params);
    for (const QString& name : names) {
        Param& p = m_params.emplace_back(name);
        for (const Param& before : old) {
            if (before.name().compare(name, Qt::CaseInsensitive) == 0) {
                // Copying the whole Param carries over its value, type and bound flag; the first
                // case-insensitive match wins.
                p = before;
                break;
            }
        }
    }
}

void ParamList::assignValues(const ParamList& other)
{
    for (Param& p : m_params)
        if (const Param* from = other.findParam(p.name()))
            p = *from;
}

} // namespace vorna::db
