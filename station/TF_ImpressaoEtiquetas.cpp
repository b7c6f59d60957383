/*
 * Production-exit station window: the operator picks a line (and a process when the line has
 * production stages), a scale and a production order, then enters the product and pieces and
 * confirms labels. The constructor builds the queries, the toolbar, the grid and the scale and
 * reader devices; FormCreate switches the global number format to '.' and ',', and the destructor
 * restores it. FormShow runs numbered steps that open the parameters of the line's company and the
 * scales, apply origin and reversal rights, and stop early when movement types or the factory code
 * are missing. Changing line or process re-runs part of those steps, and B_Producao starts
 * weighing on the chosen scale. Many methods share state such as Operacao, producao, pesagemAtiva
 * and the new/old product and order item codes.
 */
#include "station/TF_ImpressaoEtiquetas.h"

#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "devices/SocketCliente.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "platform/sys/FormatSettings.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/HabilitaControles.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"
#include "station/FocoControle.h"
#include "station/RegistroAtual.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/core/ConsultasEstacao.h"
#include "station/core/RegrasEstacao.h"
#include "station/core/TecladoEstacao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "forms/ToolBarPanel.h"

namespace vorna::station {

namespace {

// Built once from the shell's database name; FormShow uses it to find the session whose open
// transaction it commits.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

} // namespace

// The login window is the parent, so it outlives this window and the m_login reference stays
// valid. FormCreate runs last so it saves the separators in force before this station changes
// them.
TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(TF_ImpressaoEtiquetasLogin& login)
    : TF_Single_Form5(&login), FListaDeBalanca(&login), m_login(login)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetas"));
    criaControles();
    criaConfirmacao();
    criaDialogos();
    criaSelecaoOrdem();
    criaLotes();
    TF_ImpressaoEtiquetas::retranslateUi();
    FormCreate();
}

TF_ImpressaoEtiquetas::~TF_ImpressaoEtiquetas()
{
    AguardaEtiqueta(); // the job refreshes this station's grids
    // Hiding moves the focus, after this station's fields are gone: no
    // control's enter or exit step may run then (product entry, pieces).
    const QObjectList filhos = children();
    // dynamic_cast gives null for children that are not FocoControle, and deleting null does
    // nothing, so only those helpers go.
    for (QObject* filho : filhos)
        delete dynamic_cast<FocoControle*>(filho);
    // With signals blocked, widgets destroyed after this point cannot call back into slots of a
    // window already half torn down.
    for (QWidget* controle : findChildren<QWidget*>())
        controle->blockSignals(true);
    disconnect(DS_Resumo, nullptr, this, nullptr); // the lot summary goes before the last labels
    // Stopped before the devices are released, so Timer1Timer never reads a port that is going
    // away.
    Timer1->stop();
    // The packet is detached before the scale list releases the port it was reading.
    DesligaPacoteBalanca();
    FListaDeBalanca.libera();
    // Weights are shown and parsed with "." while the station is open.
    auto formato = vorna::sys::formatSettings();
    formato.decimalSeparator = m_decimalAnterior;
    formato.thousandSeparator = m_milharAnterior;
    vorna::sys::setFormatSettings(formato);
}

