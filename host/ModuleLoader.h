#pragma once

#include "module/ModuleAbi.h"

#include <QString>

// The production module, loaded from the host executable's own folder. The
// library stays mapped after unload(): Qt keeps references to code of a
// library that made widgets and translators until the application ends.
class ModuleLoader final {
public:
    ModuleLoader() = default;
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Loads the module and resolves DBSync, LibExit and the named screen
    // export; false with errorString() when anything is missing.
    bool load(const QString& folder, const char* screenExport);
    void unload();
    QString errorString() const { return m_error; }

    VornaDBSync dbSync = nullptr;
    VornaScreenExport screen = nullptr;
    VornaLibExit libExit = nullptr;

private:
    void* resolve(const char* name);

    void* m_handle = nullptr;
    QString m_error;
};
