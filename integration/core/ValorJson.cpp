/*
 * Holds one JSON value in a variant, whose active alternative is set by the factory used. Objects
 * and arrays own their children by value, so a tree is built from the leaves up by moving children
 * in. gerarJson writes the tree by recursing through escreve, which passes the nesting level down
 * for indentation. numeroJson and textoJson give the leaf texts.
 */
#include "integration/core/ValorJson.h"

#include <QLocale>

#include <cmath>

namespace vorna::integration {

namespace {

const QString kQuebra = QStringLiteral("\r\n");

QString recuo(int nivel)
{
    // Two blanks per level: level 3 gives six spaces.
    return QString(qsizetype(nivel) * 2, QLatin1Char(' '));
}

} // namespace

ValorJson ValorJson::texto(const QString& valor)
{
    ValorJson v;
    v.m_valor = valor;
    return v;
}

ValorJson ValorJson::inteiro(qint64 valor)
{
    ValorJson v;
    v.m_valor = valor;
    return v;
}

ValorJson ValorJson::numero(double valor)
{
    ValorJson v;
    v.m_valor = valor;
    return v;
}

ValorJson ValorJson::objeto()
{
    ValorJson v;
    v.m_valor = Membros{};
    return v;
}

ValorJson ValorJson::lista()
{
    ValorJson v;
    v.m_valor = Elementos{};
    return v;
}

ValorJson& ValorJson::membro(const QString& nome, ValorJson valor)
{
    // membro needs a value made by objeto(). On any other kind, std::get throws
    // std::bad_variant_access. Names are not checked, so a repeated name is kept and written
    // twice.
    std::get<Membros>(m_valor).emplace_back(nome, std::move(valor));
    return *this;
}

void ValorJson::acrescenta(ValorJson valor)
{
    // acrescenta needs a value made by lista(). On any other kind, std::get throws
    // std::bad_variant_access.
    std::get<Elementos>(m_valor).push_back(std::move(valor));
}

const ValorJson::Membros* ValorJson::membros() const
{
    // Returns a null pointer when the value is not an object. elementos does the same for arrays.
    return std::get_if<Membros>(&m_valor);
}

const ValorJson::Elementos* ValorJson::elementos() const
{
    return std::get_if<Elementos>(&m_valor);
}

QString ValorJson::gerarJson() const
{
    QString saida;
    escreve(saida, 0);
    return saida;
}

void ValorJson::escreve(QString& saida, int nivel) const
{
    if (const auto* t = std::get_if<QString>(&m_valor)) {
        saida += textoJson(*t);
    } else if (const auto* i = std::get_if<qint64>(&m_valor)) {
        saida += QString::number(*i);
    } else if (const auto* d = std::get_if<double>(&m_valor)) {
        saida += numeroJson(*d);
    } else if (const auto* ms = std::get_if<Membros>(&m_valor)) {
        if (ms->empty()) {
            saida += QStringLiteral("{}");
            return;
        }
        saida += QLatin1Char('{');
        for (size_t k = 0; k < ms->size(); ++k) {
            // Each member starts on a new line one level deeper, and the comma closes the previous
            // line. Members a=1 and b=2 at level 0 give "{", CRLF, two blanks, "\"a\":1,", CRLF,
            // two blanks, "\"b\":2", CRLF, "}".
            saida += (k == 0 ? QString() : QStringLiteral(",")) + kQuebra + recuo(nivel + 1);
            saida += textoJson((*ms)[k].first) + QLatin1Char(':');
            (*ms)[k].second.escreve(saida, nivel + 1);
        }
        // The closing brace returns to the parent's indentation.
        saida += kQuebra + recuo(nivel) + QLatin1Char('}');
    } else if (const auto* es = std::get_if<Elementos>(&m_valor)) {
        if (es->empty()) {
            saida += QStringLiteral("[]");
            return;
        }
        saida += QLatin1Char('[');
        for (size_t k = 0; k < es->size(); ++k) {
            saida += (k == 0 ? QString() : QStringLiteral(",")) + kQuebra + recuo(nivel + 1);
            (*es)[k].escreve(saida, nivel + 1);
        }
        saida += kQuebra + recuo(nivel) + QLatin1Char(']');
    } else {
        // Only a default-constructed value reaches this branch.
        saida += QStringLiteral("null");
    }
}

QString numeroJson(double valor)
{
    // JSON has no NaN or infinity.
    if (!std::isfinite(valor))
        return QStringLiteral("null");
    // This test is also true for -0.0, so negative zero is written "0" rather than "-0".
    if (valor == 0)
        return QStringLiteral("0");
    // The 'f' format with the shortest precision gives the fewest digits that read back to the
    // same double, with no exponent: 1e-3 gives "0.001".
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

QString textoJson(const QString& valor)
{
    QString saida;
    saida.reserve(valor.size() + 2);
    saida += QLatin1Char('"');
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '"':
            saida += QStringLiteral("\\\"");
            break;
        case '\\':
            saida += QStringLiteral("\\\\");
            break;
        case '\b':
            saida += QStringLiteral("\\b");
            break;
        case '\f':
            saida += QStringLiteral("\\f");
            break;
        case '\n':
            saida += QStringLiteral("\\n");
            break;
        case '\r':
            saida += QStringLiteral("\\r");
            break;
        case '\t':
            saida += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                saida += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                saida += c;
        }
    }
    saida += QLatin1Char('"');
    return saida;
}

} // namespace vorna::integration
