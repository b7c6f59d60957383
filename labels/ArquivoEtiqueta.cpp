#include "labels/ArquivoEtiqueta.h"

#include "labels/ErroEtiqueta.h"
#include "labels/TextoAnsi.h"
#include "platform/sys/PrivateFolder.h"
#include "platform/sys/Station.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace vorna::labels {

namespace {

// A refused label folder, for the operator and for the box it cancels.
template <typename... Valores> ErroEtiqueta recusa(const char* fonte, const Valores&... valores)
{
    return ErroEtiqueta(TextoOperador::de("vorna::labels::ArquivoEtiqueta", fonte, valores...));
}

} // namespace

QString ArquivoEtiqueta::pasta()
{
    // One folder per user, for that user alone: in a shared folder another
    // user of the station could read the labels or plant a link where the
    // next label file is written.
    const QString folder = sys::temporaryFolder() + QStringLiteral("VORNA-%1/").arg(::geteuid());
    // Without the trailing '/', which would make the system follow a link.
    const sys::PrivateFolder privada = sys::makePrivateFolder(folder.chopped(1));
    switch (privada.status) {
    case sys::PrivateFolder::Status::Ready:
        break;
    case sys::PrivateFolder::Status::CannotCreate:
        throw recusa(
            QT_TRANSLATE_NOOP("vorna::labels::ArquivoEtiqueta", "A pasta de etiquetas %1 não pode ser usada: %2"),
            folder, privada.systemError);
    case sys::PrivateFolder::Status::NotAFolder:
        throw recusa(QT_TRANSLATE_NOOP("vorna::labels::ArquivoEtiqueta",
                                       "A pasta de etiquetas %1 não pode ser usada: não é uma pasta."),
                     folder);
    case sys::PrivateFolder::Status::OtherOwner:
        throw recusa(QT_TRANSLATE_NOOP("vorna::labels::ArquivoEtiqueta",
                                       "A pasta de etiquetas %1 não pode ser usada: pertence a outro usuário."),
                     folder);
    case sys::PrivateFolder::Status::CannotMakePrivate:
        throw recusa(
            QT_TRANSLATE_NOOP("vorna::labels::ArquivoEtiqueta",
                              "A pasta de etiquetas %1 não pode ser usada: não foi possível torná-la privada."),
            folder);
    }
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
    // A box number never leads out of the folder.
    const QString base =
        folder + QStringLiteral("etiqueta_") + QString(numeroCaixa).replace(QLatin1Char('/'), QLatin1Char('_'));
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
    // A new file only: never through a link, never over someone's file.
    const int fd =
        ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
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
