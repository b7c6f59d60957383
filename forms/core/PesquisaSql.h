#pragma once

#include <QString>
#include <QStringList>

namespace vorna::forms {

// The statement of the lookup dialogs: the caller's SELECT wrapped so that a
// word search and an ordering can be added and replaced line by line.
class PesquisaSql final {
public:
    enum class Caixa { Maiusculas, Minusculas, Identico };

    // Name of the one parameter a word search adds; the searched text is
    // always bound to it and never becomes statement text.
    static constexpr const char* Parametro = "VORNA_PESQUISA";

    // "SELECT * FROM (", the caller's statement, ") PESQUISA", the two markers and,
    // when ordemInicial is not empty, "ORDER BY" that column.
    static QStringList monta(const QString& sql, const QString& ordemInicial);

    // Replaces the search condition. operador is one of the texts of the
    // operator list ("Iniciado", "Finalizado", "Contendo", "=", "<", ...);
    // campoTexto tells whether the column holds text (others are compared as
    // their text when the case mode or a pattern needs it). Returns the value
    // to bind to Parametro.
    static QString aplicaBusca(QStringList& linhas, const QString& campo, bool campoTexto, Caixa caixa,
                               const QString& operador, const QString& texto);

    // The operators of TF_PesquisaGlobal5, in list order.
    static QStringList operadores();
};

} // namespace vorna::forms
