/*
 * Chooses a printer port implementation from its name and keeps the process-wide label spool
 * folder. cria gives a "host:port" name the run's kept connection from ConexoesImpressora when
 * there is one, and otherwise a new PortaRede. Every other name is mapped through the port map and
 * handed to PortaArquivo together with the current spool folder.
 */
#include "labels/PortaImpressora.h"

#include "labels/ConexoesImpressora.h"
#include "labels/PortaArquivo.h"
#include "labels/PortaRede.h"
#include "platform/io/PortMap.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <optional>

namespace vorna::labels {

bool PortaImpressora::enderecoRede(const QString& nome, QString* host, quint16* porta)
{
    // A path or a Windows name ("LPT1:", "C:\x") never ends in ":" + digits
    // after a plain host name.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z0-9][A-Za-z0-9.\\-]*):([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(nome.trimmed());
    if (!match.hasMatch())
        return false;
    const uint number = match.captured(2).toUInt();
    // One to five digits still allow up to 99999, so the range is checked here; "host:0" and
    // "host:70000" are not network names and go to the file port instead.
    if (number == 0 || number > 65535)
        return false;
    if (host)
        *host = match.captured(1);
    if (porta)
        *porta = quint16(number);
    return true;
}

namespace {

QMutex g_spoolMutex;
// An empty optional means not set yet, which differs from being set to an empty string, which
// disables spool files.
std::optional<QString> g_pastaSpool;

} // namespace

void PortaImpressora::setPastaSpool(const QString& pasta)
{
    QMutexLocker lock(&g_spoolMutex);
    g_pastaSpool = pasta;
}

QString PortaImpressora::pastaSpool()
{
    QMutexLocker lock(&g_spoolMutex);
    // The environment is read once, lazily and under the lock; a later change to the variable is
    // not seen.
    if (!g_pastaSpool)
        g_pastaSpool = qEnvironmentVariable("VORNA_LABEL_SPOOL");
    return *g_pastaSpool;
}

std::unique_ptr<PortaImpressora> PortaImpressora::cria(const QString& nome)
{
    QString host;
    quint16 porta = 0;
    if (enderecoRede(nome, &host, &porta)) {
        if (auto mantida = ConexoesImpressora::porta(nome))
            return mantida;
        return std::make_unique<PortaRede>(host, porta);
    }
    return std::make_unique<PortaArquivo>(io::PortMap::instance().devicePath(nome), pastaSpool());
}

} // namespace vorna::labels
