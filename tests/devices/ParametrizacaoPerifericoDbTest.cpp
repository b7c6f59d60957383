/*
 * Runs the lookup of a station's scale and reader settings against fixture rows: two scale models,
 * a station with three scale items and a station with none. The tests check how the result is
 * merged: the item's values first, the station's where the item's are null, and the model's for
 * name, routine and weight-sending form. Texts come back upper-cased, and parity and flow-control
 * texts are mapped to enum values. They also check the station's scale and port listings, and that
 * storing a serial port writes it to the default item.
 */
#include "devices/BuscaParametrizacaoPeriferico.h"
#include "platform/db/Query.h"
#include "tests/platform/db/DbFixture.h"

#include <gtest/gtest.h>

using namespace vorna::devices;

namespace {

// Inserts the fixture rows once per suite, after the base fixture's own set-up, so every test in
// the suite reads the same rows.
class ParametrizacaoTest : public DbFixture {
protected:
    static void SetUpTestSuite()
    {
        DbFixture::SetUpTestSuite();
        db().exec(R"SQL(
INSERT INTO vorna_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
VALUES (9101, 'toledo', 't', 1, 2, 3), (9102, 'Generica', NULL, NULL, NULL, NULL);

INSERT INTO vorna_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca, porta,
    bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, numero_decimais, caracter_estab,
    caracter_zerada, utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao, porta_leitor, tipo_leitor,
    string_inicio_leitor, string_fim_leitor, bits_segundos_leitor, paridade_leitor, controle_fluxo_leitor,
    porta_leitor_2, usa_spool_impressao_etiqueta, equip_clas_bits_parada, equip_clas_paridade,
    trocar_prod_balanca_zerada, porta_impressora_1, variacao_verificacao_peso, inicio_string, fim_string)
VALUES (9001, 'EST-DUAS', 1, 'PADRAO', 'com1', 9600, 8, 1.5, 'ímpar', NULL, 3, 'SE', 'M', 0, 0, 'com2', 'S',
        'A', 'B', 38400, 'IMPAR', 'software', 'com8', 1, 2, 'marca', 1, '/dev/usb/lp0', 4, 2, 13),
       (9002, 'EST-SEM-ITENS', 1, 'LIDER', 'com5', 4800, 7, 2, NULL, 'hardware', 2, 'E', 'I', 1, 1, NULL, NULL,
        NULL, NULL, NULL, 'PAR', NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO vorna_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
    descricao_balanca, comunicacao, porta, ip, ip_porta, numero_decimais, tamanho_buffer, detectar_porta_serial,
    protocolo_captura_peso, comando_leitura_balanca, forma_envio_peso, paridade, caracter_estab)
VALUES (9011, 9001, 9101, 1, 'Toledo da linha', 'S', 'com3', NULL, NULL, NULL, NULL, 1, 1, 5, NULL, NULL, NULL),
       (9012, 9001, 9102, 0, 'Balança TCP', 'I', NULL, '10.0.0.9', 4001, 1, 20, 0, NULL, NULL, 0, 'PAR', 'x'),
       (9013, 9001, 9102, 0, 'Outra na mesma porta', 'S', 'com3', NULL, NULL, 2, NULL, 0, NULL, NULL, NULL, NULL, NULL);
)SQL");
    }
};

} // namespace