void TF_ImpressaoEtiquetas::criaControles()
{
    Q_Parametros.setName(QStringLiteral("Q_Parametros"));
    Q_Parametros.setSql(sqlParametros());
    Q_ParametroNumeroEtiqueta.setName(QStringLiteral("Q_ParametroNumeroEtiqueta"));
    Q_ParametroNumeroEtiqueta.setSql(sqlParametroNumeroEtiqueta());
    qryBalanca.setName(QStringLiteral("qryBalanca"));
    qryBalanca.setSql(vorna::devices::sqlListaBalancasEstacao());
    Q_OrdemProducao.setName(QStringLiteral("Q_OrdemProducao"));
    Q_OrdemProducao.setSql(sqlOrdemProducao());
    Q_OrdemProducaoDefault.setName(QStringLiteral("Q_OrdemProducaoDefault"));
    Q_OrdemProducaoDefault.setSql(sqlOrdemProducaoDefault());
    Q_Prioridade_OP.setName(QStringLiteral("Q_Prioridade_OP"));
    Q_Prioridade_OP.setSql(sqlPrioridadeOP());
    Q_Resumo.setName(QStringLiteral("Q_Resumo"));
    Q_Resumo.setSql(sqlResumo());
    // Cached updates keep each change in the local dataset only.
    Q_Resumo.setCachedUpdates(true); // labels printed here are shown, never posted
    Q_SaldoProducao.setName(QStringLiteral("Q_SaldoProducao"));
    Q_SaldoProducao.setSql(sqlSaldoProducao());
    DS_Balanca = new vorna::db::DataSource(this);
    DS_Balanca->setDataSet(&qryBalanca);
    DS_OrdemProducao = new vorna::db::DataSource(this);
    DS_OrdemProducao->setDataSet(&Q_OrdemProducao);
    DS_Resumo = new vorna::db::DataSource(this);
    DS_Resumo->setDataSet(&Q_Resumo);
    DS_SaldoProducao = new vorna::db::DataSource(this);
    DS_SaldoProducao->setDataSet(&Q_SaldoProducao);

    // Buttons are added in this order with a minimum width each; AjustaBarraFerramentas later
    // widens them to fit their captions.
    auto* barra = Panel_ToolBar;
    B_Producao = barra->addSpeedButton(QStringLiteral("B_Producao"), 90);
    btnProduto = barra->addSpeedButton(QStringLiteral("btnProduto"), 90);
    B_UltimaEtiqueta = barra->addSpeedButton(QStringLiteral("B_UltimaEtiqueta"), 90);
    B_SegundaVia = barra->addSpeedButton(QStringLiteral("B_SegundaVia"), 90);
    B_Estorno = barra->addSpeedButton(QStringLiteral("B_Estorno"), 90);
    b_EstornaUltimaEtiqueta = barra->addSpeedButton(QStringLiteral("b_EstornaUltimaEtiqueta"), 110);
    B_Tara = barra->addSpeedButton(QStringLiteral("B_Tara"), 80);
    B_Lote = barra->addSpeedButton(QStringLiteral("B_Lote"), 80);
    B_SaldoProducao = barra->addSpeedButton(QStringLiteral("B_SaldoProducao"), 100);
    btnLerPreEtiqueta = barra->addSpeedButton(QStringLiteral("btnLerPreEtiqueta"), 120);
    btnCarregarGRF = barra->addSpeedButton(QStringLiteral("btnCarregarGRF"), 100);
    btnEtqPallet = barra->addSpeedButton(QStringLiteral("btnEtqPallet"), 80);
    // Both stay hidden; the pallet key actions check visibility of the pallet panel rather than of
    // these buttons.
    btnCarregarGRF->hide();
    btnEtqPallet->hide();

    QWidget* area = clientArea();
    auto* grid = new QGridLayout(area);
    int linha = 0;
    // Puts a caption named "lbl_" plus nome in column 0 and the field across columns 1 to 3, then
    // moves to the next row. The buddy makes the caption's mnemonic focus the field, and
    // retranslateUi finds the caption by its name.
    const auto rotulado = [&](const QString& nome, QWidget* w) {
        auto* rotulo = new QLabel(area);
        rotulo->setObjectName(QStringLiteral("lbl_") + nome);
        rotulo->setBuddy(w);
        grid->addWidget(rotulo, linha, 0);
        grid->addWidget(w, linha++, 1, 1, 3);
        return rotulo;
    };
    DBLookupComboBox2 = combo(area, "DBLookupComboBox2", m_login.DS_Linha, "ID_LINHA_PRODUCAO", "DESCRICAO");
    rotulado(QStringLiteral("Linha"), DBLookupComboBox2);
    pnlProcesso = cria<QFrame>(area, "pnlProcesso");
    auto* processo = new QGridLayout(pnlProcesso);
    processo->setContentsMargins(0, 0, 0, 0);
    cmbProcessoDetalhe =
        combo(pnlProcesso, "cmbProcessoDetalhe", m_login.DS_Processo, "ID_PROCESSO", "DESCRICAO_PROCESSO");
    processo->addWidget(cmbProcessoDetalhe);
    rotulado(QStringLiteral("Processo"), pnlProcesso);
    cmbBalanca = combo(area, "cmbBalanca", DS_Balanca, "ID_PARAMETRO_BALANCA_ITEM", "DESCRICAO_BALANCA");
    rotulado(QStringLiteral("Balanca"), cmbBalanca);
    StatusBalanca = cria<QLabel>(area, "StatusBalanca");
    // linha - 1 because rotulado has already moved on: the status dot sits in column 4 of the
    // scale row.
    grid->addWidget(StatusBalanca, linha - 1, 4);
    cmbPrioridadeOP = combo(area, "cmbPrioridadeOP", DS_OrdemProducao, "ID_TABELA_PCP", "DESCRICAO");
    cmbPrioridadeOP->setEnabled(false);
    rotulado(QStringLiteral("OrdemProducao"), cmbPrioridadeOP);
    pnlEtiqueta = cria<QFrame>(area, "pnlEtiqueta");
    auto* etiqueta = new QGridLayout(pnlEtiqueta);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    edtEtiqueta = cria<QLineEdit>(pnlEtiqueta, "edtEtiqueta");
    etiqueta->addWidget(edtEtiqueta);
    rotulado(QStringLiteral("EtiquetaOP"), pnlEtiqueta);
    Edit2 = cria<QLineEdit>(area, "Edit2");
    rotulado(QStringLiteral("Produto"), Edit2);
    btnPesquisaProduto = cria<QToolButton>(area, "btnPesquisaProduto");
    btnPesquisaProduto->setText(QStringLiteral("..."));
    // Same placement as the status dot: the search button in column 4 of the product row.
    grid->addWidget(btnPesquisaProduto, linha - 1, 4);
    AdrockSpinEdit1 = cria<QSpinBox>(area, "AdrockSpinEdit1");
    AdrockSpinEdit1->setRange(0, 99999);
    rotulado(QStringLiteral("Pecas"), AdrockSpinEdit1);
    AdrockDateTimeEdit1 = cria<QDateEdit>(area, "AdrockDateTimeEdit1");
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Checkbox_Data = cria<QCheckBox>(area, "Checkbox_Data");
    cbDataFixa = cria<QCheckBox>(area, "cbDataFixa");
    // The date row is laid out by hand because it holds three widgets and no "lbl_" caption.
    grid->addWidget(Checkbox_Data, linha, 0);
    grid->addWidget(AdrockDateTimeEdit1, linha, 1);
    grid->addWidget(cbDataFixa, linha++, 2);
    Label15 = cria<QLabel>(area, "Label15");
    Label14 = cria<QLabel>(area, "Label14");
    Label22 = cria<QLabel>(area, "Label22");
    Label16 = cria<QLabel>(area, "Label16");
    Label5 = cria<QLabel>(area, "Label5");
    grid->addWidget(Label15, linha, 0);
    grid->addWidget(Label14, linha, 1);
    grid->addWidget(Label22, linha, 2);
    grid->addWidget(Label16, linha++, 3);
    grid->addWidget(Label5, linha++, 0, 1, 4);
    lblPesoBruto = cria<QLabel>(area, "lblPesoBruto");
    lblTara = cria<QLabel>(area, "lblTara");
    lblPesoLiq = cria<QLabel>(area, "lblPesoLiq");
    ndtPesoPadrao = cria<QLineEdit>(area, "ndtPesoPadrao");
    ndtPesoPadrao->hide();
    grid->addWidget(lblPesoBruto, linha, 0);
    grid->addWidget(lblTara, linha, 1);
    grid->addWidget(lblPesoLiq, linha, 2);
    grid->addWidget(ndtPesoPadrao, linha++, 3);
    b_Liga = cria<QCheckBox>(area, "b_Liga");
    LedConfirma = cria<QLabel>(area, "LedConfirma");
    BitBtn3 = cria<QToolButton>(area, "BitBtn3");
    grid->addWidget(b_Liga, linha, 0);
    grid->addWidget(LedConfirma, linha, 1);
    grid->addWidget(BitBtn3, linha, 2);
    // Beside the confirm button it holds: a hidden notice takes no row of its own.
    lblAguardandoBanco = cria<QLabel>(area, "lblAguardandoBanco");
    grid->addWidget(lblAguardandoBanco, linha++, 3);
    m_esperaBanco = new AvisoEsperaBanco(lblAguardandoBanco, BitBtn3, this);
    CheckBox2 = cria<QCheckBox>(area, "CheckBox2");
    CheckBox1 = cria<QCheckBox>(area, "CheckBox1");
    CheckBox5 = cria<QCheckBox>(area, "CheckBox5");
    cbPesoPadraoVariavel = cria<QCheckBox>(area, "cbPesoPadraoVariavel");
    cbPesoPadraoVariavel->hide();
    grid->addWidget(CheckBox2, linha, 0);
    grid->addWidget(CheckBox1, linha, 1);
    grid->addWidget(CheckBox5, linha, 2);
    grid->addWidget(cbPesoPadraoVariavel, linha++, 3);
    pnlParar = cria<QFrame>(area, "pnlParar");
    auto* parar = new QGridLayout(pnlParar);
    b_parar = cria<QToolButton>(pnlParar, "b_parar");
    parar->addWidget(b_parar);
    grid->addWidget(pnlParar, linha++, 0, 1, 2);

    PnlResumo = cria<QFrame>(area, "PnlResumo");
    auto* resumo = new QGridLayout(PnlResumo);
    DBCtrlGrid1 = cria<QTableView>(PnlResumo, "DBCtrlGrid1");
    DBCtrlGrid1->setModel(new vorna::db::DatasetModel(DS_Resumo, DBCtrlGrid1));
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBCtrlGrid1->verticalHeader()->hide();
    resumo->addWidget(DBCtrlGrid1);
    // The summary grid takes column 5 across every row built so far.
    grid->addWidget(PnlResumo, 0, 5, linha, 1);

    pnlProdutosProcessos = cria<QFrame>(area, "pnlProdutosProcessos");
    auto* produtos = new QGridLayout(pnlProdutosProcessos);
    cmbItens = cria<QComboBox>(pnlProdutosProcessos, "cmbItens");
    cmbClassificar = cria<QComboBox>(pnlProdutosProcessos, "cmbClassificar");
    ctrlProdutos = cria<QTableView>(pnlProdutosProcessos, "ctrlProdutos");
    ctrlProdutos->setModel(new vorna::db::DatasetModel(DS_SaldoProducao, ctrlProdutos));
    ctrlProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    produtos->addWidget(cmbItens, 0, 0);
    produtos->addWidget(cmbClassificar, 0, 1);
    produtos->addWidget(ctrlProdutos, 1, 0, 1, 2);
    // The products-by-process panel takes column 6 across the same rows.
    grid->addWidget(pnlProdutosProcessos, 0, 6, linha, 1);

    connect(B_Producao, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_ProducaoClick(); }));
    // No enabled check on the button itself: it only moves the focus, and only when the product
    // field can take it.
    connect(btnProduto, &QToolButton::clicked, this, [this] {
        if (Edit2->isEnabled() && !Edit2->hasFocus())
            Edit2->setFocus();
    });
    // activated gives a 0-based index while setRecNo is 1-based: index 0 selects record 1. The
    // dataset is moved before CloseUp so campoLinha reads the chosen line.
    connect(DBLookupComboBox2, &QComboBox::activated, this, vorna::ui::guarded([this](int indice) {
                m_login.Q_Linha.setRecNo(indice + 1);
                DBLookupComboBox2CloseUp();
            }));
    connect(cmbProcessoDetalhe, &QComboBox::activated, this, vorna::ui::guarded([this](int indice) {
                m_login.Q_Processo.setRecNo(indice + 1);
                cmbProcessoDetalheCloseUp();
            }));
    connect(cmbItens, &QComboBox::activated, this, vorna::ui::guarded([this] { atualizarGridProdutosProcessos(); }));
    connect(cmbClassificar, &QComboBox::activated, this,
            vorna::ui::guarded([this] { atualizarGridProdutosProcessos(); }));
    // The line and process combos list the login's datasets and show their current rows.
    connect(m_login.DS_Linha, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(DBLookupComboBox2, m_login.Q_Linha); });
    connect(m_login.DS_Processo, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(cmbProcessoDetalhe, m_login.Q_Processo); });
    connect(DS_Balanca, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(cmbBalanca, qryBalanca); });
    connect(DS_OrdemProducao, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(cmbPrioridadeOP, Q_OrdemProducao); });
    F_Mensagem = new TF_ImpressaoEtiquetasMensagem(this);
    ComDataPacketBalanca = new vorna::devices::ComDataPacket(this);
    // Set on the scale packet only; the reader's packet keeps its defaults.
    ComDataPacketBalanca->setDescartaCortados(true);
    ComPortLeitor = new vorna::devices::PortaSerial(this);
    ComDataPacketLeitor = new vorna::devices::ComDataPacket(this);
    Timer1 = new QTimer(this);
    // The scale status dot is polled twice a second.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, vorna::ui::guarded([this] { Timer1Timer(); }));
    // Same 0-based to 1-based shift as the line combo, before the scale is reconnected.
    connect(cmbBalanca, &QComboBox::activated, this, vorna::ui::guarded([this](int indice) {
                qryBalanca.setRecNo(indice + 1);
                cmbBalancaClick();
            }));
    criaControlesPesagem();
    criaPallet();
    resize(1035, 700);
}

