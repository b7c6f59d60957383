#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

class QPagedPaintDevice;

namespace vorna::shell {

// The printed list of accounting inconsistencies: A4, one band per row whose
// description grows downwards, title and period on every page, the issue time
// and page number in the footer.
class RelatorioInconsistencias final {
public:
    struct Linha {
        QString empresa;
        QString data;
        QString chave;
        QString especie;
        QString documento;
        QString descricao;
    };

    QString empresa; // "Empresa:"
    QString periodo; // "Período:"
    QDateTime emissao = QDateTime::currentDateTime();
    QVector<Linha> linhas;

    // Paints every page on the device (a printer or a PDF writer); returns
    // the number of pages. The device gets A4 and the report's margins.
    int imprime(QPagedPaintDevice& device) const;
};

} // namespace vorna::shell
