#pragma once

#include <QByteArray>
#include <QString>

namespace vorna::tools {

// Frame layouts of the scales the station reads. Each matches the settings
// documented beside it.
enum class ScaleProtocol {
    Lider,     // STX "0012.345" E|I ETX: the LIDER reader without settings
    Toledo,    // STX "0" E|M " " 6 digits (g) CR: start 2, end 13, E/M, 3 decimals
    LibraTek,  // STX 25 characters, S|U first, weight "%7.3f" at 19-25, ETX: start 2, end 3, S
    Digitron,  // STX S|M 6 digits ETX: start 2, end 3, status at 2 "S", weight at 3, 6 long, 3 decimals
    Generic,   // STX S|M " " 6 digits CR: weight at 4, 6 long, 3 decimals, status at 2 "S"
    Bracketed, // "[12.345]" or "[U12.345]" CR
    Sequence,  // "<seq> " 6 digits CR: sequence indicator from 1, 3 decimals
};

class ScaleFrames final {
public:
    static QByteArray frame(ScaleProtocol protocolo, double peso, bool estavel, int sequencia = 1);
    static bool fromName(const QString& nome, ScaleProtocol& protocolo);
    static QString name(ScaleProtocol protocolo);
    static constexpr ScaleProtocol all[] = {ScaleProtocol::Lider,    ScaleProtocol::Toledo,  ScaleProtocol::LibraTek,
                                            ScaleProtocol::Digitron, ScaleProtocol::Generic, ScaleProtocol::Bracketed,
                                            ScaleProtocol::Sequence};
};

} // namespace vorna::tools
