// vorna-zpl-render as scripts run it: exit codes and messages on files, and
// the plant's layouts filled from a real database as a label job fills them.
#include "../BancoEtiquetas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Result of one tool run; codigo stays -1 when the process did not exit normally.
struct Execucao {
    int codigo = -1;
    QString saida;
    QString erros;
};

// Runs the tool built under VORNA_BINARY_DIR and waits up to 60 seconds; a crash maps to code -1
// so no exit-code check can pass by accident.
Execucao executa(const QStringList& argumentos)
{
    QProcess p;
    p.start(qEnvironmentVariable("VORNA_BINARY_DIR") + QStringLiteral("/tools/zpl-render/vorna-zpl-render"),
            argumentos);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Decodes a PNG with zbarimg, one symbol's text a line, empty lines dropped.
QStringList decodifica(const QString& png)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
    EXPECT_TRUE(zbar.waitForFinished(60000));
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A failed open only leaves this helper; the calling test carries on and fails on the file's
// absence.
void grava(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

TEST(ZplRenderFileTest, ExitCodesTellScriptsWhatHappened)
{
    QTemporaryDir pasta;
    const QString boa = pasta.filePath(QStringLiteral("boa.zpl"));
    const QString estranha = pasta.filePath(QStringLiteral("estranha.zpl"));
    const QString vazia = pasta.filePath(QStringLiteral("vazia.zpl"));
    // Two labels: the first, a 200 x 100 dot box, goes to saida.png and the second to saida-2.png.
    grava(boa, "^XA^PW200^LL100^FO10,10^GB50,50,50^FS^XZ^XA^FO1,1^FDdois^FS^XZ");
    grava(estranha, "^XA^FO10,10^ZZ1^FDx^FS^XZ");
    grava(vazia, "nada");
    const QString png = pasta.filePath(QStringLiteral("saida.png"));

    Execucao e = executa({boa, png});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(200, 100));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("saida-2.png"))));

    e = executa({QStringLiteral("--dpmm"), QStringLiteral("12"), estranha, png});
    // Code 1 means the picture was written but findings exist; the message gives the file, the
    // byte offset 11 where ^ZZ starts, and the command.
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erros.contains(QStringLiteral(":11: ^ZZ: "))) << e.erros.toStdString();
    // 12 dots per millimetre is stored in the PNG as 12000 dots per metre.
    EXPECT_EQ(QImage(png).dotsPerMeterX(), 12000);

    const QString pdf = pasta.filePath(QStringLiteral("saida.pdf"));
    e = executa({QStringLiteral("--pdf"), boa, pdf});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_TRUE(QFile(pdf).size() > 0);

    // Code 2 is a usage error: no arguments, a --dpmm of 10 where the other runs use only 8, 12
    // and 24, or --layout without --db.
    EXPECT_EQ(executa({}).codigo, 2);
    EXPECT_EQ(executa({QStringLiteral("--dpmm"), QStringLiteral("10"), boa, png}).codigo, 2);
    EXPECT_EQ(executa({QStringLiteral("--layout"), QStringLiteral("1"), png}).codigo, 2); // no --db
    // Code 3 is unusable input, a missing file or one with no labels; code 4 is an output path
    // that cannot be written.
    EXPECT_EQ(executa({pasta.filePath(QStringLiteral("nao-existe.zpl")), png}).codigo, 3);
    EXPECT_EQ(executa({vazia, png}).codigo, 3);
    EXPECT_EQ(executa({boa, QStringLiteral("/nonexistent/dir/x.png")}).codigo, 4);
}

class ZplRenderLayoutTest : public vorna::labels::test::BancoEtiquetas {
protected:
    // The fixture database's connection string, passed as --db.
    static QString banco() { return QString::fromStdString(db().conninfo()); }

    // Rows in public.uso_layout, read to show that rendering records no use of a layout.
    static int usos() { return std::stoi(db().scalar("SELECT count(*) FROM public.uso_layout")); }
};