void TF_ImpressaoEtiquetas::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Saída da Produção"));
    // The if skips any name for which no caption is found.
    const auto rotulo = [this](const char* nome, const QString& texto) {
        if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_") + QLatin1String(nome)))
            l->setText(texto);
    };
    rotulo("Linha", tr("Linha"));
    rotulo("Processo", tr("Processo"));
    rotulo("Balanca", tr("Balança"));
    rotulo("OrdemProducao", tr("Ordem Produção"));
    rotulo("EtiquetaOP", tr("Etiqueta O.P(F7)"));
    rotulo("Produto", tr("Produto"));
    rotulo("Pecas", tr("Peças (F3)"));
    rotulo("DataAbate", tr("Data Abate(Rep.)"));
    Checkbox_Data->setText(tr("&Data Impressão"));
    cbDataFixa->setText(tr("&Fixar"));
    BitBtn3->setText(tr("Confirma"));
    BitBtn3->setToolTip(tr("Confirma Impressão da Etiqueta"));
    CheckBox2->setText(tr("&Pesagem Automática"));
    CheckBox1->setText(tr("&Múltiplas Etiquetas"));
    CheckBox5->setText(tr("Peso Padrão"));
    cbPesoPadraoVariavel->setText(tr("&Peso Padrão Variável"));
    B_Producao->setText(tr("<F1> Pr&odução"));
    btnProduto->setText(tr("<F2> Produto"));
    B_UltimaEtiqueta->setText(tr("<F8> Última Etq"));
    B_SegundaVia->setText(tr("<F10>2ª &Via"));
    B_Estorno->setText(tr("<F11>&Estorno"));
    b_EstornaUltimaEtiqueta->setText(tr("<Alt+F11>&Est. Última"));
    B_Tara->setText(tr("<Alt+F6>Tara"));
    B_Lote->setText(tr("<Alt+F9>&Lote"));
    b_parar->setText(tr("<F12> Parar"));
    B_SaldoProducao->setText(tr("Saldo &Produção"));
    btnLerPreEtiqueta->setText(tr("<F9> &Ler Pré-Etiqueta"));
    btnCarregarGRF->setText(tr("&Carregar GRF"));
    btnEtqPallet->setText(tr("Etq. Pallet"));
    // currentIndex is -1 on the first call, when the combo is still empty; qMax turns that into 0
    // so a choice is always set after refilling.
    const int itens = cmbItens->currentIndex();
    cmbItens->clear();
    cmbItens->addItems({tr("Todos"), tr("Minha Estação")});
    cmbItens->setCurrentIndex(qMax(0, itens));
    const int classificar = cmbClassificar->currentIndex();
    cmbClassificar->clear();
    cmbClassificar->addItems({tr("Descrição"), tr("Código Produto"), tr("Mais Produzido")});
    cmbClassificar->setCurrentIndex(qMax(0, classificar));
    retranslatePesagem();
    retranslateLotes();
    // Runs last because button widths depend on the captions just set.
    AjustaBarraFerramentas();
}

void TF_ImpressaoEtiquetas::AjustaBarraFerramentas()
{
    QToolBar* barra = Panel_ToolBar->toolBar();
    // Only direct children are sized, which are the buttons placed on the bar.
    for (QToolButton* b : barra->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (b->objectName().startsWith(QLatin1String("qt_")))
            continue; // the toolbar's own overflow button
        // The first width seen is stored once, so later calls never shrink a button below it.
        if (!b->property("larguraPadrao").isValid())
            b->setProperty("larguraPadrao", b->width());
        constexpr int kFolga = 6; // room around the caption
        // The '&' mnemonic marker is not drawn, so it is removed before measuring: a 120 px
        // caption on a 90 px button gives 126 px.
        const int legenda = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
        b->setFixedWidth(qMax(b->property("larguraPadrao").toInt(), legenda + kFolga));
    }
    const QScreen* tela = screen();
    const int necessaria =
        barra->sizeHint().width() + Panel_ToolBar->contentsMargins().left() + Panel_ToolBar->contentsMargins().right();
    // The minimum covers the whole toolbar, capped at the screen's available width; on a narrower
    // screen buttons go into the overflow and previewKeyPress still clicks them.
    setMinimumWidth(tela ? qMin(necessaria, tela->availableGeometry().width()) : necessaria);
}

void TF_ImpressaoEtiquetas::FormCreate()
{
    // The previous separators are saved first so the destructor can restore them.
    auto formato = vorna::sys::formatSettings();
    m_decimalAnterior = formato.decimalSeparator;
    m_milharAnterior = formato.thousandSeparator;
    formato.decimalSeparator = QLatin1Char('.');
    formato.thousandSeparator = QLatin1Char(',');
    vorna::sys::setFormatSettings(formato);
}

QVariant TF_ImpressaoEtiquetas::campoLinha(const QString& nome) const
{
    const auto& linha = m_login.Q_Linha;
    // An inactive or empty line dataset gives a null QVariant, which reads as 0 or an empty string
    // in the callers.
    return linha.isActive() && !linha.isEmpty() ? linha.fieldByName(nome).value() : QVariant();
}

int TF_ImpressaoEtiquetas::empresaDaLinha() const
{
    // 0 when no line row is current.
    return campoLinha(QStringLiteral("CODIGO_EMPRESA")).toInt();
}

bool TF_ImpressaoEtiquetas::possuiPainelProcesso() const
{
    return campoLinha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toInt() == 1;
}

