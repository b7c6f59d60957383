#pragma once

#include <QString>
#include <QStringList>

namespace vorna::devices {

// Cuts a byte stream into packets that begin with the start text and end with
// the stop text; each packet keeps both. Text before a start is dropped. With
// only a start text a packet runs up to the next start; with only a stop text
// it runs from the previous packet's end; with neither every chunk is a packet.
// The buffer holds at most capacidade() characters: the oldest go first.
class PacketSplitter final {
public:
    explicit PacketSplitter(qsizetype capacidade = 1024);

    void setStartString(const QString& inicio) { m_inicio = inicio; }
    void setStopString(const QString& fim) { m_fim = fim; }
    QString startString() const { return m_inicio; }
    QString stopString() const { return m_fim; }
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
};

} // namespace vorna::devices
