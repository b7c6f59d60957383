#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

namespace vorna::station {

// The time sources of the stop control: the database server's clock (stops
// are dated by it) and a monotonic one for the running chronometer, so that
// the screen reads the server once per stop instead of once a second.
class RelogioParada {
public:
    RelogioParada();
    virtual ~RelogioParada() = default;
    virtual QDateTime servidor() const;
    virtual qint64 monotonicoMs() const;

private:
    QElapsedTimer m_monotonico;
};

// "hh:mm:ss" of a duration; hours past 24 stay whole ("27:03:05"), and a
// negative duration (a start ahead of the server's clock) shows zero.
QString FormataCronometro(qint64 segundos);

// The stop's running time: the server's time read once when the screen
// shows, the monotonic clock's advance added since.
class CronometroParada {
public:
    void inicia(const QDateTime& inicioParada, const QDateTime& servidorAgora, qint64 monotonicoAgoraMs);
    QString texto(qint64 monotonicoAgoraMs) const;

private:
    qint64 m_decorridoNoInicioMs = 0;
    qint64 m_monotonicoNoInicioMs = 0;
};

} // namespace vorna::station
