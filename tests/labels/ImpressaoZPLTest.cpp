// Template layouts rendered from the plant database and written to a network
// label printer (the raw printer sink).
#include "AvisosGravados.h"
#include "BancoEtiquetas.h"

#include "labels/CatalogoParametros.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ImpressaoZPL.h"
#include "labels/SaidaImpressora.h"
#include "labels/TEtiqueta.h"
#include "labels/TParametrosEtiquetaList.h"
#include "shell/core/U_VORNA.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QFile>
#include <QThread>

using namespace vorna::labels;
using vorna::labels::test::AvisosGravados;
using vorna::labels::test::BancoEtiquetas;
using vorna::test::PrinterSinkProcess;

namespace {

// Fixture on top of the layout database: each test gets its own printer sink and warnings
// recorder, and an output that writes into them. `saida` is declared after `avisos`, so the
// reference it takes is to an object that is already built.
class ImpressaoZPLTest : public BancoEtiquetas {
protected:
    // Renders layout `id` with the entries of `parametros`; the error
    // message, or "" when it ran to the end.
    QString imprime(const TParametrosEtiquetaList& parametros, qint64 id,
                    const QString& resolucao = QStringLiteral("1"), const QString& sqlFixa = {})
    {
        // The try covers both building `ImpressaoZPL` and the call, so an `ErroEtiqueta` from
        // either becomes the returned message. Other exception types escape to the test.
        try {
            ImpressaoZPL zpl(saida);
            // A false result with no exception fails the test, but the helper still returns an
            // empty string.
            EXPECT_TRUE(zpl.ImprimeEtiquetaZPL(parametros, sink.address(), sqlFixa, resolucao, double(id)));
        } catch (const ErroEtiqueta& e) {
            return e.mensagem();
        }
        return {};
    }

    // The jobs at the sink: the expected ones and any the sink took before a
    // sentinel sent afterwards (one too many shows, whenever it arrives).
    QList<QByteArray> trabalhos(int esperados)
    {
        // The result of the wait is not checked. A job that never arrives only leaves the list
        // shorter, and the callers' size checks catch that.
        sink.waitForJobs(esperados, 5000);
        return sink.jobsBeforeSentinel();
    }

    PrinterSinkProcess sink;
    AvisosGravados avisos;
    // Members are built in declaration order, so `avisos` exists before `saida` binds to it.
    SaidaImpressora saida{avisos};
};

TEST_F(ImpressaoZPLTest, EachRowOfTheDataQueryIsOneLabelOfItsOwnAndOneRecordedUse)
{
    // `generate_series` gives three rows, and the cast passes the bound parameter through as text.
    // The template therefore sees CAIXA "123" with N 1, 2 and 3.
    insereLayout(
        101, QStringLiteral("SELECT n AS \"N\", CAST(:NUMERO_CAIXA AS text) AS \"CAIXA\" FROM generate_series(1, 3) n"),
        QStringLiteral("^XA^FD<<CAIXA>>-<<N>>^FS^XZ"));
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("123"), TParametrosEtiqueta::Texto);

    EXPECT_EQ(imprime(parametros, 101), QString());

    // Each row becomes one job: that row's filled template followed by CRLF.
    const auto jobs = trabalhos(3);
    ASSERT_EQ(jobs.size(), 3);
    EXPECT_EQ(jobs[0], "^XA^FD123-1^FS^XZ\r\n");
    EXPECT_EQ(jobs[1], "^XA^FD123-2^FS^XZ\r\n");
    EXPECT_EQ(jobs[2], "^XA^FD123-3^FS^XZ\r\n");
    // Three labels were sent, yet `usos` counts one use of layout 101.
    EXPECT_EQ(usos(101), 1); // the label's rows record the use once
}

