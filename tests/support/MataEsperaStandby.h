#pragma once

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vorna::test {

// Kills every backend of the cluster that waits in COMMIT for a synchronous
// standby that never comes (synchronous_standby_names naming none that
// runs): such a transaction is committed, its answer never arrives. Takes
// the superuser connection it polls on and finishes it.
class MataEsperaStandby final {
public:
    explicit MataEsperaStandby(pg_conn* conexao) : m_conexao(conexao), m_thread([this] { rodar(); }) {}
    ~MataEsperaStandby()
    {
        m_parar = true;
        m_thread.join();
        PQfinish(m_conexao);
    }
    MataEsperaStandby(const MataEsperaStandby&) = delete;
    MataEsperaStandby& operator=(const MataEsperaStandby&) = delete;
    int mortes() const { return m_mortes; }

private:
    void rodar()
    {
        while (!m_parar) {
            PGresult* r = PQexec(m_conexao, "select pg_terminate_backend(pid) from pg_stat_activity "
                                            "where wait_event = 'SyncRep'");
            if (PQresultStatus(r) == PGRES_TUPLES_OK)
                m_mortes += PQntuples(r);
            PQclear(r);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    pg_conn* m_conexao;
    std::atomic<bool> m_parar{false};
    std::atomic<int> m_mortes{0};
    std::thread m_thread;
};

} // namespace vorna::test
