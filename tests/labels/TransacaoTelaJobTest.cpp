// A label job on the module's main database while a screen holds a
// transaction there: the job's statements wait for it to end and never land
// in it, so neither side's outcome decides the other's. Signed in as the
// operator, so the job records and cancels with a plant user's rights.
#include "tests/labels/BancoProducao.h"
#include "tests/labels/TelaGravada.h"

#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "tests/support/Espera.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestSession.h"

#include <QCoreApplication>
#include <QThread>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;
using vorna::labels::test::TelaGravada;

namespace {

class TransacaoTelaJobTest : public BancoProducao {
protected:
    void SetUp() override
    {
        BancoProducao::SetUp();
        // The station's main database as the operator signs in, in the module's role.
        m_principal.reset();
        m_principal = vorna::test::testSession(db, QString::fromLatin1(vorna::db::kMainDatabase),
                                               QStringLiteral("OPERADOR"), QStringLiteral("operador"));
        m_principal->open();
        sink = std::make_unique<vorna::test::PrinterSinkProcess>();
        status.setObjectName(QStringLiteral("BarraStatus"));
        layout(401, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA");
        // The same layout finding no row: the label is not printed and the box is cancelled.
        layout(402, "SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE false AND"
                    " numero_caixa = :NUMERO_CAIXA");
    }

    void layout(int id, const std::string& sql)
    {
        const auto ids = std::to_string(id);
        db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (" + ids +
                ", 'Caixa " + ids + "', $q$" + sql + "$q$, 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
                " values (" +
                ids + ", " + ids + ", 1, 0)");
        db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                " conteudo) values (" +
                ids + ", " + ids + ", 1, 'V', 'N')");
    }

    // A job of one label on the main database, as the station starts it.
    std::shared_ptr<TarefaEtiqueta> inicia(int idLayout)
    {
        TEtiqueta e = caixaDemo();
        e.qtdEtiquetas = 1;
        e.numeroCaixa = QStringLiteral("TX1");
        e.idLayoutImpressao = idLayout;
        e.imprimeTesteira = true;
        e.portaImpressora = sink->address();
        e.dataBaseName = QStringLiteral("Data_Base");
        e.BarraStatus = &status;
        return TGeraEtiquetaTesteira::CriarEtq(e, false, tela);
    }

    // Serves the job's screen steps until it ends, or until it waits for the
    // screen's transaction (when stopAtWait).
    static void serve(const std::shared_ptr<TarefaEtiqueta>& tarefa, vorna::db::Session* stopAtWait)
    {
        const auto esperandoTela = [&] { return stopAtWait && stopAtWait->waitingThreads() > 0; };
        vorna::test::esperar([&] { return tarefa->FprocessoTerminado() || esperandoTela(); }, 60000);
        if (esperandoTela())
            return;
        QCoreApplication::processEvents();
    }

    // The screen's own work, in two steps.
    void passoDaTela(int passo)
    {
        m_principal->exec(QStringLiteral("update vorna_pcp.linha_producao set descricao = 'Tela %1'"
                                         " where id_linha_producao = %1")
                              .arg(passo + 3));
    }
    std::string trabalhoDaTela() const { return conta("vorna_pcp.linha_producao", "descricao like 'Tela %'"); }

    // Boxes, cancelled boxes.
    std::string pegada() const
    {
        return conta("vorna_pcp.lote_entrada") + "," + conta("vorna_pcp.lote_entrada_nao_impresso");
    }

    std::unique_ptr<vorna::test::PrinterSinkProcess> sink;
    std::shared_ptr<TelaGravada> tela = std::make_shared<TelaGravada>();
    QObject status;
};

TEST_F(TransacaoTelaJobTest, TheScreensRollbackKeepsTheBoxTheJobRecordedAndPrinted)
{
    vorna::db::Transaction transacao(*m_principal);
    passoDaTela(1);
    const auto tarefa = inicia(401);
    serve(tarefa, m_principal.get());
    transacao.rollback();
    serve(tarefa, nullptr);
    ASSERT_TRUE(tarefa->FprocessoTerminado());

    EXPECT_EQ(sink->waitForJobs(1), QList<QByteArray>{"TX1\r\n"});
    EXPECT_EQ(pegada(), "1,0");
    EXPECT_EQ(trabalhoDaTela(), "0");
}

TEST_F(TransacaoTelaJobTest, TheJobsCancellationCommitsNothingOfTheScreensTransaction)
{
    vorna::db::Transaction transacao(*m_principal);
    passoDaTela(1);
    const auto tarefa = inicia(402);
    serve(tarefa, m_principal.get());
    passoDaTela(2);
    transacao.rollback();
    serve(tarefa, nullptr);
    ASSERT_TRUE(tarefa->FprocessoTerminado());

    EXPECT_EQ(pegada(), "0,1");
    EXPECT_TRUE(sink->jobs().isEmpty());
    EXPECT_EQ(trabalhoDaTela(), "0");
}

} // namespace