bool TF_ImpressaoEtiquetas::processoEscolhido() const
{
    const auto& processos = m_login.Q_Processo;
    // A process counts only on a line with production stages and a current process row; otherwise
    // queries receive process 0.
    return possuiPainelProcesso() && processos.isActive() && !processos.isEmpty();
}

void TF_ImpressaoEtiquetas::FormShow()
{
    // 1. Idle, nothing entered.
    generica = 1;
    pesagemAtiva = false;
    Edit2->clear();
    Label22->clear();
    Label16->clear();
    // Date taken from the server, not the workstation.
    AdrockDateTimeEdit1->setDate(vorna::shell::DataHoraServidor().date());
    Label5->clear();
    Label14->setText(vorna::shell::UsuarioBanco());
    Operacao = QStringLiteral("PR");
    producao = reclassifica = Estorno = false;
    Edit2->setEnabled(false);
    btnPesquisaProduto->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    lblPesoBruto->setText(QStringLiteral("0.000"));
    lblPesoLiq->setText(QStringLiteral("0.000"));

    // 2.
    const QVariant rendimento = vorna::shell::ValorConfig(QStringLiteral("utiliza_rendimento"));
    // A missing configuration value becomes 0 rather than staying null.
    utiliza_rendimento = rendimento.isNull() ? QVariant(0) : rendimento;
    v_permite_data_abate_impres_etq =
        vorna::shell::ValorConfig(QStringLiteral("permite_data_abate_impres_etq")).toInt() == 1;

    // 3.-4.
    mostraRegistroAtual(DBLookupComboBox2, m_login.Q_Linha);
    AbreParametros(false);
    // Read only when the parameters have a row; otherwise false.
    vHabilitado_UE =
        !Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("HABILITADO_UE")).asInteger() == 1;

    // 5.-6.
    AbreBalancas();

    // 7.-9.
    apagaConfirmacaoOciosa();
    AplicaOrigem();
    AplicaDireitosEstorno();

    // 10.
    if (!VerificaTiposMovimento())
        return;

    // 11.-12.
    ConfiguraPesoPadraoUsuario();
    if (!VerificaCodigoFabrica())
        return;

    // 13.
    AplicaDireitosEstorno();
    reabreOrdemProducao();
    // Remembered so DBLookupComboBox2CloseUp can tell a real change of line from choosing the same
    // one again.
    m_ultimaLinha = DBLookupComboBox2->currentText();
    nomeTerminal = vorna::shell::NomeEstacao();
    ConfiguraPainelLoteAbate();
    AbreLotesAbate(ordemSelecionada());

    // 14.
    edtEtiqueta->setEnabled(false);
    // The stop panel appears only when the company's parameters enable stop control.
    pnlParar->setVisible(!Q_Parametros.isEmpty() &&
                         Q_Parametros.fieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).asInteger() == 1);
    IniciaControleParadas();

    // 15.
    pnlProcesso->setVisible(possuiPainelProcesso());
    pnlProdutosProcessos->setVisible(possuiPainelProcesso());
    pnlEtiqueta->setVisible(campoLinha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 1);
    if (possuiPainelProcesso()) {
        cmbItens->setCurrentIndex(TerminalTemProdutosSaida(nomeTerminal) ? 1 : 0);
        atualizarGridProdutosProcessos();
    }

    // 16.-17.
    Timer1->start();
    ConfiguraRecipienteIndustrial();
    HabilitaLeituraPreEtiqueta();
    auto& base = vorna::db::Session::byName(kDataBase);
    // An open transaction on the station's database is committed before the summary query runs.
    if (base.inTransaction())
        base.commit();
    BuscaResumoProducao(Label14->text(), cmbPrioridadeOP->keyValue());
}

// Reopens the parameters for the line's company. With exigeMovimento, a missing or empty PRODUCAO
// throws, which LocalizaOrdemProducao relies on. With no parameter row the three movement species
// keep their previous values.
void TF_ImpressaoEtiquetas::AbreParametros(bool exigeMovimento)
{
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
    Q_Parametros.open();
    const QVariant producaoTipo =
        Q_Parametros.isEmpty() ? QVariant() : Q_Parametros.fieldByName(QStringLiteral("PRODUCAO")).value();
    if (exigeMovimento && (producaoTipo.isNull() || producaoTipo.toString().isEmpty()))
        throw std::runtime_error(
            tr("É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!")
                .toStdString());
    if (Q_Parametros.isEmpty())
        return;
    v_especieMovimento = EspecieMovimentacao(producaoTipo);
    v_especieReprocessamento = EspecieMovimentacao(Q_Parametros.fieldByName(QStringLiteral("REPROCESSAMENTO")).value());
    v_especieReclassificacao = EspecieMovimentacao(Q_Parametros.fieldByName(QStringLiteral("RECLASSIFICACAO")).value());
}

bool TF_ImpressaoEtiquetas::VerificaTiposMovimento()
{
    // Requires a parameter row with a non-null PRODUCAO, which becomes the movement type used
    // later.
    if (!Q_Parametros.isEmpty() && !Q_Parametros.fieldByName(QStringLiteral("PRODUCAO")).isNull()) {
        tipo_movimento = Q_Parametros.fieldByName(QStringLiteral("PRODUCAO")).value();
        return true;
    }
    F_Mensagem->mostraOk(tr("É necessário informar os Tipos de Movimento no Cadastro de Parâmetros de Produção! "
                            "Complete os dados para dar início à Pesagem"));
    // Disables every control of the window, then re-enables Sair as the way out.
    vorna::shell::HabilitaControles(this, false);
    B_Sair->setEnabled(true);
    return false;
}

void TF_ImpressaoEtiquetas::AbreBalancas()
{
    qryBalanca.close();
    qryBalanca.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaDaLinha());
    qryBalanca.paramByName(QStringLiteral("NOME_ESTACAO")).setValue(vorna::shell::NomeEstacao());
    qryBalanca.open();
    // With no scale for this company and station, production cannot start: the button is disabled
    // until a line with scales is chosen.
    if (qryBalanca.isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        B_Producao->setEnabled(false);
    } else {
        B_Producao->setEnabled(true);
    }
    qryBalanca.first();
    const int item =
        qryBalanca.isEmpty() ? 0 : qryBalanca.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger();
    parametroPeriferico =
        vorna::devices::BuscaParametrizacaoPeriferico(empresaDaLinha(), vorna::shell::NomeEstacao(), item);
    ConfiguraComboBalanca();
    // A 0 start or stop character means no delimiter, given as an empty string.
    ComDataPacketBalanca->setStartString(
        parametroPeriferico.CaracterInicio ? QString(QChar(parametroPeriferico.CaracterInicio)) : QString());
    ComDataPacketBalanca->setStopString(
        parametroPeriferico.CaracterFim ? QString(QChar(parametroPeriferico.CaracterFim)) : QString());
    // A terminal without a serial port hides the switch, marks itself unparametrized and builds no
    // scale list.
    if (parametroPeriferico.TerminalSemPortaSerial) {
        b_Liga->hide();
        parametrizado = false;
    } else {
        ConfiguraLeitorSerial();
        // The switch appears only when the login has a scale file name.
        b_Liga->setVisible(!m_login.arquivo_balanca.isEmpty());
        parametrizado = true;
        CriaListaBalancas();
    }
}

