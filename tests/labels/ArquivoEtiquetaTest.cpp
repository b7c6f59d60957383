#include "labels/ArquivoEtiqueta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vorna::labels::ArquivoEtiqueta;

namespace {

// A clock that moves one second each time it is read.
ArquivoEtiqueta::Relogio relogioDesde(const QDateTime& inicio)
{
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
    EXPECT_EQ(ArquivoEtiqueta::nomeLivre(dir.path(), "123", relogioDesde(kInicio)), dir.filePath("etiqueta_123"));
}

TEST(ArquivoEtiqueta, TakenNameGetsTheTimeStamp)
{
    QTemporaryDir dir;
    cria(dir.filePath("etiqueta_123"));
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
    const QString decimoPrimeiro = dir.filePath("etiqueta_9" + kInicio.addSecs(9).toString("ddMMyy_HH_mm_ss"));
    EXPECT_EQ(ArquivoEtiqueta::nomeLivre(dir.path(), "9", relogioDesde(kInicio)), decimoPrimeiro);

    cria(decimoPrimeiro);
    EXPECT_TRUE(ArquivoEtiqueta::nomeLivre(dir.path(), "9", relogioDesde(kInicio)).isEmpty());
}

TEST(ArquivoEtiqueta, WritesTheCodePageWithCrLf)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("etiqueta_1");
    ASSERT_TRUE(ArquivoEtiqueta::grava(caminho, {"^XA", "^FDAção 1,5 kg^FS", "^XZ"}));
    QFile file(caminho);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("^XA\r\n^FDA\xE7\xE3o 1,5 kg^FS\r\n^XZ\r\n"));

    EXPECT_FALSE(ArquivoEtiqueta::grava(dir.filePath("no/such/folder/etiqueta_2"), {"x"}));
}

TEST(ArquivoEtiqueta, FolderIsCreatedInTheTemporaryFolder)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString pasta = ArquivoEtiqueta::pasta();
    qunsetenv("TMPDIR");
    EXPECT_EQ(pasta, tmp.path() + "/VORNA/");
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}
