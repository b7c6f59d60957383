// Cost of the data layer over bare libpq on the same private cluster:
// one-row parameterised insert and select, and opening a 10,000-row dataset.
#include "bench/support/BenchMain.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

using namespace vorna::db;

namespace {

vorna::test::TestDatabase* g_db = nullptr;

// A private cluster with the tables the benchmarks write and read.
struct BancoBench {
    vorna::test::PrivateCluster cluster;
    vorna::test::TestDatabase db{cluster.info()};

    BancoBench()
    {
        db.exec("create table bench_row (id int8 primary key, nome varchar(60), peso numeric(12,3))");
        db.exec("create table bench_fixed (id int primary key, nome varchar(60), peso numeric(12,3), "
                "criado timestamp, ativo boolean)");
        db.exec("insert into bench_fixed select g, 'Produto ' || g, g * 0.25, "
                "timestamp '2026-01-01' + g * interval '1 minute', g % 2 = 0 from generate_series(1, 10000) g");
        db.exec("analyze");
        g_db = &db;
    }
    ~BancoBench() { g_db = nullptr; }
};

const bool kBancoRegistrado = vorna::bench::registerEnvironment([] { return std::make_shared<BancoBench>(); });

PGconn* bareConnection()
{
    PGconn* conn = g_db->connect();
    PQclear(PQexec(conn, "set DateStyle = 'ISO, YMD'"));
    return conn;
}

void BM_LayerInsert(benchmark::State& state)
{
    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + g_db->serverName(), "USER NAME=" + g_db->cluster().superuser});
    Query q;
    q.sql() << "insert into bench_row (id, nome, peso) values (:id, :nome, :peso)";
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
    const Oid types[] = {20, 0, 1700};
    const int formats[] = {0, 0, 0};
    static long long id = 2'000'000'000LL;
    for (auto _ : state) {
        const std::string idText = std::to_string(++id);
        const char* values[] = {idText.c_str(), "Caixa de alcatra", "18.25"};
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
        q.paramByName("id").setAsInteger(id++ % 10000 + 1);
        q.close();
        q.open();
        sum += q.fieldByName("peso").asFloat();
    }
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

void BM_Open10000Rows(benchmark::State& state)
{
    Session session("Data_Base");
    session.setParams({"SERVER NAME=" + g_db->serverName(), "USER NAME=" + g_db->cluster().superuser});
    Query q;
    q.sql() << "select id, nome, peso, criado, ativo from bench_fixed order by id";
    for (auto _ : state) {
        q.close();
        q.open();
        benchmark::DoNotOptimize(q.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}

BENCHMARK(BM_LayerInsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqInsert)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibpqSelect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open10000Rows)->Unit(benchmark::kMillisecond);

} // namespace