bool TF_ImpressaoEtiquetas::VerificaCodigoFabrica()
{
    vEmpresaEtiqueta = campoLinha(QStringLiteral("CODIGO_FABRICA")).toString();
    Q_ParametroNumeroEtiqueta.close();
    Q_ParametroNumeroEtiqueta.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
    Q_ParametroNumeroEtiqueta.open();
    const bool imprimeEmpresa =
        !Q_ParametroNumeroEtiqueta.isEmpty() &&
        Q_ParametroNumeroEtiqueta.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
    // The factory code is required only when the company prints it: an empty code with
    // IMPRIME_EMPRESA 1 fails, an empty code with 0 passes.
    if (!vEmpresaEtiqueta.trimmed().isEmpty() || !imprimeEmpresa)
        return true;
    QMessageBox::critical(this, windowTitle(),
                          tr("É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"));
    // No half-started station: production cannot start on this line.
    B_Producao->setEnabled(false);
    return false;
}

void TF_ImpressaoEtiquetas::ConfiguraPesoPadraoUsuario()
{
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->hide();
    // The standard-weight box starts disabled and is shown only to users who use a standard
    // weight.
    CheckBox5->setVisible(UsuarioUtilizaPesoPadrao());
}

void TF_ImpressaoEtiquetas::AplicaOrigem()
{
    const auto origem = OrigemDaLinha(m_login.v_origem);
    // No origin for the line leaves both the origin code and its caption empty.
    Origem = origem ? origem->origem : QString();
    Label15->setText(origem ? origem->nome : QString());
}

void TF_ImpressaoEtiquetas::AplicaDireitosEstorno()
{
    const auto& direitos = m_login.Q_DireitosUsuarioEstorno;
    // An inactive or empty rights dataset gives an empty type, passed on to DireitosEstornoDoTipo.
    const QString tipo = direitos.isActive() && !direitos.isEmpty()
                             ? direitos.fieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).asString()
                             : QString();
    const DireitosEstorno d = DireitosEstornoDoTipo(tipo);
    B_Estorno->setEnabled(d.estorno);
    b_EstornaUltimaEtiqueta->setEnabled(d.estornaUltimaEtiqueta);
    // Second copy and last label stay available whatever the reversal rights are.
    B_SegundaVia->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(true);
}

void TF_ImpressaoEtiquetas::reabreOrdemProducao()
{
    Q_OrdemProducao.close();
    // codigo_produto_new may be empty, for example right after B_ProducaoClick clears it.
    Q_OrdemProducao.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto_new);
    Q_OrdemProducao.paramByName(QStringLiteral("permite_selecionar_op"))
        .setValue(campoLinha(QStringLiteral("PERMITE_SELECIONAR_OP")).toInt());
    Q_OrdemProducao.open();
}

void TF_ImpressaoEtiquetas::EsqueceOrdens()
{
    vorna::shell::ApagaClausulaIn(9);
    // The order combo stays disabled until LocalizaOrdemProducao enables it for lines that allow
    // picking the order.
    cmbPrioridadeOP->setEnabled(false);
    reabreOrdemProducao();
    id_item_tabela_pcp_new = Q_OrdemProducao.isEmpty()
                                 ? QString()
                                 : Q_OrdemProducao.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).asString();
    // Updated so a second CloseUp on the same line does not forget the orders again.
    m_ultimaLinha = DBLookupComboBox2->currentText();
}

void TF_ImpressaoEtiquetas::AplicaPesagemAutomatica()
{
    // Skipped for scales using protocol 1 and when the company has no parameters; CheckBox2 then
    // keeps its state.
    if (parametroPeriferico.protocoloBalancaPrix == 1 || Q_Parametros.isEmpty())
        return;
    CheckBox2->setChecked(impressaoAutomaticaOrigem());
}

void TF_ImpressaoEtiquetas::ReiniciaProducao()
{
    CheckBox1->setChecked(false);
    Label22->clear();
    Label16->clear();
    Edit2->clear();
    B_SaldoProducao->setEnabled(false);
    AdrockDateTimeEdit1->setDate(vorna::shell::DataHoraServidor().date());
    Label5->clear();
    Label14->setText(vorna::shell::UsuarioBanco());
    Operacao = QStringLiteral("PR");
    producao = reclassifica = Estorno = false;
    Edit2->setEnabled(false);
    btnPesquisaProduto->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    // Lines that do not ask for the piece count get 1 piece by default.
    if (campoLinha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 0)
        AdrockSpinEdit1->setValue(1);
    pesagemAtiva = false;
    apagaConfirmacaoOciosa();
    // Standard weight is switched off only when it was on, and the weights are reset with it.
    if (CheckBox5->isChecked()) {
        CheckBox5->setChecked(false);
        ndtPesoPadrao->clear();
        lblPesoBruto->setText(QStringLiteral("0.000"));
        lblTara->setText(QStringLiteral("0.000"));
        lblPesoLiq->setText(QStringLiteral("0.000"));
    }
}

void TF_ImpressaoEtiquetas::DBLookupComboBox2CloseUp()
{
    InformaLinhaControleParadas();
    AbreParametros(false);
    // Orders are forgotten only when the line text differs from the last one remembered.
    if (DBLookupComboBox2->currentText() != m_ultimaLinha)
        EsqueceOrdens();
    // The login's origin is updated before AplicaPesagemAutomatica and AplicaOrigem, which read
    // it.
    m_login.v_origem = campoLinha(QStringLiteral("TIPO_PROCESSO")).toString();
    AplicaPesagemAutomatica();
    AplicaOrigem();
    ReiniciaProducao();
    AplicaDireitosEstorno();
    if (!VerificaTiposMovimento())
        return;
    pesagemAtiva = false;

    // Another company's line has other scales: release this company's devices.
    if (FListaDeBalanca.criada() && FListaDeBalanca.empresa() != empresaDaLinha()) {
        DesligaPacoteBalanca();
        FListaDeBalanca.libera();
        // Both pointers came from the released list, so they are cleared before AbreBalancas
        // builds the new company's devices.
        ComPortBalanca = nullptr;
        ssClientBalanca = nullptr;
        FechaLeitorSerial();
        AbreBalancas();
    } else {
        // Same company: the devices stay, and production is allowed when this company has scales.
        B_Producao->setEnabled(!qryBalanca.isEmpty());
    }

    ConfiguraPesoPadraoUsuario();
    if (!VerificaCodigoFabrica())
        return;
    AplicaDireitosEstorno();
    ConfiguraPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    atualizarGridProdutosProcessos();
    btnCarregarGRF->hide();
    HabilitaLeituraPreEtiqueta();
}

void TF_ImpressaoEtiquetas::cmbProcessoDetalheCloseUp()
{
    // Orders are always forgotten here because the process is a parameter of the order queries.
    EsqueceOrdens();
    m_login.v_origem = campoLinha(QStringLiteral("TIPO_PROCESSO")).toString();
    AplicaPesagemAutomatica();
    ReiniciaProducao();
    B_Producao->setEnabled(!qryBalanca.isEmpty());
    FechaDetalhesProduto();
    edtEtiqueta->setEnabled(false);
    atualizarGridProdutosProcessos();
}

int TF_ImpressaoEtiquetas::processoAtual() const
{
    // 0 when no process is chosen, as the order and summary queries expect.
    return processoEscolhido() ? m_login.Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asInteger() : 0;
}

void TF_ImpressaoEtiquetas::LeOrdemEncontrada(const vorna::db::Query& ordens)
{
    generica = ordens.fieldByName(QStringLiteral("GENERICA")).asInteger();
    // The id arrives as text; it is trimmed before conversion, and non-numeric text gives 0.
    vIdTabelaPcP = ordens.fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed().toLongLong();
    // Only whether the order has a label date is kept, not the date itself.
    data_etiqueta_informada_op = !ordens.fieldByName(QStringLiteral("DATA_ETIQUETA")).isNull();
}