TEST_F(ParametrizacaoTest, DefaultItemTakesStationValuesWhereItsOwnAreNull)
{
    // The Padrao lookup picks item 9011, flagged padrao, of station EST-DUAS in company 1. Its
    // model 9101 supplies "toledo", upper-cased as Balanca, and "t" as the routine.
    const TParametrizacaoPeriferico p = BuscaParametrizacaoPerifericoPadrao(1, "EST-DUAS");
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "T");
    // The item's own port "com3" wins over the station's "com1" and comes back upper-cased.
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    EXPECT_EQ(p.NumeroDecimais, 3);  // item null: the station's
    EXPECT_EQ(p.CaracterEstab, "S"); // "SE" keeps its first character
    EXPECT_EQ(p.CaracterOsc, "M");
    EXPECT_EQ(p.BitsParada, 1.5);
    EXPECT_EQ(p.Paridade, ppImpar);       // "ímpar" upper-cased
    EXPECT_EQ(p.ControleFluxo, cfNenhum); // null
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 0);
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 13);
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 4.0);
    EXPECT_EQ(p.TamanhoBuffer, 0); // null item buffer is 0
    EXPECT_EQ(p.PortaComunicacaoLeitor, "COM2");
    EXPECT_EQ(p.TipoLeitor, "S");
    EXPECT_EQ(p.StringInicioLeitor, "A");
    EXPECT_EQ(p.BitsSegundosLeitor, 38400);
    EXPECT_EQ(p.ParidadeLeitor, ppEspaco); // "IMPAR" without the accent
    EXPECT_EQ(p.ControleFluxoLeitor, cfSoftware);
    EXPECT_EQ(p.PortaComunicacaoLeitor2, "COM8");
    EXPECT_TRUE(p.UsaSpoolImpressaoEtiqueta);
    EXPECT_EQ(p.EquipClasBitsParada, 2.0);
    EXPECT_EQ(p.EquipClasParidade, ppMarca);
    EXPECT_EQ(p.trocarProdBalancaZerada, 1);
    EXPECT_EQ(p.portaImpressora1, "/dev/usb/lp0");
    EXPECT_EQ(p.FormaEnvioPeso, 1); // the model's, item null
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 2);
    EXPECT_EQ(p.TamanhoIndicadorPesagem, 3);
    // The item's protocolo_captura_peso 1 and comando_leitura_balanca 5 appear here.
    EXPECT_EQ(p.protocoloBalancaPrix, 1);
    EXPECT_EQ(p.protocoloCapturaPeso, 1);
    EXPECT_EQ(p.ComandoLeituraPrix, 5);
    EXPECT_EQ(p.balancaComunicacao, "S");
    EXPECT_EQ(p.detectar_porta_serial, 1);
    // The ids are compared as doubles: 9011 is the chosen item and 9001 its station row.
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 9011.0);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 9001.0);
}

