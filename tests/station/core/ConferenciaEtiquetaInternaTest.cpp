// The checks of an internal label read for a box, on the demo plant's
// labels of order item 2 (product 1002): each refusal with its message, a
// boxed label naming its box, a lost connection; the reader packet's code
// and the keyboard reader's QR codes.
#include "station/core/ConferenciaEtiquetaInterna.h"

#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

using namespace vorna::station;
using vorna::test::TestDatabase;

namespace {

TEST(ConferenciaEtiquetaInternaRegras, ReaderPacketGivesItsCodeWhole)
{
    const struct {
        const char* pacote;
        const char* codigo;
    } casos[] = {
        {"0000000002000010020001", "0000000002000010020001"},
        {"https://x.example/e?c=0000000002000010020001&v=1", "0000000002000010020001"}, // QR form
        {"=0000000002000010020001", "0000000002000010020001"},
        {"0000000002000010020001999", "0000000002000010020001999"}, // over-long stays over-long
        {"\r\n0000000002000010020001\r", "0000000002000010020001"},
        {"a=b=c&d", "b=c"},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoDoPacoteLeitor(QString::fromLatin1(c.pacote)).toStdString(), c.codigo) << c.pacote;
    // NULs a reader sends are dropped wherever they are.
    const QString comNul = QStringLiteral("00000000020000") + QChar(0) + QStringLiteral("10020001") + QChar(0);
    EXPECT_EQ(CodigoDoPacoteLeitor(comNul).toStdString(), "0000000002000010020001");
    // The reader's start and stop texts frame the packet.
    EXPECT_EQ(CodigoDoPacoteLeitor(QStringLiteral("\x02"
                                                  "0000000002000010020001#"),
                                   QStringLiteral("\x02"), QStringLiteral("#"))
                  .toStdString(),
              "0000000002000010020001");
}

TEST(ConferenciaEtiquetaInternaRegras, KeyboardReaderCollectsTheQrDigits)
{
    LeitorTecladoEtiqueta leitor;
    QString edit = QStringLiteral("https://x?c");
    EXPECT_FALSE(leitor.tecla(u'x', edit)); // plain keys go to the edit
    EXPECT_TRUE(leitor.tecla(u'=', edit));
    EXPECT_TRUE(edit.isEmpty());
    for (QChar c : QStringLiteral("000000000200001002a0001"))
        EXPECT_TRUE(leitor.tecla(c, edit));
    EXPECT_EQ(edit.toStdString(), "0000000002000010020001");
    // 22 digits: every further key is swallowed and the edit keeps them.
    EXPECT_TRUE(leitor.tecla(u'9', edit));
    EXPECT_TRUE(leitor.tecla(u'&', edit));
    EXPECT_EQ(edit.toStdString(), "0000000002000010020001");
    leitor.limpa();
    EXPECT_FALSE(leitor.tecla(u'1', edit));
    // "&" ends a short QR code: the edit shows what was collected.
    edit.clear();
    leitor.tecla(u'=', edit);
    leitor.tecla(u'1', edit);
    leitor.tecla(u'&', edit);
    EXPECT_EQ(edit.toStdString(), "1");
    EXPECT_FALSE(leitor.lendoQrCode());
}

class ConferenciaEtiquetaInternaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("OPERADOR"),
                                           QStringLiteral("operador"));
        db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (7001, '00012345')");
        db.exec("UPDATE vorna_pcp.etiqueta_interna SET id_lote_entrada = 7001 WHERE id_etiqueta_interna = 3");
        db.exec("INSERT INTO vorna_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra)"
                " VALUES (6, NULL, '0000000002000010020006')");
    }

    TestDatabase db;
    std::unique_ptr<vorna::db::Session> session;
};

TEST_F(ConferenciaEtiquetaInternaTest, EachRefusalHasItsMessageAndAFreeLabelIsAccepted)
{
    const QList<EtiquetaInternaLida> lidas{{QStringLiteral("0000000002000010020001"), 1, 1002}};
    const struct {
        const char* codigo;
        qint64 produtoAtual;
        const char* mensagem; // empty: accepted
    } casos[] = {
        {"000000000200001002000", 1002, "Código de Barras Inválido, deverá possuir 22 posições!"},
        {"00000000020000100200021", 1002, "Código de Barras Inválido, deverá possuir 22 posições!"},
        {"00000000020000100200A2", 1002, "Código de Barras Inválido, deverá possuir somente números!"},
        {"0000000002000010020001", 1002, "Etiqueta já Lida!"},
        {"0000000002000010010002", 1002, "Etiqueta pertence ao produto (1001), diferente do produto da produção!"},
        {"0000000001000010010001", 0, "Etiqueta Lida não pertence a ordem de Produção Selecionada !"},
        {"0000000002000010029999", 1002, "Etiqueta Interna não encontrada!"},
        {"0000000002000010020003", 1002, "Etiqueta interna já foi lida já na montagem da caixa ( 00012345)!"},
        {"0000000002000010020002", 1002, ""},
        {"0000000002000010020006", 0, ""}, // first label of the box: any product of the item
    };
    for (const auto& c : casos) {
        const ConferenciaEtiqueta r = ConfereEtiquetaInterna(QString::fromLatin1(c.codigo), lidas, c.produtoAtual, 2);
        EXPECT_EQ(r.recusa ? r.recusa->texto.toStdString() : std::string(), c.mensagem) << c.codigo;
        if (r.recusa) {
            EXPECT_EQ(r.recusa->tamanhoFonte, 20);
            EXPECT_FALSE(r.recusa->somErro);
        } else {
            EXPECT_EQ(r.etiqueta.codigo.toStdString(), c.codigo);
            EXPECT_EQ(r.etiqueta.produto, 1002);
            EXPECT_GT(r.etiqueta.id, 0);
        }
    }
    // A label whose box id is 0 is as free as one without.
    db.exec("UPDATE vorna_pcp.etiqueta_interna SET id_lote_entrada = NULL WHERE id_etiqueta_interna = 4");
    EXPECT_FALSE(ConfereEtiquetaInterna(QStringLiteral("0000000002000010020004"), {}, 0, 2).recusa);
}

TEST_F(ConferenciaEtiquetaInternaTest, ALostConnectionRefusesTheCodeWithAMessage)
{
    const QString pid =
        vorna::db::valor(QStringLiteral("Data_Base"), QStringLiteral("SELECT pg_backend_pid()")).toString();
    db.exec("SELECT pg_terminate_backend(" + pid.toStdString() + ")");
    const ConferenciaEtiqueta r = ConfereEtiquetaInterna(QStringLiteral("0000000002000010020002"), {}, 0, 2);
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->texto.toStdString(), "Não foi possível consultar a etiqueta interna. Leia-a novamente.");
    // The next reading runs on a new connection.
    EXPECT_FALSE(ConfereEtiquetaInterna(QStringLiteral("0000000002000010020002"), {}, 0, 2).recusa);
}

} // namespace