void TF_ImpressaoEtiquetas::AtualizaOrdensCandidatas(vorna::db::Query& ordens, const QVariant& ordemAnterior)
{
    // Nothing happens unless the product or order item changed and a product is set, so entering
    // the same product again does not reopen the orders.
    const bool mudou = codigo_produto_new != codigo_produto_old || id_item_tabela_pcp_new != id_item_tabela_pcp_old;
    if (!mudou || codigo_produto_new.isEmpty())
        return;
    // Remembering the new pair before the reopen is what makes the next identical entry a no-op.
    codigo_produto_old = codigo_produto_new;
    id_item_tabela_pcp_old = id_item_tabela_pcp_new;
    GravaOrdensCandidatas(ordens);
    reabreOrdemProducao();
    id_item_tabela_pcp_new = Q_OrdemProducao.isEmpty()
                                 ? QString()
                                 : Q_OrdemProducao.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).asString();
    // With the combo enabled, the previous order stays selected when still listed: with order 12
    // chosen and still present it is kept; otherwise the first order is taken.
    if (cmbPrioridadeOP->isEnabled() &&
        !(ordemAnterior.isValid() && Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP"), ordemAnterior)))
        Q_OrdemProducao.first();
}

void TF_ImpressaoEtiquetas::LocalizaOrdemProducao(const QString& codigo_produto)
{
    // Read before any query changes, so AtualizaOrdensCandidatas can try to restore it.
    const QVariant ordemAnterior = cmbPrioridadeOP->keyValue();
    // -1 until LeOrdemEncontrada reads an order.
    vIdTabelaPcP = -1;

    // Throws when the movement species is not configured, before any order is looked up.
    AbreParametros(true);
    const QDate dia = DiaProducao(vorna::shell::DataHoraServidor().date(),
                                  Q_Parametros.fieldByName(QStringLiteral("HORA_TRANSACAO")).asString(),
                                  Q_Parametros.fieldByName(QStringLiteral("HORA_INICIO_DIA")).asString());
    // An empty product field or argument is sent as product "0".
    const QString produto = Edit2->text().isEmpty() || codigo_produto.isEmpty() ? QStringLiteral("0") : codigo_produto;
    Q_OrdemProducaoDefault.close();
    Q_OrdemProducaoDefault.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
    Q_OrdemProducaoDefault.paramByName(QStringLiteral("id_linha_producao"))
        .setValue(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemProducaoDefault.paramByName(QStringLiteral("data")).setValue(dia);
    Q_OrdemProducaoDefault.paramByName(QStringLiteral("id_processo")).setValue(processoAtual());
    Q_OrdemProducaoDefault.paramByName(QStringLiteral("codigo_produto")).setValue(produto);
    Q_OrdemProducaoDefault.open();

    Q_Prioridade_OP.close();
    const bool industrializado = campoLinha(QStringLiteral("TIPO_PROCESSO")).toString() == QLatin1String("I");
    // The daily default order is used unless the line's TIPO_PROCESSO is "I", which always goes to
    // the priority query.
    if (!Q_OrdemProducaoDefault.isEmpty() && !industrializado) {
        LeOrdemEncontrada(Q_OrdemProducaoDefault);
        AtualizaOrdensCandidatas(Q_OrdemProducaoDefault, ordemAnterior);
    } else {
        Q_Prioridade_OP.paramByName(QStringLiteral("id_linha_producao"))
            .setValue(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")));
        Q_Prioridade_OP.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto);
        Q_Prioridade_OP.paramByName(QStringLiteral("id_processo")).setValue(processoAtual());
        Q_Prioridade_OP.open();
        if (!Q_Prioridade_OP.isEmpty())
            LeOrdemEncontrada(Q_Prioridade_OP);
        else
            LocalizaProximaOrdem();
        AtualizaOrdensCandidatas(Q_Prioridade_OP, ordemAnterior);
    }

    // Reset before AplicaDataAbate decides it for this order.
    v_imprime_data_abate_reprocesso = false;
    if (Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty()) {
        vorna::db::Query situacao;
        situacao.setSql(sqlSituacaoOrdem());
        situacao.paramByName(QStringLiteral("id_tabela_pcp"))
            .setValue(Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).value());
        situacao.paramByName(QStringLiteral("codigo_produto")).setValue(codigo_produto);
        situacao.open();
        // An order whose situation is "I" blocks entry, second copy, reversals and the slaughter
        // date panel.
        if (!situacao.isEmpty() && situacao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("I")) {
            F_Mensagem->mostraOk(tr("A Ordem de Produção escolhida como padrão (") + cmbPrioridadeOP->currentText() +
                                 tr(") está Inativa! "));
            Habilita_Desabilita_Botoes(false);
            B_SegundaVia->setEnabled(false);
            B_Estorno->setEnabled(false);
            b_EstornaUltimaEtiqueta->setEnabled(false);
            pnlDataAbate->hide();
        } else {
            AplicaDataAbate(situacao, codigo_produto);
        }
        BuscaResumoProducao(Label14->text(), Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).value());
    }

    // Enabled only on lines with PERMITE_SELECIONAR_OP 1.
    cmbPrioridadeOP->setEnabled(campoLinha(QStringLiteral("PERMITE_SELECIONAR_OP")).toInt() == 1);
    ConfiguraPainelLoteAbate();
    AbreLotesAbate(ordemSelecionada());

    // The priority query stays closed on the default-order path, so inactive counts as empty here.
    // Only when all three give nothing is the "no active order" message shown and entry disabled.
    if (Q_OrdemProducaoDefault.isEmpty() && (!Q_OrdemProducao.isActive() || Q_OrdemProducao.isEmpty()) &&
        (!Q_Prioridade_OP.isActive() || Q_Prioridade_OP.isEmpty())) {
        F_Mensagem->mostraOk(tr("Não existe Ordem de Produção ativa para o Produto ") + codigo_produto +
                             QLatin1Char('!'));
        Habilita_Desabilita_Botoes(false);
    } else if (Q_OrdemProducao.isActive() && !Q_OrdemProducao.isEmpty() && cmbPrioridadeOP->currentIndex() < 0) {
        Q_OrdemProducao.first();
    }
}