// The exact text "<<PESO>>" occurs, so every case form of it is replaced, including "<<peso>>".
// "<<UNICODE NOME>>" decodes the hex column into text.
TEST_F(ImpressaoZPLTest, PlaceholdersAreReplacedInAnyCaseOnceTheColumnNameOccursAndUnknownOnesStay)
{
    // 4F006C00E100 is "Olá" in UTF-16LE hexadecimal.
    insereLayout(
        102,
        QStringLiteral(
            "SELECT '12,5' AS \"PESO\", '4F006C00E100' AS \"NOME\", 'x' AS \"Lote\" WHERE :peso IS NOT NULL"),
        QStringLiteral("<<PESO>>|<<PESO>>|<<peso>>|<<UNICODE NOME>>|<<unicode nome>>|<<lote>>|<<SEM_COLUNA>>"));
    TParametrosEtiquetaList parametros;
    // The query's only row depends on `:peso` being bound. The lower-case name still finds the
    // upper-case entry, so the row exists.
    parametros.Add(QStringLiteral("PESO"), 12.5, TParametrosEtiqueta::Numero);

    EXPECT_EQ(imprime(parametros, 102), QString());

    const auto jobs = trabalhos(1);
    ASSERT_EQ(jobs.size(), 1);
    // "<<lote>>" stays: the column is reported as "Lote" and that exact text never occurs.
    EXPECT_EQ(QString::fromUtf8(jobs[0]), QStringLiteral("12,5|12,5|12,5|Olá|Olá|<<lote>>|<<SEM_COLUNA>>\r\n"));
}

// The three templates hold just their own dpi number, so each job shows which template was chosen.
TEST_F(ImpressaoZPLTest, ResolutionChoosesTheTemplateAndTheStationRowDecidesWhenNoneIsGiven)
{
    // A station of its own, so the demo plant's stations do not answer; the
    // other cases get the environment back as it was.
    struct NomeEstacaoProprio {
        // Default member initialisers run before the constructor body, so the old value is saved
        // before it is overwritten.
        const bool havia = qEnvironmentVariableIsSet("ClientName");
        const QByteArray anterior = qgetenv("ClientName");
        NomeEstacaoProprio() { qputenv("ClientName", "ETIQUETAS-TESTE"); }
        // Restores the variable, or removes it if it was not set before, so later tests see the
        // environment unchanged.
        ~NomeEstacaoProprio() { havia ? qputenv("ClientName", anterior) : qunsetenv("ClientName"); }
    } nomeEstacao;
    // Layout 103 has one template per resolution: codes "1", "2" and "3" pick 203, 300 and 600.
    insereLayout(103, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral("203"), QStringLiteral("300"),
                 QStringLiteral("600"));
    struct Caso {
        QString resolucao;
        QByteArray enviado; // empty: nothing reaches the printer
    };
    // Code "7" matches no template. It raises no error and sends nothing. An empty code falls back
    // to the station row.
    const Caso casos[] = {{QStringLiteral("1"), "203\r\n"},
                          {QStringLiteral("2"), "300\r\n"},
                          {QStringLiteral("3"), "600\r\n"},
                          {QStringLiteral("7"), ""},
                          // No station row for this station: 203 dpi.
                          {QString(), "203\r\n"}};
    TParametrosEtiquetaList vazia;
    int esperados = 0;
    // `esperados` counts only the cases that sent something, so index `esperados - 1` is always
    // the newest job.
    for (const auto& c : casos) {
        EXPECT_EQ(imprime(vazia, 103, c.resolucao), QString()) << c.resolucao.toStdString();
        if (!c.enviado.isEmpty()) {
            ++esperados;
            EXPECT_EQ(trabalhos(esperados).value(esperados - 1), c.enviado) << c.resolucao.toStdString();
        }
    }
    // After the loop the sink holds exactly four jobs, one for each case that sent.
    EXPECT_EQ(trabalhos(esperados).size(), esperados);
    // The use is recorded, once within a minute, also for rows whose text was empty.
    EXPECT_EQ(usos(103), 1);

    // The station's own setting for the company of the login.
    sessao->exec(QStringLiteral("select vorna.pkg_vorna_set_empresa(1)"));
    // Inserts a station row with resolution '3' for company 1, the company set for the login just
    // before.
    vorna::db::Query estacao;
    estacao.sql() << QStringLiteral(
                         "INSERT INTO vorna_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa,")
                  << QStringLiteral(" resolucao_impressora_zebra) VALUES (990001, :estacao, 1, '3')");
    // Uses the same station name the printing code looks up under the `ClientName` set above.
    estacao.paramByName(QStringLiteral("estacao")).setAsString(vorna::shell::NomeEstacao());
    estacao.execSql();
    // With no code given, the new station row's '3' applies, and the 600 dpi template is sent.
    EXPECT_EQ(imprime(vazia, 103, QString()), QString());
    EXPECT_EQ(trabalhos(esperados + 1).value(esperados), "600\r\n");
}

