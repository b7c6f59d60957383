#pragma once

#include <QString>
#include <QStringList>

namespace vorna::devices {

// Cuts a byte stream into packets that begin with the start text and end with
// the stop text; each packet keeps both. Text before a start is dropped. With
// only a start text a packet runs up to the next start; with only a stop text
// it runs from the previous packet's end; with neither every chunk is a packet.
// The buffer holds at most capacidade() characters: the oldest go first.
// With descartaCortados (scale frames), a packet that holds another start text
// before its stop was cut short: it is dropped and the packet that begins at
// that later start is the one read, so two frames are never spliced into one.
class PacketSplitter final {
public:
    explicit PacketSplitter(qsizetype capacidade = 1024);

    void setStartString(const QString& inicio) { m_inicio = inicio; }
    void setStopString(const QString& fim) { m_fim = fim; }
    QString startString() const { return m_inicio; }
    QString stopString() const { return m_fim; }
    void setDescartaCortados(bool descarta) { m_descartaCortados = descarta; }
    bool descartaCortados() const { return m_descartaCortados; }
    qsizetype capacidade() const { return m_capacidade; }

    // Takes received text and returns the packets it completed, in order.
    QStringList feed(const QString& dados);
    void clear() { m_buffer.clear(); }
    qsizetype pendente() const { return m_buffer.size(); }

private:
    QString m_inicio;
    QString m_fim;
    QString m_buffer;
    qsizetype m_capacidade;
    bool m_descartaCortados = false;
};

} // namespace vorna::devices
