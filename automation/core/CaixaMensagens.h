#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <optional>

namespace vorna::automation {

// Hands whole messages from the devices' events (user-interface thread) to the
// reading thread: a queue, so that a burst loses nothing; a message is
// consumed when it is taken, so nothing is read twice; the reader sleeps until
// a message comes, its deadline passes or it is interrupted. Messages beyond
// the capacity push out the oldest (a peer flooding the line cannot exhaust
// memory); descartadas() counts them.
template <typename T> class CaixaMensagens final {
public:
    explicit CaixaMensagens(std::size_t capacidade = 10000) : m_capacidade(capacidade) {}

    void colocar(T mensagem)
    {
        {
            QMutexLocker lock(&m_mutex);
            m_fila.push_back(std::move(mensagem));
            while (m_fila.size() > m_capacidade) {
                m_fila.pop_front();
                ++m_descartadas;
            }
        }
        m_chegou.wakeAll();
    }

    // The oldest message; nothing when the deadline passed or interromper()
    // was called first.
    std::optional<T> retirar(QDeadlineTimer prazo = QDeadlineTimer(QDeadlineTimer::Forever))
    {
        QMutexLocker lock(&m_mutex);
        while (m_fila.empty() && !m_interrompida) {
            if (!m_chegou.wait(&m_mutex, prazo))
                break;
        }
        if (m_interrompida || m_fila.empty())
            return std::nullopt;
        T mensagem = std::move(m_fila.front());
        m_fila.pop_front();
        return mensagem;
    }

    // Wakes every waiting reader; retirar() gives nothing until retomar().
    void interromper()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_interrompida = true;
        }
        m_chegou.wakeAll();
    }
    void retomar()
    {
        QMutexLocker lock(&m_mutex);
        m_interrompida = false;
    }
    bool interrompida() const
    {
        QMutexLocker lock(&m_mutex);
        return m_interrompida;
    }

    void limpar()
    {
        QMutexLocker lock(&m_mutex);
        m_fila.clear();
    }
    std::size_t tamanho() const
    {
        QMutexLocker lock(&m_mutex);
        return m_fila.size();
    }
    std::size_t descartadas() const
    {
        QMutexLocker lock(&m_mutex);
        return m_descartadas;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_chegou;
    std::deque<T> m_fila;
    std::size_t m_capacidade;
    std::size_t m_descartadas = 0;
    bool m_interrompida = false;
};

} // namespace vorna::automation
