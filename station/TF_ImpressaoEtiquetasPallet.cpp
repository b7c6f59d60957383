// The station's pallets: the panel of the open pallet of the current order
// item, its closing when full or on F4 (stored and labelled), the next
// pallet, and F6 back to the previous pallet while the new one is empty.
#include "station/TF_ImpressaoEtiquetas.h"

#include "forms/ExibeMensagemPadrao.h"
#include "forms/ToolBarPanel.h"
#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/core/PalletEstacao.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace vorna::station {

namespace {

// Converted once, at namespace scope, from the shell's database name; every PalletEstacao and ad
// hoc query here uses that session.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// A new PalletEstacao is built on the named session for each call.
PalletEstacao palletsDaEstacao()
{
    return PalletEstacao(vorna::db::Session::byName(kDataBase));
}

// Modal Yes/No box titled with the parent's title; only Yes returns true.
bool pergunta(QWidget* pai, const char* nome, const QString& texto)
{
    QMessageBox box(QMessageBox::Question, pai->windowTitle(), texto, QMessageBox::Yes | QMessageBox::No, pai);
    box.setObjectName(QString::fromLatin1(nome));
    return box.exec() == QMessageBox::Yes;
}

// The server's words for a refused step, without the context lines.
QString motivoDoServidor(const std::exception& e)
{
    // Keeps the text before the first line break: "refused\ncontext" gives "refused", and a
    // message without a break comes back whole.
    return QString::fromUtf8(e.what()).section(u'\n', 0, 0);
}

} // namespace

