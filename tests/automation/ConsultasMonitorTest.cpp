// The monitor's item list brought up to date after items, as the refresh
// queued by the reading thread does it: it must match a fresh read of the
// whole day, field by field, and keep the operator's current row.
#include "automation/core/ConsultasMonitor.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace vorna::automation;

namespace {

// Checks that AtualizaItensComNovos brings an already open item query up to date after the table
// changes, so that it equals a fresh read of the day. Each case runs in this order: reseed the 120
// items, open the day's items for the case's line, move to id 1100, apply the case's change, then
// update the open query through a second query that has the same SQL. The fixture opens the line
// user's session before every test. The updated rows must match a fresh query field by field, and
// the current row must still be id 1100.
class ItensMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is kept in the fixture so that it stays open for the whole test.
        m_sessao = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                            QStringLiteral("automacao"));
        m_sessao->open();
    }

    // 120 items of line 81 today, even ids, so that a late one fits between.
    void semeia() const
    {
        // Ids 2000–2300 and 1231, written by earlier cases, are all 1000 or more, so this delete
        // puts every case back on the same 120 rows.
        db.exec("delete from vorna_pcp.producao_automatica where id_producao_automatica >= 1000");
        // g runs from 0 to 119, so the ids are 1000, 1002 … 1238, and row g was created 200 − g
        // seconds ago. For example, g = 50 is id 1100, 150 s old, and the odd id 1231 falls
        // between 1230 and 1232.
        db.exec("insert into vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"
                " data_criacao, mensagem_erro)"
                " select 1000 + 2 * g, 81, localtimestamp - interval '1 second' * (200 - g),"
                " 'ERROR_0002: Peso zerado ' || g from generate_series(0, 119) g");
    }
    static void abre(vorna::db::Query& itens, qint64 linha)
    {
        const DiaItens dia = limitesDoDia(QDate::currentDate());
        itens.setSql(sqlItens());
        itens.paramByName(QStringLiteral("inicio")).setValue(dia.inicio);
        itens.paramByName(QStringLiteral("fim")).setValue(dia.fim);
        itens.paramByName(QStringLiteral("id_linha_producao")).setValue(linha);
        // With desde 0 the query reads the whole day from its start, so the result can serve as
        // the reference read.
        itens.paramByName(QStringLiteral("desde")).setValue(0);
        itens.open();
    }
    static QStringList linhas(const vorna::db::Query& itens)
    {
        // Each row becomes its field texts joined by '|', so comparing two lists catches any
        // difference in row order, row count or field value.
        QStringList r;
        for (int i = 0; i < itens.recordCount(); ++i) {
            QStringList campos;
            for (int c = 0; c < itens.fieldCount(); ++c)
                campos << itens.rowValue(i, c).toString();
            r << campos.join(u'|');
        }
        return r;
    }

    vorna::test::TestDatabase db;
    std::unique_ptr<vorna::db::Session> m_sessao;
};

TEST_F(ItensMonitorTest, BroughtUpToDateTheListMatchesAFreshReadAndKeepsTheCurrentRow)
{
    const std::string insere = "insert into vorna_pcp.producao_automatica (id_producao_automatica,"
                               " id_linha_producao, data_criacao, mensagem_erro) ";
    const struct {
        const char* caso;
        qint64 linha;
        std::string mudanca;
    } casos[] = {
        {"nothing new", 81, ""},
        {"one new item", 81, insere + "values (2000, 81, localtimestamp, 'Gerado Lote Entrada')"},
        {"a burst longer than the rows read again", 81,
         insere + "select g, 81, localtimestamp, 'Gerado Lote Entrada' from generate_series(2001, 2300) g"},
        {"an item committed after a newer one", 81, insere + "values (1231, 81, localtimestamp, 'atrasado')"},
        {"a recent item changed", 81,
         "update vorna_pcp.producao_automatica set mensagem_erro = 'ERROR_0005: Caixa ja utilizada'"
         " where id_producao_automatica = 1230"},
        {"another line's item stays out", 81, insere + "values (2000, 80, localtimestamp, 'outra linha')"},
        {"every line takes both", 0,
         insere + "values (2000, 80, localtimestamp, 'outra linha'), (2001, 81, localtimestamp, 'esta')"},
        {"yesterday's item stays out", 81, insere + "values (2000, 81, localtimestamp - interval '1 day', 'ontem')"},
    };
    for (const auto& c : casos) {
        semeia();
        vorna::db::Query itens;
        abre(itens, c.linha);
        ASSERT_GE(itens.recordCount(), 120) << c.caso;
        // This sets the current row that the final check expects to find again after the update.
        ASSERT_TRUE(itens.locate(QStringLiteral("ID_PRODUCAO_AUTOMATICA"), 1100)) << c.caso;
        if (!c.mudanca.empty())
            db.exec(c.mudanca);

        // novos only gets the item SQL here; AtualizaItensComNovos uses it to read the rows again.
        vorna::db::Query novos;
        novos.setSql(sqlItens());
        AtualizaItensComNovos(itens, novos);
        // Only the newest rows and the new ones were read again.
        EXPECT_LE(novos.recordCount(), kItensRelidos + 301) << c.caso;

        vorna::db::Query fresca;
        abre(fresca, c.linha);
        // The whole content must equal a fresh read, which covers new, late, changed and excluded
        // rows alike.
        EXPECT_EQ(linhas(itens), linhas(fresca)) << c.caso;
        EXPECT_EQ(itens.fieldByName(QStringLiteral("ID_PRODUCAO_AUTOMATICA")).asLargeInt(), 1100) << c.caso;
    }
}

} // namespace
