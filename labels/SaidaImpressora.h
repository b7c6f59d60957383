#pragma once

#include "labels/TamanhoFonte.h"

#include <QByteArray>
#include <QString>

namespace vorna::labels {

class AvisoImpressao;

// The three ways a label leaves the system: its text straight to a printer
// port, a temporary label file to a port, or that file as a raw job on the
// default print queue. Ports are named as PortaImpressora::cria takes them;
// "TSPRN" (all port routes) and "PRN" (file route) print the text as plain
// lines on the default printer. Runs on the label job thread.
class SaidaImpressora final {
public:
    explicit SaidaImpressora(AvisoImpressao& aviso);

    // The text as UTF-8 plus CR LF. A blank text sends nothing. Throws
    // ErroImpressora with the operator's message on any failure.
    void EnviaTextoPorta(const QString& texto, const QString& porta);
    // The bytes EnviaTextoPorta sends for texto; empty for a blank text.
    static QByteArray bytesDoTexto(const QString& texto);

    // The file's lines joined without their line ends, in the plant's code
    // page, plus CR LF. Returns 0 on success, 1 on failure (the job's error
    // flag); every failure but a missing file is shown to the operator.
    int EnviaArquivoPorta(const QString& arquivo, const QString& porta);

    // Submits the file unchanged as a raw job; impressora empty means the
    // default printer. Returns 0 once the job is queued, otherwise the print
    // system's error code; failures are shown to the operator.
    int EnviaArquivoSpool(const QString& arquivo, const QString& impressora);

    static constexpr int kFonteErroPorta = fonte::kAviso;
    static constexpr int kFonteErroFila = fonte::kErroLayout;

private:
    void avisa(const QString& mensagem, int tamanhoFonte);

    AvisoImpressao& m_aviso;
    bool m_disparaSomErro = false;
};

} // namespace vorna::labels
