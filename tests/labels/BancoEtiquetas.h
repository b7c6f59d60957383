/*
 * Sets up the database side of the label tests. One test database serves the whole suite and is
 * deleted after its last test, while each test opens its own session. Helpers insert layout rows,
 * layout records and fields through named parameters. usos reads a table that a trigger fills
 * whenever a layout's use date is updated, so tests can count recorded uses.
 */
#pragma once

#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace vorna::labels::test {

// One database of the plant per test program, the session "Data_Base" on it
// per test, and a count of every recorded use of a layout (a trigger on the
// column the layout-use routine sets).
class BancoEtiquetas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Runs once before the suite's first test. The trigger fires after any UPDATE whose SET
        // list names data_utilizacao, even with an unchanged value, and adds one row per updated
        // layout.
        s_db = new vorna::test::TestDatabase();
        s_db->exec("CREATE TABLE public.uso_layout (id_layout_exp bigint);"
                   "CREATE FUNCTION public.conta_uso_layout() RETURNS trigger LANGUAGE plpgsql AS $$"
                   " BEGIN INSERT INTO public.uso_layout VALUES (NEW.id_layout_exp); RETURN NEW; END $$;"
                   "CREATE TRIGGER conta_uso_layout AFTER UPDATE OF data_utilizacao ON vorna_ven.layout_exp"
                   " FOR EACH ROW EXECUTE FUNCTION public.conta_uso_layout();");
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    // A new session for every test, reset in TearDown before the next test starts.
    void SetUp() override { sessao = vorna::test::testSession(*s_db); }
    void TearDown() override { sessao.reset(); }

    // Usable only between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
    static vorna::test::TestDatabase& db() { return *s_db; }

    // A layout row; the templates stay null when empty.
    static void insereLayout(qint64 id, const QString& sql, const QString& zpl203, const QString& zpl300 = {},
                             const QString& zpl600 = {}, const QVariant& novoLayout = 1, int ativo = 1)
    {
        vorna::db::Query q;
        q.sql() << QStringLiteral(
                       "INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout,")
                << QStringLiteral("  layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)")
                << QStringLiteral("VALUES (:id, :descricao, :sql, :ativo, :novo, :z203, :z300, :z600)");
        q.paramByName(QStringLiteral("id")).setAsLargeInt(id);
        q.paramByName(QStringLiteral("descricao")).setAsString(QStringLiteral("Layout %1").arg(id));
        q.paramByName(QStringLiteral("sql")).setAsString(sql);
        q.paramByName(QStringLiteral("ativo")).setAsInteger(ativo);
        // Passed as a QVariant so a test can store a value other than the default 1.
        q.paramByName(QStringLiteral("novo")).setValue(novoLayout);
        q.paramByName(QStringLiteral("z203")).setAsString(zpl203);
        q.paramByName(QStringLiteral("z300")).setAsString(zpl300);
        q.paramByName(QStringLiteral("z600")).setAsString(zpl600);
        q.execSql();
    }

    // One field of a field-based layout; its record is made on first use.
    static void insereCampo(qint64 idLayout, int ordemRegistro, int fixo, int ordem, const QString& tipo,
                            const QString& conteudo, const QVariant& tamanho = {}, const QString& formato = {},
                            int eliminaEspaco = 0)
    {
        // Ids come from the orders: record id is layout × 100 + record order, field id is record ×
        // 100 + field order. Layout 7, record 1, field 3 gives record 701 and field 70103. Ids
        // stay distinct only while both orders are below 100.
        const qint64 idRegistro = idLayout * 100 + ordemRegistro;
        vorna::db::Query r;
        r.sql() << QStringLiteral(
                       "INSERT INTO vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)")
                << QStringLiteral("VALUES (:id, :layout, :ordem, :fixo) ON CONFLICT DO NOTHING");
        r.paramByName(QStringLiteral("id")).setAsLargeInt(idRegistro);
        r.paramByName(QStringLiteral("layout")).setAsLargeInt(idLayout);
        r.paramByName(QStringLiteral("ordem")).setAsInteger(ordemRegistro);
        r.paramByName(QStringLiteral("fixo")).setAsInteger(fixo);
        r.execSql();
        vorna::db::Query c;
        c.sql() << QStringLiteral(
                       "INSERT INTO vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro,")
                << QStringLiteral("  ordem, tipo, formato, tamanho, conteudo, elimina_espaco_vazio)")
                << QStringLiteral("VALUES (:id, :registro, :ordem, :tipo, :formato, :tamanho, :conteudo, :elimina)");
        c.paramByName(QStringLiteral("id")).setAsLargeInt(idRegistro * 100 + ordem);
        c.paramByName(QStringLiteral("registro")).setAsLargeInt(idRegistro);
        c.paramByName(QStringLiteral("ordem")).setAsInteger(ordem);
        c.paramByName(QStringLiteral("tipo")).setAsString(tipo);
        c.paramByName(QStringLiteral("formato")).setAsString(formato);
        c.paramByName(QStringLiteral("tamanho")).setValue(tamanho);
        c.paramByName(QStringLiteral("conteudo")).setAsString(conteudo);
        c.paramByName(QStringLiteral("elimina")).setAsInteger(eliminaEspaco);
        c.execSql();
    }

    static int usos(qint64 idLayout)
    {
        // Counts the trigger's rows for this layout since the suite began, because the shown code
        // never empties the table.
        return std::stoi(
            s_db->scalar("SELECT count(*) FROM public.uso_layout WHERE id_layout_exp = " + std::to_string(idLayout)));
    }

    std::unique_ptr<vorna::db::Session> sessao;

private:
    // One pointer shared by every test of the suite, set and cleared only by the suite hooks.
    static inline vorna::test::TestDatabase* s_db = nullptr;
};

} // namespace vorna::labels::test
