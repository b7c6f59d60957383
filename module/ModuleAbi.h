#pragma once

// The functions the production module exports, as the host calls them. The
// module is loaded with dlopen and its exports are resolved by these names.
//
//   DBSync(ignored, session, ignored)  hands over the host's open session (a
//                                      libpq PGconn*, still owned by the host)
//   Ex_F_<Screen>(ignored, modal)      creates the screen and opens it
//   LibExit()                          frees the module's shared objects
//
// Call order: load → write the "*BDE*" rows and call DBSync → any export, as
// often as needed → LibExit → unload. DBSync and the exports report failures
// by C++ exceptions derived from std::exception (host and module share one
// C++ runtime).

struct pg_conn;

extern "C" {
using VornaDBSync = void (*)(void* reserved1, pg_conn* session, void* reserved3);
using VornaScreenExport = void (*)(void* reserved, bool modal);
using VornaLibExit = void (*)();
}

namespace vorna::module {

inline constexpr const char* kLibraryFile = "libvornaprod.so";
inline constexpr const char* kDBSync = "DBSync";
inline constexpr const char* kLibExit = "LibExit";

// Screen exports by the short names the host's command line uses.
struct ScreenExportName {
    const char* shortName;
    const char* exportName;
};

inline constexpr ScreenExportName kScreenExports[] = {
    {"login", "Ex_F_ImpressaoEtiquetasLogin"},
    {"linha", "Ex_F_LinhaProducao"},
    {"preetiqueta", "Ex_F_PreEtiqueta"},
    {"automatizada", "Ex_F_ProducaoAutomatizada"},
};

} // namespace vorna::module
