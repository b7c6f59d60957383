// The demo plant is usable as it stands: the operator's login finds lines and
// a started order, the station finds its scale, and every label layout's data
// query runs and feeds every placeholder of its templates.
#include "devices/BuscaParametrizacaoPeriferico.h"
#include "platform/db/Session.h"
#include "tests/db/PlantConnection.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

using vorna::test::PlantConnection;
using vorna::test::TestDatabase;

namespace {

// gtest builds a new fixture for each test; db comes before operador so its conninfo exists when
// the connection opens.
class DemoPlantTest : public ::testing::Test {
protected:
    TestDatabase db;
    PlantConnection operador{db.conninfo("OPERADOR", "operador")};
};

TEST_F(DemoPlantTest, OperatorLoginFindsLinesOfHisRightsAndAStartedOrder)
{
    // Key 0 is emptied first so the insert below cannot add to letters already stored under that
    // key.
    operador.value("delete from vorna.clausula_in where chave = 0");
    // Each candidate letter becomes a row only when the logged user's matching print flag is 1;
    // the CASE maps each letter to its own flag column, and 'I' falls to the else branch.
    operador.value("insert into vorna.clausula_in (chave, caracter)"
                   " select 0, t.letra from vorna_rh.funcionario f,"
                   " (values ('D', 1), ('M', 2), ('T', 3), ('E', 4), ('I', 5)) t(letra, ordem)"
                   " where f.username = vorna.usuario() and case t.letra"
                   "  when 'D' then f.imprimir_etiqueta_desossa when 'M' then f.imprimir_etiqueta_miudos"
                   "  when 'T' then f.imprimir_etiqueta_tendal when 'E' then f.imprimir_etiqueta_embutidos"
                   "  else f.imprimir_etiq_industrializado end = 1");
    // This repeats the login's line filter: active, company permitted to the user, user assigned
    // to the line, and process type among the letters stored under key 0; the names are sorted so
    // the joined string is stable.
    EXPECT_EQ(operador.value("select string_agg(l.descricao, ',' order by l.descricao)"
                             " from vorna_pcp.linha_producao l"
                             " join vorna_fis.empresa e on e.codigo_empresa = l.codigo_empresa"
                             " join vorna_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao"
                             " where l.ativa = 1 and vorna.permissao_empresa(l.codigo_empresa) = 1"
                             " and u.usuario = vorna.usuario()"
                             " and l.tipo_processo in (select caracter from vorna.clausula_in where chave = 0)"),
              "Desossa Bovinos,Desossa por Etapas,Miúdos,Tendal");
    // An order counts as started when it is not closed and has a history row in situation A or S
    // with no end; distinct turns several such rows into one id.
    EXPECT_EQ(operador.value("select distinct t.id_tabela_pcp from vorna_pcp.tabela_pcp t"
                             " join vorna_pcp.historico_horas_tabela_pcp h on h.id_tabela_pcp = t.id_tabela_pcp"
                             " where h.situacao in ('A', 'S') and t.id_linha_producao = 1"
                             " and t.data_encerramento is null and h.data_fim is null"),
              "1");
    // The operator's login name must resolve to some user id; the exact number is not checked.
    EXPECT_NE(operador.value("select user_id from vorna.all_users where username = $1", {"OPERADOR"}), "");
}

TEST_F(DemoPlantTest, StationFindsItsDefaultScale)
{
    // The station's own loading routine, logged in as the operator.
    const auto session = vorna::test::testSession(db, QString::fromLatin1(vorna::db::kMainDatabase),
                                                  QStringLiteral("OPERADOR"), QStringLiteral("operador"));
    // The station's loading routine is called for station ESTACAO01 and must report the scale as
    // configured.
    const vorna::devices::TParametrizacaoPeriferico p =
        vorna::devices::BuscaParametrizacaoPerifericoPadrao(1, QStringLiteral("ESTACAO01"));
    EXPECT_TRUE(p.Parametrizado);
    // Port and scale are joined with a space so one comparison checks both.
    EXPECT_EQ((p.PortaComunicacao + u' ' + p.Balanca).toStdString(), "COM1 TOLEDO");
}

TEST_F(DemoPlantTest, EveryTemplatePlaceholderIsAColumnOfTheLayoutsDataQuery)
{
    // The returned id is kept as text and used below both as the pallet link and as the
    // ID_LOTE_ENTRADA parameter.
    const std::string box = operador.value(
        "insert into vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade,"
        " sequencial_produto, peso, tara_total, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao)"
        " values (nextval('vorna_pcp.sq_lote_entrada'), '501', current_date, current_date + 90,"
        " 1, 20.5, 0.8, 1, 1, 1) returning id_lote_entrada");
    // The demo has no pallet yet: one, opened by the station, with the box on it.
    db.exec("insert into vorna_pcp.pallet (id_pallet, situacao, sequencial_produto, data_abertura)"
            " values (1, 'A', 1, localtimestamp);"
            "update vorna_pcp.lote_entrada set id_pallet = 1 where id_lote_entrada = " +
            box);
    // Parameters as the label engine fills them, by name.
    // One number names both the box (box layouts find it by its number) and
    // the pre-label (pre-label layouts find it by its id).
    const std::map<std::string, std::string> values{{"ID_LOTE_ENTRADA", box}, {"SEQUENCIAL_PRODUTO", "1"},
                                                    {"PESO", "20.5"},         {"NUMERO_CAIXA", "501"},
                                                    {"QUANTIDADE", "3"},      {"ID_PALLET", "1"}};
    // Layouts are counted first, then fetched one per pass by offset, ordered by id so each offset
    // reaches a different layout.
    const int layouts = std::stoi(operador.value("select count(*) from vorna_ven.layout_exp where novo_layout = 1"));
    ASSERT_GT(layouts, 0);
    for (int i = 0; i < layouts; ++i) {
        const std::string offset = std::to_string(i);
        std::string sql = operador.value("select sql from vorna_ven.layout_exp where novo_layout = 1"
                                         " order by id_layout_exp offset " +
                                         offset + " limit 1");
        std::vector<std::string> params;
        // Each :NAME marker becomes a positional $n with its value appended to params; for "a =
        // :PESO and b = :PESO" the result is "a = $1 and b = $2" with params {"20.5", "20.5"}, so
        // a repeated name is bound once per use.
        static const std::regex marker(":([A-Z_]+)");
        std::smatch m;
        std::string bound;
        while (std::regex_search(sql, m, marker)) {
            // A marker missing from the values map stops this test, since nothing could be bound
            // for it.
            ASSERT_TRUE(values.count(m[1].str())) << "unknown parameter " << m[1].str();
            params.push_back(values.at(m[1].str()));
            bound += m.prefix().str() + "$" + std::to_string(params.size());
            sql = m.suffix().str();
        }
        // The text after the last marker still has to be appended, or the tail of the query would
        // be lost.
        bound += sql;
        // The column names the server reports for the query's first row.
        const std::string columns =
            operador.value("select string_agg(key, ',') from (select (json_each_text(row_to_json(q))).key"
                           " from (select * from (" +
                               bound + ") q0 limit 1) q) k",
                           params);
        // An empty result means the query returned no row, so there would be no column names to
        // check placeholders against.
        ASSERT_NE(columns, "") << "no row for layout " << offset;
        std::set<std::string> names;
        // The comma list is split into names; start may equal the size so a trailing empty piece
        // is still taken, and for "a,b" the loop yields "a" then "b" and stops once start is 4.
        for (size_t start = 0, end; start <= columns.size(); start = end + 1) {
            end = columns.find(',', start);
            if (end == std::string::npos)
                end = columns.size();
            names.insert(columns.substr(start, end - start));
        }
        // All three template resolutions are checked against the same set of column names.
        for (const char* column : {"layout_etiqueta", "layout_etiqueta_300dpi", "layout_etiqueta_600dpi"}) {
            const std::string zpl = operador.value(std::string("select ") + column +
                                                   " from vorna_ven.layout_exp where novo_layout = 1"
                                                   " order by id_layout_exp offset " +
                                                   offset + " limit 1");
            // Every <<NAME>> in a template must be a column reported by the layout's query; a
            // template with no placeholders passes without any check.
            static const std::regex placeholder("<<([^>]+)>>");
            for (auto it = std::sregex_iterator(zpl.begin(), zpl.end(), placeholder); it != std::sregex_iterator();
                 ++it)
                EXPECT_TRUE(names.count((*it)[1].str()))
                    << column << " of layout " << offset << ": <<" << (*it)[1].str() << ">>";
        }
    }
}

} // namespace