// Wires the pallet queries and order-list hooks, then builds PnlPallet as a grid. Captions go on
// row 0 and the pallet number spans rows 1-2 of column 0. Quantities sit on row 1 and their units
// on row 2 of columns 1-3, with the F4 and F6 buttons in column 4.
void TF_ImpressaoEtiquetas::criaPallet()
{
    Q_BuscaPallet.setName(QStringLiteral("Q_BuscaPallet"));
    Q_BuscaPallet.setSql(PalletEstacao::sqlBuscaPallet());
    // Each open of Q_BuscaPallet refreshes the panel and may close a full pallet.
    Q_BuscaPallet.afterOpen = [this](vorna::db::Dataset&) { Q_BuscaPalletAfterOpen(); };
    Q_LayoutPallet.setName(QStringLiteral("Q_LayoutPallet"));
    Q_LayoutPallet.setSql(PalletEstacao::sqlLayoutPallet());
    // The order list's item sets the pallet mode when the list opens, and
    // again when another item becomes current.
    Q_OrdemProducao.afterOpen = [this](vorna::db::Dataset&) { ConfiguraModoPallet(); };
    // Runs on every move in the order list: the toolbar button follows the new row, but the pallet
    // setup runs again only when the item id differs from the one last configured.
    Q_OrdemProducao.afterScroll = [this](vorna::db::Dataset&) {
        MostraBotaoBarra(btnEtqPallet, palletLigado());
        if (campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP")) != m_itemPallet)
            ConfiguraModoPallet();
    };
    // "Etq. Pallet" prints nothing: the pallet's label comes from closing it
    // or from reversing one of its boxes.
    MostraBotaoBarra(btnEtqPallet, false);
    btnEtqPallet->setToolTip(tr("Segunda via etiqueta pallet"));

    PnlPallet = new QFrame(clientArea());
    PnlPallet->setObjectName(QStringLiteral("PnlPallet"));
    PnlPallet->setFrameShape(QFrame::StyledPanel);
    auto* grade = new QGridLayout(PnlPallet);
    const auto rotulo = [this](const char* nome, const QString& texto = {}) {
        auto* l = new QLabel(texto, PnlPallet);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    grade->addWidget(rotulo("lbl_Pallet", tr("Pallet")), 0, 0);
    lb_Pallet = rotulo("lb_Pallet", QStringLiteral("0"));
    QFont grande = lb_Pallet->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    lb_Pallet->setFont(grande);
    grade->addWidget(lb_Pallet, 1, 0, 2, 1);
    grade->addWidget(rotulo("lbl_Programado", tr("Programado")), 0, 1);
    grade->addWidget(rotulo("lbl_Produzido", tr("Produzido")), 0, 2);
    grade->addWidget(rotulo("lbl_Saldo", tr("Saldo")), 0, 3);
    lb_Programado = rotulo("lb_Programado");
    lb_Produzido = rotulo("lb_Produzido");
    lb_Saldo = rotulo("lb_Saldo");
    grade->addWidget(lb_Programado, 1, 1);
    grade->addWidget(lb_Produzido, 1, 2);
    grade->addWidget(lb_Saldo, 1, 3);
    lb_UnidadeProgramado = rotulo("lb_UnidadeProgramado");
    lb_UnidadeProduzido = rotulo("lb_UnidadeProduzido");
    lb_UnidadeSaldo = rotulo("lb_UnidadeSaldo");
    grade->addWidget(lb_UnidadeProgramado, 2, 1);
    grade->addWidget(lb_UnidadeProduzido, 2, 2);
    grade->addWidget(lb_UnidadeSaldo, 2, 3);
    b_pallet = new QToolButton(PnlPallet);
    b_pallet->setObjectName(QStringLiteral("b_pallet"));
    b_pallet->setText(tr("<F4>Encerrar"));
    b_pallet->setFocusPolicy(Qt::NoFocus);
    b_reabrirpallet = new QToolButton(PnlPallet);
    b_reabrirpallet->setObjectName(QStringLiteral("b_reabrirpallet"));
    b_reabrirpallet->setText(tr("<F6> Reabrir"));
    b_reabrirpallet->setFocusPolicy(Qt::NoFocus);
    // Shown only when a previous pallet can be reopened.
    b_reabrirpallet->hide();
    grade->addWidget(b_pallet, 1, 4);
    grade->addWidget(b_reabrirpallet, 2, 4);
    // Appended below the rows already in the client area, across five columns; without a grid
    // layout there the panel is placed in no layout.
    if (auto* area = qobject_cast<QGridLayout*>(clientArea()->layout()))
        area->addWidget(PnlPallet, area->rowCount(), 0, 1, 5);
    PnlPallet->hide();
    connect(b_pallet, &QToolButton::clicked, this, vorna::ui::guarded([this] { b_palletClick(); }));
    connect(b_reabrirpallet, &QToolButton::clicked, this, vorna::ui::guarded([this] { b_reabrirpalletClick(); }));
}

// Searches the toolbar for the action whose widget is the button and toggles that action; a button
// not found in the toolbar is shown or hidden directly.
void TF_ImpressaoEtiquetas::MostraBotaoBarra(QToolButton* botao, bool visivel)
{
    // A toolbar lays out its actions: hiding the button alone leaves its room.
    QToolBar* barra = Panel_ToolBar->toolBar();
    for (QAction* acao : barra->actions()) {
        if (barra->widgetForAction(acao) == botao) {
            acao->setVisible(visivel);
            return;
        }
    }
    botao->setVisible(visivel);
}

bool TF_ImpressaoEtiquetas::palletLigado() const
{
    // Pallets are on only when the current order row's IMPRIME_ETIQUETA_PALLET converts to 1; a
    // null or unconvertible value gives 0, so off.
    return campoOrdem(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).toInt() == 1;
}

void TF_ImpressaoEtiquetas::ConfiguraModoPallet()
{
    // Stored before any early return, so afterScroll compares against this item even when the mode
    // ends up off.
    m_itemPallet = campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP"));
    // 2. No row, or no pallets for the item: never a box on another item's pallet.
    if (!palletLigado()) {
        habilitarPallet(false);
        nId_Pallet = 0;
        nId_PalletAnterior = 0;
        return;
    }
    // 1.
    Q_LayoutPallet.close();
    Q_LayoutPallet.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
    Q_LayoutPallet.open();
    // Gives null for both columns when the parameter query found no row.
    const auto homogeneo = [this](const char* campo) {
        return Q_LayoutPallet.isEmpty() ? QVariant() : Q_LayoutPallet.fieldByName(QString::fromLatin1(campo)).value();
    };
    if (!LayoutPalletDisponivel(campoOrdem(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET")),
                                homogeneo("LAYOUT_PALLET_HOMOGENEO"), homogeneo("ATIVO_HOMOGENEO"))) {
        habilitarPallet(false);
        nId_Pallet = 0;
        nId_PalletAnterior = 0;
        vorna::forms::ExibeMensagemPadrao(tr("Não existe Layout Pallet Homogêneo configurado nos parametros de "
                                             "produção ou o mesmo encontra-se Inativo!"),
                                          15, false);
        Habilita_Desabilita_Botoes(false);
        return;
    }
    habilitarPallet(true);
}

// Refreshes the panel for the current item: CriaPallet supplies the item's open pallet as
// nId_Pallet, which Q_BuscaPallet then reads back. With false the panel is only hidden and the ids
// are left as they were.
void TF_ImpressaoEtiquetas::habilitarPallet(bool ativa)
{
    if (!ativa) {
        PnlPallet->hide();
        return;
    }
    // 1.
    PnlPallet->show();
    const QString unidade = campoOrdem(QStringLiteral("UNIDADE_PRODUZIDA_PALLET")).toString();
    for (QLabel* l : {lb_UnidadeProgramado, lb_UnidadeProduzido, lb_UnidadeSaldo})
        l->setText(unidade);
    const QString programado =
        FormataQuantidadePallet(campoOrdem(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")).toDouble(), unidade);
    lb_Programado->setText(programado);
    // 2.
    const QVariant almoxarifado = AlmoxarifadoNovoPallet(
        possuiPainelProcesso() && m_login.Q_Processo.isActive() && !m_login.Q_Processo.isEmpty(),
        possuiPainelProcesso() && m_login.Q_Processo.isActive() && !m_login.Q_Processo.isEmpty()
            ? m_login.Q_Processo.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value()
            : QVariant(),
        campoLinha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")), campoOrdem(QStringLiteral("CODIGO_ALMOXARIFADO")));
    // 3.-5. The open pallet, or a new one once a product is set: found or
    // opened under the item's lock, so stations sharing the item share it.
    nId_PalletAnterior = 0;
    // nId_PalletAnterior was cleared just above, so the reversal check below sees a previous
    // pallet only if this opening's afterOpen found one.
    nId_Pallet = CriaPallet(codigo_produto_new, almoxarifado, campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP")));
    // Provisional zero produced and full balance until afterOpen writes the server's figures.
    lb_Produzido->setText(FormataQuantidadePallet(0, unidade));
    lb_Saldo->setText(programado);
    b_reabrirpallet->hide();
    // At depth 1 afterOpen does not reopen the panel on an empty result, but may still close a
    // full pallet, since its limit is below 2.
    ++m_profundidadePallet;
    try {
        Q_BuscaPallet.close();
        Q_BuscaPallet.paramByName(QStringLiteral("id_item_tabela_pcp"))
            .setValue(vorna::db::keyValue(campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP"))));
        Q_BuscaPallet.paramByName(QStringLiteral("nome_terminal")).setValue(nomeTerminal);
        Q_BuscaPallet.open();
    } catch (...) {
        // Restored before rethrowing; a counter left raised would stop afterOpen's empty-result
        // branch, which needs depth 0.
        --m_profundidadePallet;
        throw;
    }
    --m_profundidadePallet;
    // 4. A reversal left the new pallet empty and the previous one short of
    // its quantity: back to the previous pallet, the empty one discarded.
    if (Estorno && nId_Pallet > 0 && nId_PalletAnterior > 0 && !Q_BuscaPallet.isEmpty() &&
        Q_BuscaPallet.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat() == 0) {
        const auto anterior = palletsDaEstacao().BuscaPalletAnterior(
            unidade, nId_Pallet, campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP")),
            campoOrdem(QStringLiteral("PALLET_DISTINTO")), nomeTerminal);
        // Compared with the previous pallet's produced quantity: 40 programmed against 38 produced
        // reopens it, while 40 against 40 keeps the new pallet.
        if (anterior && Q_BuscaPallet.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).asFloat() >
                            anterior->quantidadeProduzida) {
            // The server reopens first; only then do the local ids change. The reload runs at
            // depth 0 with the same item and terminal, so its afterOpen may itself open the next
            // pallet or close a full one.
            palletsDaEstacao().ReabrePallet(nId_Pallet, anterior->idPallet);
            nId_Pallet = anterior->idPallet;
            nId_PalletAnterior = 0;
            Q_BuscaPallet.close();
            Q_BuscaPallet.open();
            b_reabrirpallet->hide();
        }
    }
    // 6.
    lb_Pallet->setText(QString::number(nId_Pallet));
}

// The parameters' DESMONTAR_PALLET_LER_ETQ_EXP flag goes along as an integer, or as null when the
// parameters query is closed or empty.
qint64 TF_ImpressaoEtiquetas::CriaPallet(const QString& codigo_produto, const QVariant& codigo_almoxarifado,
                                         const QVariant& id_item_tabela_pcp)
{
    const QVariant desmontar =
        Q_Parametros.isActive() && !Q_Parametros.isEmpty()
            ? QVariant(Q_Parametros.fieldByName(QStringLiteral("DESMONTAR_PALLET_LER_ETQ_EXP")).asInteger())
            : QVariant();
    return palletsDaEstacao().AbrePallet(id_item_tabela_pcp, nomeTerminal, codigo_produto, codigo_almoxarifado,
                                         desmontar);
}

// Runs after every open of Q_BuscaPallet, including those nested in habilitarPallet, and takes the
// pallet id and quantities from the server row. m_profundidadePallet limits how far it rebuilds
// the panel from inside itself.
void TF_ImpressaoEtiquetas::Q_BuscaPalletAfterOpen()
{
    if (Q_BuscaPallet.isEmpty()) {
        // Another station closed the pallet: the next one opens for the next box.
        if (nId_Pallet > 0 && m_profundidadePallet == 0 && palletLigado()) {
            ++m_profundidadePallet;
            habilitarPallet(true);
            --m_profundidadePallet;
        }
        return;
    }
    // "C" means boxes; any other code, including an empty one, is shown as kilograms.
    const QString unidade =
        Q_BuscaPallet.fieldByName(QStringLiteral("UNIDADE_PRODUZIDA_PALLET")).asString() == QLatin1String("C")
            ? QStringLiteral("Cx")
            : QStringLiteral("Kg");
    const qint64 id = Q_BuscaPallet.fieldByName(QStringLiteral("ID_PALLET")).asLargeInt();
    const double produzido = Q_BuscaPallet.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat();
    const double saldo = Q_BuscaPallet.fieldByName(QStringLiteral("SALDO")).asFloat();
    nId_Pallet = id;
    lb_Pallet->setText(QString::number(id));
    // 1.
    lb_Produzido->setText(FormataQuantidadePallet(produzido, unidade));
    lb_Saldo->setText(FormataQuantidadePallet(saldo, unidade));
    // 2. "Reabrir" only while the open pallet is empty and an earlier one exists.
    const auto anterior =
        produzido != 0
            ? std::nullopt
            : palletsDaEstacao().BuscaPalletAnterior(unidade, id, campoOrdem(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                                     campoOrdem(QStringLiteral("PALLET_DISTINTO")), nomeTerminal);
    if (!anterior) {
        nId_PalletAnterior = 0;
        b_reabrirpallet->hide();
    } else {
        nId_PalletAnterior = anterior->idPallet;
        b_reabrirpallet->setText(tr("<F6> Reabrir ") + QString::number(anterior->idPallet));
        b_reabrirpallet->show();
    }
    // 3. Full: closed and labelled by the station whose close took it, then
    // the next pallet (once per opening: a pallet that stays full on the
    // server waits for the next box).
    if (PalletCompleto(produzido, saldo) && m_profundidadePallet < 2) {
        if (ConcluirPallet(id, true))
            ImprimeEtiquetaPallet(id);
        ++m_profundidadePallet;
        try {
            habilitarPallet(true);
        } catch (...) {
            --m_profundidadePallet;
            throw;
        }
        --m_profundidadePallet;
    }
}

// Called with true when the station closes a full pallet itself, and with its default from F4.
bool TF_ImpressaoEtiquetas::ConcluirPallet(qint64 id_pallet, bool automatico)
{
    return palletsDaEstacao().ConcluiPallet(id_pallet, automatico);
}

// Picks the layout and checks that it exists and is active, then prints one label for the pallet,
// keeping CriarEtq's result in v_gera_etiqueta_pallet. If either check fails, a message is shown
// and nothing is printed.
void TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet(qint64 id_pallet)
{
    // Recorded before any check, so it holds the requested id even when the layout is missing or
    // inactive.
    idPalletEtiquetaPedida = id_pallet;
    // 1.
    if (!Q_LayoutPallet.isActive()) {
        Q_LayoutPallet.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
        Q_LayoutPallet.open();
    }
    QVariant layout = campoOrdem(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"));
    // The order item's own layout wins; the homogeneous layout from the parameters is used only
    // when the item's is null or empty.
    if ((layout.isNull() || layout.toString().isEmpty()) && !Q_LayoutPallet.isEmpty())
        layout = Q_LayoutPallet.fieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).value();
    // 2. Q_Arquivos
    vorna::db::Query arquivos(kDataBase);
    arquivos.setSql(QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, ATIVO"
                                   "  FROM VORNA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID_LAYOUT"));
    arquivos.paramByName(QStringLiteral("ID_LAYOUT")).setValue(vorna::db::keyValue(layout));
    arquivos.open();
    if (arquivos.isEmpty()) {
        vorna::forms::ExibeMensagemPadrao(tr("Não existe Layout Pallet Homogêneo configurado nos parametros de "
                                             "produção ou o mesmo encontra-se Inativo!"),
                                          15, false);
        return;
    }
    if (arquivos.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        QMessageBox::critical(this, windowTitle(),
                              tr("O Layout (") + arquivos.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString() +
                                  tr(") encontra-se inativo! Por favor, verifique! "));
        return;
    }
    // 3.
    vorna::labels::TEtiqueta e;
    e.imprimeTesteira = true;
    e.geraLoteEntrada = false;
    e.validaTesteira = false;
    e.qtdEtiquetas = 1;
    // The printer is whatever the login dialog's combo box shows, trimmed.
    e.portaImpressora = m_login.ComboBox1->currentText().trimmed();
    e.idLinhaProducao = campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
    e.idLayoutImpressao = arquivos.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat();
    e.idPallet = id_pallet;
    e.codigoEmpresa = empresaDaLinha();
    e.numeroCaixa = QStringLiteral("ISENTO");
    v_gera_etiqueta_pallet = vorna::labels::TGeraEtiquetaTesteira::CriarEtq(e, false);
}

// F4: refuses a pallet with nothing produced and asks for confirmation, then closes and labels the
// pallet. The panel is refreshed afterwards whether or not the server accepted; a declined
// confirmation changes nothing.
void TF_ImpressaoEtiquetas::b_palletClick()
{
    const double produzido = Q_BuscaPallet.isActive() && !Q_BuscaPallet.isEmpty()
                                 ? Q_BuscaPallet.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat()
                                 : 0;
    // Also refused when Q_BuscaPallet is closed or empty, since produced then counts as 0.
    if (nId_Pallet <= 0 || produzido <= 0) {
        vorna::forms::ExibeMensagemPadrao(
            tr("Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!"), 15, false);
        return;
    }
    if (!pergunta(this, "ConfirmaEncerrarPallet",
                  tr("Deseja encerrar o Pallet: ") + lb_Pallet->text() + tr(" e emitir a etiqueta do mesmo?")))
        return;
    try {
        // Another station may have closed it meanwhile: then it printed the label.
        if (ConcluirPallet(nId_Pallet))
            ImprimeEtiquetaPallet(nId_Pallet);
    } catch (const std::exception& e) {
        // Only the first line of the server's message is shown, and the panel is still refreshed
        // below.
        vorna::forms::ExibeMensagemPadrao(motivoDoServidor(e), 15, false);
    }
    habilitarPallet(true);
}

// F6: reopens the previous pallet found by afterOpen, makes it nId_Pallet and reloads
// Q_BuscaPallet; on refusal the panel is rebuilt through habilitarPallet instead.
void TF_ImpressaoEtiquetas::b_reabrirpalletClick()
{
    // Zero when no previous pallet was found; nothing is asked then.
    if (nId_PalletAnterior <= 0)
        return;
    if (!pergunta(this, "ConfirmaReabrirPallet",
                  tr("Deseja reabrir o Pallet: ") + QString::number(nId_PalletAnterior) + tr(" ?")))
        return;
    try {
        // Refused when a box reached the open pallet meanwhile, or the previous
        // one is no longer closed: the panel then shows what holds now.
        palletsDaEstacao().ReabrePallet(nId_Pallet, nId_PalletAnterior);
    } catch (const std::exception& e) {
        vorna::forms::ExibeMensagemPadrao(motivoDoServidor(e), 15, false);
        habilitarPallet(true);
        return;
    }
    lb_Pallet->setText(QString::number(nId_PalletAnterior));
    nId_Pallet = nId_PalletAnterior;
    // The reload runs afterOpen at depth 0 with the same item and terminal, refreshing the figures
    // and the F6 button from the server.
    Q_BuscaPallet.close();
    Q_BuscaPallet.open();
}

// Hands the label the live Q_BuscaPallet and, once a pallet id is set, that id; with pallets off
// the label is left untouched.
void TF_ImpressaoEtiquetas::AplicaPallet(vorna::labels::TEtiqueta& e)
{
    if (!palletLigado())
        return;
    e.Q_BuscaPallet = &Q_BuscaPallet;
    if (nId_Pallet > 0)
        e.idPallet = nId_Pallet;
}

// Closes and labels the current pallet when the loaded row is full, then moves on; does nothing
// when pallets are off, the query is closed or no row is loaded.
void TF_ImpressaoEtiquetas::FechaPalletCompleto()
{
    if (!palletLigado() || !Q_BuscaPallet.isActive() || Q_BuscaPallet.isEmpty())
        return;
    if (!PalletCompleto(Q_BuscaPallet.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat(),
                        Q_BuscaPallet.fieldByName(QStringLiteral("SALDO")).asFloat()))
        return;
    if (ConcluirPallet(nId_Pallet, true))
        ImprimeEtiquetaPallet(nId_Pallet);
    // Runs even when another station's close took effect, so this station also moves to the item's
    // next open pallet.
    habilitarPallet(true);
}

} // namespace vorna::station
