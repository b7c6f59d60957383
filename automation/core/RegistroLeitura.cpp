/*
 * Reads the fixed-position reading record, and builds that record from what each kind of equipment
 * sends. decodificaCabeca runs first to find the product and box, and decodificaCorpo runs once
 * the box is known. composicaoAplipack, cabecaLeitor with registroLeitorBalanca, and registroAsuan
 * each produce a record text in that same layout. No function throws on bad input: each puts its
 * error code in vERRO and returns what it had read so far.
 */
#include "automation/core/RegistroLeitura.h"

#include "automation/core/ErrosAutomacao.h"

#include <cmath>

namespace vorna::automation {

namespace {

// Characters from the 1-based position, as the record's layout counts them.
QString trecho(const QString& texto, int inicio, int tamanho = -1)
{
    // QString::mid is 0-based, so trecho(t, 10, 10) takes indexes 9 to 18. The default -1 runs to
    // the end, and a start past the end yields an empty text.
    return texto.mid(inicio - 1, tamanho);
}

bool somenteDigitos(const QString& texto)
{
    // An empty field is not a number, so a blank product code or box number fails here.
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool somenteZeros(const QString& texto)
{
    for (const QChar c : texto)
        if (c != u'0')
            return false;
    return true;
}

// Digits with at most one decimal separator, "." or ",".
std::optional<double> numeroDecimal(QString texto)
{
    texto = texto.trimmed();
    texto.replace(u',', u'.');
    if (texto.isEmpty() || texto.count(u'.') > 1)
        return std::nullopt;
    for (const QChar c : texto)
        if (c != u'.' && (c < u'0' || c > u'9'))
            return std::nullopt;
    if (texto == QLatin1String("."))
        return std::nullopt;
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? std::optional<double>(valor) : std::nullopt;
}

} // namespace

QString aparaControle(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Every code up to 0x20 counts, so spaces and control characters are cut alike from both ends;
    // an all-blank text gives an empty one.
    while (inicio < fim && texto.at(inicio).unicode() <= 0x20)
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 0x20)
        --fim;
    return texto.mid(inicio, fim - inicio);
}

CabecaRegistro decodificaCabeca(const QString& FRetorno)
{
    CabecaRegistro c;
    const QString produto = trecho(FRetorno, 1, 9).trimmed();
    if (!somenteDigitos(produto) || somenteZeros(produto)) {
        c.vERRO = erro::E0001;
        return c;
    }
    // The trimmed code is parsed as a number to drop leading zeros: "000001234" becomes "1234".
    c.FCodigoProduto = QString::number(produto.toLongLong());
    // Not trimmed, so a space among the ten characters fails the digit check.
    c.FNumeroCaixa = trecho(FRetorno, 10, 10);
    if (!somenteDigitos(c.FNumeroCaixa) || somenteZeros(c.FNumeroCaixa)) {
        c.vERRO = erro::E0001;
        return c;
    }
    c.idPreEtiqueta = c.FNumeroCaixa.toLongLong();
    return c;
}

CorpoRegistro decodificaCorpo(const QString& FRetorno, bool asuan)
{
    CorpoRegistro c;
    c.FTemperatura = trecho(FRetorno, 20, 1);
    c.FTipoLinha = trecho(FRetorno, 21, 1);
    // Everything from position 26, less its first "g": "12500g" is 12500 grams, stored as 12.5
    // kilograms. Text that does not parse counts as 0 and so gives ERROR_0002.
    c.FPeso = trecho(FRetorno, 26);
    const qsizetype g = c.FPeso.indexOf(u'g');
    if (g >= 0)
        c.FPeso.remove(g, 1);
    const auto gramas = numeroDecimal(c.FPeso);
    c.Peso_Gravar = gramas ? *gramas / 1000 : 0;
    if (c.Peso_Gravar <= 0) {
        c.vERRO = erro::E0002;
        return c;
    }
    c.FPecas = trecho(FRetorno, 23, 2);
    if (asuan && (c.FPecas.trimmed().isEmpty() || c.FPecas == QLatin1String("00")))
        c.vERRO = erro::E0010;
    return c;
}

QString textoGramas(double quilos)
{
    return QString::number(std::llround(quilos * 1000));
}

RegistroComposto composicaoAplipack(const QString& mensagem, const BuscaPreEtiquetaAlfa& idPreEtiquetaDoAlfa)
{
    const QString idAlfa = trecho(mensagem, 3, 7).trimmed();
    const QString produto = trecho(mensagem, 11, 6).trimmed();
    const auto quilos = numeroDecimal(trecho(mensagem, 21, 5));
    RegistroComposto r{mensagem, {}};
    // Key and product problems take precedence over the weight, and the pre-label is looked up
    // only once both are good.
    if (idAlfa.isEmpty() || somenteZeros(idAlfa) || !somenteDigitos(produto))
        r.vERRO = erro::E0001;
    else if (!quilos || *quilos <= 0)
        r.vERRO = erro::E0002;
    if (!r.vERRO.isEmpty())
        return r;
    const auto idPreEtiqueta = idPreEtiquetaDoAlfa(idAlfa);
    if (!idPreEtiqueta || *idPreEtiqueta <= 0) {
        r.vERRO = erro::E0004;
        return r;
    }
    // Rebuilds the standard layout. Product 123, pre-label 45, pieces "005" and 12.5 kg give
    // "000000123", "0000000045", the fixed "R1" at 20–21, "005", "%" at 25, then "12500g".
    r.FRetorno = QStringLiteral("%1%2R1%3%%4g")
                     .arg(produto.toLongLong(), 9, 10, QLatin1Char('0'))
                     .arg(*idPreEtiqueta, 10, 10, QLatin1Char('0'))
                     .arg(trecho(mensagem, 17, 3), textoGramas(*quilos));
    return r;
}

CabecaLeitor cabecaLeitor(const QString& mensagem)
{
    if (mensagem.size() == kTamanhoMensagemLeitor)
        return {mensagem, {}};
    // Any other length still yields an all-zero record head, so the item's row can be written with
    // ERROR_0019 and the message that caused it.
    return {QStringLiteral("00000000000000000000000000000g"), erro::E0019 + QStringLiteral(": ") + mensagem};
}

RegistroComposto registroLeitorBalanca(const QString& cabeca, std::optional<double> quilos)
{
    if (!quilos)
        return {cabeca, erro::E0002};
    // A 25-character head puts the grams at position 26: 12.5 kg appends "12500g".
    return {cabeca + textoGramas(*quilos) + u'g', {}};
}

RegistroComposto registroAsuan(const QList<int>& codigos)
{
    RegistroComposto r;
    for (const int codigo : codigos) {
        // Codes after the first 0 are ignored; an empty list gives an empty record with no error.
        if (codigo == 0)
            break;
        if (codigo < 0 || codigo > 255) {
            r.vERRO = erro::E9997;
            break;
        }
        r.FRetorno += QChar(char16_t(codigo));
    }
    return r;
}

} // namespace vorna::automation
