/*
 * Opens the module library with dlopen and looks up its entry points, leaving the three function
 * pointers set only when all of them were found.
 */
#include "host/ModuleLoader.h"

#include <QDir>

#include <dlfcn.h>

ModuleLoader::~ModuleLoader()
{
    unload();
}

bool ModuleLoader::load(const QString& folder, const char* screenExport)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(vorna::module::kLibraryFile));
    // RTLD_NOW makes unresolved symbols fail here instead of at the first call. RTLD_NODELETE
    // keeps the code mapped after dlclose.
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_handle) {
        m_error = QStringLiteral("cannot load the module %1: %2").arg(path, QString::fromLocal8Bit(dlerror()));
        return false;
    }
    dbSync = reinterpret_cast<VornaDBSync>(resolve(vorna::module::kDBSync));
    libExit = reinterpret_cast<VornaLibExit>(resolve(vorna::module::kLibExit));
    screen = reinterpret_cast<VornaScreenExport>(resolve(screenExport));
    if (!dbSync || !libExit || !screen) {
        // A partial set of exports is not kept: the handle is closed and every pointer is cleared.
        unload();
        return false;
    }
    return true;
}

void* ModuleLoader::resolve(const char* name)
{
    // Clears any earlier dlerror so this lookup is judged alone; only the first missing export is
    // reported.
    dlerror();
    void* symbol = dlsym(m_handle, name);
    if (!symbol && m_error.isEmpty())
        m_error = QStringLiteral("the module does not export %1").arg(QString::fromLatin1(name));
    return symbol;
}

void ModuleLoader::unload()
{
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
    dbSync = nullptr;
    screen = nullptr;
    libExit = nullptr;
}
