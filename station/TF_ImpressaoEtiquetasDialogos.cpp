// The station's small dialogs: the buttons of the label operations, the
// label quantity dialog of "&Múltiplas Etiquetas", the production balance
// window, the tare dialog and the lot dialog.
#include "station/TF_ImpressaoEtiquetas.h"

#include "forms/ModalResult.h"
#include "labels/TEtiqueta.h"
#include "labels/TarefaEtiqueta.h"
#include "platform/ui/ApplicationExceptions.h"
#include "station/TF_ImpressaoEtiquetaQuantidade.h"
#include "station/TF_ImpressaoEtiquetaSaldoProducao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace vorna::station {

void TF_ImpressaoEtiquetas::criaDialogos()
{
    connect(B_Estorno, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_EstornoClick(); }));
    connect(b_EstornaUltimaEtiqueta, &QToolButton::clicked, this,
            vorna::ui::guarded([this] { b_EstornaUltimaEtiquetaClick(); }));
    connect(B_SegundaVia, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_SegundaViaClick(); }));
    connect(B_UltimaEtiqueta, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_UltimaEtiquetaClick(); }));

    TF_ImpressaoEtiquetaQuantidade::Estacao estacao;
    estacao.tarefa = [this] { return v_gera_etiqueta; };
    estacao.imprime = [this](int quantidade) { ImprimeEtiqueta(quantidade, QString(), false); };
    // A job is forgotten only once it ended: it advances this station's
    // grids and the dialog's gauge, which must outlive it.
    estacao.esqueceTarefa = [this] {
        if (v_gera_etiqueta)
            v_gera_etiqueta->Terminate();
        AguardaEtiqueta();
        v_gera_etiqueta.reset();
    };
    estacao.multiplasEtiquetas = [this](int multiplas) { multiplas_etiquetas = multiplas; };
    // The company of the station's parameters: its line's.
    estacao.codigoEmpresa = [this] { return QVariant(empresaDaLinha()); };
    F_Quantidade = new TF_ImpressaoEtiquetaQuantidade(std::move(estacao), this);

    TF_ImpressaoEtiquetaSaldoProducao::Estacao saldo;
    saldo.operacao = [this] { return Operacao; };
    saldo.idTabelaPcp = [this] { return detalhe("ID_TABELA_PCP"); };
    saldo.sequencialProduto = [this] { return detalhe("SEQUENCIAL_PRODUTO"); };
    F_SaldoProducao = new TF_ImpressaoEtiquetaSaldoProducao(std::move(saldo), this);
    connect(B_SaldoProducao, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_SaldoProducaoClick(); }));
    connect(B_Lote, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_LoteClick(); }));
}

void TF_ImpressaoEtiquetas::B_SaldoProducaoClick()
{
    if (!B_SaldoProducao->isEnabled() || !ProdutoEntrado())
        return;
    F_SaldoProducao->show();
    F_SaldoProducao->raise();
}

void TF_ImpressaoEtiquetas::AplicaBarrasMultiplas(vorna::labels::TEtiqueta& e) const
{
    if (multiplas_etiquetas != 1)
        return;
    e.BarraProgressao = F_Quantidade->Gauge1;
    e.BarraStatus = F_Quantidade->BarEtiquetas;
}

void TF_ImpressaoEtiquetas::ImprimeMultiplasEtiquetas()
{
    Desliga();
    pesagemAtiva = false;
    // The weights shown are those of every copy: nothing reads the scale
    // meanwhile, and they are gone afterwards.
    F_Quantidade->exec();
    acendeConfirmacao(false);
    CheckBox1->setChecked(false);
    lblPesoBruto->setText(QStringLiteral("0.000"));
    lblPesoLiq->setText(QStringLiteral("0.000"));
    lblTara->setText(QStringLiteral("0.000"));
    pesagemAtiva = true;
    if (!CheckBox2->isChecked())
        Liga();
    if (CheckBox5->isChecked())
        AtualizaPesoPadrao();
}

} // namespace vorna::station
