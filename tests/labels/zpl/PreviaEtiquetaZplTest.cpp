// The preview dialog on real widgets: a page per label, zoom, findings.
#include "labels/ui/PreviaEtiquetaZpl.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using vorna::labels::PreviaEtiquetaZpl;

namespace {

TEST(PreviaEtiquetaZplTest, APagePerLabelZoomAndTheFindingsUnderThem)
{
    // Two labels split by a CRLF: the first prints twice (^PQ2), the second holds the unknown ^ZZ,
    // so two tabs and exactly one finding are expected.
    PreviaEtiquetaZpl previa("^XA^PW200^LL100^FO10,10^GB50,50,50^FS^PQ2^XZ\r\n^XA^PW200^LL100^FO5,5^ZZ^FDx^FS^XZ", 8);
    previa.show();
    auto* paginas = previa.findChild<QTabWidget*>(QStringLiteral("paginas"));
    auto* achados = previa.findChild<QListWidget*>(QStringLiteral("achados"));
    auto* zoom = previa.findChild<QSpinBox*>(QStringLiteral("zoom"));
    ASSERT_TRUE(paginas && achados && zoom);
    ASSERT_EQ(paginas->count(), 2);
    // The first tab's title carries the ^PQ quantity.
    EXPECT_TRUE(paginas->tabText(0).contains(QStringLiteral("2")));
    ASSERT_EQ(achados->count(), 1);
    EXPECT_TRUE(achados->item(0)->text().contains(QStringLiteral("^ZZ"))) << achados->item(0)->text().toStdString();
    EXPECT_TRUE(achados->item(0)->text().contains(QStringLiteral("Etiqueta 2")))
        << achados->item(0)->text().toStdString();

    auto* imagem = previa.findChild<QLabel*>(QStringLiteral("imagem1"));
    ASSERT_TRUE(imagem);
    // At zoom 100 the pixmap is one pixel per dot, the label's ^PW200 by ^LL100.
    previa.setZoom(100);
    EXPECT_EQ(imagem->pixmap().size(), QSize(200, 100));
    // The ampliar button steps the zoom by 25, from 100 to 125, and the pixmap grows to 250 x 125.
    QTest::mouseClick(previa.findChild<QPushButton*>(QStringLiteral("ampliar")), Qt::LeftButton);
    EXPECT_EQ(zoom->value(), 125);
    EXPECT_EQ(imagem->pixmap().size(), QSize(250, 125));
    // The box's dots stay black when enlarged.
    EXPECT_EQ(qGray(imagem->pixmap().toImage().pixel(40, 40)), 0);
}

TEST(PreviaEtiquetaZplTest, AJobWithoutLabelsSaysSo)
{
    // "lixo" holds no ^XA, yet the dialog still builds one page and at least one finding with text
    // rather than leaving the tabs empty.
    PreviaEtiquetaZpl previa("lixo", 12);
    auto* paginas = previa.findChild<QTabWidget*>(QStringLiteral("paginas"));
    auto* achados = previa.findChild<QListWidget*>(QStringLiteral("achados"));
    ASSERT_EQ(paginas->count(), 1);
    EXPECT_GE(achados->count(), 1);
    EXPECT_FALSE(achados->item(0)->text().isEmpty());
}

} // namespace
