#pragma once

#include "forms/core/CriterioFiltro.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <utility>
#include <vector>

namespace vorna::forms {

// Builds the statement of a filtered register from its criteria. Values
// never become statement text: each one (and each item of a DENTRO list) is
// a bound parameter, typed by the field it is compared with; field names are
// accepted only from the register's own field list.
class FiltroSql final {
public:
    enum class Tipo { Texto, DataHora, Numero };
    struct Campo {
        QString nome;
        Tipo tipo = Tipo::Texto;
    };
    struct Resultado {
        QStringList linhas;
        std::vector<std::pair<QString, QVariant>> parametros;
        int linhaTeste = 0; // where the test condition goes (after the filter lines)
        bool temCriterios = false;
    };

    // A date value that is not day/month/year.
    class DataInvalida final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // A field or operator that is not one of those offered.
    class CriterioInvalido final : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static QStringList operadores(); // the twelve, in list order
    static constexpr const char* PrefixoParametro = "FILTRO_";

    static Resultado monta(const QStringList& linhas, const std::vector<CriterioFiltro>& criterios,
                           const std::vector<Campo>& campos);

    // The statement with a condition that selects nothing, to try the new
    // statement before it replaces the old one.
    static QStringList linhasTeste(const Resultado& resultado);
};

} // namespace vorna::forms
