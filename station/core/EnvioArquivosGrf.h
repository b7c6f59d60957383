#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vorna::station {

// A printer graphics file of a package, as the send dialog lists it.
struct ArquivoGrf {
    qint64 id = 0;
    QString nome;
    QString pacote; // the package's description
    bool selecionado = true;
    QString status;
};

// The packages, every column (Q_Grf), and marked (SELECIONADO) those linked
// to a layout of IN-list key 99 (the layouts of the station's orders).
QStringList sqlPacotesGrf();
// IN-list key 99 := the layouts (box, secondary, reprocessing, pallet) of the
// items of the station's candidate orders (IN-list key 9).
void GravaLayoutsDaEstacao();
// Whether a package is linked to a layout of key 99.
bool PossuiPacoteGrf();
// The layouts of key 99 with their descriptions ("Layouts Utilizados").
QStringList sqlLayoutsUtilizados();
// The files of the packages of IN-list key 1, by package (Q_GrfItem).
QList<ArquivoGrf> ArquivosDosPacotes();

// Sends printer graphics files to a printer port: each marked file's text,
// bytes unchanged, no line end, under the port lock so that it never lands
// between the labels of a running label job. A file that fails leaves the
// others going; a file sent is unmarked and gets one log row in
// VORNA_PCP.ARQUIVOS_GRF_IMPRESSAO.
class EnvioArquivosGrf final {
public:
    // `esperaPortaMs`: how long a file waits for the port lock before it fails.
    EnvioArquivosGrf(QString porta, QString estacao, int esperaPortaMs = 10000);

    struct Resultado {
        int falhas = 0;
        QStringList log;
    };
    // Sends the marked files in list order; their statuses change.
    Resultado envia(QList<ArquivoGrf>& arquivos) const;

private:
    QString m_porta;
    QString m_estacao;
    int m_esperaPortaMs;
};

} // namespace vorna::station
