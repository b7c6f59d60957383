#include "labels/ArquivoPorta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vorna::labels {

namespace {
constexpr int kInicioPorta = 7; // "[PORTA] " : the port starts at the 8th character
}

QString ArquivoPorta::caminho()
{
    return QDir::current().filePath(QStringLiteral("PORT.INI"));
}

bool ArquivoPorta::existe(const QString& caminho)
{
    return QFileInfo(caminho).isFile();
}

QString ArquivoPorta::le(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    // One short line; a longer file is not a port file.
    const QByteArray linha = arquivo.readLine(4096);
    QString texto = QString::fromUtf8(linha);
    while (texto.endsWith(QLatin1Char('\n')) || texto.endsWith(QLatin1Char('\r')))
        texto.chop(1);
    return texto.mid(kInicioPorta).trimmed();
}

bool ArquivoPorta::grava(const QString& porta, const QString& caminho)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write(QByteArray("[PORTA] ") + porta.toUtf8());
    return arquivo.commit();
}

} // namespace vorna::labels
