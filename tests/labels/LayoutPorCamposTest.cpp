// Field-based layouts: the outer query built from the layout's fields, run on
// the plant database, and its rows turned into label lines.
#include "BancoEtiquetas.h"

#include "labels/CatalogoParametros.h"
#include "labels/LayoutPorCampos.h"
#include "labels/TEtiqueta.h"
#include "platform/db/DatabaseError.h"

using namespace vorna::labels;
using vorna::labels::test::BancoEtiquetas;

namespace {

class LayoutPorCamposTest : public BancoEtiquetas {
protected:
    LayoutPorCampos::Texto gera(qint64 id, const QString& sql)
    {
        return LayoutPorCampos::Gera(QStringLiteral("Data_Base"), double(id), sql,
                                     [this](vorna::db::ParamList& p) { CatalogoParametros::Preenche(p, etiqueta); });
    }

    // A field-based layout row (NOVO_LAYOUT null) for the fields to hang on.
    static void layout(qint64 id) { insereLayout(id, QStringLiteral("SELECT 1"), {}, {}, {}, QVariant()); }

    TEtiqueta etiqueta;
};

TEST_F(LayoutPorCamposTest, RecordsBecomeLinesWithFixedWidthsNumberAndDateMasksAndTrimming)
{
    const QString sql = QStringLiteral(
        "SELECT 'AB' || CASE WHEN n = 2 THEN 'C' ELSE '' END AS \"NOME\", CAST(1234.5 * n AS numeric) AS \"PESO\","
        " CAST('2026-03-04 10:00' AS timestamp) AS \"DATA\", '  x  ' AS \"OBS\""
        " FROM generate_series(1, 2) n WHERE :NUMERO_CAIXA IS NOT NULL");
    layout(200);
    // Fixed record: every field filled to its width; the last one's spaces go with the trimmed line.
    insereCampo(200, 1, 1, 1, QStringLiteral("V"), QStringLiteral("NOME"), 10);
    insereCampo(200, 1, 1, 2, QStringLiteral("C"), QStringLiteral("|"), 2);
    insereCampo(200, 1, 1, 3, QStringLiteral("V"), QStringLiteral("PESO"), 12, QStringLiteral("99G990D00"));
    // Free record: values as formatted, constants as they are, trimming on request.
    insereCampo(200, 2, 0, 1, QStringLiteral("V"), QStringLiteral("DATA"), {}, QStringLiteral("DD/MM/YYYY HH24:MI"));
    insereCampo(200, 2, 0, 2, QStringLiteral("C"), QStringLiteral(" ; "));
    insereCampo(200, 2, 0, 3, QStringLiteral("V"), QStringLiteral("OBS"), {}, {}, 1);
    insereCampo(200, 2, 0, 4, QStringLiteral("V"), QStringLiteral("PESO"), {}, QStringLiteral("FM99990D000"));
    insereCampo(200, 2, 0, 5, QStringLiteral("V"), QStringLiteral("PESO"), {}, QStringLiteral("9990.0"), 1);
    insereCampo(200, 2, 0, 6, QStringLiteral("C"), QStringLiteral(" fim "), {}, {}, 1);
    etiqueta.numeroCaixa = QStringLiteral("1");

    const auto texto = gera(200, sql);

    EXPECT_FALSE(texto.semLinhas);
    EXPECT_FALSE(texto.unicode);
    EXPECT_EQ(
        texto.linhas,
        (QStringList{QStringLiteral("AB        | 1.234,50"), QStringLiteral("04/03/2026 10:00 ; x1234,5001234.5fim"),
                     QStringLiteral("ABC       | 2.469,00"), QStringLiteral("04/03/2026 10:00 ; x2469,0002469.0fim")}));
}

TEST_F(LayoutPorCamposTest, ALayoutWithoutFieldsGivesOneEmptyLinePerRow)
{
    const auto texto = gera(201, QStringLiteral("SELECT n FROM generate_series(1, 3) n"));
    EXPECT_FALSE(texto.semLinhas);
    EXPECT_EQ(texto.linhas, (QStringList{QString(), QString(), QString()}));
}

TEST_F(LayoutPorCamposTest, AUnicodeFieldMakesOneTextOfEveryRow)
{
    layout(202);
    // 4F006C00E100 is "Olá" in UTF-16LE hexadecimal.
    insereCampo(202, 1, 0, 1, QStringLiteral("U"), QStringLiteral("NOME_HEX"));
    insereCampo(202, 1, 0, 2, QStringLiteral("V"), QStringLiteral("N"));
    insereCampo(202, 2, 0, 1, QStringLiteral("C"), QStringLiteral("/"));
    const auto texto = gera(202, QStringLiteral("SELECT '4F006C00E100' AS \"NOME_HEX\", CAST(n AS text) AS \"N\""
                                                " FROM generate_series(1, 2) n"));
    EXPECT_TRUE(texto.unicode);
    EXPECT_EQ(texto.texto, QStringLiteral("Olá1/Olá2/"));
}

TEST_F(LayoutPorCamposTest, JobValuesFillTheCatalogueNamesAndNoRowsIsReportedWithTheParameters)
{
    layout(203);
    insereCampo(203, 1, 0, 1, QStringLiteral("V"), QStringLiteral("T"));
    etiqueta.numeroCaixa = QStringLiteral("321");
    etiqueta.codigoEmpresa = 5;
    etiqueta.dataValidade = QDateTime(QDate(2026, 5, 6), QTime(13, 14));
    const QString sql = QStringLiteral(
        "SELECT :NUMERO_CAIXA || '/' || CAST(:CODIGO_EMPRESA AS text) || '/' || pg_typeof(:DATA_VALIDADE)"
        " || '/' || CAST(:data_validade AS text) AS \"T\"");
    // No line: the company comes from the job; the expiry date travels as a date.
    EXPECT_EQ(gera(203, sql).linhas, QStringList{QStringLiteral("321/5/date/2026-05-06")});

    const auto vazio = gera(203, QStringLiteral("SELECT 'x' AS \"T\" WHERE :NUMERO_CAIXA = 'outra'"));
    EXPECT_TRUE(vazio.semLinhas);
    EXPECT_EQ(vazio.parametros,
              (QList<QPair<QString, QString>>{{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("321")}}));
}

TEST_F(LayoutPorCamposTest, AParameterOutsideTheCatalogueOrAMissingColumnFails)
{
    layout(204);
    insereCampo(204, 1, 0, 1, QStringLiteral("V"), QStringLiteral("NAO_EXISTE"));
    // Names the template renderer knows but field-based layouts do not, and a
    // field the layout names that the query lacks: each fails for its reason.
    const struct {
        qint64 layout;
        const char* sql;
        const char* tipo;
        const char* erro;
    } casos[] = {
        {205, "SELECT 1 AS \"N\" WHERE :RASTREABILIDADE IS NULL", "parameter",
         "Parameter 'RASTREABILIDADE' has no value"},
        {205, "SELECT 1 AS \"N\" WHERE :QUALQUER IS NULL", "parameter", "Parameter 'QUALQUER' has no value"},
        {204, "SELECT 1 AS \"N\"", "field", "Field 'NAO_EXISTE' not found"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        std::string tipo = "none", erro;
        try {
            gera(c.layout, QString::fromLatin1(c.sql));
        } catch (const vorna::db::ParameterError& e) {
            tipo = "parameter";
            erro = e.what();
        } catch (const vorna::db::DatasetError& e) {
            tipo = "field";
            erro = e.what();
        }
        EXPECT_EQ(tipo, c.tipo) << erro;
        EXPECT_NE(erro.find(c.erro), std::string::npos) << erro;
    }
}

// A layout's data query reads and nothing else, also one that tries to write.
TEST_F(LayoutPorCamposTest, TheDataQueryCannotChangeData)
{
    layout(206);
    insereCampo(206, 1, 0, 1, QStringLiteral("V"), QStringLiteral("N"));
    db().exec("CREATE TABLE public.alvo_layout (n int); INSERT INTO public.alvo_layout VALUES (1)");
    EXPECT_THROW(gera(206, QStringLiteral("WITH apaga AS (DELETE FROM public.alvo_layout RETURNING n)"
                                          " SELECT count(*) AS \"N\" FROM apaga")),
                 vorna::db::DatabaseError);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM public.alvo_layout"), "1");
    // The session goes on in autocommit and the next layout reads.
    EXPECT_EQ(gera(206, QStringLiteral("SELECT 'ok' AS \"N\"")).linhas, QStringList{QStringLiteral("ok")});
    EXPECT_FALSE(sessao->inTransaction());
}

} // namespace
