/*
 * Edits one indicator attached to a production line and the items under it. The combo is filled
 * from a query of indicators still free for this line, and choosing one writes ID_INDICADOR into
 * the indicator row; once that row has items the combo is locked. Q_Itens lists the items of the
 * current indicator row, with grid columns that follow the indicator's type. The item buttons hand
 * that query to the item form and then reopen it. FormShow must fill the combo before the items
 * open, since both the column choice and the lock read the combo.
 */
#include "lines/TF_LinhaProducaoDetalheIndicadores.h"

#include "forms/DBGrid.h"
#include "lines/MensagensLinha.h"
#include "lines/PainelCodigo.h"
#include "lines/TF_LinhaProducaoDetalheIndicadoresItens.h"
#include "lines/core/RegrasIndicador.h"
#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/DataSource.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::lines {

TF_LinhaProducaoDetalheIndicadores::TF_LinhaProducaoDetalheIndicadores(db::DataSource* DS_Indicadores, QWidget* parent)
    : SubformularioLinha(DS_Indicadores, parent)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheIndicadores"));
    resize(600, 420);
    auto* v = new QVBoxLayout(clientArea());
    auto* form = new QFormLayout;
    v->addLayout(form);
    cmbIndicadores = new QComboBox(clientArea());
    cmbIndicadores->setObjectName(QStringLiteral("cmbIndicadores"));
    form->addRow(tr("Indicador"), cmbIndicadores);
    auto* barra = new QHBoxLayout;
    auto botao = [this, barra](const char* nome) {
        auto* b = new QToolButton(clientArea());
        b->setObjectName(c(nome));
        barra->addWidget(b);
        return b;
    };
    B_IncluiItem = botao("B_IncluiItem");
    B_AlteraItem = botao("B_AlteraItem");
    B_ExcluiItem = botao("B_ExcluiItem");
    barra->addStretch();
    v->addLayout(barra);

    Q_Itens.setName(QStringLiteral("Q_Itens"));
    Q_Itens.setSql(SqlLinhaProducao::itensIndicador());
    UPD_Itens.insertSql() = SqlLinhaProducao::insereItem();
    UPD_Itens.modifySql() = SqlLinhaProducao::alteraItem();
    UPD_Itens.deleteSql() = SqlLinhaProducao::excluiItem();
    Q_Itens.setUpdateObject(&UPD_Itens);
    // Runs on every open, so the columns follow the type selected in the combo at that moment:
    // segments show description, lower limit and colour, and any other type shows both band limits
    // and colour.
    Q_Itens.afterOpen = [this](db::Dataset& d) {
        if (tipoIndicador() == RegrasIndicador::TipoSegmentos)
            colunasGrade(d, {{c("DESCRICAO_SEGMENTO"), tr("Segmento")},
                             {c("LIMITE_INICIAL"), tr("Limite Inferior")},
                             {c("COR"), tr("Cor")}});
        else
            colunasGrade(d, {{c("LIMITE_INICIAL"), tr("Faixa Inicial")},
                             {c("LIMITE_FINAL"), tr("Faixa Final")},
                             {c("COR"), tr("Cor")}});
    };
    DS_Itens = new db::DataSource(this);
    DS_Itens->setDataSet(&Q_Itens);
    DBGridItens = criaGrade(clientArea(), DS_Itens, QStringLiteral("DBGridItens"));
    v->addWidget(DBGridItens, 1);

    db::Dataset* indicadores = m_fonte->dataSet();
    // Every new indicator row takes the next sequence value as its key and the line from idLinha,
    // so idLinha has to be set before a row is inserted.
    indicadores->afterInsert = [this](db::Dataset& d) {
        d.fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR"))
            .setValue(shell::ProximoSequencial(c("VORNA_PCP.SQ_LINHA_PRODUCAO_INDICADOR")));
        d.fieldByName(c("ID_LINHA_PRODUCAO")).setValue(idLinha);
    };
    connect(cmbIndicadores, &QComboBox::currentIndexChanged, this,
            ui::guarded([this](int indice) { escolheIndicador(indice); }));
    connect(B_IncluiItem, &QToolButton::clicked, this, ui::guarded([this] { B_IncluiItemClick(); }));
    connect(B_AlteraItem, &QToolButton::clicked, this, ui::guarded([this] { B_AlteraItemClick(); }));
    connect(B_ExcluiItem, &QToolButton::clicked, this, ui::guarded([this] { B_ExcluiItemClick(); }));
    // Double-click goes through the change button, so it does nothing while that button is
    // disabled.
    connect(DBGridItens, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_AlteraItem->isEnabled())
            B_AlteraItem->click();
    });
    F_Itens = new TF_LinhaProducaoDetalheIndicadoresItens(DS_Itens, this);
    FirstTabField = cmbIndicadores;
    TF_LinhaProducaoDetalheIndicadores::retranslateUi();
}

