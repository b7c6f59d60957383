/*
 * Edits one item of a line indicator, either a segment or a band, chosen by tipo before the form
 * shows. The two panels bind separate edits to LIMITE_INICIAL, and only the panel for the type is
 * visible. A colour combo maps named Qt colours to the integer kept in COR. New rows get a key,
 * the indicator row and a suggested start limit, and before each post the item is checked against
 * the indicator's other stored items and refused with a warning.
 */
#include "lines/TF_LinhaProducaoDetalheIndicadoresItens.h"

#include "lines/MensagensLinha.h"
#include "lines/PainelCodigo.h"
#include "lines/core/RegrasIndicador.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBEdit.h"
#include "shell/core/U_VORNA.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace vorna::lines {

namespace {

// COR keeps the colour as the plant's other programs do: red in the low byte.
int valorCor(const QColor& cor)
{
    // Examples: Qt::red (255,0,0) gives 255, Qt::green (0,255,0) gives 65280, Qt::blue (0,0,255)
    // gives 16711680.
    return cor.red() | (cor.green() << 8) | (cor.blue() << 16);
}

} // namespace

TF_LinhaProducaoDetalheIndicadoresItens::TF_LinhaProducaoDetalheIndicadoresItens(db::DataSource* DS_Itens,
                                                                                 QWidget* parent)
    : SubformularioLinha(DS_Itens, parent)
{
    setObjectName(QStringLiteral("F_LinhaProducaoDetalheIndicadoresItens"));
    resize(420, 194);
    auto* v = new QVBoxLayout(clientArea());
    PanelSegmento = new QWidget(clientArea());
    PanelSegmento->setObjectName(QStringLiteral("PanelSegmento"));
    auto* fs = new QFormLayout(PanelSegmento);
    DESCRICAO_SEGMENTO = criaEdit(PanelSegmento, m_fonte, c("DESCRICAO_SEGMENTO"));
    fs->addRow(tr("Segmento"), DESCRICAO_SEGMENTO);
    LIMITE_INICIAL_SEGMENTO = criaEdit(PanelSegmento, m_fonte, c("LIMITE_INICIAL"));
    LIMITE_INICIAL_SEGMENTO->setObjectName(QStringLiteral("LIMITE_INICIAL_SEGMENTO"));
    fs->addRow(tr("Limite Inferior"), LIMITE_INICIAL_SEGMENTO);
    PanelFaixa = new QWidget(clientArea());
    PanelFaixa->setObjectName(QStringLiteral("PanelFaixa"));
    auto* ff = new QFormLayout(PanelFaixa);
    LIMITE_INICIAL = criaEdit(PanelFaixa, m_fonte, c("LIMITE_INICIAL"));
    ff->addRow(tr("Faixa Inicial"), LIMITE_INICIAL);
    LIMITE_FINAL = criaEdit(PanelFaixa, m_fonte, c("LIMITE_FINAL"));
    ff->addRow(tr("Faixa Final"), LIMITE_FINAL);
    // Three decimals with grouping for every limit edit, whichever panel is shown.
    for (ui::DBEdit* limite : {LIMITE_INICIAL_SEGMENTO, LIMITE_INICIAL, LIMITE_FINAL})
        limite->setDisplayFormat(QStringLiteral("##,###,##0.000"));
    v->addWidget(PanelSegmento);
    v->addWidget(PanelFaixa);
    auto* fc = new QFormLayout;
    cmbCor = new QComboBox(clientArea());
    cmbCor->setObjectName(QStringLiteral("cmbCor"));
    const std::pair<const char*, Qt::GlobalColor> cores[] = {
        {QT_TR_NOOP("Vermelho"), Qt::red},   {QT_TR_NOOP("Verde"), Qt::green},        {QT_TR_NOOP("Azul"), Qt::blue},
        {QT_TR_NOOP("Amarelo"), Qt::yellow}, {QT_TR_NOOP("Laranja"), Qt::darkYellow}, {QT_TR_NOOP("Cinza"), Qt::gray},
        {QT_TR_NOOP("Preto"), Qt::black}};
    // Each entry keeps the COR integer as its data and the colour as its swatch, so findData in
    // mostraCor matches on the stored integer.
    for (const auto& [nome, cor] : cores) {
        cmbCor->addItem(tr(nome), valorCor(QColor(cor)));
        cmbCor->setItemData(cmbCor->count() - 1, QColor(cor), Qt::DecorationRole);
    }
    fc->addRow(tr("Cor"), cmbCor);
    v->addLayout(fc);
    // activated fires only on a user choice, so setCurrentIndex in mostraCor never writes COR
    // back.
    connect(cmbCor, &QComboBox::activated, this, ui::guarded([this](int indice) {
                if (editando() && indice >= 0)
                    MainTable->fieldByName(c("COR")).setValue(cmbCor->itemData(indice));
            }));

    db::Dataset* itens = m_fonte->dataSet();
    itens->afterInsert = [this](db::Dataset& d) { novoItem(d); };
    itens->beforePost = [this](db::Dataset& d) { verificaItem(d); };
    TF_LinhaProducaoDetalheIndicadoresItens::retranslateUi();
}

