#pragma once

#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace vorna::integration {

// A JSON value that keeps its members in the order they were added: the
// service's bodies list their members in a fixed order, which QJsonObject
// (sorted by name) would lose.
class ValorJson final {
public:
    using Membros = std::vector<std::pair<QString, ValorJson>>;
    using Elementos = std::vector<ValorJson>;

    ValorJson() = default; // null
    static ValorJson texto(const QString& valor);
    static ValorJson inteiro(qint64 valor);
    static ValorJson numero(double valor);
    static ValorJson objeto();
    static ValorJson lista();

    // Appends a member to an object; returns the object.
    ValorJson& membro(const QString& nome, ValorJson valor);
    // Appends an element to an array.
    void acrescenta(ValorJson valor);

    bool nulo() const { return std::holds_alternative<std::monostate>(m_valor); }
    const Membros* membros() const;
    const Elementos* elementos() const;

    // The indented text the service receives: one member or element per line,
    // lines joined by CR LF, two blanks per level, "{}" and "[]" when empty,
    // no blank after the colon, numbers in their shortest form.
    QString gerarJson() const;

private:
    void escreve(QString& saida, int nivel) const;

    std::variant<std::monostate, QString, qint64, double, Membros, Elementos> m_valor;
};

// The text of a number as the bodies write it: the shortest decimal form that
// reads back to the same value, without exponent (245.3, 12, 0.001).
QString numeroJson(double valor);

// A JSON string literal: quotes, backslash and control characters escaped,
// everything else (accents included) as it is.
QString textoJson(const QString& valor);

} // namespace vorna::integration
