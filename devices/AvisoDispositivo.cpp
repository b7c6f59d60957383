/*
 * Holds the process-wide warning sink behind an atomic pointer, with a static fallback that logs
 * each warning through qWarning.
 */
#include "devices/AvisoDispositivo.h"

#include <QtGlobal>

#include <atomic>

namespace vorna::devices {

namespace {

class AvisoNoRegistro final : public AvisoDispositivo {
public:
    void advertencia(const QString& titulo, const QString& texto) override
    {
        qWarning("%s %s", qUtf8Printable(titulo), qUtf8Printable(texto));
    }
};

std::atomic<AvisoDispositivo*> g_padrao{nullptr};

} // namespace

AvisoDispositivo& AvisoDispositivo::padrao()
{
    static AvisoNoRegistro registro;
    AvisoDispositivo* a = g_padrao.load();
    // A null pointer, including after setPadrao(nullptr), selects the logging fallback; a set
    // object is never deleted here, so it must outlive its use.
    return a ? *a : registro;
}

void AvisoDispositivo::setPadrao(AvisoDispositivo* aviso)
{
    g_padrao.store(aviso);
}

} // namespace vorna::devices
