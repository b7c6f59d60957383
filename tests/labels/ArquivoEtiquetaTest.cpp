/*
 * Tests how label files are named, written and where they live. nomeLivre picks a name in a folder
 * from a box number, falling back to time-stamped names read from an injected clock. grava writes
 * lines with CRLF and only into a file it creates. pasta returns a per-user folder under TMPDIR,
 * narrowing its permissions or refusing what it finds there. The tests build each folder state
 * with real files, links and permission changes.
 */
#include "labels/ArquivoEtiqueta.h"
#include "labels/ErroEtiqueta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using vorna::labels::ArquivoEtiqueta;

namespace {

// A clock that moves one second each time it is read.
ArquivoEtiqueta::Relogio relogioDesde(const QDateTime& inicio)
{
    // The counter sits in a shared_ptr, so copies of the lambda share one count. Each read
    // advances it: the first read gives inicio, the second inicio plus 1 s.
    auto passos = std::make_shared<int>(0);
    return [inicio, passos] { return inicio.addSecs((*passos)++); };
}

void cria(const QString& caminho)
{
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

const QDateTime kInicio(QDate(2026, 3, 7), QTime(9, 5, 1));

} // namespace

TEST(ArquivoEtiqueta, UsesTheBoxNumberWhileFree)
{
    QTemporaryDir dir;
    // A free plain name is "etiqueta_" followed by the box number, with no time stamp.
    EXPECT_EQ(ArquivoEtiqueta::nomeLivre(dir.path(), "123", relogioDesde(kInicio)), dir.filePath("etiqueta_123"));
}

TEST(ArquivoEtiqueta, TakenNameGetsTheTimeStamp)
{
    QTemporaryDir dir;
    cria(dir.filePath("etiqueta_123"));
    // With the plain name taken, the clock's first reading in ddMMyy_HH_mm_ss form is appended
    // right after the box number, with no separator.
    EXPECT_EQ(ArquivoEtiqueta::nomeLivre(dir.path(), "123", relogioDesde(kInicio)),
              dir.filePath("etiqueta_123070326_09_05_01"));
}

TEST(ArquivoEtiqueta, GivesUpAfterElevenTakenNames)
{
    QTemporaryDir dir;
    cria(dir.filePath("etiqueta_9"));
    // Ten time-stamped names follow the plain one, each with a fresh time.
    for (int s = 0; s < 9; ++s)
        cria(dir.filePath("etiqueta_9" + kInicio.addSecs(s).toString("ddMMyy_HH_mm_ss")));
    // Each attempt reads the clock again, so stamped names advance one second per try. With nine
    // taken, the tenth stamped name is the one returned.
    const QString decimoPrimeiro = dir.filePath("etiqueta_9" + kInicio.addSecs(9).toString("ddMMyy_HH_mm_ss"));
    EXPECT_EQ(ArquivoEtiqueta::nomeLivre(dir.path(), "9", relogioDesde(kInicio)), decimoPrimeiro);

    cria(decimoPrimeiro);
    // Once the plain name and all ten stamped names exist, an empty string means no free name.
    EXPECT_TRUE(ArquivoEtiqueta::nomeLivre(dir.path(), "9", relogioDesde(kInicio)).isEmpty());
}

TEST(ArquivoEtiqueta, WritesTheCodePageWithCrLf)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("etiqueta_1");
    ASSERT_TRUE(ArquivoEtiqueta::grava(caminho, {"^XA", "^FDAção 1,5 kg^FS", "^XZ"}));
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every line, the last included, ends in CRLF, and each accented letter is written as a single
    // byte.
    EXPECT_EQ(file.readAll(), QByteArray("^XA\r\n^FDA\xE7\xE3o 1,5 kg^FS\r\n^XZ\r\n"));

    // A missing folder makes grava return false instead of throwing.
    EXPECT_FALSE(ArquivoEtiqueta::grava(dir.filePath("no/such/folder/etiqueta_2"), {"x"}));
}