TF_LinhaProducaoDetalheIndicadores::~TF_LinhaProducaoDetalheIndicadores()
{
    // DS_Itens is a child of this form, deleted only by the QObject base destructor after the
    // member Q_Itens is already destroyed; detaching here keeps it from pointing at a dead dataset
    // in between.
    DS_Itens->setDataSet(nullptr);
}

void TF_LinhaProducaoDetalheIndicadores::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Linha de Produção - Indicadores"));
    B_IncluiItem->setText(tr("Inclui Item Indicador"));
    B_AlteraItem->setText(tr("Altera Item Indicador"));
    B_ExcluiItem->setText(tr("Exclui Item Indicador"));
}

int TF_LinhaProducaoDetalheIndicadores::tipoIndicador() const
{
    // Reads the extra role stored per item by abreIndicadores; with no selection the QVariant is
    // invalid and toInt gives 0.
    return cmbIndicadores->currentData(Qt::UserRole + 1).toInt();
}

void TF_LinhaProducaoDetalheIndicadores::FormShow()
{
    abreIndicadores();
    abreItens();
}

void TF_LinhaProducaoDetalheIndicadores::abreIndicadores()
{
    // While the flag is set, escolheIndicador ignores the index changes fired by clear, addItem
    // and setCurrentIndex; the Fim guard clears it on every exit, including an exception from the
    // query.
    m_preenchendo = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_preenchendo};
    const QVariant atual = MainTable->fieldByName(c("ID_INDICADOR")).value();
    db::Query livres(MainTable->databaseName());
    livres.setSql(SqlLinhaProducao::indicadoresLivres());
    livres.paramByName(c("atual")).setValue(atual.toLongLong());
    livres.paramByName(c("linha")).setValue(idLinha.toLongLong());
    livres.open();
    cmbIndicadores->clear();
    int selecionado = -1;
    for (livres.first(); !livres.eof(); livres.next()) {
        // Text is field 0, 1 and 2 as "a - b (c)", data is field 0, the type is field 3. The
        // current indicator is matched by text: with ID_INDICADOR 7 and rows 3 and 7, selecionado
        // becomes 1.
        cmbIndicadores->addItem(livres.field(0).asString() + QStringLiteral(" - ") + livres.field(1).asString() +
                                    QStringLiteral(" (") + livres.field(2).asString() + QLatin1Char(')'),
                                livres.field(0).value());
        cmbIndicadores->setItemData(cmbIndicadores->count() - 1, livres.field(3).value(), Qt::UserRole + 1);
        if (livres.field(0).asString() == atual.toString())
            selecionado = cmbIndicadores->count() - 1;
    }
    // When editing a row whose indicator is not in the list, the first offered indicator is
    // written into it; read-only, the combo shows no selection.
    if (selecionado < 0 && cmbIndicadores->count() > 0 && editando()) {
        selecionado = 0;
        MainTable->fieldByName(c("ID_INDICADOR")).setValue(cmbIndicadores->itemData(0));
    }
    cmbIndicadores->setCurrentIndex(selecionado);
}

void TF_LinhaProducaoDetalheIndicadores::escolheIndicador(int indice)
{
    // Index -1 comes from clearing the combo, and outside edit mode the row must not be written.
    if (m_preenchendo || indice < 0 || !editando())
        return;
    MainTable->fieldByName(c("ID_INDICADOR")).setValue(cmbIndicadores->itemData(indice));
    abreItens();
}

void TF_LinhaProducaoDetalheIndicadores::abreItens()
{
    Q_Itens.close();
    // Items are read by the indicator row's own key, not by ID_INDICADOR.
    Q_Itens.paramByName(c("ID_LINHA_PRODUCAO_INDICADOR"))
        .setValue(MainTable->fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR")).value().toLongLong());
    Q_Itens.open();
    // The indicator stays as it is once it has items.
    cmbIndicadores->setEnabled(Q_Itens.isEmpty() && editando());
}

void TF_LinhaProducaoDetalheIndicadores::B_IncluiItemClick()
{
    // gravaPendente runs before the item form opens, and the form is given the indicator row's key
    // and the type it uses for its panels and checks.
    gravaPendente();
    F_Itens->idIndicadorLinha = MainTable->fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR")).value();
    F_Itens->tipo = tipoIndicador();
    F_Itens->NovoRegistro(Q_Itens);
    abreItens();
}

void TF_LinhaProducaoDetalheIndicadores::B_AlteraItemClick()
{
    gravaPendente();
    if (Q_Itens.isEmpty())
        return;
    F_Itens->idIndicadorLinha = MainTable->fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR")).value();
    F_Itens->tipo = tipoIndicador();
    F_Itens->AlteraRegistro(Q_Itens);
    abreItens();
}

void TF_LinhaProducaoDetalheIndicadores::B_ExcluiItemClick()
{
    gravaPendente();
    if (Q_Itens.isEmpty())
        return;
    int retorno = forms::mrNo;
    // Reopening afterwards refreshes the grid and unlocks the combo once the last item is gone.
    F_Itens->ExcluiRegistro(Q_Itens, true, retorno);
    abreItens();
}

} // namespace vorna::lines
