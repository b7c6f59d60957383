// The station's rules that need no screen: the production day, line origins,
// reversal rights, production-order labels and the keyboard map.
#include "station/core/RegrasEstacao.h"
#include "station/core/EtiquetaOrdemProducao.h"
#include "station/core/TecladoEstacao.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace vorna::station;

namespace {

// Before the day-start time, the production day is the previous calendar day; at or after it, the
// day is today. An empty start or 00:00 means today at every hour.
TEST(RegrasEstacaoTest, ProductionDayTurnsAtTheDayStartNotAtMidnight)
{
    const QDate hoje(2026, 3, 1); // the day after 28 February
    const struct {
        const char* hora;
        const char* inicioDia;
        QDate dia;
    } cases[] = {
        {"04:59", "05:00", QDate(2026, 2, 28)}, // night shift still on yesterday's orders
        {"00:00", "05:00", QDate(2026, 2, 28)},
        {"05:00", "05:00", hoje},
        {"23:59", "05:00", hoje},
        {"00:00", "", hoje}, // no day start: midnight
        {"00:00", "00:00", hoje},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiaProducao(hoje, QString::fromLatin1(c.hora), QString::fromLatin1(c.inicioDia)), c.dia)
            << c.hora << " / " << c.inicioDia;
    // The rollback also crosses a year: 01:00, before a 05:00 start on the year's first day, gives
    // the previous year's last day.
    EXPECT_EQ(DiaProducao(QDate(2026, 1, 1), QStringLiteral("01:00"), QStringLiteral("05:00")), QDate(2025, 12, 31));
}

// Each of the five line types maps to an origin code and a display name. Only D differs from its
// origin code, giving P. Lookup is exact and case-sensitive, so lowercase, empty, doubled or
// unknown codes give nothing.
TEST(RegrasEstacaoTest, LineTypeGivesOriginAndItsName)
{
    const struct {
        const char* tipo;
        const char* origem;
        const char* nome;
    } cases[] = {
        {"D", "P", "Desossa"},          {"E", "E", "Embutidos"}, {"M", "M", "Miúdos"},
        {"I", "I", "Industrializados"}, {"T", "T", "Tendal"},
    };
    for (const auto& c : cases) {
        const auto o = OrigemDaLinha(QString::fromLatin1(c.tipo));
        ASSERT_TRUE(o) << c.tipo;
        EXPECT_EQ(o->origem.toStdString(), c.origem);
        EXPECT_EQ(o->nome.toStdString(), c.nome);
    }
    for (const char* desconhecido : {"B", "", "d", "DD"})
        EXPECT_FALSE(OrigemDaLinha(QString::fromLatin1(desconhecido))) << desconhecido;
}

// T grants both reversal and reversal of the last label, and U grants only the last label. Any
// other code, including lowercase t, grants neither.
TEST(RegrasEstacaoTest, ReversalRightEnablesItsButtons)
{
    const struct {
        const char* tipo;
        bool estorno, ultima;
    } cases[] = {{"T", true, true}, {"U", false, true}, {"", false, false}, {"N", false, false}, {"t", false, false}};
    for (const auto& c : cases) {
        const DireitosEstorno d = DireitosEstornoDoTipo(QString::fromLatin1(c.tipo));
        EXPECT_EQ(d.estorno, c.estorno) << c.tipo;
        EXPECT_EQ(d.estornaUltimaEtiqueta, c.ultima) << c.tipo;
    }
}

TEST(RegrasEstacaoTest, ProductionOrderLabels)
{
    // Only a null string gives no result. Any other text, even garbage, gives a result whose op
    // flag tells whether it starts with "OP".
    EXPECT_FALSE(LeEtiquetaOrdemProducao(QString()));
    const struct {
        const char* texto;
        bool op;
        qint64 ordem; // -1: not a number
        const char* produto;
    } cases[] = {
        {"OP0000000041001", true, 4, "1001"}, // "OP" + nine digits + product
        {"OP000000004", true, 4, ""},         // no product part
        {"OP123", true, 123, ""},             // short order part
        {"4", false, 4, ""},                  // plain order id
        {"000000005", false, 5, ""},
        {"OPX00000041001", true, -1, "001"}, // order part with a letter
        {"OP 00000004", true, -1, ""},
        {"OP", true, -1, ""},   // nothing after "OP"
        {"ABC", false, -1, ""}, // garbage
        {"-4", false, -1, ""},
        {"99999999999999999999", false, -1, "999999999"}, // beyond any id
    };
    for (const auto& c : cases) {
        const auto e = LeEtiquetaOrdemProducao(QString::fromLatin1(c.texto));
        ASSERT_TRUE(e) << c.texto;
        EXPECT_EQ(e->op, c.op) << c.texto;
        // idOrdem is compared only when the order part was readable.
        if (c.ordem < 0) {
            EXPECT_FALSE(e->ordemLegivel()) << c.texto;
        } else {
            ASSERT_TRUE(e->ordemLegivel()) << c.texto;
            EXPECT_EQ(*e->idOrdem, c.ordem) << c.texto;
        }
        EXPECT_EQ(e->codigoProduto.toStdString(), c.produto) << c.texto;
    }
}

TEST(RegrasEstacaoTest, KeyboardMapHasOneActionPerKey)
{
    std::set<std::pair<int, bool>> teclas;
    // Each key and Alt pair may appear only once in the map, and AcaoDaTecla must give back each
    // entry's own action.
    for (const TeclaEstacao& t : MapaTeclado()) {
        EXPECT_TRUE(teclas.insert({t.tecla, t.alt}).second) << "key " << t.tecla << " twice";
        EXPECT_EQ(AcaoDaTecla(t.tecla, t.alt ? Qt::AltModifier : Qt::NoModifier), t.acao);
    }
    const struct {
        int tecla;
        Qt::KeyboardModifiers mod;
        std::optional<AcaoTecla> acao;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, AcaoTecla::Producao},
        {Qt::Key_F6, Qt::NoModifier, AcaoTecla::ReabrePallet},
        {Qt::Key_F6, Qt::AltModifier, AcaoTecla::Tara},
        {Qt::Key_F9, Qt::AltModifier, AcaoTecla::Lote},
        {Qt::Key_F11, Qt::NoModifier, AcaoTecla::Estorno},
        {Qt::Key_F11, Qt::AltModifier, AcaoTecla::EstornaUltima},
        {Qt::Key_F11, Qt::AltModifier | Qt::ShiftModifier, AcaoTecla::EstornaUltima},
        {Qt::Key_F1, Qt::AltModifier, std::nullopt},
        {Qt::Key_F12, Qt::NoModifier, AcaoTecla::Parar},
        {Qt::Key_Up, Qt::NoModifier, AcaoTecla::NavegaLote},
        {Qt::Key_Return, Qt::NoModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcaoDaTecla(c.tecla, c.mod), c.acao) << c.tecla;
}

} // namespace
