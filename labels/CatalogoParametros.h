#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vorna::db {
class Dataset;
class Param;
class ParamList;
} // namespace vorna::db

namespace vorna::labels {

class TParametrosEtiquetaList;
struct TEtiqueta;

// The one catalogue of names that a layout's data query may use, filled
// from the label job. Values that need the database (station, line company,
// company of the login) are only looked up when the query uses that name.
class CatalogoParametros final {
public:
    // Template layouts: one entry per catalogue name that `declarados`
    // holds, in catalogue order, then one text entry per row of the job's
    // additional-parameters dataset. The internal-label entries are made
    // for internal-label jobs only, with quantidadeEtiquetasInternas.
    static void Monta(TParametrosEtiquetaList& lista, const TEtiqueta& etiqueta, const QStringList& declarados,
                      int quantidadeEtiquetasInternas);

    // The additional parameters (name, value) of a dataset with columns
    // parametro and valor, from its first row to its end; none when closed.
    // Read on the dataset's own thread.
    using Adicionais = QList<QPair<QString, QVariant>>;
    static Adicionais LeAdicionais(vorna::db::Dataset& dataset);

    // As above, with the additional parameters already read, so that a
    // label job never walks the caller's dataset from its own thread.
    static void Monta(TParametrosEtiquetaList& lista, const TEtiqueta& etiqueta, const QStringList& declarados,
                      int quantidadeEtiquetasInternas, const Adicionais& adicionais);

    // Field-based layouts: types and fills every parameter of the data query
    // that the catalogue knows; the others stay without a value, so opening
    // the query fails.
    static void Preenche(vorna::db::ParamList& parametros, const TEtiqueta& etiqueta);

    // The parameter names of a query text, in order of first appearance.
    static QStringList NomesDeclarados(const QString& sql);

    // Binds a value with the plant's type code (1 text, 3 integer, 6 number,
    // 9 date, 11 date-time). Throws std::invalid_argument when the value does
    // not convert to that type or the code is unknown. A number under a key
    // name of the catalogue (ids, product and company codes) that is whole is
    // bound as an integer, so a layout query comparing it with its key column
    // keeps to the key's index; other numbers (weights, pieces) stay numbers,
    // so arithmetic on them in a layout query is never integer arithmetic.
    static void Vincula(vorna::db::Param& parametro, const QVariant& valor, int tipoDados);
};

} // namespace vorna::labels
