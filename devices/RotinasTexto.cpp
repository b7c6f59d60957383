/*
 * Implements the 1-based text helpers the scale readers share. copia and posicao translate between
 * 1-based positions and QString's 0-based indexes, and RetornaValor is built on posicao to pull
 * delimited payloads out of received text.
 */
#include "devices/RotinasTexto.h"

#include "platform/sys/NumberConversion.h"

namespace vorna::devices {

QString SomenteNumeros(const QString& texto)
{
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            digitos.append(c);
    }
    return digitos;
}

QString copia(const QString& texto, int inicio, int count)
{
    if (inicio < 1)
        inicio = 1;
    // A count of zero or less, or a start past the end, gives empty text. For example,
    // copia("ABC", 0, 2) raises inicio to 1 and returns "AB".
    if (count <= 0 || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, count);
}

int posicao(const QString& parte, const QString& texto)
{
    if (parte.isEmpty())
        return 0;
    // indexOf gives -1 when parte is absent, so adding 1 turns that into 0 and a hit at index 0
    // into position 1.
    return int(texto.indexOf(parte)) + 1;
}

QString caracter(int codigo)
{
    return QString(QChar(char16_t(codigo & 0xFFFF)));
}

QString RetornaValor(const QString& cIni, const QString& cFim, const QString& sS)
{
    QString resto = sS;
    QString resultado;
    for (;;) {
        const int b = posicao(cIni, resto);
        const int a = posicao(cFim, resto);
        if (b > 0 && a > 0 && a > b) {
            // Worked example with cIni "[", cFim "]" and sS "x[12]y[34]". First b=2 and a=5,
            // giving mid(2, 2) = "12", and removing 5 characters leaves "y[34]". The next pass
            // gives "34" and leaves "", where both positions are 0 and the loop stops. The result
            // is "34".
            resultado = resto.mid(b - 1 + cIni.size(), qMax(0, int(a - b - cIni.size())));
            resto.remove(0, a);
        } else if (a > 0 && a <= b) {
            // An end marker at or before the start marker is cut off together with everything
            // before it, and the search goes on in what remains.
            resto.remove(0, a);
        } else {
            break;
        }
    }
    return resultado;
}

bool TestaReal(const QString& linha)
{
    double valor = 0;
    return sys::tryStrToFloat(linha, valor);
}

} // namespace vorna::devices
