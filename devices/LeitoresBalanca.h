#pragma once

#include "devices/LeituraModelo.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QString>

// Frame decoding of the scale models with a fixed layout. Numbers are read
// with the process-wide decimal separator in force. Settings come from the
// station's record; a station without settings uses each model's fallbacks.
namespace vorna::devices {

// Payload of the last start...end frame; the last character is the status
// (the oscillation character means unstable), the rest is the weight as is.
LeituraModelo LeituraLider(const QString& vString, const TParametrizacaoPeriferico& p);

// "<status> <6-digit weight>" two characters after the start character.
LeituraModelo LeituraToledo(const QString& vString, const TParametrizacaoPeriferico& p);

// A 25-character line with the weight in characters 19 to 25.
LeituraModelo LeituraLibraTek(const QString& vString, const TParametrizacaoPeriferico& p);

// Status and weight at the configured positions; a frame without a complete
// line reuses linhaAnterior, the line of the previous frame.
LeituraModelo LeituraDigitron(const QString& vString, const TParametrizacaoPeriferico& p, const QString& linhaAnterior);

// Model names the station picks a reader by.
enum class ModeloBalanca { Nenhum, Lider, Toledo, LibraTek, Digitron };
ModeloBalanca modeloDoNome(const QString& nomeModelo);

class TBalanca;

// The generic reader set up from the station's scale settings.
void configurarBalancaGenerica(TBalanca& balanca, const TParametrizacaoPeriferico& p);

// Whether the received text holds a frame that the reader the station uses for
// this scale (generic for routine "G", else the model's) reads as a weight.
// Tells a scale from a bar-code reader, another device or line noise.
bool ReconheceFrameBalanca(const QString& texto, const TParametrizacaoPeriferico& p);

} // namespace vorna::devices
