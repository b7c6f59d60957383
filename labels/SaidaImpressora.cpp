/*
 * Sends label data to a printer and tells the operator when that fails. EnviaTextoPorta sends one
 * text line and reports failure by throwing ErroImpressora. EnviaArquivoPorta sends a file's
 * content with its line ends removed and returns 1 after warning through AvisoImpressao.
 * EnviaArquivoSpool queues a file on a named printer through RawPrintJob and returns its error
 * code. Every warning goes through avisa, which also sets m_disparaSomErro; EnviaArquivoPorta
 * clears that flag at its start and returns it. Port work runs under a TravaSaida held from open
 * through close.
 */
#include "labels/SaidaImpressora.h"

#include "labels/AvisoImpressao.h"
#include "labels/ErroImpressora.h"
#include "labels/PortaImpressora.h"
#include "labels/PortaImpressoraTexto.h"
#include "labels/TFixCriticalSection.h"
#include "labels/TextoAnsi.h"
#include "platform/print/RawPrintJob.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace vorna::labels {

namespace {

const QByteArray kFimDeLinha = QByteArrayLiteral("\r\n");

bool eh(const QString& porta, const char* nome)
{
    // Blanks around the name are ignored and case does not matter: " tsprn " matches "TSPRN".
    return porta.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// The texts shown to the operator, translated when shown.
struct Textos {
    // Gives Textos a tr() in SaidaImpressora's translation context, so these messages are
    // translated as that class's texts.
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::SaidaImpressora)
};

QString mensagemConexao(const QString& porta)
{
    return Textos::tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
}

} // namespace

SaidaImpressora::SaidaImpressora(AvisoImpressao& aviso) : m_aviso(aviso)
{}

void SaidaImpressora::avisa(const QString& mensagem, int tamanhoFonte)
{
    m_disparaSomErro = true;
    m_aviso.mostraMensagem(mensagem, tamanhoFonte, true);
}

QByteArray SaidaImpressora::bytesDoTexto(const QString& texto)
{
    // Blank or whitespace-only text gives no bytes, and EnviaTextoPorta then returns without even
    // opening the port.
    if (texto.trimmed().isEmpty())
        return {};
    return texto.toUtf8() + kFimDeLinha;
}

void SaidaImpressora::EnviaTextoPorta(const QString& texto, const QString& porta)
{
    const QByteArray bytes = bytesDoTexto(texto);
    if (bytes.isEmpty())
        return;
    // The inner steps fail differently, but the caller only ever gets the
    // connection message.
    bool ok = false;
    try {
        std::unique_ptr<PortaImpressora> saida;
        if (eh(porta, "TSPRN"))
            saida = std::make_unique<PortaImpressoraTexto>([](const QByteArray& b) { return QString::fromUtf8(b); });
        else
            saida = PortaImpressora::cria(porta);
        // Declared after saida, so the lock is released before the port object is destroyed, and
        // it is held through the close.
        const TravaSaida trava;
        if (saida->abre()) {
            const bool escrito = saida->escreve(bytes);
            // fecha runs even after a failed write, so the port is always released.
            const bool fechado = saida->fecha();
            ok = escrito && fechado;
        }
        // The operator's message is the same for every step; the log keeps why.
        if (!ok)
            qWarning("printer port %s: %s", qUtf8Printable(porta), qUtf8Printable(saida->errorString()));
    } catch (...) {
        ok = false;
    }
    if (!ok)
        throw ErroImpressora(mensagemConexao(porta));
}

