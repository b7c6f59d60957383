/*
 * Reads products from codes: it parses a portioned product's "F" label by fixed positions and
 * collects typed characters into internal-label and GTIN buffers. ColetorCodigoProduto keeps two
 * buffers and two QR flags that tecla, limpaEtiquetaInterna and entrou change.
 */
#include "station/core/CodigoProduto.h"

namespace vorna::station {

namespace {

// The digits of code[inicio..inicio+tamanho) (1-based) as a number; none when
// anything else is there.
std::optional<int> numero(const QString& codigo, int inicio, int tamanho)
{
    // The field is taken 1-based. A short code yields a shorter piece, which the size check
    // refuses: numero("F12", 2, 8) gets "12", size 2, so none.
    const QString parte = codigo.mid(inicio - 1, tamanho);
    if (parte.size() != tamanho)
        return std::nullopt;
    for (const QChar c : parte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return parte.toInt();
}

} // namespace

bool CodigoPorcionado(const QString& codigo)
{
    return codigo.startsWith(QLatin1Char('F'));
}

std::optional<TEtiquetaPorcionado> LeEtiquetaPorcionado(const QString& codigo)
{
    // 32 is the last position of the year (29 + 4 − 1).
    if (!CodigoPorcionado(codigo) || codigo.size() < 32)
        return std::nullopt;
    const auto produto = numero(codigo, 2, 8);
    const auto bruto = numero(codigo, 10, 6);
    const auto liquido = numero(codigo, 16, 6);
    const auto pecas = numero(codigo, 22, 3);
    const auto dia = numero(codigo, 25, 2);
    const auto mes = numero(codigo, 27, 2);
    const auto ano = numero(codigo, 29, 4);
    if (!produto || !bruto || !liquido || !pecas || !dia || !mes || !ano)
        return std::nullopt;
    // A date such as 31/02 is invalid, and so is the label.
    const QDate data(*ano, *mes, *dia);
    if (!data.isValid())
        return std::nullopt;
    // Grams to kilograms: a gross field of "012500" gives 12.5 kg.
    return TEtiquetaPorcionado{*produto, *bruto / 1000.0, *liquido / 1000.0, *pecas, data};
}

QString ProdutoDaEtiquetaInterna(const QString& digitos)
{
    // Characters 11 to 18 (index 10). The number conversion drops leading zeros: "00001234" gives
    // "1234".
    return QString::number(digitos.mid(10, 8).toLongLong());
}

bool ColetorCodigoProduto::tecla(QChar c, bool somenteDigitos)
{
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // "=" starts a QR reading only while the internal buffer is empty; otherwise it is neither
    // collected nor accepted in digit-only mode.
    if (c == QLatin1Char('=') && m_etiquetaInterna.isEmpty()) {
        m_lerQRCODE = true;
        m_utilizaQRCODE = true;
    } else if (c == QLatin1Char('&') && m_lerQRCODE) {
        m_lerQRCODE = false;
    } else if (digito) {
        m_etiquetaInterna.append(c);
        if (somenteDigitos)
            m_ean13.append(c);
    }
    // Digits are always accepted. Any other key, "=" and "&" included, is accepted only when the
    // line is not digit-only.
    return digito || !somenteDigitos;
}

void ColetorCodigoProduto::limpaEtiquetaInterna()
{
    m_etiquetaInterna.clear();
    m_lerQRCODE = false;
}

void ColetorCodigoProduto::entrou()
{
    m_ean13.clear();
    m_lerQRCODE = false;
    m_utilizaQRCODE = false;
}

} // namespace vorna::station
