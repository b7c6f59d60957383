#pragma once

#include <Qt>

#include <optional>
#include <span>

namespace vorna::station {

// What a function key does at the station. The form decides, for each
// action, whether it applies now (a panel visible, a button enabled).
enum class AcaoTecla {
    Producao,       // F1: B_Producao
    Produto,        // F2: btnProduto
    PecasOuLote,    // F3: lot grid fields, else the pieces edit
    FechaPallet,    // F4
    Confirma,       // F5: the lot confirm button, else confirm and print
    ReabrePallet,   // F6
    Tara,           // Alt+F6: B_Tara
    EtiquetaOrdem,  // F7: edtEtiqueta
    UltimaEtiqueta, // F8: B_UltimaEtiqueta
    LerPreEtiqueta, // F9
    Lote,           // Alt+F9: B_Lote
    SegundaVia,     // F10: B_SegundaVia
    Estorno,        // F11: B_Estorno
    EstornaUltima,  // Alt+F11: b_EstornaUltimaEtiqueta
    Parar,          // F12: b_parar
    NavegaLote,     // arrows, inside the lot grid fields
};

struct TeclaEstacao {
    Qt::Key tecla;
    bool alt;
    AcaoTecla acao;
};

// The station's whole keyboard map, one row per key.
std::span<const TeclaEstacao> MapaTeclado();

// The action of a key; Alt counts, Shift and Control are ignored as the
// function keys never used them. None for a key outside the map.
std::optional<AcaoTecla> AcaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores);

} // namespace vorna::station
