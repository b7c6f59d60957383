/*
 * Times a stop on screen. RelogioParada supplies the server time and a monotonic count started
 * when it is built. CronometroParada takes the elapsed time from the server clock once in inicia,
 * then advances it only by monotonic differences. FormataCronometro renders the resulting seconds
 * as hours, minutes and seconds.
 */
#include "station/core/RelogioParada.h"

#include "shell/core/U_VORNA.h"

namespace vorna::station {

RelogioParada::RelogioParada()
{
    m_monotonico.start();
}

QDateTime RelogioParada::servidor() const
{
    return vorna::shell::DataHoraServidor();
}

qint64 RelogioParada::monotonicoMs() const
{
    return m_monotonico.elapsed();
}

QString FormataCronometro(qint64 segundos)
{
    if (segundos < 0)
        segundos = 0;
    const qint64 horas = segundos / 3600;
    // Hours do not wrap at a day: 90061 seconds gives "25:01:01", and negative input shows
    // "00:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(horas, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

void CronometroParada::inicia(const QDateTime& inicioParada, const QDateTime& servidorAgora, qint64 monotonicoAgoraMs)
{
    m_decorridoNoInicioMs = inicioParada.msecsTo(servidorAgora);
    m_monotonicoNoInicioMs = monotonicoAgoraMs;
}

QString CronometroParada::texto(qint64 monotonicoAgoraMs) const
{
    // Adds the monotonic time passed since inicia to the server-based elapsed time. A start 65 s
    // before the server time, read 2000 ms later, shows "00:01:07".
    const qint64 ms = m_decorridoNoInicioMs + (monotonicoAgoraMs - m_monotonicoNoInicioMs);
    return FormataCronometro(ms < 0 ? 0 : ms / 1000);
}

} // namespace vorna::station
