/*
 * Builds one frame of a simulated scale reading for each ScaleProtocol from a weight in kilograms,
 * a stable flag and a sequence number, and maps protocols to and from their lowercase names.
 * gramas and fixo produce the two kinds of numeric field that the layouts use.
 */
#include "tools/scale-sim/ScaleFrames.h"

#include <cmath>

namespace vorna::tools {

namespace {

QByteArray gramas(double peso, int digitos)
{
    // Rounds to whole grams and drops the sign: 12.345 kg gives 12345, then "012345" for six
    // digits. A longer number is cut to width from the left, so 1234.5678 kg gives "123456".
    const qint64 g = qAbs(qRound64(peso * 1000.0));
    return QByteArray::number(g).rightJustified(digitos, '0', true);
}

QByteArray fixo(double peso, int largura, int casas, char preenchimento)
{
    // Fixed decimals, padded on the left: 12.345 with width 8 gives "0012.345". A longer text
    // keeps only its first characters.
    return QByteArray::number(peso, 'f', casas).rightJustified(largura, preenchimento, true);
}

} // namespace

QByteArray ScaleFrames::frame(ScaleProtocol protocolo, double peso, bool estavel, int sequencia)
{
    const char stx = 2, etx = 3, cr = '\r';
    switch (protocolo) {
    case ScaleProtocol::Lider:
        return stx + fixo(peso, 8, 3, '0') + (estavel ? 'E' : 'I') + etx;
    case ScaleProtocol::Toledo:
        return QByteArray(1, stx) + '0' + (estavel ? 'E' : 'M') + ' ' + gramas(peso, 6) + cr;
    case ScaleProtocol::LibraTek: {
        QByteArray linha(1, estavel ? 'S' : 'U');
        // One status byte and 17 spaces put the 7-character weight at positions 19 to 25.
        linha += QByteArray(17, ' ');
        linha += fixo(peso, 7, 3, ' ');
        return stx + linha + etx;
    }
    case ScaleProtocol::Digitron:
        return QByteArray(1, stx) + (estavel ? 'S' : 'M') + gramas(peso, 6) + etx;
    case ScaleProtocol::Generic:
        return QByteArray(1, stx) + (estavel ? 'S' : 'M') + ' ' + gramas(peso, 6) + cr;
    case ScaleProtocol::Bracketed:
        // The weight here is neither padded nor cut.
        return QByteArray("[") + (estavel ? "" : "U") + QByteArray::number(peso, 'f', 3) + ']' + cr;
    case ScaleProtocol::Sequence:
        return QByteArray::number(sequencia) + ' ' + gramas(peso, 6) + cr;
    }
    return {};
}

// Names match case-insensitively; on no match protocolo is left unchanged.
bool ScaleFrames::fromName(const QString& nome, ScaleProtocol& protocolo)
{
    for (const ScaleProtocol p : all) {
        if (name(p).compare(nome, Qt::CaseInsensitive) == 0) {
            protocolo = p;
            return true;
        }
    }
    return false;
}

QString ScaleFrames::name(ScaleProtocol protocolo)
{
    switch (protocolo) {
    case ScaleProtocol::Lider:
        return QStringLiteral("lider");
    case ScaleProtocol::Toledo:
        return QStringLiteral("toledo");
    case ScaleProtocol::LibraTek:
        return QStringLiteral("libratek");
    case ScaleProtocol::Digitron:
        return QStringLiteral("digitron");
    case ScaleProtocol::Generic:
        return QStringLiteral("generic");
    case ScaleProtocol::Bracketed:
        return QStringLiteral("bracketed");
    case ScaleProtocol::Sequence:
        return QStringLiteral("sequence");
    }
    return {};
}

} // namespace vorna::tools
