#pragma once

#include "devices/TParametrizacaoPeriferico.h"

#include <QObject>
#include <QString>
#include <functional>

// Opening and closing the station's peripherals with its settings.
namespace vorna::devices {

class AvisoDispositivo;
class ComDataPacket;
class PortaSerial;
class SocketCliente;

// Stores a serial port's settings in its own PORT.INI file.
using AtualizacaoPorta = std::function<void(const TParametrizacaoPeriferico&, const QString&)>;

// Applies the scale settings to a serial port (PortaSerial) or a client socket
// (SocketCliente) and opens it. True only when a serial port was opened; a
// socket connects in the background (see VerificaConexaoBalancaIP).
bool ConfigurarPortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p, AvisoDispositivo& aviso);
bool ConfigurarPortaBalanca(QObject* dispositivo, const TParametrizacaoPeriferico& p);

// Applies the bar-code reader settings to a serial port and its packet splitter and opens it.
bool ConfigurarPortaLeitor(QObject* porta, ComDataPacket* pacote, const TParametrizacaoPeriferico& p,
                           AvisoDispositivo& aviso);
bool ConfigurarPortaLeitor(QObject* porta, ComDataPacket* pacote, const TParametrizacaoPeriferico& p);

// Closes a serial port (storing its settings in PORT.INI first), a client or a server socket.
void FecharDispositivo(QObject* dispositivo);

// Writes the port's settings to pasta + arquivo; a blank folder means PastaTemporaria().
bool GravarConfiguracaoPorta(const PortaSerial& porta, const QString& pasta, const QString& arquivo);

// Whether the device behind a port name can be opened for reading and writing now.
bool PortaSerialExiste(const QString& porta);

// Gives a client socket time to connect; warns and returns false when it did not.
bool VerificaConexaoBalancaIP(SocketCliente& socket, AvisoDispositivo& aviso);
bool VerificaConexaoBalancaIP(SocketCliente& socket);

// Opens the port under that name, clears what waited in it, and returns the
// first text the device sends within about 125 ms, or empty.
QString TestaPortaSerial(PortaSerial& porta, const QString& nome);

// How long the port search listens on each port for a whole scale frame.
inline constexpr int TempoEscutaBalancaMs = 500;

// Opens the port under that name, clears what waited in it, and listens for a
// frame that this scale's reader reads (ReconheceFrameBalanca); a bar-code
// reader or another device sending on the port is no scale.
bool BalancaRespondeNaPorta(PortaSerial& porta, const QString& nome, const TParametrizacaoPeriferico& p);

// When the item asks for it, finds the port the scale sends on: the configured
// one first, then COM1 to COM20, each through BalancaRespondeNaPorta. A
// different port found is stored for the item through atualizar. Returns the
// port that answered, or empty.
QString DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial& porta,
                                   const AtualizacaoPorta& atualizar, AvisoDispositivo& aviso);
// The same, storing the port on the plant database (AtualizaPortaSerialBalanca).
QString DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& p, PortaSerial& porta);

// The user's private folder for the module's temporary files (PORT.INI),
// ending in '/': "MORLAVIK-<uid>" in the temporary folder, created with mode
// 0700. Empty when it cannot be made private (another owner, not a folder, a
// symbolic link): nothing is then stored or loaded.
QString PastaTemporaria();

// Texts of the warnings.
QString tituloAdvertencia();
QString avisoPortaInexistente(const QString& porta);

} // namespace vorna::devices
