#include "labels/PortaArquivo.h"

namespace vorna::labels {

PortaArquivo::PortaArquivo(const QString& caminho)
    : m_file(caminho)
{
}

bool PortaArquivo::abre()
{
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
}

bool PortaArquivo::escreve(const QByteArray& dados)
{
    qint64 done = 0;
    while (done < dados.size()) {
        const qint64 n = m_file.write(dados.constData() + done, dados.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool PortaArquivo::fecha()
{
    if (!m_file.isOpen())
        return true;
    m_file.close();
    return m_file.error() == QFileDevice::NoError;
}

} // namespace vorna::labels
