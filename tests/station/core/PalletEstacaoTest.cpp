// What the station's pallet panel decides without the database: how it
// shows quantities, when a pallet closes by itself, the warehouse of a new
// pallet and whether an item's pallets have a layout.
#include "station/core/PalletEstacao.h"

#include "platform/sys/FormatSettings.h"

#include <gtest/gtest.h>

using namespace vorna::station;

TEST(PalletEstacaoTest, QuantitiesShowAsWholeBoxesOrKilogramsWithThousands)
{
    auto formato = vorna::sys::formatSettings();
    formato.decimalSeparator = QLatin1Char('.');
    formato.thousandSeparator = QLatin1Char(',');
    vorna::sys::setFormatSettings(formato);
    const struct {
        double quantidade;
        const char* unidade;
        const char* texto;
    } casos[] = {
        {40, "Cx", "40"},   {0, "Cx", "0"},
        {-1, "Cx", "-1"},   {1234.5, "Kg", "1,234.500"},
        {0, "Kg", "0.000"}, {987654.321, "Kg", "987,654.321"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataQuantidadePallet(c.quantidade, QString::fromLatin1(c.unidade)), c.texto) << c.texto;
}

TEST(PalletEstacaoTest, OnlyAPalletHoldingSomethingClosesByItself)
{
    EXPECT_TRUE(PalletCompleto(40, 0));
    EXPECT_TRUE(PalletCompleto(52.5, -2.5));
    EXPECT_FALSE(PalletCompleto(39, 1));
    EXPECT_FALSE(PalletCompleto(0, 0)); // programmed 0: an empty pallet never closes
}

TEST(PalletEstacaoTest, ANewPalletGoesToTheProcessTheLineOrTheItemWarehouse)
{
    EXPECT_EQ(AlmoxarifadoNovoPallet(true, 7, 3, 1), QVariant(7));
    EXPECT_EQ(AlmoxarifadoNovoPallet(true, 0, 3, 1), QVariant(3));
    EXPECT_EQ(AlmoxarifadoNovoPallet(false, 7, 3, 1), QVariant(3));
    EXPECT_EQ(AlmoxarifadoNovoPallet(true, QVariant(), QVariant(), 1), QVariant(1));
}

TEST(PalletEstacaoTest, PalletsNeedTheItemsLayoutOrAnActiveHomogeneousOne)
{
    EXPECT_TRUE(LayoutPalletDisponivel(91, QVariant(), QVariant()));
    EXPECT_TRUE(LayoutPalletDisponivel(QVariant(), 91, 1));
    EXPECT_FALSE(LayoutPalletDisponivel(QVariant(), 91, 0));
    EXPECT_FALSE(LayoutPalletDisponivel(QVariant(), QVariant(), QVariant()));
}
