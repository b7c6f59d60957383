// Statement building of the lookups, the title-click ordering and the filter.
#include "forms/core/ClausulasSql.h"
#include "forms/core/FiltroSql.h"
#include "forms/core/PesquisaSql.h"
#include "tests/forms/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace vorna::forms;

namespace {

// The two marker lines that ClausulasSql places in a statement. The expected lists below treat
// them as ordinary entries.
const QString W = QString::fromLatin1(ClausulasSql::MarcadorWhere);
const QString O = QString::fromLatin1(ClausulasSql::MarcadorOrderBy);

// Only the line after the ordering marker is replaced. A statement with no markers gets both
// markers appended first. A double quote in the column name is doubled, so we"ird becomes
// "we""ird".
TEST(ClausulasSqlTest, TitleOrderingReplacesOnlyTheOrderingPart)
{
    QStringList linhas{"SELECT * FROM t", W, "WHERE  \"a\" = :FILTRO_1", O, "ORDER BY \"x\""};
    ClausulasSql::ordenaPor(linhas, "b", true);
    EXPECT_EQ(linhas, (QStringList{"SELECT * FROM t", W, "WHERE  \"a\" = :FILTRO_1", O, "ORDER BY \"b\""}));

    QStringList semMarcas{"SELECT * FROM t"};
    ClausulasSql::ordenaPor(semMarcas, "we\"ird", true);
    EXPECT_EQ(semMarcas, (QStringList{"SELECT * FROM t", W, O, "ORDER BY \"we\"\"ird\""}));
}

TEST(PesquisaSqlTest, WrapsTheCallersStatementWithMarkersAndInitialOrder)
{
    // The caller's statement is wrapped as a subselect named PESQUISA, and the ordering column is
    // trimmed from " NOME " to NOME. With an empty column, no ORDER BY line is added, which leaves
    // 5 lines.
    EXPECT_EQ(PesquisaSql::monta("select 1 a", " NOME "),
              (QStringList{"SELECT * FROM (", "select 1 a", ") PESQUISA", W, O, "ORDER BY \"NOME\""}));
    EXPECT_EQ(PesquisaSql::monta("select 1 a", "").size(), 5);
}

TEST(PesquisaSqlTest, SearchReplacesTheConditionAndKeepsTheOrdering)
{
    // The ordering is set before the searches so that each case can show it survives.
    QStringList linhas = PesquisaSql::monta("select * from x", "");
    ClausulasSql::ordenaPor(linhas, "nome", false);
    // The case controls the value: Maiusculas upper-cases it and Minusculas lower-cases it.
    // Contendo wraps the value in %, Iniciado adds % at the end, Finalizado adds it at the start.
    // The input "  d'O " is first trimmed to d'O. A non-text column compared with "=" under
    // Maiusculas is CAST to VARCHAR before Upper.
    struct Caso {
        PesquisaSql::Caixa caixa;
        QString operador;
        bool texto;
        QString linha;
        QString valor;
    } casos[] = {
        {PesquisaSql::Caixa::Maiusculas, "Contendo", true, "WHERE Upper(\"nome\") LIKE :VORNA_PESQUISA", "%D'O%"},
        {PesquisaSql::Caixa::Minusculas, "Iniciado", true, "WHERE Lower(\"nome\") LIKE :VORNA_PESQUISA", "d'o%"},
        {PesquisaSql::Caixa::Identico, "Finalizado", true, "WHERE \"nome\" LIKE :VORNA_PESQUISA", "%d'O"},
        {PesquisaSql::Caixa::Identico, ">=", false, "WHERE \"nome\" >= :VORNA_PESQUISA", "d'O"},
        {PesquisaSql::Caixa::Maiusculas, "=", false, "WHERE Upper(CAST(\"nome\" AS VARCHAR)) = :VORNA_PESQUISA", "D'O"},
    };
    // Each case runs on the same linhas, so every check also shows that the previous condition was
    // replaced and not added to.
    for (const Caso& c : casos) {
        const QString valor = PesquisaSql::aplicaBusca(linhas, "nome", c.texto, c.caixa, c.operador, "  d'O ");
        EXPECT_EQ(valor, c.valor) << c.operador.toStdString();
        // One condition only, the previous one replaced; the ordering survives.
        EXPECT_EQ(linhas.mid(3), (QStringList{W, c.linha, O, "ORDER BY \"nome\""})) << c.operador.toStdString();
    }
}

// Builds a qlonglong QVariant, so that expected integers match both in value and in type.
QVariant inteiro(qlonglong n)
{
    return QVariant::fromValue(n);
}

// Only these columns are accepted in criteria, and each one's type decides how its value is
// parsed.
std::vector<FiltroSql::Campo> campos()
{
    return {{"codigo", FiltroSql::Tipo::Numero},
            {"descricao", FiltroSql::Tipo::Texto},
            {"data_cadastro", FiltroSql::Tipo::DataHora}};
}

// The old condition line is replaced. WHERE stands alone on its line, the first row's E adds no
// keyword, and OU becomes OR. The text full of quotes stays in the bound value wrapped in %.
// linhasTeste puts parentheses round the condition and adds AND 1 = 0 before the ordering lines,
// so the statement returns no rows.
TEST(FiltroSqlTest, TwoRowsJoinedWithOuKeepTheOrderingLinesAtTheEnd)
{
    const QStringList base{"SELECT codigo, descricao FROM demo", W, "WHERE  \"codigo\" = :FILTRO_1", O,
                           "ORDER BY codigo"};
    std::vector<CriterioFiltro> criterios{{"E", "codigo", "IGUAL", "1", ""},
                                          {"OU", "descricao", "CONTENDO", "x' OR '1'='1", ""}};
    const FiltroSql::Resultado r = FiltroSql::monta(base, criterios, campos());
    EXPECT_EQ(r.linhas, (QStringList{"SELECT codigo, descricao FROM demo", W, "WHERE ", "  \"codigo\" = :FILTRO_1",
                                     "OR  \"descricao\" LIKE :FILTRO_2", O, "ORDER BY codigo"}));
    ASSERT_EQ(r.parametros.size(), 2u);
    EXPECT_EQ(r.parametros[0].second, inteiro(1));
    EXPECT_EQ(r.parametros[1].second, QVariant(QString("%x' OR '1'='1%")));
    EXPECT_EQ(FiltroSql::linhasTeste(r),
              (QStringList{"SELECT codigo, descricao FROM demo", W, "WHERE (", "  \"codigo\" = :FILTRO_1",
                           "OR  \"descricao\" LIKE :FILTRO_2", ") AND 1 = 0", O, "ORDER BY codigo"}));
}

// With no criteria, the markers and the old condition are removed, leaving only the select.
// linhasTeste then appends WHERE 1 = 0 by itself.
TEST(FiltroSqlTest, NoCriteriaDropsTheFilterPart)
{
    const QStringList base{"SELECT * FROM demo", W, "WHERE ", "  \"codigo\" = :FILTRO_1"};
    const FiltroSql::Resultado r = FiltroSql::monta(base, {}, campos());
    EXPECT_EQ(r.linhas, QStringList{"SELECT * FROM demo"});
    EXPECT_TRUE(r.parametros.empty());
    EXPECT_EQ(FiltroSql::linhasTeste(r), (QStringList{"SELECT * FROM demo", "WHERE 1 = 0"}));
}

// ENTRE binds FILTRO_1 and FILTRO_1_2. DENTRO splits on commas, trims each item and binds them as
// FILTRO_1_1 and FILTRO_1_2. NULO binds nothing. A dd/MM/yyyy date becomes a midnight QDateTime,
// and 2,5 is read with a decimal comma as 2.5.
TEST(FiltroSqlTest, EveryOperatorBindsItsValues)
{
    struct Caso {
        CriterioFiltro criterio;
        QString linha;
        std::vector<QVariant> valores;
    } casos[] = {
        {{"E", "descricao", "INICIADO", " Pi ", ""}, "  \"descricao\" LIKE :FILTRO_1", {QString("Pi%")}},
        {{"E", "descricao", "FINALIZADO", "ha", ""}, "  \"descricao\" LIKE :FILTRO_1", {QString("%ha")}},
        {{"E", "codigo", "CONTENDO", "1", ""}, "  CAST(\"codigo\" AS VARCHAR) LIKE :FILTRO_1", {QString("%1%")}},
        {{"E", "codigo", "DIFERENTE", "2", ""}, "  \"codigo\" <> :FILTRO_1", {inteiro(2)}},
        {{"E", "codigo", "MAIOR", "2", ""}, "  \"codigo\" > :FILTRO_1", {inteiro(2)}},
        {{"E", "codigo", "MAIOR IGUAL", "2", ""}, "  \"codigo\" >= :FILTRO_1", {inteiro(2)}},
        {{"E", "codigo", "MENOR", "2", ""}, "  \"codigo\" < :FILTRO_1", {inteiro(2)}},
        {{"E", "codigo", "MENOR IGUAL", "2", ""}, "  \"codigo\" <= :FILTRO_1", {inteiro(2)}},
        {{"E", "codigo", "ENTRE", "2", "4"},
         "  \"codigo\" BETWEEN :FILTRO_1 AND :FILTRO_1_2",
         {inteiro(2), inteiro(4)}},
        {{"E", "descricao", "DENTRO", "a, b'c", ""},
         "  \"descricao\" IN (:FILTRO_1_1, :FILTRO_1_2)",
         {QString("a"), QString("b'c")}},
        {{"E", "descricao", "NULO", "", ""}, "  \"descricao\" IS NULL", {}},
        {{"E", "data_cadastro", "IGUAL", "15/02/2026", ""},
         "  \"data_cadastro\" = :FILTRO_1",
         {QDateTime(QDate(2026, 2, 15), QTime(0, 0))}},
        // Whole numbers go as integers (an integer column's index serves), others as they are.
        {{"E", "codigo", "IGUAL", "2,5", ""}, "  \"codigo\" = :FILTRO_1", {2.5}},
        // Not a number: sent as text so that the server refuses it.
        {{"E", "codigo", "IGUAL", "abc", ""}, "  \"codigo\" = :FILTRO_1", {QString("abc")}},
    };
    for (const Caso& c : casos) {
        // A bare select without markers is enough, and the condition always ends up as the last
        // line.
        const FiltroSql::Resultado r = FiltroSql::monta({"SELECT * FROM demo"}, {c.criterio}, campos());
        EXPECT_EQ(r.linhas.last(), c.linha) << c.criterio.OPERADOR.toStdString();
        std::vector<QVariant> valores;
        for (const auto& p : r.parametros)
            valores.push_back(p.second);
        EXPECT_EQ(valores, c.valores) << c.criterio.OPERADOR.toStdString();
        // Types are compared as well, so a value that is equal in amount but of a different type
        // still fails.
        for (size_t i = 0; i < valores.size() && i < c.valores.size(); ++i)
            EXPECT_EQ(valores[i].typeId(), c.valores[i].typeId()) << c.criterio.OPERADOR.toStdString();
    }
}

// An ISO date is rejected as DataInvalida. A column not listed in campos and an operator not in
// the list are both rejected as CriterioInvalido.
TEST(FiltroSqlTest, RejectsBadDatesUnknownFieldsAndOperators)
{
    EXPECT_THROW(FiltroSql::monta({"SELECT 1"}, {{"E", "data_cadastro", "IGUAL", "2026-02-15", ""}}, campos()),
                 FiltroSql::DataInvalida);
    EXPECT_THROW(FiltroSql::monta({"SELECT 1"}, {{"E", "codigo\" OR 1=1 --", "IGUAL", "1", ""}}, campos()),
                 FiltroSql::CriterioInvalido);
    EXPECT_THROW(FiltroSql::monta({"SELECT 1"}, {{"E", "codigo", "LIKE", "1", ""}}, campos()),
                 FiltroSql::CriterioInvalido);
}

} // namespace
