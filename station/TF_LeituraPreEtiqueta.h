#pragma once

#include "forms/Form.h"
#include "station/core/LeituraPreEtiqueta.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vorna::station {

// What the pre-label reading needs of the station that opened it.
struct EstacaoLeituraPreEtiqueta {
    bool alfanumerico = false; // the line's PRE_ETIQUETA_IDALFANUMERICO
    int utilizaQuantidade = 0; // the line's UTILIZA_PRE_ETQ_QUANTIDADE
    bool utilizaColetaAmostra = false;
    bool utilizaPrePesagem = false; // the station's, as the reading leaves it
    // The product of the pre-label goes into the station's product entry;
    // returns the production order the station then works on.
    std::function<qint64(const QString& codigoProduto)> entraProduto;
};

// "Leitura de Pré-Etiqueta": reads a pre-label code and, where the line uses
// them, a quantity label; checks the pre-label and hands its id, code and
// piece count to the station. Nothing is written to the database here.
class TF_LeituraPreEtiqueta final : public vorna::forms::Form {
    Q_OBJECT

public:
    explicit TF_LeituraPreEtiqueta(EstacaoLeituraPreEtiqueta& estacao, QWidget* parent = nullptr);

    QLineEdit* edtEtiqueta = nullptr;
    QLineEdit* edtQtdePecas = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;

    QString FNumeroCaixa;
    QString FProduto;
    QString FQtdePecas;
    double vID_PreEtiqueta = 0;

    // The piece field read-only (the pre-label's pieces) with pre-weighing.
    void habilitaCamposPrePesagem(bool pHabilita);
    void edtEtiquetaExit();
    void edtQtdePecasExit();
    void AtualizaBotaoConfirmar();
    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void recusa(const Recusa& r);
    void confirmaSePuder();

    EstacaoLeituraPreEtiqueta& m_estacao;
    bool m_lendo = false;
};

} // namespace vorna::station
