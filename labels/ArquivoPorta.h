#pragma once

#include <QString>

namespace vorna::labels {

// The printer port file "PORT.INI" of the working folder: one line
// "[PORTA] " + the port name, without a line end. The pre-label register and
// the graphics packages read the port from it; the port dialog writes it.
class ArquivoPorta final {
public:
    // PORT.INI in the process's working folder.
    static QString caminho();

    // The port named by the file: its first line from the 8th character on,
    // trimmed; empty when the file is missing, unreadable or too short.
    static QString le(const QString& caminho = ArquivoPorta::caminho());

    // Replaces the file with "[PORTA] " + port (no line end). False when it
    // cannot be written; the old file then stays as it was.
    static bool grava(const QString& porta, const QString& caminho = ArquivoPorta::caminho());

    static bool existe(const QString& caminho = ArquivoPorta::caminho());
};

} // namespace vorna::labels
