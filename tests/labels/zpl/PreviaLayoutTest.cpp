// PreviaEtiquetaZpl::mostraLayout, as a screen calls it: the layout filled
// from the plant database as a label job fills it, shown; a layout error shown
// as the job would show it.
#include "../BancoEtiquetas.h"

#include "labels/TParametrosEtiquetaList.h"
#include "labels/ui/PreviaEtiquetaZpl.h"
#include "tests/support/ModalWatcher.h"

#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace vorna::labels;

namespace {

class PreviaLayoutTest : public test::BancoEtiquetas {};

TEST_F(PreviaLayoutTest, ShowsEachRowOfTheDataQueryAsALabelPage)
{
    // The data query yields two rows, N = 1 and 2, each carrying the bound NUMERO_CAIXA; the two
    // templates differ in size, 400 x 200 and 600 x 300 dots, so the picture's size tells which
    // one was drawn.
    insereLayout(801,
                 QStringLiteral("SELECT n AS \"N\", CAST(:NUMERO_CAIXA AS text) AS \"CAIXA\""
                                " FROM generate_series(1, 2) n"),
                 QStringLiteral("^XA^PW400^LL200^FO10,10^BY2^BCN,80,Y,N,N^FD<<CAIXA>><<N>>^FS^XZ"),
                 QStringLiteral("^XA^PW600^LL300^FO15,15^BY3^BCN,120,Y,N,N^FD<<CAIXA>><<N>>^FS^XZ"));
    TParametrosEtiquetaList parametros;
    parametros.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("0042"), TParametrosEtiqueta::Texto);
    int paginas = 0;
    QSize tamanho;
    QString achado;
    // The strict watcher expects the preview dialog as the only modal; the callback reads it and
    // then closes it, which is what lets mostraLayout return.
    ModalWatcher watcher(ModalWatcher::Strict);
    watcher.expect(QStringLiteral("PreviaEtiquetaZpl"), [&](QWidget* previa) {
        paginas = previa->findChild<QTabWidget*>(QStringLiteral("paginas"))->count();
        // Dividing by the zoom percentage turns the pixmap size back into dots, whatever zoom the
        // dialog opens at.
        tamanho = previa->findChild<QLabel*>(QStringLiteral("imagem1"))->pixmap().size() * 100 /
                  qobject_cast<PreviaEtiquetaZpl*>(previa)->zoom();
        achado = previa->findChild<QListWidget*>(QStringLiteral("achados"))->item(0)->text();
        previa->close();
    });
    // With "2" the 600 x 300 template is the one drawn, as the size check below shows.
    PreviaEtiquetaZpl::mostraLayout(nullptr, parametros, 801, QStringLiteral("2"));
    EXPECT_TRUE(watcher.allAnswered());
    EXPECT_EQ(paginas, 2);
    EXPECT_EQ(tamanho, QSize(600, 300)); // the 300 dpi template
    // Compared through tr so the check holds under any translation of the one message shown when
    // nothing is wrong.
    EXPECT_EQ(achado, PreviaEtiquetaZpl::tr("Nenhum problema encontrado."));
}

TEST_F(PreviaLayoutTest, ALayoutErrorIsShownAsTheJobWouldShowIt)
{
    QString texto;
    // This watcher records every modal and keeps the text of a message box; layout 99999 was never
    // inserted, so exactly one box naming it is expected.
    ModalWatcher watcher([&](QWidget* w) {
        if (const auto* box = qobject_cast<QMessageBox*>(w))
            texto = box->text();
    });
    PreviaEtiquetaZpl::mostraLayout(nullptr, TParametrosEtiquetaList(), 99999, QStringLiteral("1"));
    EXPECT_EQ(watcher.seen(), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("99999"))) << texto.toStdString();
}

} // namespace
