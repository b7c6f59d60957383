// The production line register and its detail at plant size, each against a
// reference measured in the same run:
// - the register opened (rights, statement, every row, grid) with 2,000
//   active lines; reference: the same register read again with the 20
//   inactive ones. Target: under 300 ms;
// - the detail of a line with 40 processes, 400 terminals and 20,000
//   terminal products, from the click until the form waits for the user;
//   reference: the detail of a line with one process, one terminal and one
//   product. Target: under 300 ms.
// Each figure is the best of five. Runs offscreen on a private PostgreSQL
// cluster of its own, signed in as the demo plant's SUPERVISOR.
#include "lines/TF_LinhaProducao.h"
#include "lines/TF_LinhaProducaoDetalhe.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

using namespace vorna;

namespace {

constexpr int kLinhas = 2000;
constexpr int kInativas = 20;
constexpr qint64 kLinhaGrande = 90001;
constexpr qint64 kLinhaPequena = 90002;

// Best of five, in milliseconds.
double melhor(const std::function<double()>& medida)
{
    double m = 1e12;
    for (int i = 0; i < 5; ++i)
        m = std::min(m, medida());
    return m;
}

void preenche(test::TestDatabase& db)
{
    const auto n = [](long long v) { return std::to_string(v); };
    db.exec("INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, descricao,"
            " ativa, codigo_almoxarifado_producao) SELECT 100000 + g, 1, lpad(CAST(g AS text), 3, '0'),"
            " 'Linha ' || g, CASE WHEN g <= " +
            n(kInativas) + " THEN 0 ELSE 1 END, 1 FROM generate_series(1, " + n(kLinhas + kInativas) + ") g");
    db.exec("INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, descricao,"
            " ativa, codigo_almoxarifado_producao) VALUES (" +
            n(kLinhaGrande) + ", 1, '901', 'Linha Grande', 1, 1), (" + n(kLinhaPequena) +
            ", 1, '902', 'Linha Pequena', 1, 1)");
    // Ten terminals (five entry, five exit) on each of the 40 processes,
    // fifty products on each terminal.
    db.exec("INSERT INTO vorna_pcp.processo (id_processo, descricao) SELECT 90000 + g, 'Processo ' || g"
            " FROM generate_series(1, 40) g");
    db.exec("INSERT INTO vorna_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)"
            " SELECT 90000 + g, 1, 'BENCH' || g, 'Terminal ' || g FROM generate_series(1, 5) g");
    db.exec("INSERT INTO vorna_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao,"
            " id_processo, sequencia, pesagem_entrada, pesagem_saida) SELECT 90000 + g, " +
            n(kLinhaGrande) + ", 90000 + g, g, 'M', 'M' FROM generate_series(1, 40) g UNION ALL SELECT 91000, " +
            n(kLinhaPequena) + ", 90001, 1, 'M', 'M'");
    db.exec("INSERT INTO vorna_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, tipo,"
            " id_linha_producao_processo, id_parametro_balanca)"
            " SELECT 90000 + (p - 1) * 10 + t, CASE WHEN t <= 5 THEN 'E' ELSE 'S' END, 90000 + p,"
            " 90000 + (t - 1) % 5 + 1 FROM generate_series(1, 40) p, generate_series(1, 10) t"
            " UNION ALL SELECT 91000, 'E', 91000, 90001");
    db.exec("INSERT INTO vorna_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, sequencial_produto,"
            " id_linha_producao_proc_term) SELECT 90000 + (t - 1) * 50 + k, 1 + k % 3, 90000 + t"
            " FROM generate_series(1, 400) t, generate_series(1, 50) k"
            " UNION ALL SELECT 200000, 1, 91000");
    db.exec("ANALYZE");
}

// The register's rows read again with the other filter.
double relendo(lines::TF_LinhaProducao& registro, bool ativos)
{
    QRadioButton* botao = ativos ? registro.rbInativos : registro.rbAtivos;
    botao->setChecked(true);
    registro.rgAtivosInativosClick();
    QElapsedTimer relogio;
    relogio.start();
    (ativos ? registro.rbAtivos : registro.rbInativos)->setChecked(true);
    registro.rgAtivosInativosClick();
    QApplication::processEvents();
    return relogio.nsecsElapsed() / 1e6;
}

// From the click on "Altera" until the detail's own event loop runs; then
// the detail and whatever it asks on closing are shut.
int g_processosMostrados = 0;

double detalhe(lines::TF_LinhaProducao& registro, qint64 linha)
{
    if (!registro.MainTable.locate(QStringLiteral("ID_LINHA_PRODUCAO"), linha))
        return -1;
    QElapsedTimer relogio;
    double ms = -1;
    QTimer fecha;
    fecha.setInterval(20);
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (ms < 0)
            ms = relogio.nsecsElapsed() / 1e6;
        if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            caixa->reject();
        else if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTimer::singleShot(0, [&] {
        ms = relogio.nsecsElapsed() / 1e6;
        g_processosMostrados = registro.F_LinhaProducaoDetalhe->Q_LinhaProcesso.recordCount();
        fecha.start();
    });
    relogio.start();
    registro.B_AlteraClick();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    test::PrivateCluster cluster(true);
    test::TestDatabase db(cluster.info());
    preenche(db);
    const auto sessao =
        test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("SUPERVISOR"), QStringLiteral("supervisor"));

    lines::TF_LinhaProducao registro;
    registro.resize(1000, 600);
    QElapsedTimer relogio;
    relogio.start();
    registro.show(); // rights, statement, every row, grid
    QApplication::processEvents();
    const double abertura = relogio.nsecsElapsed() / 1e6;
    const int linhas = registro.MainTable.recordCount();
    const double grande = melhor([&] { return relendo(registro, true); });
    const double pequeno = melhor([&] { return relendo(registro, false); });
    registro.rbAtivos->setChecked(true);
    registro.rgAtivosInativosClick();

    std::printf("line register (best of 5)\n");
    std::printf("  opened with %d active lines %8.1f ms (first show, rights included; target < 300 ms)\n", linhas,
                abertura);
    std::printf("  read again, %d lines      %8.1f ms (%.1f x reference; target < 300 ms)\n", linhas, grande,
                grande / pequeno);
    std::printf("  read again, %d inactive     %8.1f ms (reference)\n", kInativas, pequeno);

    const double detalheGrande = melhor([&] { return detalhe(registro, kLinhaGrande); });
    const int processos = g_processosMostrados;
    const double detalhePequeno = melhor([&] { return detalhe(registro, kLinhaPequena); });
    std::printf("line detail (best of 5; the large line showed %d processes)\n", processos);
    std::printf("  40 processes, 400 terminals, 20,000 products %8.1f ms (%.1f x reference; target < 300 ms)\n",
                detalheGrande, detalheGrande / detalhePequeno);
    std::printf("  1 process, 1 terminal, 1 product             %8.1f ms (reference)\n", detalhePequeno);
    return detalheGrande < 0 || detalhePequeno < 0 ? 1 : 0;
}
