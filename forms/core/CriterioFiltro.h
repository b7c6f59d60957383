#pragma once

#include <QString>

namespace vorna::forms {

// One condition of a register's filter, as the filter dialog edits it.
struct CriterioFiltro {
    QString CONECTOR = QStringLiteral("E"); // "E" (and) or "OU" (or); ignored on the first row
    QString CAMPO;
    QString OPERADOR = QStringLiteral("IGUAL");
    QString VALOR1;
    QString VALOR2; // ENTRE only

    bool operator==(const CriterioFiltro&) const = default;
};

} // namespace vorna::forms
