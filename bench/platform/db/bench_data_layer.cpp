// Cost of the data layer over bare libpq on the same private cluster:
// one-row parameterised insert and select, and opening a 10,000-row dataset
// against bare libpq fetching the same rows and converting every value to
// the same C++ type (the counters give both and their ratio, CPU and wall).
#include "bench/support/BenchMain.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace vorna::db;

namespace {

// Set by the BancoBench constructor and reset to null by its destructor. Every benchmark
// dereferences it without a check, so each benchmark may run only while a BancoBench exists.
vorna::test::TestDatabase* g_db = nullptr;

// A private cluster with the tables the benchmarks write and read.
struct BancoBench {
    vorna::test::PrivateCluster cluster;
    // Built from cluster.info(), so cluster must stay declared before db: members are built in
    // declaration order.
    vorna::test::TestDatabase db{cluster.info()};

    BancoBench()
    {
        db.exec("create table bench_row (id int8 primary key, nome varchar(60), peso numeric(12,3))");
        db.exec("create table bench_fixed (id int primary key, nome varchar(60), peso numeric(12,3), "
                "criado timestamp, ativo boolean)");
        // Fills ids 1 to 10,000. For g = 4 the row is 'Produto 4', peso 1.000 and ativo true; for
        // odd g, ativo is false.
        db.exec("insert into bench_fixed select g, 'Produto ' || g, g * 0.25, "
                "timestamp '2026-01-01' + g * interval '1 minute', g % 2 = 0 from generate_series(1, 10000) g");
        // Refreshes planner statistics on the new tables before any timing starts.
        db.exec("analyze");
        g_db = &db;
    }
    ~BancoBench() { g_db = nullptr; }
};

// Hands registerEnvironment a factory that builds BancoBench, which is what sets g_db.
const bool kBancoRegistrado = vorna::bench::registerEnvironment([] { return std::make_shared<BancoBench>(); });

PGconn* bareConnection()
{
    PGconn* conn = g_db->connect();
    // The result of this statement is discarded. ISO, YMD makes timestamps come back as text like
    // YYYY-MM-DD HH:MM:SS. abreComLibpq reads the fields at fixed offsets in that text.
    PQclear(PQexec(conn, "set DateStyle = 'ISO, YMD'"));
    return conn;
}

void BM_LayerInsert(benchmark::State& state)
{
    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + g_db->serverName(), "USER NAME=" + g_db->cluster().superuser});
    Query q;
    q.sql() << "insert into bench_row (id, nome, peso) values (:id, :nome, :peso)";
    // Static so ids keep rising when the function runs again. This keeps the primary key in
    // bench_row unique. It starts at a different base than BM_LibpqInsert's counter, so the two
    // ranges cannot collide.
    static qint64 id = 1'000'000'000LL; // the function runs several times
    for (auto _ : state) {
        q.paramByName("id").setAsInteger(++id);
        q.paramByName("nome").setAsString("Caixa de alcatra");
        q.paramByName("peso").setAsFloat(18.25);
        q.execSql();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_LibpqInsert(benchmark::State& state)
{
    PGconn* conn = bareConnection();
    // The first and third parameters get fixed type OIDs. The 0 for the second leaves its type for
    // the server to infer.
    const Oid types[] = {20, 0, 1700};
    const int formats[] = {0, 0, 0};
    static long long id = 2'000'000'000LL;
    for (auto _ : state) {
        const std::string idText = std::to_string(++id);
        const char* values[] = {idText.c_str(), "Caixa de alcatra", "18.25"};
        // 16 and 5 are the character counts of the two literal values.
        const int lengths[] = {static_cast<int>(idText.size()), 16, 5};
        PGresult* res = PQexecParams(conn, "insert into bench_row (id, nome, peso) values ($1, $2, $3)", 3, types,
                                     values, lengths, formats, 0);
        if (PQresultStatus(res) != PGRES_COMMAND_OK)
            state.SkipWithError(PQresultErrorMessage(res));
        PQclear(res);
    }
    state.SetItemsProcessed(state.iterations());
    PQfinish(conn);
}

void BM_LayerSelect(benchmark::State& state)
{
    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + g_db->serverName(), "USER NAME=" + g_db->cluster().superuser});
    Query q;
    q.sql() << "select id, nome, peso from bench_fixed where id = :id";
    int id = 0;
    double sum = 0;
    for (auto _ : state) {
        // Cycles through ids 1 to 10,000. On the 10,001st iteration, id is 10,000, 10,000 % 10,000
        // + 1 gives 1, and the cycle starts again.
        q.paramByName("id").setAsInteger(id++ % 10000 + 1);
        // The query is closed and reopened each iteration, so each iteration runs the select again
        // with the id just bound.
        q.close();
        q.open();
        sum += q.fieldByName("peso").asFloat();
    }
    // Keeps the accumulated peso reads from being discarded as unused work.
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_LibpqSelect(benchmark::State& state)
{
    PGconn* conn = bareConnection();
    const Oid types[] = {20};
    int id = 0;
    double sum = 0;
    for (auto _ : state) {
        const std::string idText = std::to_string(id++ % 10000 + 1);
        const char* values[] = {idText.c_str()};
        PGresult* res = PQexecParams(conn, "select id, nome, peso from bench_fixed where id = $1", 1, types, values,
                                     nullptr, nullptr, 0);
        if (PQresultStatus(res) != PGRES_TUPLES_OK)
            state.SkipWithError(PQresultErrorMessage(res));
        else
            sum += std::atof(PQgetvalue(res, 0, 2));
        PQclear(res);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    PQfinish(conn);
}

const char* const kDezMil = "select id, nome, peso, criado, ativo from bench_fixed order by id";

// One row of bench_fixed in the C++ types the data layer gives its fields.
struct LinhaFixa {
    int id = 0;
    QString nome;
    double peso = 0;
    QDateTime criado;
    bool ativo = false;
};

// Parses exactly n ASCII digits, with no sign or validity check. For example, p = "2026", n = 4
// gives 2026.
int digitos(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// The 10,000 rows fetched with bare libpq and every value converted.
std::vector<LinhaFixa> abreComLibpq(PGconn* conn)
{
    // Result status is not checked here. A failed query yields zero tuples, and so an empty
    // vector.
    PGresult* res = PQexecParams(conn, kDezMil, 0, nullptr, nullptr, nullptr, nullptr, 0);
    const int linhas = PQntuples(res);
    std::vector<LinhaFixa> saida(static_cast<size_t>(linhas));
    for (int r = 0; r < linhas; ++r) {
        LinhaFixa& l = saida[static_cast<size_t>(r)];
        const char* id = PQgetvalue(res, r, 0);
        // from_chars leaves l.id untouched when parsing fails, so a bad value stays 0.
        std::from_chars(id, id + PQgetlength(res, r, 0), l.id);
        l.nome = QString::fromUtf8(PQgetvalue(res, r, 1), PQgetlength(res, r, 1));
        const char* peso = PQgetvalue(res, r, 2);
        std::from_chars(peso, peso + PQgetlength(res, r, 2), l.peso);
        const char* c = PQgetvalue(res, r, 3);
        // Fixed offsets into the ISO text that bareConnection's DateStyle produces: year at 0,
        // month at 5, day at 8, hour at 11, minute at 14, second at 17.
        l.criado = QDateTime(QDate(digitos(c, 4), digitos(c + 5, 2), digitos(c + 8, 2)),
                             QTime(digitos(c + 11, 2), digitos(c + 14, 2), digitos(c + 17, 2)));
        // Boolean columns come back in text form as 't' or 'f'.
        l.ativo = PQgetvalue(res, r, 4)[0] == 't';
    }
    PQclear(res);
    return saida;
}

// CPU time of the calling thread only. For example, 1 s plus 500,000,000 ns gives 1500 ms.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall time from a monotonic clock, so changes to the system clock do not affect the differences
// taken from it.
double paredeMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_LibpqOpen10000Rows(benchmark::State& state)
{
    PGconn* conn = bareConnection();
    for (auto _ : state)
        benchmark::DoNotOptimize(abreComLibpq(conn).size());
    state.SetItemsProcessed(state.iterations() * 10000);
    PQfinish(conn);
}

// The data layer's open, each one followed by bare libpq's: the counters
// are the medians of both and their ratios (target: at most 2).
void BM_Open10000Rows(benchmark::State& state)
{
    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + g_db->serverName(), "USER NAME=" + g_db->cluster().superuser});
    PGconn* conn = bareConnection();
    Query q;
    q.sql() << kDezMil;
    std::vector<double> camadaCpu, camadaParede, libpqCpu, libpqParede;
    for (auto _ : state) {
        double cpu = cpuMs();
        double parede = paredeMs();
        q.close();
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
        camadaCpu.push_back(cpuMs() - cpu);
        camadaParede.push_back(paredeMs() - parede);
        // The libpq run below is excluded from the framework's own timing, so the reported time is
        // the layer's. Both runs are also measured by hand, for the ratio counters.
        state.PauseTiming();
        cpu = cpuMs();
        parede = paredeMs();
        benchmark::DoNotOptimize(abreComLibpq(conn).size());
        libpqCpu.push_back(cpuMs() - cpu);
        libpqParede.push_back(paredeMs() - parede);
        state.ResumeTiming();
    }
    // Takes a copy, so the caller's samples are left unsorted. For an even count it picks the
    // upper middle: with 4 samples, index 2, the third smallest. With no samples it gives 0.
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["layer_cpu_ms"] = mediana(camadaCpu);
    state.counters["libpq_cpu_ms"] = mediana(libpqCpu);
    state.counters["cpu_vs_libpq"] = mediana(camadaCpu) / mediana(libpqCpu);
    state.counters["wall_vs_libpq"] = mediana(camadaParede) / mediana(libpqParede);
    state.SetItemsProcessed(state.iterations() * 10000);
    PQfinish(conn);
}

// Microsecond units for the one-row cases, milliseconds for the 10,000-row opens.
BENCHMARK(BM_LayerInsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqInsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqOpen10000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open10000Rows)->Unit(benchmark::kMillisecond);

} // namespace
