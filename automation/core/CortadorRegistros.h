#pragma once

#include <QString>
#include <QStringList>

namespace vorna::automation {

// Cuts the text a conveyor peer sends over TCP into its messages, whatever
// the way the stream was split into reads: several messages in one read, one
// message over several reads. A message ends at a line end (CR, LF or both);
// with fimNoGrama (reading records), it also ends at the first "g" after the
// "%" that precedes the weight; what comes before the record's 24-character
// head is then a message of its own (garbage the peer sent without a line
// end). Messages come trimmed; empty ones are dropped.
// A message longer than the capacity is garbage: it is dropped with the rest
// of its line.
class CortadorRegistros final {
public:
    explicit CortadorRegistros(bool fimNoGrama, qsizetype capacidade = 512)
        : m_fimNoGrama(fimNoGrama), m_capacidade(capacidade)
    {}

    static constexpr qsizetype kTamanhoCabeca = 24; // a record's characters before its "%"

    QStringList feed(const QString& dados);
    qsizetype pendente() const { return m_buffer.size(); }
    void clear()
    {
        m_buffer.clear();
        m_descartando = false;
    }

private:
    void fecha(QStringList& mensagens);

    bool m_fimNoGrama;
    qsizetype m_capacidade;
    QString m_buffer;
    bool m_descartando = false;
};

} // namespace vorna::automation
