#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vorna::shell {

// The screens the module's exports open, by export name. A subsystem makes
// its screen reachable by registering a factory under its export's name
// (module/ModuleScreens.cpp does it for the whole module); an export whose
// screen is not registered tells the user so.
class ScreenCatalog final {
public:
    using Factory = std::function<QWidget*()>;

    static void registerScreen(const QString& exportName, Factory factory);
    static void unregisterScreen(const QString& exportName);
    static bool contains(const QString& exportName);
    // A new form, or nullptr when no screen is registered under the name.
    static QWidget* create(const QString& exportName);

    // The last form each export created (the library-wide screen variables).
    static QWidget* lastCreated(const QString& exportName);

private:
    struct Entry {
        QString exportName;
        Factory factory;
        QPointer<QWidget> last;
    };
    static std::vector<Entry>& entries();
    static Entry* find(const QString& exportName);
};

} // namespace vorna::shell