void TF_ImpressaoEtiquetas::LocalizaProximaOrdem()
{
    // A barcode that maps to a product is replaced by that product; other text is used as typed.
    const QString ean = ProdutoDoEan(Edit2->text());
    const QString produto = ean.isEmpty() ? Edit2->text() : ean;
    Q_Prioridade_OP.close();
    Q_Prioridade_OP.paramByName(QStringLiteral("id_linha_producao"))
        .setValue(campoLinha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_Prioridade_OP.paramByName(QStringLiteral("codigo_produto")).setValue(produto);
    Q_Prioridade_OP.paramByName(QStringLiteral("id_processo")).setValue(processoAtual());
    Q_Prioridade_OP.open();
    // Only a next order is worth a new product entry: without one the entry
    // would start again from here and never end.
    if (Q_Prioridade_OP.isEmpty())
        return;
    LeOrdemEncontrada(Q_Prioridade_OP);
    // With multiple labels the product details are loaded directly; otherwise the product goes
    // back through the field's exit step.
    if (CheckBox1->isChecked()) {
        CarregaDetalhesProduto();
    } else {
        Edit2->setText(produto);
        Edit2Exit();
    }
}

void TF_ImpressaoEtiquetas::B_ProducaoClick()
{
    // Also guards calls that do not come through the button, such as the key map.
    if (!B_Producao->isEnabled())
        return;
    // With automatic weighing off, the switch is turned on for manual weighing.
    if (!CheckBox2->isChecked()) {
        b_Liga->setEnabled(true);
        b_Liga->setChecked(true);
    }
    Operacao = QStringLiteral("PR");
    producao = true;
    // Cleared so this run starts with no product or order item chosen.
    codigo_produto_new.clear();
    id_item_tabela_pcp_new.clear();
    BuscaLote();
    CriaListaBalancas();
    // The packet is detached before the selected scale is connected, so it never reads from the
    // previous device.
    DesligaPacoteBalanca();
    ConectaBalancaSelecionada();
    // Reopens the serial reader when one is configured and its port is closed.
    if (!parametroPeriferico.TerminalSemPortaSerial && LeitorSerial() && !ComPortLeitor->aberta())
        ConfiguraLeitorSerial();
    pesagemAtiva = true;
    Habilita_Desabilita_Botoes(true);
    B_SegundaVia->setEnabled(true);
    Edit2->setFocus();
    // Disabled while weighing; Habilita_Desabilita_Botoes(false) enables it again.
    B_Producao->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    atualizarGridProdutosProcessos();
    HabilitaLeituraPreEtiqueta();
}

void TF_ImpressaoEtiquetas::Habilita_Desabilita_Botoes(bool situacao)
{
    // In both branches the date edit follows the date box.
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    const bool informaPecas = campoLinha(QStringLiteral("INFORMAR_QTDE_PECAS")).toInt() == 1;
    if (situacao) {
        Edit2->setEnabled(true);
        btnPesquisaProduto->setEnabled(true);
        // Pieces are editable only on lines that ask for the piece count.
        AdrockSpinEdit1->setEnabled(informaPecas);
        BitBtn3->setEnabled(true);
        B_Lote->setEnabled(true);
        AplicaDireitosEstorno();
        B_UltimaEtiqueta->setEnabled(true);
        // AbortaProcesso is false while entry is enabled and true after it is disabled.
        AbortaProcesso = false;
        return;
    }
    // Disabling clears product, pieces and message, switches entry off and offers Production
    // again.
    Edit2->clear();
    AdrockSpinEdit1->setValue(0);
    Label5->clear();
    Edit2->setEnabled(false);
    btnPesquisaProduto->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    B_Lote->setEnabled(false);
    B_Estorno->setEnabled(false);
    b_EstornaUltimaEtiqueta->setEnabled(false);
    B_UltimaEtiqueta->setEnabled(false);
    apagaConfirmacaoOciosa();
    B_Producao->setEnabled(true);
    edtEtiqueta->setEnabled(true);
    AbortaProcesso = true;
}

void TF_ImpressaoEtiquetas::BuscaResumoProducao(const QString& /*usuario*/, const QVariant& idOrdem)
{
    Q_Resumo.close();
    // No order selected is sent as order 0.
    Q_Resumo.paramByName(QStringLiteral("id_tabela_pcp")).setValue(idOrdem.isValid() ? idOrdem : QVariant(0));
    Q_Resumo.paramByName(QStringLiteral("nome_terminal")).setValue(nomeTerminal);
    const bool porProcesso = processoEscolhido();
    // Filters by process only when one is chosen; process 0 is sent otherwise.
    Q_Resumo.paramByName(QStringLiteral("filtra_processo")).setValue(porProcesso ? 1 : 0);
    Q_Resumo.paramByName(QStringLiteral("id_processo"))
        .setValue(porProcesso ? m_login.Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).value() : QVariant(0));
    Q_Resumo.open();
    RotulaResumo();
}

// The last-labels grid shows the box, its weight, the hour and the product;
// the box's id stays in the query for the reversal, out of sight.
void TF_ImpressaoEtiquetas::RotulaResumo()
{
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {{"NUMERO_CAIXA", tr("Etiqueta")},
                   {"PESO", tr("Peso")},
                   {"HORA", tr("Hora")},
                   {"CODIGO_PRODUTO", tr("Produto")}};
    // Nothing to label while the summary query is closed.
    if (!Q_Resumo.isActive())
        return;
    for (const auto& c : colunas)
        Q_Resumo.fieldByName(QString::fromLatin1(c.campo)).setDisplayLabel(c.rotulo);
    // Hides the ID_LOTE_ENTRADA column whatever its case; every other column stays visible.
    for (int i = 0; i < Q_Resumo.fieldCount(); ++i)
        DBCtrlGrid1->setColumnHidden(
            i, Q_Resumo.field(i).fieldName().compare(QLatin1String("ID_LOTE_ENTRADA"), Qt::CaseInsensitive) == 0);
    // The captions changed in the dataset, not through the model, so the grid is told to reread
    // its headers.
    DBCtrlGrid1->model()->headerDataChanged(Qt::Horizontal, 0, DBCtrlGrid1->model()->columnCount() - 1);
}

void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos()
{
    // Only lines with production stages show this grid.
    if (!possuiPainelProcesso())
        return;
    // The current product is remembered so its row can be found again after the reopen.
    const QVariant produto = Q_SaldoProducao.isActive() && !Q_SaldoProducao.isEmpty()
                                 ? Q_SaldoProducao.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value()
                                 : QVariant();
    // All ordering blocks are switched off, then the one for the chosen sort is switched on; the
    // index is clamped to 0–2 (description, product code, most produced).
    vorna::shell::AtivaBlocoSQL(Q_SaldoProducao, blocosOrdemProdutosProcesso(), false);
    vorna::shell::AtivaBlocoSQL(
        Q_SaldoProducao,
        {blocoOrdemProdutosProcesso(static_cast<OrdemProdutosProcesso>(qBound(0, cmbClassificar->currentIndex(), 2)))},
        true);
    Q_SaldoProducao.close();
    const QVariant ordem = cmbPrioridadeOP->keyValue();
    Q_SaldoProducao.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ordem.isValid() ? ordem : QVariant(0));
    Q_SaldoProducao.paramByName(QStringLiteral("id_processo"))
        .setValue(processoEscolhido() ? m_login.Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).value()
                                      : QVariant(0));
    Q_SaldoProducao.paramByName(QStringLiteral("filtro")).setValue(cmbItens->currentIndex() == 1 ? 1 : 0);
    Q_SaldoProducao.paramByName(QStringLiteral("nome_computador")).setValue(nomeTerminal);
    Q_SaldoProducao.open();
    RotulaProgresso();
    // An empty result closes the query; otherwise the remembered product is located again when
    // there was one.
    if (Q_SaldoProducao.isEmpty())
        Q_SaldoProducao.close();
    else if (produto.isValid())
        Q_SaldoProducao.locate(QStringLiteral("CODIGO_PRODUTO"), produto);
}

bool TF_ImpressaoEtiquetas::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Stored for other methods to read before any handler runs.
    teclaPressionada = event->key();
    // The product field and the lot keys get first pick; keys they take go no further.
    if (focused == Edit2 && Edit2KeyPress(event))
        return true;
    if (TeclaLoteAbate(focused, event))
        return true;
    const std::optional<AcaoTecla> acao = AcaoDaTecla(event->key(), event->modifiers());
    // Unmapped keys and lot navigation go to the base.
    if (!acao || *acao == AcaoTecla::NavegaLote)
        return TF_Single_Form5::previewKeyPress(focused, event);
    // A key does what its button does, also when the button went into the
    // tool bar's overflow on a narrow screen (hidden, yet the station's).
    const auto clica = [](QToolButton* b) {
        if (b->isEnabled())
            b->click();
    };
    switch (*acao) {
    case AcaoTecla::Producao:
        clica(B_Producao);
        break;
    case AcaoTecla::Produto:
        // Clicked without the enabled check because its handler only moves the focus when the
        // product field allows it.
        btnProduto->click();
        break;
    case AcaoTecla::PecasOuLote:
        // Products that require reading a label get that reading instead of the pieces field.
        if (vProdutoExigeLeituraEtiqueta)
            VerificaEtiquetaInterna(true);
        else if (AdrockSpinEdit1->isEnabled())
            AdrockSpinEdit1->setFocus();
        break;
    case AcaoTecla::Confirma:
        clica(BitBtn3);
        break;
    case AcaoTecla::Tara:
        clica(B_Tara);
        break;
    case AcaoTecla::EtiquetaOrdem:
        if (pnlEtiqueta->isVisible())
            edtEtiqueta->setFocus();
        break;
    case AcaoTecla::UltimaEtiqueta:
        clica(B_UltimaEtiqueta);
        break;
    case AcaoTecla::LerPreEtiqueta:
        clica(btnLerPreEtiqueta);
        break;
    case AcaoTecla::Lote:
        clica(B_Lote);
        break;
    case AcaoTecla::SegundaVia:
        clica(B_SegundaVia);
        break;
    case AcaoTecla::Estorno:
        clica(B_Estorno);
        break;
    case AcaoTecla::EstornaUltima:
        clica(b_EstornaUltimaEtiqueta);
        break;
    case AcaoTecla::Parar:
        if (pnlParar->isVisible())
            clica(b_parar);
        break;
    case AcaoTecla::FechaPallet:
        if (PnlPallet->isVisible())
            clica(b_pallet);
        break;
    case AcaoTecla::ReabrePallet:
        if (PnlPallet->isVisible())
            clica(b_reabrirpallet); // shown only while there is a pallet to go back to
        break;
    case AcaoTecla::NavegaLote:
        break; // the lot panel comes with its own screen's part
    }
    // Every mapped key is consumed, even when its button was disabled.
    return true;
}