TEST_F(ImpressaoZPLTest, LayoutErrorsStopBeforeAnythingIsSent)
{
    // A query of only spaces counts as empty.
    insereLayout(110, QStringLiteral("  "), QStringLiteral("x"));
    // The 203 dpi template is a single space, so it is reported as empty.
    insereLayout(111, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral(" "), QStringLiteral("x"),
                 QStringLiteral("x"));
    // The empty 300 or 600 template only matters when that resolution is requested.
    insereLayout(112, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral("x"), QString(), QStringLiteral("x"));
    insereLayout(113, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral("x"), QStringLiteral("x"), QString());
    // The query declares `:OUTRO`, which the job never supplies, so printing is refused.
    insereLayout(114, QStringLiteral("SELECT :NUMERO_CAIXA AS \"N\", :OUTRO AS \"O\""), QStringLiteral("x"));
    // "doze" cannot be cast to numeric. The message reports the entry's type code 6, the code
    // numeric entries carry.
    insereLayout(115, QStringLiteral("SELECT CAST(:PESO AS numeric) AS \"N\""), QStringLiteral("x"));
    // A template layout is one with NOVO_LAYOUT = 1 only.
    insereLayout(116, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral("x"), {}, {}, QVariant());

    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("1"), TParametrosEtiqueta::Texto);
    parametros.Add(QStringLiteral("PESO"), QStringLiteral("doze"), TParametrosEtiqueta::Numero);

    struct Caso {
        qint64 id;
        QString resolucao;
        QString mensagem;
    };
    // Id 116 exists, but without `NOVO_LAYOUT = 1` it reads as not found, just like 999.
    const Caso casos[] = {
        {999, "1", QStringLiteral("Layout Etiqueta (999) não localizado. Por favor verifique.")},
        {116, "1", QStringLiteral("Layout Etiqueta (116) não localizado. Por favor verifique.")},
        {110, "1", QStringLiteral("O campo Comando SQL do Layout Etiqueta (110) está vazio. Por favor verifique.")},
        {111, "1",
         QStringLiteral("O campo Código ZPL 203 dpi do Layout Etiqueta (111) está vazio. Por favor verifique.")},
        {112, "2",
         QStringLiteral("O campo Código ZPL 300 dpi do Layout Etiqueta (112) está vazio. Por favor verifique.")},
        {113, "3",
         QStringLiteral("O campo Código ZPL 600 dpi do Layout Etiqueta (113) está vazio. Por favor verifique.")},
        {114, "1",
         QStringLiteral(
             "Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (114) não previsto na Rotina de Impressão")},
        {115, "1", QStringLiteral("Atenção Problemas no parâmetro PESO com valor doze e tipo de dados 6")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(imprime(parametros, c.id, c.resolucao), c.mensagem) << c.id;
    // Every case failed before any output, so the sink stays empty and no use is recorded.
    EXPECT_TRUE(trabalhos(0).isEmpty());
    for (const auto& c : casos)
        EXPECT_EQ(usos(c.id), 0) << c.id;
}

TEST_F(ImpressaoZPLTest, ParameterNamesMatchInAnyCaseAndAFixedQueryReplacesTheLayoutOne)
{
    // The lower-case `:numero_caixa` binds the upper-case entry, so the layout's row exists.
    insereLayout(120, QStringLiteral("SELECT 'layout' AS \"T\" WHERE :numero_caixa IS NOT NULL"),
                 QStringLiteral("<<T>>"));
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("77"), TParametrosEtiqueta::Texto);

    EXPECT_EQ(imprime(parametros, 120), QString());
    // The fixed query takes the place of the layout's query. Its two rows give two jobs, and the
    // mixed-case `:Numero_Caixa` binds "77".
    EXPECT_EQ(imprime(parametros, 120, QStringLiteral("1"),
                      QStringLiteral("SELECT 'fixa ' || :Numero_Caixa AS \"T\" UNION ALL SELECT 'fixa 2'")),
              QString());
    const auto jobs = trabalhos(3);
    // Jobs arrive in call order and then in row order.
    EXPECT_EQ(jobs, (QList<QByteArray>{"layout\r\n", "fixa 77\r\n", "fixa 2\r\n"}));
}

