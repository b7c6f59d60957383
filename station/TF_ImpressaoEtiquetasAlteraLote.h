#pragma once

#include "forms/TFilter5.h"
#include "station/core/DialogosEstacao.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace vorna::station {

class TF_ImpressaoEtiquetasMensagem;

// "Informe o Lote": the operator changes the production lot. It works on a
// copy: the lot validated here reaches the station only when the dialog
// closes with OK (or its close box), never with "&Cancela".
class TF_ImpressaoEtiquetasAlteraLote : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    // The company of the station's line, its origin and operation.
    TF_ImpressaoEtiquetasAlteraLote(const QVariant& codigoEmpresa, const QString& origem, const QString& operacao,
                                    QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr; // lot number
    QToolButton* btnPesquisaLote = nullptr;
    QLabel* lblDescricaoLote = nullptr;
    QCheckBox* CheckBox1 = nullptr; // "Alterar Definitivo"
    int botaoSaida = 1;             // 1 OK, 2 Cancel

    // The lot typed, once validated; the caller applies it after OK.
    const std::optional<LoteProducao>& lote() const { return m_lote; }
    bool ValidaLote();
    void PesquisaLote();

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    void retranslateUi() override;

private:
    QVariant m_codigoEmpresa;
    QString m_origem, m_operacao;
    std::optional<LoteProducao> m_lote;
    TF_ImpressaoEtiquetasMensagem* m_mensagem = nullptr;
    bool m_validando = false;
};

} // namespace vorna::station
