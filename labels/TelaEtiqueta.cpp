/*
 * Keeps one process-wide screen behind a mutex: registra replaces it, and atual returns a shared
 * pointer to it, null until one is registered.
 */
#include "labels/TelaEtiqueta.h"

#include <mutex>

namespace vorna::labels {

namespace {
std::mutex g_mutex;
std::shared_ptr<TelaEtiqueta> g_tela;
} // namespace

std::shared_ptr<TelaEtiqueta> TelaEtiqueta::atual()
{
    const std::lock_guard lock(g_mutex);
    return g_tela;
}

void TelaEtiqueta::registra(std::shared_ptr<TelaEtiqueta> tela)
{
    const std::lock_guard lock(g_mutex);
    g_tela = std::move(tela);
}

} // namespace vorna::labels