int SaidaImpressora::EnviaArquivoPorta(const QString& arquivo, const QString& porta)
{
    // Cleared so the result reflects only the warnings of this call.
    m_disparaSomErro = false;
    const QFileInfo info(arquivo);
    // A missing file or a folder returns 1 without any message to the operator.
    if (!info.exists() || info.isDir())
        return 1;

    // Lines are joined without their ends; what was read before a reading
    // failure still goes to the printer.
    QByteArray dados;
    {
        QFile file(arquivo);
        if (!file.open(QIODevice::ReadOnly)) {
            avisa(Textos::tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo), kFonteErroPorta);
        } else {
            for (;;) {
                // Read in 64 KiB blocks; an empty block with an error ends the reading with a
                // warning, and an empty block without one is the end of the file.
                const QByteArray bloco = file.read(qint64{64} * 1024);
                if (bloco.isEmpty() && file.error() != QFileDevice::NoError) {
                    avisa(Textos::tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(arquivo), kFonteErroPorta);
                    break;
                }
                if (bloco.isEmpty())
                    break;
                dados += bloco;
            }
        }
    }
    // "\r\n" is removed first, then any lone "\n"; a lone "\r" stays. Example: "A\r\nB\nC" becomes
    // "ABC".
    dados.replace("\r\n", "");
    dados.replace('\n', "");

    // Nothing left to send (an empty or unreadable file, or one made only of line ends) opens no
    // port.
    if (!dados.isEmpty()) {
        try {
            std::unique_ptr<PortaImpressora> saida;
            // Unlike EnviaTextoPorta, "PRN" also goes to the text printer here, and the file's
            // bytes are decoded with deAnsi.
            if (eh(porta, "TSPRN") || eh(porta, "PRN"))
                saida = std::make_unique<PortaImpressoraTexto>(&deAnsi);
            else
                saida = PortaImpressora::cria(porta);
            const TravaSaida trava;
            if (!saida->abre()) {
                qWarning("printer port %s: %s", qUtf8Printable(porta), qUtf8Printable(saida->errorString()));
                avisa(Textos::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta), kFonteErroPorta);
            } else {
                // A single CRLF ends the data, so the printer receives it as one terminated line.
                if (!saida->escreve(dados + kFimDeLinha))
                    avisa(Textos::tr("Problemas ao enviar dados para a impressora !"), kFonteErroPorta);
                // Close is tried even after a failed write, and each failed step warns separately.
                if (!saida->fecha())
                    avisa(Textos::tr("Problemas ao fechar a conexão com a impressora !"), kFonteErroPorta);
            }
        } catch (...) {
            // Here an exception becomes a warning and the call returns 1; it is not thrown as in
            // EnviaTextoPorta.
            avisa(mensagemConexao(porta), kFonteErroPorta);
        }
    }
    return m_disparaSomErro ? 1 : 0;
}

int SaidaImpressora::EnviaArquivoSpool(const QString& arquivo, const QString& impressora)
{
    print::RawPrintJob job;
    QString falha; // with the print system's error code as %1
    if (!job.open(impressora.trimmed())) {
        avisa(Textos::tr("Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou "
                         "use impressão diretamente para porta da Impressora selecionando por exemplo a porta "
                         "\"LPT1\"!"),
              kFonteErroFila);
        // The print system's own code is returned, not 1.
        return job.lastError();
    }
    // The job is named after the file's name without its folder. Create, send and release run in
    // order, and the first failure skips the rest.
    if (!job.createJob(QFileInfo(arquivo).fileName()))
        falha = Textos::tr("Problemas ao adicionar a impressão na fila de Impressão!"
                           "\r\rCódigo Técnico do Erro => %1");
    else if (!job.sendFile(arquivo))
        falha = Textos::tr("Problemas ao transferir dados da impressão para fila de Impressão!"
                           "\r\rCódigo Técnico do Erro => %1");
    else if (!job.release())
        falha = Textos::tr("Problemas ao escalonar impressão na fila de Impressão!"
                           "\r\rCódigo Técnico do Erro => %1");
    if (!falha.isEmpty()) {
        avisa(falha.arg(job.lastError()), kFonteErroFila);
        return job.lastError();
    }
    // 0 only when the job was created, filled and released.
    return 0;
}

} // namespace vorna::labels
