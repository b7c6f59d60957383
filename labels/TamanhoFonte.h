#pragma once

// Font sizes of the label engine's operator messages, by kind of message.
namespace vorna::labels::fonte {

inline constexpr int kFaltaInformar = 35;      // a value to give, an item paused or closed
inline constexpr int kPesoOuTara = 30;         // zero weight, negative tare
inline constexpr int kOrdemEmProducao = 25;    // order not started, product without yield settings
inline constexpr int kOrdemNaoInformada = 24;  // no production order
inline constexpr int kPesoForaDosLimites = 23; // weight outside the product's limits
inline constexpr int kAviso = 20;              // settings, quantities, dates, layouts, the printer port
inline constexpr int kRastreabilidade = 18;    // traced pieces, reception balance, manual production
inline constexpr int kErro = 12;               // an error's own text, a box that could not be recorded
inline constexpr int kErroLayout = 9;          // a layout that failed, the print queue

} // namespace vorna::labels::fonte
