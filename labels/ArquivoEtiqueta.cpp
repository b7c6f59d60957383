#include "labels/ArquivoEtiqueta.h"

#include "labels/TextoAnsi.h"
#include "platform/sys/Station.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorna::labels {

QString ArquivoEtiqueta::pasta()
{
    const QString folder = sys::temporaryFolder() + QStringLiteral("VORNA/");
    QDir().mkpath(folder);
    return folder;
}

QString ArquivoEtiqueta::nomeLivre(const QString& numeroCaixa)
{
    return nomeLivre(pasta(), numeroCaixa, [] { return QDateTime::currentDateTime(); });
}

QString ArquivoEtiqueta::nomeLivre(const QString& pasta, const QString& numeroCaixa, const Relogio& relogio)
{
    QString folder = pasta;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString base = folder + QStringLiteral("etiqueta_") + numeroCaixa;
    QString nome = base;
    for (int tentativa = 0; tentativa < kNomesTentados; ++tentativa) {
        if (!QFileInfo::exists(nome))
            return nome;
        nome = base + relogio().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
    }
    return {};
}

bool ArquivoEtiqueta::grava(const QString& caminho, const QStringList& linhas)
{
    QFile file(caminho);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray dados;
    for (const QString& linha : linhas) {
        dados += paraAnsi(linha);
        dados += "\r\n";
    }
    if (file.write(dados) != dados.size())
        return false;
    return file.flush();
}

} // namespace vorna::labels
