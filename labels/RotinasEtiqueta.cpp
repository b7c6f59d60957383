/*
 * Holds the process-wide RotinasEtiqueta instance behind a mutex: atuais creates the
 * database-backed default on first use, and registra replaces it. Callers receive a shared_ptr, so
 * an instance that registra replaces stays alive for any caller still holding it.
 */
#include "labels/RotinasEtiqueta.h"

#include "labels/RotinasEtiquetaBanco.h"

#include <mutex>

namespace vorna::labels {

namespace {
std::mutex g_mutex;
std::shared_ptr<RotinasEtiqueta> g_rotinas;
} // namespace

std::shared_ptr<RotinasEtiqueta> RotinasEtiqueta::atuais()
{
    const std::lock_guard lock(g_mutex);
    if (!g_rotinas)
        g_rotinas = std::make_shared<RotinasEtiquetaBanco>();
    return g_rotinas;
}

void RotinasEtiqueta::registra(std::shared_ptr<RotinasEtiqueta> rotinas)
{
    const std::lock_guard lock(g_mutex);
    g_rotinas = std::move(rotinas);
}

} // namespace vorna::labels
