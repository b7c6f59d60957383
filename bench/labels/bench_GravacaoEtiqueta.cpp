// Time per label of a box that is validated, recorded and printed, with
// 10,000 and then 1,000,000 boxes already in the plant's box table, in the
// same run: the checks (every one a station can switch on, traceable pieces
// included) and the recording alone, the cancellation of a box whose label
// failed, and whole label jobs printing to a network label printer (the raw
// printer sink on loopback).
// Target: under 10 ms median per validated, recorded and printed box, and no
// growth with the table's size. Run from the build tree (the sink is found
// there); it builds a private PostgreSQL cluster of its own.
#include "labels/AvisoImpressao.h"
#include "labels/GravacaoProducao.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/ValidacaoEtiqueta.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/sys/DayNumber.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace vorna::labels;

namespace {

constexpr int kEtiquetas = 300;
constexpr int kCancelamentos = 50;

class AvisoContado final : public AvisoImpressao {
public:
    void mostraMensagem(const QString& mensagem, int, bool) override
    {
        ++falhas;
        ultima = mensagem;
    }
    int falhas = 0;
    QString ultima;
};

// Notes the moment each label of a job is done.
class TelaCronometrada final : public TelaEtiqueta {
public:
    void IniciaStatus(QObject*, const QString&) override { relogio.start(); }
    void AtualizaStatus(QObject*, const QString&) override { marcas.push_back(relogio.nsecsElapsed()); }
    void AjustaBarraProgressao(QObject*, int) override {}
    void AvancaBarraProgressao(QObject*) override {}
    void MostraMensagem(const QString& mensagem, int, bool) override
    {
        ++falhas;
        ultima = mensagem;
    }
    void MostraConfirmacaoPesagem(QObject*) override {}
    void OcultaConfirmacaoPesagem(QObject*) override {}