// The demo box label's templates, filled by a data query of fixed values.
TEST_F(ZplRenderLayoutTest, DemoBoxLabelDrawsAt203And300DpiWithoutFindings)
{
    // Layout 901 copies layout 1's three templates with a data query of fixed values, so only
    // NUMERO_CAIXA comes from --param.
    db().exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,"
              " layout_etiqueta_300dpi, layout_etiqueta_600dpi)"
              " SELECT 901, descricao, 'SELECT CAST(:NUMERO_CAIXA AS text) AS \"NUMERO_CAIXA\", ''1001'' AS "
              "\"CODIGO_PRODUTO\", ''Contrafilé Bovino Resfriado'' AS \"DESCRICAO\", ''20.500'' AS \"PESO\","
              " ''21.300'' AS \"PESO_BRUTO\", ''07/03/2026'' AS \"DATA_PRODUCAO\", ''05/06/2026'' AS"
              " \"DATA_VALIDADE\", ''Frigorífico Vorna'' AS \"EMPRESA\", ''1234'' AS \"SIF\"', 1, 1,"
              " layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi"
              " FROM vorna_ven.layout_exp WHERE id_layout_exp = 1");
    QTemporaryDir pasta;
    // 8, 12 and 24 dots per millimetre draw the 203, 300 and 600 dpi templates; each run must end
    // with code 0, meaning no findings, and its bar code must read back as the box number.
    for (const char* dpmm : {"8", "12", "24"}) {
        const QString png = pasta.filePath(QStringLiteral("caixa-%1.png").arg(QLatin1String(dpmm)));
        const Execucao e = executa({QStringLiteral("--layout"), QStringLiteral("901"), QStringLiteral("--param"),
                                    QStringLiteral("NUMERO_CAIXA=00000042001"), QStringLiteral("--db"), banco(),
                                    QStringLiteral("--dpmm"), QLatin1String(dpmm), png});
        EXPECT_EQ(e.codigo, 0) << dpmm << " " << e.erros.toStdString();
        EXPECT_EQ(decodifica(png), QStringList{QStringLiteral("00000042001")}) << dpmm;
    }
    EXPECT_EQ(usos(), 0); // a preview is not a use of the layout
}

TEST_F(ZplRenderLayoutTest, DemoProductLabelAndTheLayoutErrorsAJobWouldGive)
{
    QTemporaryDir pasta;
    const QString png = pasta.filePath(QStringLiteral("produto.png"));
    // Layout 2 takes SEQUENCIAL_PRODUTO and PESO; the runs below reuse these arguments with one
    // change each.
    const QStringList produto{QStringLiteral("--layout"), QStringLiteral("2"),
                              QStringLiteral("--param"),  QStringLiteral("SEQUENCIAL_PRODUTO=1"),
                              QStringLiteral("--param"),  QStringLiteral("PESO=12.5"),
                              QStringLiteral("--db"),     banco()};
    Execucao e = executa(produto + QStringList{png});
    EXPECT_EQ(e.codigo, 0) << e.erros.toStdString();
    EXPECT_FALSE(QImage(png).isNull());

    // Layout 2 has no 300 dpi template: the job's own message.
    e = executa(produto + QStringList{QStringLiteral("--dpmm"), QStringLiteral("12"), png});
    EXPECT_EQ(e.codigo, 3);
    EXPECT_TRUE(e.erros.contains(QStringLiteral("300 dpi"))) << e.erros.toStdString();

    // Without --param PESO the data query has no value for it, and the message names it.
    e = executa({QStringLiteral("--layout"), QStringLiteral("2"), QStringLiteral("--db"), banco(), png});
    EXPECT_EQ(e.codigo, 3);
    EXPECT_TRUE(e.erros.contains(QStringLiteral("PESO"))) << e.erros.toStdString();

    e = executa({QStringLiteral("--layout"), QStringLiteral("999"), QStringLiteral("--db"), banco(), png});
    EXPECT_EQ(e.codigo, 3);
    EXPECT_TRUE(e.erros.contains(QStringLiteral("999"))) << e.erros.toStdString();

    // A connection string pointing at a missing socket directory is also an input failure, code 3.
    e = executa({QStringLiteral("--layout"), QStringLiteral("2"), QStringLiteral("--db"),
                 QStringLiteral("host=/nonexistent dbname=x"), png});
    EXPECT_EQ(e.codigo, 3);
}

} // namespace