TEST_F(ParametrizacaoTest, ChosenItemStationWithoutItemsAndUnknownStation)
{
    // Asking for item 9012 by id returns it even though it is not the default. Its model 9102 has
    // a null routine, so "G" is expected.
    const TParametrizacaoPeriferico tcp = BuscaParametrizacaoPeriferico(1, "EST-DUAS", 9012);
    EXPECT_TRUE(tcp.Parametrizado);
    EXPECT_EQ(tcp.TipoRotinaBalanca, "G"); // the model has no routine
    EXPECT_EQ(tcp.Balanca, "GENERICA");
    // Item 9012 has a null port, so the station's "com1" is used instead.
    EXPECT_EQ(tcp.PortaComunicacao, "COM1"); // no item port: the station's
    EXPECT_EQ(tcp.NumeroDecimais, 1);
    // Values that the item does have override the station's: decimals 1, buffer 20, parity "PAR",
    // stability "x" and forma_envio_peso 0.
    EXPECT_EQ(tcp.TamanhoBuffer, 20);
    EXPECT_EQ(tcp.Paridade, ppPar);
    EXPECT_EQ(tcp.CaracterEstab, "x");
    EXPECT_EQ(tcp.FormaEnvioPeso, 0);
    EXPECT_EQ(tcp.balancaComunicacao, "I");
    // The TCP item's address and port number come straight from its ip and ip_porta columns.
    EXPECT_EQ(tcp.balancaIP, "10.0.0.9");
    EXPECT_EQ(tcp.balancaIpPorta, 4001);

    // A station with no items still counts as configured. Its values come from the station row
    // alone, so its item id reads as 0.
    const TParametrizacaoPeriferico sem = BuscaParametrizacaoPerifericoPadrao(1, "EST-SEM-ITENS");
    EXPECT_TRUE(sem.Parametrizado);
    EXPECT_EQ(sem.Balanca, "LIDER");
    EXPECT_EQ(sem.TipoRotinaBalanca, "G");
    EXPECT_EQ(sem.PortaComunicacao, "COM5");
    EXPECT_EQ(sem.Paridade, ppEspaco); // null parity
    EXPECT_EQ(sem.ControleFluxo, cfHardware);
    EXPECT_EQ(sem.ParidadeLeitor, ppPar);
    EXPECT_EQ(sem.BitsParada, 2.0);
    EXPECT_TRUE(sem.id_parametro_balanca_item.toDouble() == 0.0);

    // An unknown station, a wrong company or a nonexistent item id all give Parametrizado false.
    // That result still has both stabilization flags at 1 and a zero station id.
    const TParametrizacaoPeriferico nenhum = BuscaParametrizacaoPerifericoPadrao(1, "EST-INEXISTENTE");
    EXPECT_FALSE(nenhum.Parametrizado);
    EXPECT_EQ(nenhum.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(nenhum.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(nenhum.id_parametro_balanca.toInt(), 0);
    EXPECT_FALSE(BuscaParametrizacaoPerifericoPadrao(2, "EST-DUAS").Parametrizado);
    EXPECT_FALSE(BuscaParametrizacaoPeriferico(1, "EST-DUAS", 9999).Parametrizado);
}

TEST_F(ParametrizacaoTest, StationListsAndStoredPort)
{
    vorna::db::Query lista;
    // The listing gives one row per item of the station, with its model name and an INDICE column.
    lista.setSql(sqlListaBalancasEstacao());
    lista.paramByName("CODIGO_EMPRESA").setAsInteger(1);
    lista.paramByName("NOME_ESTACAO").setAsString("EST-DUAS");
    lista.open();
    ASSERT_EQ(lista.recordCount(), 3);
    EXPECT_EQ(lista.fieldByName("ID_PARAMETRO_BALANCA_ITEM").asInteger(), 9011); // default first
    EXPECT_EQ(lista.fieldByName("NOME_MODELO_BALANCA").asString(), "toledo");
    // Maps item id to INDICE, so the check does not depend on the order of the non-default rows.
    QMap<int, int> indice;
    for (lista.first(); !lista.eof(); lista.next())
        indice[lista.fieldByName("ID_PARAMETRO_BALANCA_ITEM").asInteger()] = lista.fieldByName("INDICE").asInteger();
    // Connection points "10.0.0.9:4001" and "com3", numbered in order of PORTA, IP_PORTA, IP.
    EXPECT_EQ(indice, (QMap<int, int>{{9011, 0}, {9013, 0}, {9012, 1}}));

    vorna::db::Query padrao;
    // With true, the listing returns a single row for this station.
    padrao.setSql(sqlListaBalancasEstacao(true));
    padrao.paramByName("CODIGO_EMPRESA").setAsInteger(1);
    padrao.paramByName("NOME_ESTACAO").setAsString("EST-DUAS");
    padrao.open();
    EXPECT_EQ(padrao.recordCount(), 1);

    vorna::db::Query portas;
    // The port listing has one row per connection point: index 0 is "com3", tied to default item
    // 9011; index 1 has a null PORTA.
    portas.setSql(sqlListaPortasEstacao());
    portas.paramByName("CODIGO_EMPRESA").setAsInteger(1);
    portas.paramByName("NOME_ESTACAO").setAsString("EST-DUAS");
    portas.open();
    ASSERT_EQ(portas.recordCount(), 2);
    EXPECT_EQ(portas.fieldByName("INDICE").asInteger(), 0);
    EXPECT_EQ(portas.fieldByName("PORTA").asString(), "com3");
    EXPECT_EQ(portas.fieldByName("ID_PARAMETRO_BALANCA_ITEM").asInteger(), 9011);
    portas.next();
    EXPECT_EQ(portas.fieldByName("INDICE").asInteger(), 1);
    EXPECT_TRUE(portas.fieldByName("PORTA").isNull());

    // The other cases read the item's own port: it goes back however this one ends.
    struct RestauraPorta {
        // Runs at the end of the scope, even when an assertion returns early. This restores
        // "com3", which the other tests expect because the rows are inserted only once per suite.
        ~RestauraPorta()
        {
            db().exec("UPDATE vorna_pcp.parametro_balanca_item SET porta = 'com3'"
                      " WHERE id_parametro_balanca_item = 9011");
        }
    } restaura;
    TParametrizacaoPeriferico p = BuscaParametrizacaoPerifericoPadrao(1, "EST-DUAS");
    AtualizaPortaSerialBalanca(p, "COM4");
    AtualizaPortaSerialBalanca(p, "  "); // blank: nothing stored
    // A fresh lookup reads back from the database the port the first call stored, showing that the
    // blank second call left it in place.
    EXPECT_EQ(BuscaParametrizacaoPerifericoPadrao(1, "EST-DUAS").PortaComunicacao, "COM4");
}