    QElapsedTimer relogio;
    std::vector<qint64> marcas;
    int falhas = 0;
    QString ultima;
};

double mediana(std::vector<double> valores)
{
    if (valores.empty())
        return 0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

// The demo box with every check a station can switch on.
TEtiqueta caixa(const QString& db)
{
    TEtiqueta e = vorna::labels::test::caixaDemo();
    e.validaQtdMinima = e.validaQtdMaxima = e.validaPesoMinimoMaximo = e.validaTara = e.validaPeso = true;
    e.qtdPcMinima = 1;
    e.qtdPcMaxima = 10;
    e.pesoMinimo = 5;
    e.pesoMaximo = 30;
    e.validaIdiomaProduto = e.validarDataValidade = e.utilizaRendimento = e.validaPcPrdRastreabilidade = true;
    e.producao = 1;
    e.OrdemProducaoGenerica = true;
    e.idRastreioOrigem = 1;
    e.numeroCaixa.clear();
    e.nomeTerminal = QStringLiteral("BENCH");
    e.dataBaseName = db;
    return e;
}

// Boxes of earlier days and other orders up to the wanted table size.
void preenche(vorna::test::TestDatabase& db, long total)
{
    const long atual = std::stol(db.scalar("select count(*) from vorna_pcp.lote_entrada"));
    if (atual >= total)
        return;
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,"
            " peso, quantidade, id_linha_producao, nome_terminal, data_validade)"
            " select nextval('vorna_pcp.sq_lote_entrada'), 'F' || g, current_date - (g % 700), 1 + g % 4,"
            " 10 + g % 20, 1 + g % 9, 1 + g % 5, 'ESTACAO' || (g % 30), current_date + 90 - (g % 700)"
            " from generate_series(" +
            std::to_string(atual + 1) + ", " + std::to_string(total) + ") g");
    // Vacuumed as a plant's tables are in steady use; otherwise the server's
    // own vacuum of the new rows runs during the measurement.
    db.exec("vacuum analyze vorna_pcp.lote_entrada");
}

void mede(vorna::test::TestDatabase& db, const QString& nomeThread, const QString& porta, long tamanho)
{
    preenche(db, tamanho);
    // Every size starts with an empty order: the boxes of an earlier size
    // become boxes of other orders. (The order checks add up the boxes of
    // their order, so they grow with the order, not with the table.)
    db.exec("update vorna_pcp.lote_entrada set id_tabela_pcp = null, id_item_tabela_pcp = null,"
            " id_rastreio_origem = null where id_tabela_pcp = 1");
    // A plan big enough that the generic order item never closes during the run.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 1e9, situacao = 'A'");

    // One bare round trip to the server, the unit the steps below are made of.
    std::vector<double> idaEVolta;
    for (int i = 0; i < kEtiquetas; ++i) {
        QElapsedTimer t;
        t.start();
        vorna::db::valor(nomeThread, QStringLiteral("SELECT 1"));
        idaEVolta.push_back(t.nsecsElapsed() / 1e6);
    }

    // The checks and the recording, called directly.
    std::vector<double> validacao, gravacao;
    AvisoContado aviso;
    TEtiqueta e = caixa(nomeThread);
    for (int i = 0; i < kEtiquetas; ++i) {
        QElapsedTimer t;
        t.start();
        const bool valida = ValidacaoEtiqueta(e, nomeThread, aviso).ValidaEtiqueta();
        validacao.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        GravacaoProducao g(e, nomeThread, aviso);
        e.numeroCaixa = g.GeraNumeroCaixa();
        const bool gravou = valida && g.GravaLoteEntrada();
        gravacao.push_back(t.nsecsElapsed() / 1e6);
        if (!gravou) {
            std::fprintf(stderr, "label refused: %s\n", qUtf8Printable(aviso.ultima));
            return;
        }
    }

    // A box whose label failed, taken back ("04-"): the deletion by its id
    // and the reason kept.
    std::vector<double> cancelamento;
    for (int i = 0; i < kCancelamentos; ++i) {
        GravacaoProducao g(e, nomeThread, aviso);
        e.numeroCaixa = g.GeraNumeroCaixa();
        g.GravaLoteEntrada();
        QElapsedTimer t;
        t.start();
        g.CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
        cancelamento.push_back(t.nsecsElapsed() / 1e6);
    }

    // Whole jobs: validated, recorded and printed, one label after another.
    auto tela = std::make_shared<TelaCronometrada>();
    QObject status;
    TEtiqueta job = caixa(nomeThread);
    job.qtdEtiquetas = kEtiquetas;
    job.idLayoutImpressao = 401;
    job.portaImpressora = porta;
    job.BarraStatus = &status;
    const auto tarefa = TGeraEtiquetaTesteira::CriarEtq(job, false, tela);
    // The screen steps of the job are calls into this thread: an event loop
    // answers them as a station's screen does.
    QEventLoop laco;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (tarefa->FprocessoTerminado())
            laco.quit();
    });
    vigia.start(5);
    laco.exec();
    QCoreApplication::processEvents();
    std::vector<double> completa;
    for (size_t i = 1; i < tela->marcas.size(); ++i)
        completa.push_back((tela->marcas[i] - tela->marcas[i - 1]) / 1e6);

    std::printf("%9ld boxes | round trip %5.2f ms | checks %6.2f ms | recording %6.2f ms | cancellation %6.2f ms"
                " | validated+recorded+printed %6.2f ms (median of %zu; %d messages%s%s)\n",
                tamanho, mediana(idaEVolta), mediana(validacao), mediana(gravacao), mediana(cancelamento),
                mediana(completa), completa.size(), tela->falhas, tela->falhas ? ": " : "",
                tela->falhas ? qUtf8Printable(tela->ultima.left(120)) : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vorna::test::PrivateCluster cluster(true);
    vorna::test::TestDatabase db(cluster.info());
    vorna::test::PrinterSinkProcess sink;

    // The layout of the box label: one line with the box number, read back from the recorded box.
    db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (401,"
            " 'Caixa', 'SELECT numero_caixa AS \"N\", peso AS \"P\" FROM vorna_pcp.lote_entrada"
            " WHERE numero_caixa = :NUMERO_CAIXA', 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
            " values (401, 401, 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            " conteudo) values (40101, 401, 1, 'V', 'N'), (40102, 401, 2, 'V', 'P')");
    // Deboned heads enough for every box's pieces (traceability on).
    db.exec(
        "update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 1000000 where id_item_tabela_pcp = 1");
    db.exec("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
            " sequencial_produto) select g, 1, 1, 1 from generate_series(1, 10) g");
    // The traced reception the checks read.
    db.exec("insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
            " id_item_recepcao_produto, id_rastreio_origem) values (nextval('vorna_pcp.sq_lote_entrada'), 'R1', 2,"
            " 1e9, 1, 1, 1)");

    const QStringList parametros{QStringLiteral("SERVER NAME=") + db.serverName(),
                                 QStringLiteral("USER NAME=") + cluster.info().superuser};
    vorna::db::Session principal(QStringLiteral("Data_Base"));
    principal.setParams(parametros);
    vorna::db::Session thread(QStringLiteral("etiqueta_bench"));
    thread.setParams(parametros);

    std::printf("label time with the box table at two sizes (same run)\n");
    for (long tamanho : {10000L, 1000000L})
        mede(db, QStringLiteral("etiqueta_bench"), sink.address(), tamanho);
    return 0;
}
