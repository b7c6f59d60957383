#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vorna::db {
class Dataset;
}

namespace vorna::labels {

class SaidaImpressora;
class TParametrosEtiquetaList;

// Template layouts: every row of the layout's data query fills the printer
// template of the station's resolution and goes to the port as one label.
// Runs on the module's main database ("Data_Base").
class ImpressaoZPL final {
public:
    explicit ImpressaoZPL(SaidaImpressora& saida);

    // A preview: the filled labels are appended to job instead of going to
    // a port, each as the port would get it (SaidaImpressora::bytesDoTexto).
    // Nothing is printed, so the layout's last-use date stays as it was.
    explicit ImpressaoZPL(QByteArray& job);

    // resolucao: "1" 203 dpi, "2" 300 dpi, "3" 600 dpi; empty reads the
    // station's setting ("1" without a station row). sqlFixa, when not
    // empty, replaces the layout's data query. Returns true when every row
    // was sent (also when there was none). Throws ErroEtiqueta before
    // anything is sent when the layout or a parameter is wrong, and
    // ErroImpressora when the port fails (rows sent before stay printed).
    bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sqlFixa,
                            const QString& resolucao, double idLayout);

    // A template layout's row (VORNA_VEN.LAYOUT_EXP with NOVO_LAYOUT = 1) as
    // a caller already read it.
    struct Modelo {
        QString sql;
        QString zpl203;
        QString zpl300;
        QString zpl600;
    };
    // As above, with the layout's row given, so that a label job that read
    // it to choose how to print does not read it again for each label.
    bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sqlFixa,
                            const QString& resolucao, double idLayout, const Modelo& modelo);

    // What the last ImprimeEtiquetaZPL sent: a data query without rows, or
    // a resolution without a template, sends nothing and still runs to the end.
    struct Envio {
        int etiquetas = 0; // labels that reached the port
        QString resolucao; // the code the template was chosen by
        // The data query's parameters as they were bound (name, value as text).
        QList<QPair<QString, QString>> parametros;
    };
    const Envio& envio() const { return m_envio; }

    // The template filled from the current row of the data query, in one
    // pass (a value is never searched for placeholders). "<<COLUMN>>" takes
    // the column's text, "<<UNICODE COLUMN>>" the column's hexadecimal
    // UTF-16LE decoded, "<<RAW COLUMN>>" the column's text as printer
    // commands of the layout's own. A column's placeholders are replaced in
    // any letter case once the column's name, as the database reports it,
    // occurs in its exact case; placeholders naming no column stay. Values
    // holding '^' or '~' are written as "^FH" hexadecimal escapes inside
    // their field; outside a field's data they throw ErroEtiqueta.
    static QString Preenche(const QString& modelo, const vorna::db::Dataset& dados);

private:
    QString resolucaoDaEstacao();

    SaidaImpressora* m_saida = nullptr;
    QByteArray* m_job = nullptr;
    Envio m_envio;
};

} // namespace vorna::labels