void TF_ImpressaoEtiquetas::FormClose()
{
    pesagemAtiva = false;
    FechaLeitorSerial();
}

void TF_ImpressaoEtiquetas::closeEvent(QCloseEvent* event)
{
    // The label job is waited for before the reader port is closed.
    AguardaEtiqueta();
    FormClose();
    TF_Single_Form5::closeEvent(event);
}

void TF_ImpressaoEtiquetas::CriaListaBalancas()
{
    // Built for the line's company and this station; DBLookupComboBox2CloseUp compares that
    // company to decide whether to rebuild.
    FListaDeBalanca.cria(empresaDaLinha(), vorna::shell::NomeEstacao());
}

void TF_ImpressaoEtiquetas::DesligaPacoteBalanca()
{
    // A null port detaches the packet from the scale.
    ComDataPacketBalanca->setComPort(nullptr);
}

void TF_ImpressaoEtiquetas::ConfiguraComboBalanca()
{
    // Hidden without a serial port, grey with one scale only.
    cmbBalanca->setVisible(!parametroPeriferico.TerminalSemPortaSerial);
    cmbBalanca->setEnabled(qryBalanca.recordCount() != 1);
}

void TF_ImpressaoEtiquetas::ConectaBalancaSelecionada()
{
    // No scale rows: nothing is connected.
    if (qryBalanca.isEmpty())
        return;
    parametroPeriferico = vorna::devices::BuscaParametrizacaoPeriferico(
        empresaDaLinha(), vorna::shell::NomeEstacao(),
        qryBalanca.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
    // Settings are reread for the selected item; a terminal without a serial port connects
    // nothing.
    if (parametroPeriferico.TerminalSemPortaSerial)
        return;
    ConfiguraLeituraBalanca();
    ConectaBalanca(parametroPeriferico);
}

void TF_ImpressaoEtiquetas::ConectaBalanca(vorna::devices::TParametrizacaoPeriferico& settings)
{
    // INDICE selects the device in the scale list; communication "S" means serial, anything else a
    // socket.
    const int indice = qryBalanca.fieldByName(QStringLiteral("INDICE")).asInteger();
    const bool serial = settings.balancaComunicacao == QLatin1String("S");
    QObject* dispositivo = serial ? static_cast<QObject*>(FListaDeBalanca.portaSerial(indice))
                                  : static_cast<QObject*>(FListaDeBalanca.socket(indice));
    if (!dispositivo) {
        // A scale item whose port has no device in the list: nothing to connect.
        QMessageBox::warning(this, windowTitle(),
                             tr("A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.")
                                 .arg(cmbBalanca->currentText()));
        return;
    }
    if (serial) {
        auto* porta = qobject_cast<vorna::devices::PortaSerial*>(dispositivo);
        // Only one scale source is used at a time: an open socket is closed before the serial port
        // takes over.
        if (ssClientBalanca)
            vorna::devices::FecharDispositivo(ssClientBalanca);
        ComPortBalanca = porta;
        ComDataPacketBalanca->setComPort(porta);
        ComDataPacketBalanca->setStartString(settings.CaracterInicio ? QString(QChar(settings.CaracterInicio))
                                                                     : QString());
        ComDataPacketBalanca->setStopString(settings.CaracterFim ? QString(QChar(settings.CaracterFim)) : QString());
        // The port is closed first so the configuration below applies to a fresh opening.
        if (porta->aberta())
            porta->fechar();
        vorna::devices::ConfigurarPortaBalanca(porta, settings, *avisoDispositivo);
        // The item id is stored in the settings before detection, which receives them.
        settings.id_parametro_balanca_item =
            qryBalanca.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).value();
        vorna::devices::DetectarPortaSerialBalanca(settings, *porta, vorna::devices::AtualizaPortaSerialBalanca,
                                                   *avisoDispositivo);
        return;
    }
    auto* socket = qobject_cast<vorna::devices::SocketCliente*>(dispositivo);
    // An open socket to another address is not the scale picked: reconnect.
    const bool mesmaBalanca =
        socket->ativo() && socket->host() == settings.balancaIP && socket->port() == quint16(settings.balancaIpPorta);
    // Already connected to the same address and port: the open connection is kept.
    if (mesmaBalanca)
        return;
    // Switching to a socket closes the serial scale port.
    if (ComPortBalanca)
        vorna::devices::FecharDispositivo(ComPortBalanca);
    ssClientBalanca = socket;
    if (socket->ativo())
        socket->close();
    vorna::devices::ConfigurarPortaBalanca(socket, settings, *avisoDispositivo);
    vorna::devices::VerificaConexaoBalancaIP(*socket, *avisoDispositivo);
}

void TF_ImpressaoEtiquetas::cmbBalancaClick()
{
    DesligaPacoteBalanca();
    ConectaBalancaSelecionada();
}

void TF_ImpressaoEtiquetas::Timer1Timer()
{
    // Serial counts as connected only with the port open and the packet attached to it; network
    // only with an active socket.
    const bool serial = ComPortBalanca && ComPortBalanca->aberta() && ComDataPacketBalanca->comPort();
    const bool rede = ssClientBalanca && ssClientBalanca->ativo();
    m_statusBalanca = serial || rede;
    // Filled dot in green when connected, hollow dot in red otherwise.
    StatusBalanca->setText(m_statusBalanca ? QStringLiteral("\u25CF") : QStringLiteral("\u25CB"));
    StatusBalanca->setStyleSheet(m_statusBalanca ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

// Not yet built: lots, the pre-label reading and the product details.
bool TF_ImpressaoEtiquetas::LeitorSerial() const
{
    // A reader counts as serial only for type "S".
    return parametroPeriferico.TipoLeitor == QLatin1String("S");
}

// The reader's port settings, packet ends and opening come from the
// terminal's settings; a port that does not exist is warned about there.
void TF_ImpressaoEtiquetas::ConfiguraLeitorSerial()
{
    // Non-serial readers need no port setup here.
    if (LeitorSerial())
        vorna::devices::ConfigurarPortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico,
                                              *avisoDispositivo);
}

void TF_ImpressaoEtiquetas::FechaLeitorSerial()
{
    // Only a serial reader has a port to close.
    if (LeitorSerial())
        vorna::devices::FecharDispositivo(ComPortLeitor);
}
} // namespace vorna::station
