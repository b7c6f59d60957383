// A browse form over a register of 100,000 rows: the time to open it (rights,
// statement, every row fetched, grid model) and to scroll its grid from top to
// bottom, and the memory the open register takes.
#include "forms/DBGrid.h"
#include "forms/TF_EntryGrid5.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace vorna;

namespace {

// Both the inserted series and the recordCount check use this count.
constexpr int Linhas = 100000;

// Resident memory of the process, in kilobytes.
double residenteKb()
{
    // A line such as "VmRSS:   123456 kB" loses its label to mid(6), is trimmed, and its first
    // word gives 123456. A missing file or line gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

// The browse form's main table selects the four columns of registro_grande, ordered by codigo.
class TF_RegistroGrande final : public forms::TF_EntryGrid5 {
public:
    TF_RegistroGrande()
    {
        MainTable.sql() << QStringLiteral("SELECT codigo, descricao, peso, data_cadastro FROM registro_grande")
                        << QStringLiteral("/* Clausula WHERE */") << QStringLiteral("/* Clausula ORDER BY */")
                        << QStringLiteral("ORDER BY codigo");
        DBGrid1 = new forms::DBGrid(clientArea());
        DBGrid1->setReadOnly(true);
        DBGrid1->setDataSource(DS_MainTable);
        auto* layout = new QVBoxLayout(clientArea());
        layout->addWidget(DBGrid1);
        // Hands the read-only grid, bound to DS_MainTable, to the base form as its Grid.
        Grid = DBGrid1;
    }
    forms::DBGrid* DBGrid1 = nullptr;

protected:
    QString nomeFormulario() const override { return QStringLiteral("TF_RegistroGrande"); }
};

// Members are built in declaration order (cluster, then database, then session) and destroyed in
// reverse, so the session goes before its database.
struct Ambiente {
    test::PrivateCluster cluster{true};
    std::unique_ptr<test::TestDatabase> db;
    std::unique_ptr<db::Session> session;

    Ambiente()
    {
        db = std::make_unique<test::TestDatabase>(cluster.info());
        db->exec("create table public.registro_grande (codigo integer primary key, descricao varchar(40),"
                 " peso numeric(10,3), data_cadastro timestamp)");
        // Row g = 14 gets 'Produto 14', peso 2.000 and a timestamp 14 minutes after the base.
        db->exec("insert into public.registro_grande select g, 'Produto ' || g, g / 7.0,"
                 " timestamp '2026-01-01' + g * interval '1 minute' from generate_series(1, " +
                 std::to_string(Linhas) + ") g");
        // The session logs in as SUPERVISOR, while the select right goes to vorna_user.
        db->exec("grant select on public.registro_grande to vorna_user");
        session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->setParams({QStringLiteral("SERVER NAME=") + db->serverName(), QStringLiteral("USER NAME=SUPERVISOR"),
                            QStringLiteral("PASSWORD=supervisor")});
        session->open();
    }
};

Ambiente& ambiente()
{
    // This is built on the first call and then shared by both benchmarks.
    static Ambiente a;
    return a;
}

void BM_AbreRegistro(benchmark::State& state)
{
    // Called before the timed loop, so building the cluster and the rows is not measured.
    ambiente();
    double memoria = 0;
    for (auto _ : state) {
        const double antes = residenteKb();
        TF_RegistroGrande form;
        form.resize(800, 600);
        form.show(); // reads the rights and opens the register
        QApplication::processEvents();
        // Keeps the largest growth in resident memory across the runs.
        memoria = std::max(memoria, residenteKb() - antes); // the first run allocates; later ones reuse freed memory
        if (form.MainTable.recordCount() != Linhas)
            state.SkipWithError("not every row was fetched");
        // Closing the form is left out of the measured time.
        state.PauseTiming();
        form.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = Linhas;
    state.counters["open_rss_kb"] = memoria;
}
BENCHMARK(BM_AbreRegistro)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RolaRegistro(benchmark::State& state)
{
    ambiente();
    // The form is opened once, outside the timed loop; only the scrolling is measured.
    TF_RegistroGrande form;
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    QScrollBar* barra = form.DBGrid1->verticalScrollBar();
    int paginas = 0;
    for (auto _ : state) {
        // Page by page from the top to the bottom, painting each page.
        for (int valor = 0; valor <= barra->maximum(); valor += qMax(1, barra->pageStep() * 50)) {
            barra->setValue(valor);
            form.DBGrid1->viewport()->repaint();
            ++paginas;
        }
        // Paints the bottom page, which the stepping may have skipped.
        barra->setValue(barra->maximum());
        form.DBGrid1->viewport()->repaint();
    }
    // As a rate, this reports pages painted per second.
    state.counters["pages_painted"] = benchmark::Counter(paginas, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RolaRegistro)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