TEST_F(ImpressaoZPLTest, ARowWithoutDataSendsNothingAndADeadPrinterIsReported)
{
    // "WHERE false" yields no rows: the call succeeds and sends nothing.
    insereLayout(130, QStringLiteral("SELECT 1 AS \"N\" WHERE false"), QStringLiteral("x"));
    insereLayout(131, QStringLiteral("SELECT 1 AS \"N\""), QStringLiteral("x<<N>>"));
    TParametrosEtiquetaList vazia;
    EXPECT_EQ(imprime(vazia, 130), QString());
    EXPECT_TRUE(trabalhos(0).isEmpty());

    ImpressaoZPL zpl(saida);
    try {
        // The address is a path that cannot be opened. The failure arrives as a `std::exception`
        // whose text names the port.
        zpl.ImprimeEtiquetaZPL(vazia, QStringLiteral("/nonexistent/dir/lpt"), {}, QStringLiteral("1"), 131);
        // Reached only if the call returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Problemas ao abrir conexão com a porta /nonexistent/dir/lpt da impressora !"));
    }
    // A failed open records no use of the layout.
    EXPECT_EQ(usos(131), 0);
}

// The demo plant's layouts print today the very bytes they printed before
// values were escaped (recorded in tests/labels/golden/).
TEST_F(ImpressaoZPLTest, DemoLayoutsPrintTheRecordedBytes)
{
    // Seeds box 990001, which the demo layouts read through the `ID_LOTE_ENTRADA` parameter.
    db().exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade,"
              " sequencial_produto, peso, tara_total, id_linha_producao)"
              " VALUES (990001, '00000042001', '2026-03-07', '2026-06-05', 1, 20.5, 0.8, 1)");
    struct Caso {
        qint64 layout;
        QString resolucao;
        const char* arquivo;
    };
    const Caso casos[] = {{1, QStringLiteral("1"), "demo-layout-1-203dpi.zpl"},
                          {1, QStringLiteral("2"), "demo-layout-1-300dpi.zpl"},
                          {1, QStringLiteral("3"), "demo-layout-1-600dpi.zpl"},
                          {2, QStringLiteral("1"), "demo-layout-2-203dpi.zpl"}};
    TParametrosEtiquetaList parametros;
    // These three entries are the parameters passed to every demo layout case.
    parametros.Add(QStringLiteral("ID_LOTE_ENTRADA"), 990001, TParametrosEtiqueta::Numero);
    parametros.Add(QStringLiteral("PESO"), 12.5, TParametrosEtiqueta::Numero);
    parametros.Add(QStringLiteral("SEQUENCIAL_PRODUTO"), 1, TParametrosEtiqueta::Numero);
    int esperados = 0;
    for (const auto& c : casos) {
        EXPECT_EQ(imprime(parametros, c.layout, c.resolucao), QString()) << c.arquivo;
        ++esperados;
        // The newest job is compared byte for byte with the recorded file.
        const QByteArray enviado = trabalhos(esperados).value(esperados - 1);
        // `VORNA_SOURCE_DIR` must point at the source tree, otherwise the open fails and ASSERT
        // ends the test.
        QFile gravado(qEnvironmentVariable("VORNA_SOURCE_DIR") + QStringLiteral("/tests/labels/golden/") +
                      QString::fromLatin1(c.arquivo));
        ASSERT_TRUE(gravado.open(QIODevice::ReadOnly)) << c.arquivo;
        EXPECT_EQ(enviado, gravado.readAll()) << c.arquivo;
    }
}

