#pragma once

#include <QString>

// Text routines shared by the scale readers. Positions are 1-based, as the
// scale settings of the plant store them.
namespace vorna::devices {

// The characters 0 to 9 of the text, in order.
QString SomenteNumeros(const QString& texto);

// The payload of the last complete cIni...cFim frame in sS, or empty. An end
// marker without a start before it is skipped.
QString RetornaValor(const QString& cIni, const QString& cFim, const QString& sS);

// True when the text converts to a number under the current decimal separator.
bool TestaReal(const QString& linha);

// Up to count characters from the 1-based position inicio (positions below 1
// count from the first character); empty when inicio lies past the end.
QString copia(const QString& texto, int inicio, int count);

// 1-based position of the first occurrence of parte, 0 when absent or empty.
int posicao(const QString& parte, const QString& texto);

// The character with that code as a one-character text.
QString caracter(int codigo);

} // namespace vorna::devices
