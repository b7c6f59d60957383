#pragma once

#include "forms/Form.h"
#include "platform/db/Query.h"

#include <QVariant>

#include <functional>

class QLabel;
class QTimer;

namespace vorna::station {

// "Saldo Produção": the quantity to produce, produced and missing of the
// station's order and product, refreshed every 2 s while shown; blank while
// the station reclassifies ("RE"). A refresh that fails is reported once and
// stops the refreshing until the window is shown again.
class TF_ImpressaoEtiquetaSaldoProducao : public vorna::forms::Form {
    Q_OBJECT

public:
    // What it reads of the station: its operation, order and product.
    struct Estacao {
        std::function<QString()> operacao;
        std::function<QVariant()> idTabelaPcp;
        std::function<QVariant()> sequencialProduto;
    };
    explicit TF_ImpressaoEtiquetaSaldoProducao(Estacao estacao, QWidget* parent = nullptr);

    vorna::db::Query Q_SaldoProducao;
    QTimer* Timer1 = nullptr;
    QLabel* lblOrdemProducao = nullptr;
    QLabel* lblContrato = nullptr;
    QLabel* lblCliente = nullptr;
    QLabel* lblQuantidadeEstimada = nullptr;
    QLabel* lblProduzida = nullptr;
    QLabel* lblFaltaProduzir = nullptr;

    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void retranslateUi() override;

private:
    void mostra();

    Estacao m_estacao;
};

} // namespace vorna::station