// Values from the plant's data go into their field and nowhere else: no
// command characters, no placeholder expanded again; a column the layout
// marks raw carries its own commands.
TEST_F(ImpressaoZPLTest, ValuesCannotEndTheirFieldOrCarryPrinterCommands)
{
    // A's text "^FS^XZ~JA^XA" is written as hex escapes, with ^FH added before ^FD: '^' is 5E and
    // '~' is 7E, giving "_5EFS_5EXZ_7EJA_5EXA". C's value "<<B>>" stays literal and is not
    // expanded to "x". D keeps "a_b" in a field without ^FH, but inside the layout's own ^FH field
    // '_' becomes "_5F". "<<RAW R>>" emits ^FO10,10 unchanged.
    insereLayout(150,
                 QStringLiteral("SELECT '^FS^XZ~JA^XA' AS \"A\", '<<B>>' AS \"C\", 'x' AS \"B\", 'a_b' AS \"D\","
                                " '^FO10,10' AS \"R\""),
                 QStringLiteral("^XA^FO1,1^FD<<A>>^FS^FO2,2^FD<<C>>|<<B>>^FS^FO3,3^FDum_<<D>>^FS<<RAW R>>"
                                "^FO4,4^FH^FD<<D>>^FS^XZ"));
    // P is used as ^FO arguments, outside any ^FD field. A command character there cannot be
    // escaped, so the value is refused.
    insereLayout(151, QStringLiteral("SELECT '1,1^XZ' AS \"P\""), QStringLiteral("^XA^FO<<P>>^FDx^FS^XZ"));
    TParametrosEtiquetaList vazia;

    EXPECT_EQ(imprime(vazia, 150), QString());
    EXPECT_EQ(trabalhos(1), QList<QByteArray>{"^XA^FO1,1^FH^FD_5EFS_5EXZ_7EJA_5EXA^FS^FO2,2^FD<<B>>|x^FS"
                                              "^FO3,3^FDum_a_b^FS^FO10,10^FO4,4^FH^FDa_5Fb^FS^XZ\r\n"});

    EXPECT_EQ(imprime(vazia, 151), QStringLiteral("O valor da coluna P contém caracteres de comando da impressora"
                                                  " (^ ou ~) fora de um campo de dados do layout."));
    // The sink still holds only the job from layout 150, so nothing of 151 was sent.
    EXPECT_EQ(trabalhos(1).size(), 1);
}

// A layout's data query reads and nothing else, also one that tries to write.
TEST_F(ImpressaoZPLTest, TheDataQueryCannotChangeData)
{
    // A table with one row serves as the target of the attempted delete.
    db().exec("CREATE TABLE public.alvo_modelo (n int); INSERT INTO public.alvo_modelo VALUES (1)");
    // A data-modifying WITH clause inside what looks like a plain SELECT.
    insereLayout(140,
                 QStringLiteral("WITH apaga AS (DELETE FROM public.alvo_modelo RETURNING n)"
                                " SELECT count(*) AS \"N\" FROM apaga"),
                 QStringLiteral("<<N>>"));
    TParametrosEtiquetaList vazia;
    ImpressaoZPL zpl(saida);
    // The attempt fails with an exception instead of deleting.
    EXPECT_THROW(zpl.ImprimeEtiquetaZPL(vazia, sink.address(), {}, QStringLiteral("1"), 140), std::exception);
    // The row survives.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM public.alvo_modelo"), "1");
    EXPECT_TRUE(trabalhos(0).isEmpty());
    // The session is left with no open transaction.
    EXPECT_FALSE(sessao->inTransaction());
}

