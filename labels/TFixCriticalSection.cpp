/*
 * Holds the module's one port lock and hands every caller that same object.
 */
#include "labels/TFixCriticalSection.h"

namespace vorna::labels {

namespace {
constinit TFixCriticalSection g_portLock;
} // namespace

TFixCriticalSection& portLock()
{
    return g_portLock;
}

} // namespace vorna::labels