void TF_LinhaProducaoDetalheIndicadoresItens::retranslateUi()
{
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Linha de Produção - Indicadores Itens"));
}

void TF_LinhaProducaoDetalheIndicadoresItens::FormShow()
{
    const bool segmentos = tipo == RegrasIndicador::TipoSegmentos;
    PanelSegmento->setVisible(segmentos);
    PanelFaixa->setVisible(!segmentos);
    // The cast gives both branches of the conditional one type.
    FirstTabField = segmentos ? static_cast<QWidget*>(DESCRICAO_SEGMENTO) : LIMITE_INICIAL;
    mostraCor();
}

void TF_LinhaProducaoDetalheIndicadoresItens::mostraCor()
{
    const QVariant cor = MainTable->fieldByName(c("COR")).value();
    // A null COR, or a value none of the seven colours produce, leaves no selection; COR 65280
    // selects Verde.
    cmbCor->setCurrentIndex(cor.isNull() ? -1 : cmbCor->findData(cor.toInt()));
}

// The other items of the same indicator, as the band rules read them.
static std::vector<FaixaIndicador> outrosItens(const QString& banco, const QVariant& indicador, const QVariant& item)
{
    std::vector<FaixaIndicador> outros;
    db::Query q(banco);
    // Leaves out the item being edited by its key and returns the rest ordered by their limits.
    q.setSql(QStringLiteral("SELECT LIMITE_INICIAL, LIMITE_FINAL, COR FROM VORNA_PCP.LINHA_PRODUCAO_INDICADOR_ITEM"
                            " WHERE ID_LINHA_PRODUCAO_INDICADOR = :indicador"
                            " AND ID_LINHA_PRODUCAO_INDICADOR_IT <> :item ORDER BY LIMITE_INICIAL, LIMITE_FINAL"));
    q.paramByName(QStringLiteral("indicador")).setValue(indicador.toLongLong());
    q.paramByName(QStringLiteral("item")).setValue(item.toLongLong());
    q.open();
    for (q.first(); !q.eof(); q.next())
        outros.push_back({q.field(0).value(), q.field(1).value(), q.field(2).value()});
    return outros;
}

void TF_LinhaProducaoDetalheIndicadoresItens::novoItem(db::Dataset& d)
{
    d.fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR_IT"))
        .setValue(shell::ProximoSequencial(c("VORNA_PCP.SQ_LINHA_PRODUCAO_INDICADOR_IT")));
    d.fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR")).setValue(idIndicadorLinha);
    // The suggestion passes -1 as the key to leave out, so the stored items of the indicator are
    // counted; a null suggestion leaves LIMITE_INICIAL as the insert made it.
    const QVariant inicial =
        RegrasIndicador::limiteInicialSugerido(tipo, outrosItens(bancoDe(d), idIndicadorLinha, QVariant(-1)));
    if (!inicial.isNull())
        d.fieldByName(c("LIMITE_INICIAL")).setValue(inicial);
}

void TF_LinhaProducaoDetalheIndicadoresItens::verificaItem(db::Dataset& d)
{
    // The item is checked from the row's current values, with its own stored version excluded by
    // key so it is not compared against itself.
    const FaixaIndicador item{d.fieldByName(c("LIMITE_INICIAL")).value(), d.fieldByName(c("LIMITE_FINAL")).value(),
                              d.fieldByName(c("COR")).value()};
    const auto recusa = RegrasIndicador::verificaItem(
        tipo, item,
        outrosItens(bancoDe(d), idIndicadorLinha, d.fieldByName(c("ID_LINHA_PRODUCAO_INDICADOR_IT")).value()));
    // A refusal shows the rule's message as a warning and ends the post by throwing db::Abort out
    // of beforePost.
    if (recusa) {
        MensagensLinha::mostra(this, TipoMensagem::Aviso, *recusa);
        throw db::Abort();
    }
}

} // namespace vorna::lines