TEST(ArquivoEtiqueta, FolderIsPrivateToTheUserInTheTemporaryFolder)
{
    QTemporaryDir tmp;
    // pasta builds its path from TMPDIR, so pointing TMPDIR at a temporary folder keeps the test
    // inside it.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // The folder name carries the effective uid and ends with a slash.
    const QString esperada = tmp.path() + QStringLiteral("/VORNA-%1/").arg(::geteuid());
    const QString pasta = ArquivoEtiqueta::pasta();
    EXPECT_EQ(pasta, esperada);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(pasta).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Exactly 0700: no access for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // One of ours that others could enter is closed to them.
    ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 0777), 0);
    // The same path comes back and the mode is narrowed again to 0700.
    EXPECT_EQ(ArquivoEtiqueta::pasta(), esperada);
    ASSERT_EQ(::lstat(QFile::encodeName(pasta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A link put in its place, or a folder of another user, is refused.
    QTemporaryDir outra;
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    // The link is made at the path without its trailing slash, so lstat sees the link rather than
    // the folder it points to.
    ASSERT_TRUE(QFile::link(outra.path(), esperada.chopped(1)));
    try {
        ArquivoEtiqueta::pasta();
        ADD_FAILURE() << "a link was taken";
    } catch (const vorna::labels::ErroEtiqueta& e) {
        EXPECT_EQ(e.mensagem(),
                  QStringLiteral("A pasta de etiquetas %1 não pode ser usada: não é uma pasta.").arg(esperada));
    }
    // Giving the folder to another uid needs root, so this case runs only as root.
    if (::geteuid() == 0) {
        ASSERT_TRUE(QFile::remove(esperada.chopped(1)));
        ASSERT_EQ(::mkdir(QFile::encodeName(esperada).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(esperada).constData(), 65534, 65534), 0);
        try {
            ArquivoEtiqueta::pasta();
            ADD_FAILURE() << "another user's folder was taken";
        } catch (const vorna::labels::ErroEtiqueta& e) {
            EXPECT_EQ(
                e.mensagem(),
                QStringLiteral("A pasta de etiquetas %1 não pode ser usada: pertence a outro usuário.").arg(esperada));
        }
    }
    qunsetenv("TMPDIR");
}

TEST(ArquivoEtiqueta, LabelFilesAreNewFilesOnly)
{
    QTemporaryDir dir;
    QTemporaryDir fora;
    const QString alvo = fora.filePath("alvo");
    {
        QFile file(alvo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("intacto");
    }
    // A name taken meanwhile, by a file or by a link, is not written.
    ASSERT_TRUE(QFile::link(alvo, dir.filePath("etiqueta_5")));
    // A link at the name makes grava fail, and the link's target keeps its contents.
    EXPECT_FALSE(ArquivoEtiqueta::grava(dir.filePath("etiqueta_5"), {"x"}));
    ASSERT_TRUE(QFile::copy(alvo, dir.filePath("etiqueta_6")));
    // A regular file already at the name is refused as well.
    EXPECT_FALSE(ArquivoEtiqueta::grava(dir.filePath("etiqueta_6"), {"x"}));
    QFile file(alvo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("intacto"));

    // A new one is the owner's alone; a box number never leads out of the folder.
    const QString nome = ArquivoEtiqueta::nomeLivre(dir.path(), "../7", relogioDesde(kInicio));
    // The slash in the box number becomes an underscore, so "../7" gives "etiqueta_.._7" inside
    // the folder.
    EXPECT_EQ(nome, dir.filePath("etiqueta_.._7"));
    ASSERT_TRUE(ArquivoEtiqueta::grava(nome, {"x"}));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(nome).constData(), &st), 0);
    // The new file has no group or other permission bits.
    EXPECT_EQ(st.st_mode & 0077, 0u);
}
