#pragma once

#include "labels/PortaImpressora.h"

#include <QString>

#include <memory>

namespace vorna::labels {

// Network label printers whose connection is kept across labels. While a run
// of labels holds a printer (mantem), every label for it goes out on one
// connection instead of a connection of its own, and the last solta closes
// it. Each label still counts as sent only once the printer has acknowledged
// all of its bytes. A kept connection that the printer dropped between labels
// (switched off and on, cut by the network) is made again before the next
// label; a label under which the printer dropped the connection before
// acknowledging all of it is sent once more on a new connection. So a printer
// restarting between two labels neither loses nor doubles one, and a printer
// that is gone fails the label as a printer that does not answer does.
namespace ConexoesImpressora {

// Holds / lets go of the printer named as PortaImpressora::cria takes it;
// names that are not network printers are ignored. Calls nest.
void mantem(const QString& porta);
void solta(const QString& porta);

// The kept connection's port for that name (one label at a time uses it);
// nullptr when no run holds the printer.
std::unique_ptr<PortaImpressora> porta(const QString& nome);

} // namespace ConexoesImpressora
} // namespace vorna::labels
