#pragma once

namespace vorna::forms {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The shared lookup dialogs, created once when the module starts and reused
// by every screen until the module is released.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

class PesquisasGlobais final {
public:
    // Creates the dialogs that do not exist yet (needs the QApplication).
    static void cria();
    static void libera();
};

} // namespace vorna::forms
