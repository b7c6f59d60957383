/*
 * Keeps received text across calls to feed and cuts complete packets out of it, leaving any
 * unfinished tail buffered for the next call. The start and stop texts should be set before
 * feeding, and clear() drops a half-received packet.
 */
#include "devices/PacketSplitter.h"

namespace vorna::devices {

PacketSplitter::PacketSplitter(qsizetype capacidade) : m_capacidade(qMax<qsizetype>(1, capacidade))
{}

QStringList PacketSplitter::feed(const QString& dados)
{
    QStringList pacotes;
    // With neither text there is nothing to search for, so each non-empty chunk is a packet and
    // the buffer stays unused.
    if (m_inicio.isEmpty() && m_fim.isEmpty()) {
        if (!dados.isEmpty())
            pacotes.append(dados);
        return pacotes;
    }
    m_buffer.append(dados);
    for (;;) {
        if (!m_inicio.isEmpty()) {
            const qsizetype i = m_buffer.indexOf(m_inicio);
            if (i < 0) {
                // Keep only what could be the beginning of a start text.
                m_buffer = m_buffer.right(m_inicio.size() - 1);
                break;
            }
            m_buffer.remove(0, i);
        }
        const qsizetype depoisDoInicio = m_inicio.size();
        qsizetype fimPacote = -1;
        if (!m_fim.isEmpty()) {
            // The search begins after the start text. With start "<", stop ">" and buffer
            // "ab<12><3", the leading "ab" is dropped, "<12>" is returned and "<3" waits.
            const qsizetype f = m_buffer.indexOf(m_fim, depoisDoInicio);
            if (f >= 0 && m_descartaCortados && !m_inicio.isEmpty()) {
                const qsizetype outroInicio = m_buffer.indexOf(m_inicio, depoisDoInicio);
                if (outroInicio >= 0 && outroInicio < f) {
                    m_buffer.remove(0, outroInicio);
                    continue;
                }
            }
            if (f >= 0)
                fimPacote = f + m_fim.size();
        } else {
            fimPacote = m_buffer.indexOf(m_inicio, depoisDoInicio);
            if (fimPacote == 0)
                fimPacote = -1;
        }
        if (fimPacote < 0)
            break;
        pacotes.append(m_buffer.left(fimPacote));
        m_buffer.remove(0, fimPacote);
    }
    // Only the newest characters are kept, so an endless stream without a stop text cannot grow
    // the buffer without bound.
    if (m_buffer.size() > m_capacidade)
        m_buffer = m_buffer.right(m_capacidade);
    return pacotes;
}

} // namespace vorna::devices
