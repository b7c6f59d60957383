#pragma once

#include "devices/TParametrizacaoPeriferico.h"

#include <QString>

// Loading a station's peripheral settings and storing the port found for a scale.
namespace vorna::devices {

// The settings of the station for a company; itemBalanca 0 means the default
// scale item. Parametrizado is false when the station has no settings row.
// Database errors propagate.
TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao, int itemBalanca);
TParametrizacaoPeriferico BuscaParametrizacaoPerifericoPadrao(int codigoEmpresa, const QString& nomeEstacao);

// Stores porta as the serial port of the settings' scale item (nothing for a blank name).
void AtualizaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& porta);

// The station's scale items, default first (parameters :CODIGO_EMPRESA, :NOME_ESTACAO);
// somentePadrao keeps the default item only.
QString sqlListaBalancasEstacao(bool somentePadrao = false);
// The station's ports, one row per port with its lowest item (same parameters).
QString sqlListaPortasEstacao();

} // namespace vorna::devices
