/*
 * Keeps a process-wide registry of screen factories keyed by export name, held in a function-local
 * static vector that is created on first use. Registering a name again replaces the factory but
 * keeps the entry and its last form. create records each form in a QPointer, so lastCreated
 * returns null once that form is destroyed.
 */
#include "shell/ScreenCatalog.h"

namespace vorna::shell {

std::vector<ScreenCatalog::Entry>& ScreenCatalog::entries()
{
    static std::vector<Entry> list;
    return list;
}

ScreenCatalog::Entry* ScreenCatalog::find(const QString& exportName)
{
    for (Entry& e : entries()) {
        if (e.exportName == exportName)
            return &e;
    }
    return nullptr;
}

void ScreenCatalog::registerScreen(const QString& exportName, Factory factory)
{
    if (Entry* e = find(exportName)) {
        e->factory = std::move(factory);
        return;
    }
    entries().push_back({exportName, std::move(factory), {}});
}

void ScreenCatalog::unregisterScreen(const QString& exportName)
{
    auto& list = entries();
    std::erase_if(list, [&](const Entry& e) { return e.exportName == exportName; });
}

bool ScreenCatalog::contains(const QString& exportName)
{
    const Entry* e = find(exportName);
    // An entry registered with an empty factory counts as absent here and in create.
    return e && e->factory;
}

QWidget* ScreenCatalog::create(const QString& exportName)
{
    Entry* e = find(exportName);
    if (!e || !e->factory)
        return nullptr;
    QWidget* form = e->factory();
    e->last = form;
    return form;
}

QWidget* ScreenCatalog::lastCreated(const QString& exportName)
{
    const Entry* e = find(exportName);
    return e ? e->last.data() : nullptr;
}

} // namespace vorna::shell
