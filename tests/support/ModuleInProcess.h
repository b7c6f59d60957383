#pragma once

// The production module loaded into the test process as the host loads it,
// for end-to-end tests of a screen: the library from the build's host folder
// (dlopen, DBSync and the screen export resolved by name), a real libpq
// session signed in as a plant user and handed over exactly as the host does
// (SET ROLE vorna_user, the company, the "*BDE*" rows, DBSync), then the
// export called modal or modeless. The screen is driven through its controls
// by objectName and QTest; ModalWatcher answers its windows:
//
//   ModuleInProcess module("Ex_F_ImpressaoEtiquetasLogin");
//   module.signIn(db, "OPERADOR", "operador");
//   ModalWatcher watcher(ModalWatcher::Strict);
//   watcher.expect("TF_ImpressaoEtiquetasLogin", [](QWidget* login) {
//       QLineEdit* password = ModuleInProcess::control<QLineEdit>(login, "Edit2");
//       ...
//   });
//   module.open(true); // returns when the modal screen closes
//
// Settings the module reads from the environment (ClientName, VORNA_PORT_MAP)
// are set before the first call. Only one module per test program: the
// library stays loaded until the program ends, as in the host.
#include "tests/support/TestCluster.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

struct pg_conn;
class ModuleLoader;

namespace vorna::test {

class ModuleInProcess final {
public:
    // Loads the module from VORNA_BINARY_DIR/host; throws std::runtime_error
    // with the loader's message when it or an export is missing.
    explicit ModuleInProcess(const char* screenExport);
    // LibExit, then the session is closed.
    ~ModuleInProcess();
    ModuleInProcess(const ModuleInProcess&) = delete;
    ModuleInProcess& operator=(const ModuleInProcess&) = delete;

    // Signs in to db as a plant user and hands the session over; throws
    // std::runtime_error with the server's message on failure.
    void signIn(const TestDatabase& db, const QString& user, const QString& password, int company = 1,
                int language = 1);
    // Calls the screen export; modal returns when the screen has closed.
    void open(bool modal);

    pg_conn* session() const { return m_conn; }

    // The visible top-level window with this objectName, or nullptr.
    static QWidget* window(const QString& objectName);
    // A control of a window by objectName; fails the test (and returns
    // nullptr) when there is none of that type.
    template <class T> static T* control(QWidget* window, const QString& objectName)
    {
        T* found = window ? window->findChild<T*>(objectName) : nullptr;
        if (!found)
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " \"" << qPrintable(objectName) << "\" in "
                          << (window ? qPrintable(window->objectName()) : "<no window>");
        return found;
    }

private:
    std::unique_ptr<ModuleLoader> m_loader;
    pg_conn* m_conn = nullptr;
};

} // namespace vorna::test