// The catalogue: only the names the query declares, the job's values with
// their type codes, and additional parameters that never override it.
TEST_F(ImpressaoZPLTest, CatalogueEntriesFollowTheJobAndAdditionalParametersComeLast)
{
    TEtiqueta etiqueta;
    etiqueta.numeroCaixa = QStringLiteral("555");
    etiqueta.pesoLiquido = 12.5;
    etiqueta.codigoProduto = QStringLiteral("1001");
    etiqueta.codigoEmpresa = 7;
    etiqueta.etiquetaInterna = true;
    vorna::db::Query adicionais;
    // The additional NUMERO_CAIXA 'outro' must not replace the job's "555". EXTRA 'e' is added
    // because the query declares it.
    adicionais.sql() << QStringLiteral("SELECT 'NUMERO_CAIXA' AS parametro, 'outro' AS valor")
                     << QStringLiteral("UNION ALL SELECT 'EXTRA', 'e'");
    adicionais.open();
    etiqueta.Q_ParametrosAdicionais = &adicionais;

    TParametrosEtiquetaList lista;
    // Only names that appear in the SQL become entries. The last argument, 4, becomes
    // REPRESENTANTE.
    CatalogoParametros::Monta(lista, etiqueta,
                              CatalogoParametros::NomesDeclarados(QStringLiteral(
                                  "select :numero_caixa, :PESO, :EMPRESA, :CODIGO_EMPRESA, :REPRESENTANTE, :EXTRA")),
                              4);

    // Lookup by name ignores case.
    ASSERT_NE(lista.GetParam(QStringLiteral("numero_caixa")), nullptr);
    EXPECT_EQ(lista.Params(QStringLiteral("NUMERO_CAIXA"))->valor.toString(), QStringLiteral("555"));
    EXPECT_EQ(lista.Params(QStringLiteral("PESO"))->valor.toDouble(), 12.5);
    // Numeric entries carry type code 6 and text entries code 1.
    EXPECT_EQ(lista.Params(QStringLiteral("PESO"))->tipoDados, 6);
    // Internal labels: EMPRESA carries the product code as text.
    EXPECT_EQ(lista.Params(QStringLiteral("EMPRESA"))->valor.toString(), QStringLiteral("1001"));
    EXPECT_EQ(lista.Params(QStringLiteral("EMPRESA"))->tipoDados, 1);
    EXPECT_EQ(lista.Params(QStringLiteral("CODIGO_EMPRESA"))->valor.toInt(), 7);
    EXPECT_EQ(lista.Params(QStringLiteral("REPRESENTANTE"))->valor.toInt(), 4);
    EXPECT_EQ(lista.Params(QStringLiteral("EXTRA"))->valor.toString(), QStringLiteral("e"));
    // DATA_PRODUCAO is not declared in the query, so it is absent even though the job could supply
    // it.
    EXPECT_EQ(lista.GetParam(QStringLiteral("DATA_PRODUCAO")), nullptr);
    EXPECT_EQ(lista.Count(), 7);

    // Other jobs: no internal-label entries; EMPRESA is the company.
    etiqueta.etiquetaInterna = false;
    etiqueta.Q_ParametrosAdicionais = nullptr;
    TParametrosEtiquetaList outra;
    // REPRESENTANTE is an internal-label entry, so it is left out here. EMPRESA becomes the
    // company code 7, with type 6.
    CatalogoParametros::Monta(outra, etiqueta, {QStringLiteral("EMPRESA"), QStringLiteral("REPRESENTANTE")}, 4);
    ASSERT_EQ(outra.Count(), 1);
    EXPECT_EQ(outra.Items(0)->valor.toInt(), 7);
    EXPECT_EQ(outra.Items(0)->tipoDados, 6);
}

// `Vincula` picks the column type from both the parameter's name and its value.
TEST(CatalogoParametrosVinculaTest, WholeKeysBindAsIntegersOtherNumbersStayNumbers)
{
    using vorna::db::FieldType;
    const struct {
        const char* nome;
        QVariant valor;
        FieldType tipo;
    } casos[] = {
        {"ID_LOTE_ENTRADA", QVariant(1001.0), FieldType::LargeInt},
        {"id_tabela_pcp", QVariant(QStringLiteral("5")), FieldType::LargeInt},
        {"CODIGO_EMPRESA", QVariant(7), FieldType::LargeInt},
        {"ID_LOTE_ENTRADA", QVariant(2.5), FieldType::Float}, // no key: compared as the number it is
        {"PESO", QVariant(20.0), FieldType::Float},           // ":PESO / :QUANTIDADE" stays a division of numbers
        {"QUANTIDADE", QVariant(3.0), FieldType::Float},
    };
    for (const auto& c : casos) {
        vorna::db::Param p(QString::fromLatin1(c.nome));
        CatalogoParametros::Vincula(p, c.valor, 6);
        // The bound value must also keep its numeric value, whatever type was chosen.
        EXPECT_EQ(p.dataType(), c.tipo) << c.nome;
        EXPECT_EQ(p.value().toDouble(), c.valor.toDouble()) << c.nome;
    }
    // An invalid QVariant binds as null, whatever the name.
    vorna::db::Param nulo(QStringLiteral("ID_PALLET"));
    CatalogoParametros::Vincula(nulo, QVariant(), 6);
    EXPECT_TRUE(nulo.isNull());
}

} // namespace
