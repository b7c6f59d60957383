// The station's order selection, continued: the production-order label read
// in "Etiqueta O.P(F7)", the tare dialog made with the station and the
// slaughter-date panel of the chosen order item.
#include "station/TF_ImpressaoEtiquetas.h"

#include "forms/ExibeMensagemPadrao.h"
#include "forms/TNumEdit.h"
#include "platform/db/Field.h"
#include "platform/ui/ApplicationExceptions.h"
#include "station/CriaControle.h"
#include "station/TF_ImpressaoEtiquetasTara.h"
#include "station/core/EtiquetaOrdemProducao.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace vorna::station {

void TF_ImpressaoEtiquetas::criaSelecaoOrdem()
{
    Q_BuscaOP.setName(QStringLiteral("Q_BuscaOP"));
    // Enter (a scanner ends its code with one) or leaving the field.
    connect(edtEtiqueta, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { edtEtiquetaExit(); }));

    F_Tara = new TF_ImpressaoEtiquetasTara(this);

    QWidget* area = clientArea();
    pnlDataAbate = cria<QFrame>(area, "pnlDataAbate");
    auto* painel = new QHBoxLayout(pnlDataAbate);
    painel->setContentsMargins(0, 0, 0, 0);
    auto* rotulo = cria<QLabel>(pnlDataAbate, "lbl_DataAbate");
    edtDataAbate = cria<QDateEdit>(pnlDataAbate, "edtDataAbate");
    edtDataAbate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataAbate->setReadOnly(true);
    edtDataAbate->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edtDataAbate->setFocusPolicy(Qt::NoFocus);
    rotulo->setBuddy(edtDataAbate);
    painel->addWidget(rotulo);
    painel->addWidget(edtDataAbate);
    painel->addStretch();
    if (auto* grade = qobject_cast<QGridLayout*>(area->layout()))
        grade->addWidget(pnlDataAbate, grade->rowCount(), 0, 1, 4);
    pnlDataAbate->hide();

    criaGradeProgresso();
}

void TF_ImpressaoEtiquetas::edtEtiquetaExit()
{
    // The message box takes the focus from the field, which ends its editing again.
    if (m_lendoEtiquetaOrdem)
        return;
    const std::optional<EtiquetaOrdemProducao> etiqueta = LeEtiquetaOrdemProducao(edtEtiqueta->text().trimmed());
    if (!etiqueta)
        return;
    const QScopedValueRollback<bool> lendo(m_lendoEtiquetaOrdem, true);
    const auto naoLocalizada = [this] {
        vorna::forms::ExibeMensagemPadrao(tr("Ordem de Produção não Localizada para a Etiqueta Lida!"), 15, false);
        Habilita_Desabilita_Botoes(false);
        edtEtiqueta->clear();
    };
    // An order part that is no number names no order at all.
    if (!etiqueta->ordemLegivel()) {
        naoLocalizada();
        return;
    }
    const qlonglong idOrdem = *etiqueta->idOrdem;
    Q_BuscaOP.close();
    Q_BuscaOP.setSql(sqlBuscaOP(etiqueta->op));
    Q_BuscaOP.paramByName(QStringLiteral("id_tabela_pcp")).setValue(idOrdem);
    if (etiqueta->op)
        Q_BuscaOP.paramByName(QStringLiteral("codigo_produto")).setValue(etiqueta->codigoProduto);
    else
        Q_BuscaOP.paramByName(QStringLiteral("id_processo")).setValue(processoAtual());
    Q_BuscaOP.open();
    if (Q_BuscaOP.isEmpty()) {
        naoLocalizada();
        return;
    }
    if (Edit2->isEnabled()) {
        QString produto = Q_BuscaOP.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
        // A grouped process turns the weighed cut into the product its technical sheet makes.
        if (etiqueta->op && Q_BuscaOP.fieldByName(QStringLiteral("POSSUI_PROCESSO_AGRUPADO")).asInteger() != 0) {
            const QString daFicha =
                ProdutoDaFichaTecnica(Q_BuscaOP.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
            if (!daFicha.isEmpty())
                produto = daFicha;
        }
        if (produto != Edit2->text()) {
            Edit2->setText(produto);
            Edit2Exit();
        }
    }
    if (!Q_OrdemProducao.isActive() || !Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP"), idOrdem)) {
        naoLocalizada();
        return;
    }
    edtEtiqueta->clear();
}

void TF_ImpressaoEtiquetas::AplicaDataAbate(const vorna::db::Query& situacao, const QString& codigo_produto)
{
    const bool imprime =
        !situacao.isEmpty() && situacao.fieldByName(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")).asInteger() == 1;
    if (!imprime) {
        pnlDataAbate->hide();
        return;
    }
    if (!v_permite_data_abate_impres_etq)
        return;
    // The date follows the item only when another product came: the panel
    // keeps what it showed while the same product is weighed.
    if (codigo_produto != m_produtoDataAbate) {
        m_produtoDataAbate = codigo_produto;
        edtDataAbate->setDate(situacao.fieldByName(QStringLiteral("DATA_ABATE")).asDateTime().date());
    }
    pnlDataAbate->show();
    v_imprime_data_abate_reprocesso = true;
}

} // namespace vorna::station
