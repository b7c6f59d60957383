#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorna::db {
class Dataset;
class ParamList;
} // namespace vorna::db

namespace vorna::labels {

// Field-based layouts: ordered records of ordered fields, each field one
// text column of a SELECT that the engine builds around the layout's data
// query. The columns of one record make one line of the label.
class LayoutPorCampos final {
public:
    struct Texto {
        bool semLinhas = false; // the data query (or the outer query) returned nothing
        bool unicode = false;   // a field holds hexadecimal UTF-16LE text: one text, no lines
        QStringList linhas;     // plain mode
        QString texto;          // Unicode mode
        // The data query's parameters as they were bound (name, value as text).
        QList<QPair<QString, QString>> parametros;
    };

    // The SELECT-list expression of one field row (columns FIXO, TIPO,
    // CONTEUDO, FORMATO, TAMANHO, ordem_registro, ELIMINA_ESPACO_VAZIO),
    // given the opened data query; empty when the field's column has a kind
    // that cannot be formatted. Sets *unicode for a field of TIPO 'U'.
    // Throws when a value field names a column the data query lacks.
    static QString MontaColunaLayout(const vorna::db::Dataset& campo, const vorna::db::Dataset& dados, bool* unicode);

    // The outer query text over the data query.
    static QString MontaSelect(const QStringList& expressoes, const QString& sqlDados);

    // Prepares the data query on the named database, lets `preenche` type
    // and fill its parameters, opens it, builds and opens the outer query
    // and turns its rows into text. Database and layout errors are thrown.
    static Texto Gera(const QString& databaseName, double idLayout, const QString& sqlDados,
                      const std::function<void(vorna::db::ParamList&)>& preenche);
};

} // namespace vorna::labels
