/*
 * Holds one registered factory for text-printer implementations behind a mutex; registra replaces
 * it, and cria calls it or returns null before any registration.
 */
#include "labels/ImpressoraTexto.h"

#include <QMutex>
#include <QMutexLocker>

namespace vorna::labels {

namespace {
QMutex g_mutex;
ImpressoraTexto::Fabrica g_fabrica;
} // namespace

void ImpressoraTexto::registra(Fabrica fabrica)
{
    QMutexLocker lock(&g_mutex);
    g_fabrica = std::move(fabrica);
}

std::unique_ptr<ImpressoraTexto> ImpressoraTexto::cria()
{
    QMutexLocker lock(&g_mutex);
    // The factory runs while the lock is held, so registra cannot swap it during the call.
    return g_fabrica ? g_fabrica() : nullptr;
}

} // namespace vorna::labels
