// The record of a layout's last use on the plant database: at most once an
// interval for each layout and database.
#include "BancoEtiquetas.h"

#include "labels/UsoLayout.h"
#include "platform/db/DatabaseError.h"

using namespace vorna::labels;
using vorna::labels::test::BancoEtiquetas;

namespace {

class UsoLayoutTest : public BancoEtiquetas {
protected:
    ~UsoLayoutTest() override { UsoLayout::setIntervaloMs(60000); }
};

TEST_F(UsoLayoutTest, EachLayoutAndDatabaseIsRecordedOnceAnIntervalAndAFailureIsNotRemembered)
{
    for (qint64 id : {501, 502, 503})
        insereLayout(id, QStringLiteral("SELECT 1"), QStringLiteral("x"));
    const QString principal = QString::fromLatin1(vorna::db::kMainDatabase);

    // A run of labels: one record, the other layout its own.
    for (int i = 0; i < 5; ++i)
        UsoLayout::registra(principal, 501);
    UsoLayout::registra(principal, 502);
    EXPECT_EQ(usos(501), 1);
    EXPECT_EQ(usos(502), 1);
    EXPECT_FALSE(db().scalar("SELECT data_utilizacao FROM vorna_ven.layout_exp WHERE id_layout_exp = 501").empty());

    // Another database under another name: the same layout id is its own row.
    vorna::test::TestDatabase outra;
    outra.exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (501, 'x', 1)");
    const auto sessaoOutra = vorna::test::testSession(outra, QStringLiteral("outra"));
    UsoLayout::registra(QStringLiteral("outra"), 501);
    EXPECT_FALSE(outra.scalar("SELECT data_utilizacao FROM vorna_ven.layout_exp WHERE id_layout_exp = 501").empty());
    EXPECT_EQ(usos(501), 1);

    // A database that is not there: the error reaches the caller each time.
    EXPECT_THROW(UsoLayout::registra(QStringLiteral("nao_existe"), 503), vorna::db::UnknownDatabase);
    EXPECT_THROW(UsoLayout::registra(QStringLiteral("nao_existe"), 503), vorna::db::UnknownDatabase);

    // With no interval every use is recorded.
    UsoLayout::setIntervaloMs(0);
    UsoLayout::registra(principal, 503);
    UsoLayout::registra(principal, 503);
    EXPECT_EQ(usos(503), 2);
}

} // namespace
