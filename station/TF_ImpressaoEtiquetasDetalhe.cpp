/*
 * Lets the operator pick one box label (or, in product mode, a product) before the caller goes on,
 * and returns mrOk only once a lookup has found it and the confirmation checks pass. Input comes
 * either as packets from a serial barcode reader, parsed through a length-keyed layout from
 * Q_LocalizaParametros, or as text typed into one of three edits chosen by mutually exclusive
 * check boxes. Each lookup fills the details group and records the found box in m_caixa; OK and
 * Prévia are enabled only while m_caixa is set, and any user edit of a number clears it. FormShow
 * runs on every show and resets the mode, panels and reader port from the station's peripheral
 * parameters and origemChamada.
 */
#include "station/TF_ImpressaoEtiquetasDetalhe.h"

#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "forms/ModalResult.h"
#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/ToolBarPanel.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ui/PreviaEtiquetaZpl.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/Sound.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"
#include "station/DialogoPortaSerial.h"
#include "station/TF_ImpressaoEtiquetasMensagem.h"
#include "station/core/CopiaEtiqueta.h"
#include "station/core/DetalheEtiqueta.h"
#include "station/core/EstornoEtiqueta.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>

namespace vorna::station {

namespace {

// Converted once from the shell constant and passed to every database helper in this file.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// Reads a field as a string with surrounding blanks removed; used for every text detail and for
// the box number kept in m_caixa.
QString texto(const vorna::db::Dataset& q, const char* campo)
{
    return q.fieldByName(QString::fromLatin1(campo)).asString().trimmed();
}

// Formats a numeric field with exactly three decimals, e.g. 12.5 becomes "12.500".
QString peso(const vorna::db::Dataset& q, const char* campo)
{
    return QString::number(q.fieldByName(QString::fromLatin1(campo)).asFloat(), 'f', 3);
}

} // namespace

// Builds the widgets first and only then sets their texts, since retranslateUi finds captions by
// object name; the qualified call runs this class's version.
TF_ImpressaoEtiquetasDetalhe::TF_ImpressaoEtiquetasDetalhe(const Contexto& contexto, QWidget* parent)
    : TFilter5(parent), m_contexto(contexto)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasDetalhe"));
    setCentredOnScreen(true);
    // The company is captured once here and is later used for the peripheral parameters and the
    // barcode parsing.
    empresaLinha = vorna::shell::EmpresaAtual();
    criaControles();
    TF_ImpressaoEtiquetasDetalhe::retranslateUi();
}

// The reader port is released here as well as in closeEvent, so a dialog destroyed without closing
// does not keep it open.
TF_ImpressaoEtiquetasDetalhe::~TF_ImpressaoEtiquetasDetalhe()
{
    if (ComPortLeitor && ComPortLeitor->aberta())
        vorna::devices::FecharDispositivo(ComPortLeitor);
}

// Sets up the three queries, the tool buttons and a grid whose rows are: mode radios and LED (0),
// label edit (1), product edit (2), product description (3), pre-label row (4), details group (5),
// reversal motive (6) and second-copy motive (7).
void TF_ImpressaoEtiquetasDetalhe::criaControles()
{
    Q_Etiqueta.setName(QStringLiteral("Q_Etiqueta"));
    Q_Etiqueta.setSql(sqlEtiquetaDetalhe());
    Q_Produto.setName(QStringLiteral("Q_Produto"));
    Q_Produto.setSql(sqlProdutoDetalhe());
    Q_LocalizaParametros.setName(QStringLiteral("Q_LocalizaParametros"));
    Q_LocalizaParametros.setSql(sqlLocalizaParametros());

    btnConfigurar = Panel_ToolBar->addSpeedButton(QStringLiteral("btnConfigurar"), 100);
    btnPrevia = Panel_ToolBar->addSpeedButton(QStringLiteral("btnPrevia"), 100);
    // Stays disabled until a lookup records a box in m_caixa.
    btnPrevia->setEnabled(false);
    QWidget* area = clientArea();
    auto* grid = new QGridLayout(area);
    AdrockRadioButton1 = cria<QRadioButton>(area, "AdrockRadioButton1");
    AdrockRadioButton2 = cria<QRadioButton>(area, "AdrockRadioButton2");
    LedLeitor = cria<QLabel>(area, "LedLeitor");
    grid->addWidget(AdrockRadioButton1, 0, 0);
    grid->addWidget(AdrockRadioButton2, 0, 1);
    grid->addWidget(LedLeitor, 0, 2);

    // Builds one input row: a mode check box, a stretching edit and a "..." button that takes no
    // focus, so focus stays in the edit when the button is clicked.
    const auto linhaEdicao = [&](int linha, QCheckBox*& caixa, const char* nomeCaixa, QLineEdit*& edit,
                                 const char* nomeEdit, QToolButton*& botao, const char* nomeBotao, QWidget* pai) {
        auto* layout = new QHBoxLayout;
        caixa = cria<QCheckBox>(pai, nomeCaixa);
        edit = cria<QLineEdit>(pai, nomeEdit);
        botao = cria<QToolButton>(pai, nomeBotao);
        botao->setText(QStringLiteral("..."));
        botao->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(caixa);
        layout->addWidget(edit, 1);
        layout->addWidget(botao);
        grid->addLayout(layout, linha, 0, 1, 3);
    };
    linhaEdicao(1, CheckBox1, "CheckBox1", Edit1, "Edit1", btnPesquisaEtiqueta, "btnPesquisaEtiqueta", area);
    linhaEdicao(2, CheckBox2, "CheckBox2", Edit2, "Edit2", btnPesquisaProduto, "btnPesquisaProduto", area);
    lblDescricaoProduto = cria<QLabel>(area, "lblDescricaoProduto");
    grid->addWidget(lblDescricaoProduto, 3, 0, 1, 3);
    // The pre-label row sits in its own frame so FormShow can hide the whole row when the context
    // asks for it.
    pnlPreEtiqueta = cria<QFrame>(area, "pnlPreEtiqueta");
    auto* pre = new QGridLayout(pnlPreEtiqueta);
    pre->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(pnlPreEtiqueta, 4, 0, 1, 3);
    {
        auto* layout = new QHBoxLayout;
        CheckBox3 = cria<QCheckBox>(pnlPreEtiqueta, "CheckBox3");
        Edit4 = cria<QLineEdit>(pnlPreEtiqueta, "Edit4");
        btnPesquisaPreEtiqueta = cria<QToolButton>(pnlPreEtiqueta, "btnPesquisaPreEtiqueta");
        btnPesquisaPreEtiqueta->setText(QStringLiteral("..."));
        btnPesquisaPreEtiqueta->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(CheckBox3);
        layout->addWidget(Edit4, 1);
        layout->addWidget(btnPesquisaPreEtiqueta);
        pre->addLayout(layout, 0, 0);
    }

    gbDetalhes = cria<QGroupBox>(area, "gbDetalhes");
    auto* detalhes = new QGridLayout(gbDetalhes);
    // Shared by reference with the lambda below; each call places its caption and value on the
    // next row of the given layout.
    int linha = 0;
    // The caption is named "rot_" plus the value's name so retranslateUi can find it and set its
    // text.
    const auto detalhe = [&](QLabel*& valor, const char* nome, QWidget* pai, QGridLayout* layout) {
        auto* rotulo = new QLabel(pai);
        rotulo->setObjectName(QStringLiteral("rot_") + QLatin1String(nome));
        valor = cria<QLabel>(pai, nome);
        layout->addWidget(rotulo, linha, 0);
        layout->addWidget(valor, linha++, 1);
    };
    detalhe(lblProduto, "lblProduto", gbDetalhes, detalhes);
    detalhe(lblLote, "lblLote", gbDetalhes, detalhes);
    detalhe(lblDataProducao, "lblDataProducao", gbDetalhes, detalhes);
    detalhe(lblQuantidade, "lblQuantidade", gbDetalhes, detalhes);
    detalhe(lblNumeroSerie, "lblNumeroSerie", gbDetalhes, detalhes);
    detalhe(lblPesoBruto, "lblPesoBruto", gbDetalhes, detalhes);
    detalhe(lblTara, "lblTara", gbDetalhes, detalhes);
    detalhe(lblPesoLiquido, "lblPesoLiquido", gbDetalhes, detalhes);
    detalhe(lblUsuario, "lblUsuario", gbDetalhes, detalhes);
    pnlIdPreEtiqueta = cria<QFrame>(gbDetalhes, "pnlIdPreEtiqueta");
    auto* idPre = new QGridLayout(pnlIdPreEtiqueta);
    idPre->setContentsMargins(0, 0, 0, 0);
    {
        int l = 0;
        // The swap gives the pre-label id its own row counter starting at 0 inside its frame; the
        // second swap restores the group's counter, which is 9 after the nine detail rows.
        std::swap(l, linha);
        detalhe(lblIdPreEtiqueta, "lblIdPreEtiqueta", pnlIdPreEtiqueta, idPre);
        std::swap(l, linha);
    }
    // The pre-label id frame takes row 9 of the details group across both columns, so showing or
    // hiding the frame shows or hides that row.
    detalhes->addWidget(pnlIdPreEtiqueta, linha++, 0, 1, 2);
    grid->addWidget(gbDetalhes, 5, 0, 1, 3);

    // Builds a motive row whose caption is named after the panel, which is why retranslateUi lists
    // "pnlMotivoEstorno" and "pnlMotivo"; the description label takes the spare width.
    const auto painelMotivo = [&](QFrame*& painel, const char* nomePainel, QLineEdit*& edit, const char* nomeEdit,
                                  QToolButton*& botao, const char* nomeBotao, QLabel*& descricao,
                                  const char* nomeDescricao, int linhaGrade) {
        painel = cria<QFrame>(area, nomePainel);
        auto* layout = new QHBoxLayout(painel);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* rotulo = new QLabel(painel);
        rotulo->setObjectName(QStringLiteral("rot_") + QLatin1String(nomePainel));
        edit = cria<QLineEdit>(painel, nomeEdit);
        botao = cria<QToolButton>(painel, nomeBotao);
        botao->setText(QStringLiteral("..."));
        botao->setFocusPolicy(Qt::NoFocus);
        descricao = cria<QLabel>(painel, nomeDescricao);
        layout->addWidget(rotulo);
        layout->addWidget(edit);
        layout->addWidget(botao);
        layout->addWidget(descricao, 1);
        grid->addWidget(painel, linhaGrade, 0, 1, 3);
    };
    painelMotivo(pnlMotivoEstorno, "pnlMotivoEstorno", edtMotivoEstorno, "edtMotivoEstorno", btnMotivoEstorno,
                 "btnMotivoEstorno", lblMotivoEstorno, "lblMotivoEstorno", 6);
    painelMotivo(pnlMotivo, "pnlMotivo", Edit3, "Edit3", btnMotivo, "btnMotivo", lblMotivo, "lblMotivo", 7);

    // Both reader objects are created with this dialog as parent.
    ComPortLeitor = new vorna::devices::PortaSerial(this);
    ComDataPacketLeitor = new vorna::devices::ComDataPacket(this);

    // OK and Cancel are this dialog's own.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    disconnect(SpeedButton1, nullptr, this, nullptr);
    // SpeedButton2 is OK and SpeedButton1 is Cancel, matching the F5 and F4 captions set in
    // retranslateUi.
    connect(SpeedButton2, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_OkClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_CancelaClick(); }));
    connect(btnConfigurar, &QToolButton::clicked, this, vorna::ui::guarded([this] { btnConfigurarClick(); }));
    connect(btnPrevia, &QToolButton::clicked, this, vorna::ui::guarded([this] { btnPreviaClick(); }));
    connect(AdrockRadioButton1, &QRadioButton::clicked, this, [this] { ModoLeitor(); });
    connect(AdrockRadioButton2, &QRadioButton::clicked, this, [this] { ModoManual(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { ModoEtiqueta(); });
    // Product mode: only the product edit and its search accept input; unlike pre-label mode, the
    // label edit keeps its text.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] {
        MarcaSomente(CheckBox2);
        Edit1->setReadOnly(true);
        Edit4->setReadOnly(true);
        Edit2->setReadOnly(false);
        btnPesquisaProduto->setEnabled(true);
        Edit2->setFocus();
    });
    // Pre-label mode clears the label edit so valorDigitado and the lookup read only the pre-label
    // number.
    connect(CheckBox3, &QCheckBox::clicked, this, [this] {
        MarcaSomente(CheckBox3);
        Edit1->clear();
        Edit1->setReadOnly(true);
        Edit2->setReadOnly(true);
        Edit4->setReadOnly(false);
        btnPesquisaProduto->setEnabled(false);
        Edit4->setFocus();
    });
    // One handler serves all three edits and both search buttons; Edit1Exit works out from the
    // checked mode what to look up.
    const auto busca = vorna::ui::guarded([this] { Edit1Exit(); });
    connect(Edit1, &QLineEdit::editingFinished, this, busca);
    connect(Edit4, &QLineEdit::editingFinished, this, busca);
    connect(Edit2, &QLineEdit::editingFinished, this, busca);
    connect(btnPesquisaEtiqueta, &QToolButton::clicked, this, busca);
    connect(btnPesquisaPreEtiqueta, &QToolButton::clicked, this, busca);
    connect(btnPesquisaProduto, &QToolButton::clicked, this, vorna::ui::guarded([this] { PesquisaProduto(); }));
    // A number changed after its lookup is not the box found: look it up again.
    const auto esquece = [this] {
        m_caixa.reset();
        HabilitaCaixa(false);
    };
    // textEdited fires only on the user's own typing, not on setText, so a number the code writes
    // after a reading keeps its found box.
    connect(Edit1, &QLineEdit::textEdited, this, esquece);
    connect(Edit2, &QLineEdit::textEdited, this, esquece);
    connect(Edit4, &QLineEdit::textEdited, this, esquece);
    // The motive description follows the edit each time the operator leaves it.
    connect(edtMotivoEstorno, &QLineEdit::editingFinished, this,
            vorna::ui::guarded([this] { MostraDescricaoMotivo(true); }));
    connect(Edit3, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { MostraDescricaoMotivo(false); }));
    connect(btnMotivoEstorno, &QToolButton::clicked, this, vorna::ui::guarded([this] { PesquisaMotivo(true); }));
    connect(btnMotivo, &QToolButton::clicked, this, vorna::ui::guarded([this] { PesquisaMotivo(false); }));
    // Each complete reading from the serial reader arrives here as one string.
    connect(ComDataPacketLeitor, &vorna::devices::ComDataPacket::packet, this,
            vorna::ui::guarded([this](const QString& dados) { ComDataPacketLeitorPacket(dados); }));
    resize(620, 520);
}

// Captions not found by name are skipped, so the table can list rows that the layout lacks.
void TF_ImpressaoEtiquetasDetalhe::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar->setText(tr("<F8> Configurar"));
    btnPrevia->setText(tr("Prévia"));
    btnPrevia->setToolTip(tr("Mostra a etiqueta da caixa como será impressa (Ctrl+Shift+P)"));
    AdrockRadioButton1->setText(tr("Leitor"));
    AdrockRadioButton2->setText(tr("Manual"));
    CheckBox1->setText(tr("Etiqueta"));
    CheckBox2->setText(tr("Produto"));
    CheckBox3->setText(tr("Pré-Etiqueta"));
    gbDetalhes->setTitle(tr("Detalhes da Etiqueta"));
    const struct {
        const char* nome;
        QString texto;
    } rotulos[] = {{"lblProduto", tr("Produto")},
                   {"lblLote", tr("Lote")},
                   {"lblDataProducao", tr("Data de Produção")},
                   {"lblQuantidade", tr("Quantidade")},
                   {"lblNumeroSerie", tr("Número de Série")},
                   {"lblPesoBruto", tr("Peso Bruto")},
                   {"lblTara", tr("Tara")},
                   {"lblPesoLiquido", tr("Peso Líquido")},
                   {"lblUsuario", tr("Usuário")},
                   {"lblIdPreEtiqueta", tr("ID Pré-Etiqueta")},
                   {"pnlMotivoEstorno", tr("Motivo Estorno")},
                   {"pnlMotivo", tr("Motivo")}};
    for (const auto& r : rotulos)
        if (auto* l = findChild<QLabel*>(QStringLiteral("rot_") + QLatin1String(r.nome)))
            l->setText(r.texto);
}

// Created on first use as a child of the dialog and reused for every message after that.
TF_ImpressaoEtiquetasMensagem* TF_ImpressaoEtiquetasDetalhe::mensagem()
{
    if (!m_mensagem)
        m_mensagem = new TF_ImpressaoEtiquetasMensagem(this);
    return m_mensagem;
}

// Only "S" counts as a serial reader; Edit1Exit treats "L" separately as a reader whose codes may
// be typed.
bool TF_ImpressaoEtiquetasDetalhe::leitorSerial() const
{
    return parametroPeriferico.TipoLeitor == QLatin1String("S");
}

// FormShow runs on every show, so a dialog reused by its caller starts each time with fresh flags,
// mode and details.
void TF_ImpressaoEtiquetasDetalhe::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    FormShow();
}

// Clears the cancel and time-limit flags, reloads the peripheral parameters for the company and
// station, and shows the reversal motive only for ESTORNO_PRODUCAO and the second-copy motive only
// for NORMAL; any other origin shows neither.
void TF_ImpressaoEtiquetasDetalhe::FormShow()
{
    cancelou = false;
    m_ultrapassouLimite = false;
    parametroPeriferico =
        vorna::devices::BuscaParametrizacaoPerifericoPadrao(empresaLinha.toInt(), vorna::shell::NomeEstacao());
    pnlMotivoEstorno->setVisible(origemChamada == QLatin1String("ESTORNO_PRODUCAO"));
    pnlMotivo->setVisible(origemChamada == QLatin1String("NORMAL"));
    pnlPreEtiqueta->setVisible(m_contexto.preEtiquetaVisivel);
    btnConfigurar->setVisible(!parametroPeriferico.TerminalSemPortaSerial);
    // The port is configured only when the station has a serial port and its reader type is
    // serial.
    if (!parametroPeriferico.TerminalSemPortaSerial && leitorSerial()) {
        ComDataPacketLeitor->setStartString(QString());
        vorna::devices::ConfigurarPortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico,
                                              *avisoDispositivo);
        // A reading here ends at CR LF, whatever the station's reader sends otherwise.
        ComDataPacketLeitor->setStopString(QStringLiteral("\r\n"));
    }
    // Decided once per show: a readable sound file is played after a good reading, otherwise the
    // system beep is used.
    m_somOk = QFileInfo(vorna::ui::okSoundPath()).isReadable();
    LimpaDetalhes();
    // Without a serial reader the Leitor radio is disabled and manual mode is forced; with one,
    // reader mode is kept only if its radio is enabled and already checked, and otherwise the
    // dialog falls back to manual.
    if (!leitorSerial()) {
        AdrockRadioButton1->setEnabled(false);
        AdrockRadioButton2->setEnabled(true);
        AdrockRadioButton2->setChecked(true);
        ModoManual();
    } else if (AdrockRadioButton1->isEnabled() && AdrockRadioButton1->isChecked()) {
        ModoLeitor();
        AdrockRadioButton1->setFocus();
    } else if (AdrockRadioButton2->isEnabled()) {
        AdrockRadioButton2->setChecked(true);
        ModoManual();
    }
    // The LED shows whether the port is open after configuration, and OK stays off until a lookup
    // succeeds.
    AtualizaLed();
    HabilitaCaixa(false);
}

// A bullet character is shown green when the reader port is open and red when it is not.
void TF_ImpressaoEtiquetasDetalhe::AtualizaLed()
{
    const bool aberta = ComPortLeitor->aberta();
    LedLeitor->setText(QStringLiteral("\u25CF"));
    LedLeitor->setStyleSheet(aberta ? QStringLiteral("color: green;") : QStringLiteral("color: red;"));
}

// Makes the three check boxes behave as an exclusive group: exactly the given one ends up checked.
void TF_ImpressaoEtiquetasDetalhe::MarcaSomente(QCheckBox* marcada)
{
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        c->setChecked(c == marcada);
}

// In reader mode every edit is cleared and read-only, so boxes come only from reader packets; the
// product and pre-label modes are disabled.
void TF_ImpressaoEtiquetasDetalhe::ModoLeitor()
{
    MarcaSomente(CheckBox1);
    for (QLineEdit* e : {Edit1, Edit2, Edit4}) {
        e->clear();
        e->setReadOnly(true);
    }
    btnPesquisaProduto->setEnabled(false);
    CheckBox2->setEnabled(false);
    CheckBox3->setEnabled(false);
    LimpaDetalhes();
}

// Manual mode starts in label mode and allows pre-labels; product mode is offered only when
// origemChamada is neither ESTORNO_PRODUCAO nor NORMAL.
void TF_ImpressaoEtiquetasDetalhe::ModoManual()
{
    ModoEtiqueta();
    CheckBox3->setEnabled(true);
    // Reversals and second copies name a box, not a product.
    const bool modoCaixa =
        origemChamada == QLatin1String("ESTORNO_PRODUCAO") || origemChamada == QLatin1String("NORMAL");
    CheckBox2->setEnabled(!modoCaixa);
    LimpaDetalhes();
}

// Only the label edit accepts input; the pre-label edit is cleared and the pre-label id row is
// hidden.
void TF_ImpressaoEtiquetasDetalhe::ModoEtiqueta()
{
    MarcaSomente(CheckBox1);
    Edit4->clear();
    Edit4->setReadOnly(true);
    Edit2->setReadOnly(true);
    btnPesquisaProduto->setEnabled(false);
    Edit1->setReadOnly(false);
    pnlIdPreEtiqueta->hide();
    Edit1->setFocus();
}

// Text details are emptied while the three weights go back to "0.0" rather than to empty.
void TF_ImpressaoEtiquetasDetalhe::LimpaDetalhes()
{
    for (QLabel* l : {lblProduto, lblLote, lblDataProducao, lblQuantidade, lblNumeroSerie, lblUsuario})
        l->clear();
    for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiquido})
        l->setText(QStringLiteral("0.0"));
    lblIdPreEtiqueta->clear();
    pnlIdPreEtiqueta->hide();
    // No box shown, none to confirm.
    m_caixa.reset();
    HabilitaCaixa(false);
}

// OK and Prévia are always switched together, so neither is available without a found box.
void TF_ImpressaoEtiquetasDetalhe::HabilitaCaixa(bool encontrada)
{
    SpeedButton2->setEnabled(encontrada);
    btnPrevia->setEnabled(encontrada);
}

// The product is shown as "code - description", the production date as dd/MM/yyyy and the weights
// with three decimals; the user appears only when comUsuario is true, which only the manual label
// lookup passes.
void TF_ImpressaoEtiquetasDetalhe::MostraDetalhes(const vorna::db::Dataset& q, bool comUsuario)
{
    lblProduto->setText(texto(q, "codigo_produto") + QStringLiteral(" - ") + texto(q, "descricao"));
    lblLote->setText(texto(q, "numero_lote"));
    lblDataProducao->setText(
        q.fieldByName(QStringLiteral("data_producao")).value().toDate().toString(QStringLiteral("dd/MM/yyyy")));
    lblQuantidade->setText(texto(q, "quantidade"));
    lblNumeroSerie->setText(texto(q, "numero_caixa"));
    lblPesoBruto->setText(peso(q, "peso_bruto"));
    lblTara->setText(peso(q, "tara_total"));
    lblPesoLiquido->setText(peso(q, "peso_liquido"));
    lblUsuario->setText(comUsuario ? texto(q, "usuario_criacao") : QString());
}

// Records the box OK and Prévia act on: its number, lot entry id and PCP table id. The language id
// is written back only when the context supplied a place for it.
void TF_ImpressaoEtiquetasDetalhe::Encontrou(const vorna::db::Dataset& q)
{
    if (m_contexto.idiomaPadrao)
        *m_contexto.idiomaPadrao = q.fieldByName(QStringLiteral("id_idioma")).value();
    m_caixa =
        CaixaEncontrada{texto(q, "numero_caixa"), q.fieldByName(QStringLiteral("id_lote_entrada")).value().toLongLong(),
                        q.fieldByName(QStringLiteral("id_tabela_pcp")).value()};
    HabilitaCaixa(true);
}

// Forgets the found box and disables OK; an empty text shows no message, for callers that warn the
// user themselves.
void TF_ImpressaoEtiquetasDetalhe::RecusaBusca(const QString& texto)
{
    m_caixa.reset();
    HabilitaCaixa(false);
    if (!texto.isEmpty())
        mensagem()->mostraOk(texto);
}

// Reopens the barcode layout query for the given key and column, and reports whether any layout
// row exists. Callers pass the code's length as the key, so a 20-character reading looks up the
// layouts for length 20.
bool TF_ImpressaoEtiquetasDetalhe::LocalizaParametros(int campo_chave, const QString& coluna_relacionada)
{
    Q_LocalizaParametros.close();
    Q_LocalizaParametros.paramByName(QStringLiteral("campo_chave")).setValue(campo_chave);
    Q_LocalizaParametros.paramByName(QStringLiteral("coluna_relacionada")).setValue(coluna_relacionada);
    Q_LocalizaParametros.open();
    return !Q_LocalizaParametros.isEmpty();
}

// The same value is searched as numero_caixa in both modes; PRE_ETIQUETA is 1 only while pre-label
// mode is checked.
void TF_ImpressaoEtiquetasDetalhe::AbreEtiqueta(const QString& valor)
{
    Q_Etiqueta.close();
    Q_Etiqueta.paramByName(QStringLiteral("PRE_ETIQUETA")).setValue(CheckBox3->isChecked() ? 1 : 0);
    Q_Etiqueta.paramByName(QStringLiteral("numero_caixa")).setValue(valor);
    Q_Etiqueta.open();
}

// Walks the rows of Q_LocalizaParametros from the first, so LocalizaParametros must have run for
// this code's length; each row gives the column name in upper case, its position and its digit
// count.
NumeroDoCodigo TF_ImpressaoEtiquetasDetalhe::numeroDoCodigo(const QString& dados)
{
    QList<ItemCodigoBarras> itens;
    for (Q_LocalizaParametros.first(); !Q_LocalizaParametros.eof(); Q_LocalizaParametros.next())
        itens.append({texto(Q_LocalizaParametros, "coluna_relacionada").toUpper(),
                      Q_LocalizaParametros.fieldByName(QStringLiteral("posicao")).asInteger(),
                      Q_LocalizaParametros.fieldByName(QStringLiteral("qtd_digitos")).asInteger()});
    return NumeroCaixaDoCodigo(dados, itens, EmpresaImprimeCodigoFabrica(empresaLinha, kDataBase));
}

// DadosEntrada is taken and cleared before any lookup so no later call parses the same reading
// twice. An invalid code is refused with a message, a short one is dropped silently, and a label
// without a lot entry id counts as missing.
void TF_ImpressaoEtiquetasDetalhe::InterpretaCodigoBarras()
{
    const QString dados = DadosEntrada;
    DadosEntrada.clear();
    if (dados.isEmpty())
        return;
    const NumeroDoCodigo numero = numeroDoCodigo(dados);
    if (numero.situacao == NumeroDoCodigo::Situacao::Invalido) {
        RecusaBusca(tr("Código de barra inválido !"));
        return;
    }
    if (numero.situacao == NumeroDoCodigo::Situacao::Curto)
        return;
    AbreEtiqueta(numero.numero);
    if (Q_Etiqueta.isEmpty() || Q_Etiqueta.fieldByName(QStringLiteral("id_lote_entrada")).isNull()) {
        RecusaBusca(tr("Número de Etiqueta inexistente !"));
        return;
    }
    (CheckBox3->isChecked() ? Edit4 : Edit1)->setText(numero.numero);
    MostraDetalhes(Q_Etiqueta, false);
    Encontrou(Q_Etiqueta);
    if (m_somOk)
        vorna::ui::playSound(vorna::ui::okSoundPath());
    else
        QApplication::beep();
}

// Each reading clears the previous box first; a reading whose length matches no layout is dropped
// without a message, and the port buffers are cleared only after a reading that had a layout.
void TF_ImpressaoEtiquetasDetalhe::ComDataPacketLeitorPacket(const QString& dados)
{
    Edit1->clear();
    Edit4->clear();
    LimpaDetalhes();
    DadosEntrada = dados.trimmed();
    if (LocalizaParametros(int(DadosEntrada.size()), QString())) {
        InterpretaCodigoBarras();
        if (ComPortLeitor->aberta())
            ComPortLeitor->limparBuffers();
    }
    DadosEntrada.clear();
}

// In pre-label mode the number comes from the pre-label edit, otherwise from the label edit.
QString TF_ImpressaoEtiquetasDetalhe::valorDigitado() const
{
    return (CheckBox3->isChecked() ? Edit4 : Edit1)->text().trimmed();
}

// The cancelou check stops the focus loss caused by closing on Cancel from starting a lookup.
void TF_ImpressaoEtiquetasDetalhe::Edit1Exit()
{
    if (cancelou)
        return;
    QString valor = valorDigitado();
    const bool manual = AdrockRadioButton2->isChecked();
    // Reader mode and product mode both go to the product lookup; in reader mode the product edit
    // has been cleared, so nothing is looked up there.
    if (!(manual && (CheckBox1->isChecked() || CheckBox3->isChecked()))) {
        LocalizaProduto();
        return;
    }
    // Leaving an edit whose box is already found looks nothing up again.
    if (m_caixa && !CheckBox3->isChecked() && m_caixa->numeroCaixa == valor)
        return;
    // The old details and box are cleared before the new lookup, so a failure leaves OK disabled.
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
    if (valor.isEmpty())
        return;
    // A typed value as long as a reader's code is read as one: its box number counts.
    if (parametroPeriferico.TipoLeitor == QLatin1String("L") && !CheckBox3->isChecked() &&
        LocalizaParametros(int(valor.size()), QString())) {
        const NumeroDoCodigo numero = numeroDoCodigo(valor);
        if (numero.situacao == NumeroDoCodigo::Situacao::Numero) {
            valor = numero.numero;
            Edit1->setText(valor);
        }
    }
    AbreEtiqueta(valor);
    // The message depends on the mode: a pre-label without production, or a label that is missing
    // or already shipped.
    if (Q_Etiqueta.isEmpty()) {
        RecusaBusca(CheckBox3->isChecked() ? tr("Pré-etiqueta não possui produção relacionada.!")
                                           : tr("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for "
                                                "expedida, utilize a reimpressão."));
        return;
    }
    // For the last-label reversal, a label older than the configured limit is refused; the warning
    // shows 5 seconds when no limit is set and includes the label's production time.
    if (v_OrigemEstorno == QLatin1String("ULTIMA_ETIQUETA")) {
        const QVariant limite = m_contexto.limiteTempoEstorno;
        const qint64 idade = Q_Etiqueta.fieldByName(QStringLiteral("limite_segundos_etiqueta")).value().toLongLong();
        if (UltrapassouLimiteEstorno(limite, idade)) {
            m_ultrapassouLimite = true;
            // Empty text: only the warning below is shown, not a second message.
            RecusaBusca(QString());
            QMessageBox::warning(
                this, tr("Atenção"),
                tr("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\rA mesma ultrapassou o limite de ") +
                    QString::number(limite.isNull() ? 5 : limite.toLongLong()) +
                    tr(" segundos parametrizados. Data Produção Etiqueta: ") +
                    Q_Etiqueta.fieldByName(QStringLiteral("data_etiqueta"))
                        .value()
                        .toDateTime()
                        .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                    QLatin1Char('!'));
            return;
        }
    }
    // A pre-label found but with no lot entry id has no production, and its last recorded error is
    // added to the message when there is one.
    if (CheckBox3->isChecked()) {
        if (Q_Etiqueta.fieldByName(QStringLiteral("id_lote_entrada")).isNull()) {
            QString texto = tr("Pré-etiqueta não possui produção relacionada!");
            const QString erro = Q_Etiqueta.fieldByName(QStringLiteral("mensagem_erro")).asString();
            if (!erro.isEmpty())
                texto += QStringLiteral("\r") + tr("Última ocorrência: ") + erro;
            RecusaBusca(texto);
            return;
        }
        const QVariant idPre = Q_Etiqueta.fieldByName(QStringLiteral("id_pre_etiqueta")).value();
        lblIdPreEtiqueta->setText(idPre.toString());
        // The pre-label id row appears only when the label carries an id.
        pnlIdPreEtiqueta->setVisible(!idPre.isNull());
    }
    MostraDetalhes(Q_Etiqueta, true);
    Encontrou(Q_Etiqueta);
    // For production reversal, m_caixa was set just above; a box whose order RecusaOrdemEncerrada
    // refuses is dropped again with that reason.
    if (origemChamada == QLatin1String("ESTORNO_PRODUCAO")) {
        if (const auto recusa = RecusaOrdemEncerrada(m_caixa->idTabelaPcp, kDataBase)) {
            RecusaBusca(*recusa);
            return;
        }
    }
}

// An empty product code is ignored; a code with no rows clears the details and is refused; a found
// product also shows its description under the edit.
void TF_ImpressaoEtiquetasDetalhe::LocalizaProduto()
{
    const QString produto = Edit2->text().trimmed();
    if (produto.isEmpty())
        return;
    Q_Produto.close();
    Q_Produto.paramByName(QStringLiteral("codigo_produto")).setValue(produto);
    Q_Produto.open();
    if (Q_Produto.isEmpty()) {
        LimpaDetalhes();
        RecusaBusca(tr("Produto inválido ou com caixas já expedidas!\rCaso as caixas forem expedidas, utilize a "
                       "reimpressão."));
        return;
    }
    MostraDetalhes(Q_Produto, false);
    lblDescricaoProduto->setText(texto(Q_Produto, "descricao"));
    Encontrou(Q_Produto);
}

void TF_ImpressaoEtiquetasDetalhe::PesquisaProduto()
{
    // A null result means the operator closed the search without choosing, so nothing changes.
    const QVariant escolhido = vorna::forms::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 4903*/ p.codigo_produto \"Código\", p.descricao \"Descrição\" FROM "
                       "vorna_ven.produto p "),
        1, 2, 1, vorna::forms::pgWordSearch, QString());
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    LocalizaProduto();
}

void TF_ImpressaoEtiquetasDetalhe::PesquisaMotivo(bool estorno)
{
    // The reversal motive and the second-copy motive come from different tables; the chosen code
    // goes into the matching edit.
    const QString sql =
        estorno ? QStringLiteral("SELECT /*PRG# 4903*/ M.ID_MOTIVO_ESTORNO \"Código\", M.DESCRICAO \"Descrição\" "
                                 "FROM VORNA_PCP.MOTIVO_ESTORNO_PRODUCAO M ")
                : QStringLiteral("SELECT /*PRG# 4903*/ M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO "
                                 "\"Descrição\" FROM VORNA_PCP.MOTIVO_SEGUNDA_VIA M ");
    const QVariant escolhido = vorna::forms::F_PesquisaGlobal5->Open(sql, 1, 2, 1, vorna::forms::pgWordSearch, {});
    if (escolhido.isNull())
        return;
    (estorno ? edtMotivoEstorno : Edit3)->setText(escolhido.toString());
    MostraDescricaoMotivo(estorno);
}

// Only a whole number is looked up, e.g. "12" queries id 12, while "" or "abc" just clears the
// description.
void TF_ImpressaoEtiquetasDetalhe::MostraDescricaoMotivo(bool estorno)
{
    const QString motivo = (estorno ? edtMotivoEstorno : Edit3)->text().trimmed();
    QLabel* descricao = estorno ? lblMotivoEstorno : lblMotivo;
    bool numero = false;
    const qlonglong id = motivo.toLongLong(&numero);
    if (!numero) {
        descricao->clear();
        return;
    }
    descricao->setText(vorna::db::valor(kDataBase,
                                        estorno
                                            ? QStringLiteral("SELECT DESCRICAO FROM VORNA_PCP.MOTIVO_ESTORNO_PRODUCAO"
                                                             " WHERE ID_MOTIVO_ESTORNO = :id")
                                            : QStringLiteral("SELECT DESCRICAO FROM VORNA_PCP.MOTIVO_SEGUNDA_VIA"
                                                             " WHERE ID_MOTIVO_SEGUNDA_VIA = :id"),
                                        {{QStringLiteral("id"), id}})
                           .toString());
}

// Guarded because F5 calls this directly. If the typed label number differs from the found box, it
// is looked up first; should that lookup fail, m_caixa is empty and the dialog stays open.
void TF_ImpressaoEtiquetasDetalhe::B_OkClick()
{
    if (!SpeedButton2->isEnabled())
        return;
    // The box confirmed is the one shown: a value typed since is looked up first.
    if (AdrockRadioButton2->isChecked() && !CheckBox2->isChecked() && m_caixa && !CheckBox3->isChecked() &&
        m_caixa->numeroCaixa != valorDigitado())
        Edit1Exit();
    if (!m_caixa)
        return;
    // Product mode confirms from the product query, every other mode from the label query.
    const vorna::db::Dataset& origem = CheckBox2->isChecked() ? static_cast<const vorna::db::Dataset&>(Q_Produto)
                                                              : static_cast<const vorna::db::Dataset&>(Q_Etiqueta);
    ConfirmacaoDetalhe c;
    c.origemChamada = origemChamada;
    // The cancel and automatic-weighing flags are read only when the source query has a row;
    // otherwise they keep their defaults.
    c.caixaEncontrada = origem.isActive() && !origem.isEmpty();
    if (c.caixaEncontrada) {
        c.cancelado = origem.fieldByName(QStringLiteral("cancelado")).asInteger();
        c.pesagemGeradaProcessoAutom = origem.fieldByName(QStringLiteral("pesagem_gerada_processo_autom")).asInteger();
    }
    const bool estorno = origemChamada == QLatin1String("ESTORNO_PRODUCAO");
    c.motivo = (estorno ? edtMotivoEstorno : Edit3)->text();
    // A refusal keeps the dialog open and, when it is about the motive, moves focus to the motive
    // edit of the current origin.
    if (const auto recusa = VerificaConfirmacaoDetalhe(c, kDataBase)) {
        mensagem()->mostraOk(recusa->texto);
        if (recusa->focaMotivo)
            (estorno ? edtMotivoEstorno : Edit3)->setFocus();
        return;
    }
    done(vorna::forms::mrOk);
}

// The flag is set before done so editingFinished fired by the closing edit does not start a
// lookup.
void TF_ImpressaoEtiquetasDetalhe::B_CancelaClick()
{
    cancelou = true;
    done(vorna::forms::mrCancel);
}

// Guarded because F8 calls this directly; the port is closed while the configuration dialog edits
// it.
void TF_ImpressaoEtiquetasDetalhe::btnConfigurarClick()
{
    if (!leitorSerial() || !btnConfigurar->isEnabled() || !btnConfigurar->isVisible())
        return;
    if (ComPortLeitor->aberta())
        ComPortLeitor->fechar();
    {
        DialogoPortaSerial configuracao(*ComPortLeitor, this);
        configuracao.exec();
    }
    // What the operator chose (or the port as it was) is kept in PORT.INI;
    // the port opens again with nothing waiting in it.
    vorna::devices::GravarConfiguracaoPorta(*ComPortLeitor, vorna::devices::PastaTemporaria(),
                                            QStringLiteral("PORT.INI"));
    // The LED follows whether the reopen worked, and a failed reopen is reported with the port's
    // name.
    if (ComPortLeitor->abrir())
        ComPortLeitor->limparBuffers();
    else
        QMessageBox::warning(this, vorna::devices::tituloAdvertencia(),
                             vorna::devices::avisoPortaInexistente(ComPortLeitor->porta()));
    AtualizaLed();
}

// Closing releases the reader port before the base class handles the event.
void TF_ImpressaoEtiquetasDetalhe::closeEvent(QCloseEvent* event)
{
    if (ComPortLeitor->aberta())
        vorna::devices::FecharDispositivo(ComPortLeitor);
    TFilter5::closeEvent(event);
}

// Reloads the label by both its number and its lot entry id, so the preview shows the box as it is
// now; a missing label clears the box, and a label that cannot be built is reported without
// clearing it.
void TF_ImpressaoEtiquetasDetalhe::btnPreviaClick()
{
    if (!m_caixa)
        return;
    // The box as it is now, by the id the lookup found: what a copy would print.
    const auto etiqueta = BuscaEtiquetaEstorno(m_caixa->numeroCaixa, m_caixa->idLoteEntrada);
    if (!etiqueta) {
        RecusaBusca(tr("Número de Etiqueta inexistente !"));
        return;
    }
    PreviaCopia previa;
    try {
        previa = PreviaDaCopia(EtiquetaDeCopia(*etiqueta, true, QString(), vorna::shell::NomeEstacao()));
    } catch (const vorna::labels::ErroEtiqueta& e) {
        QMessageBox::warning(this, windowTitle(), e.mensagem());
        return;
    }
    vorna::labels::PreviaEtiquetaZpl::mostra(this, previa.job, previa.resolucao);
}

// Ctrl+Shift+P opens the preview; any other modifier except keypad goes to the base class. Every
// function key handled here is consumed, even when it does nothing.
bool TF_ImpressaoEtiquetasDetalhe::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    if (event->key() == Qt::Key_P && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        btnPrevia->click(); // through the button: errors reach the user as the click's do
        return true;
    }
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return TFilter5::previewKeyPress(focused, event);
    switch (event->key()) {
    case Qt::Key_F5:
        if (SpeedButton2->isEnabled()) {
            // Leaving the edit first runs its lookup, as a click on OK would.
            if (focused == Edit1 || focused == Edit4)
                Edit1Exit();
            // If the lookup just run failed, OK is disabled again and B_OkClick returns at its
            // first check.
            B_OkClick();
        }
        return true;
    case Qt::Key_F4:
        B_CancelaClick();
        return true;
    case Qt::Key_F9:
        // F9 runs the lookup for the current edit without confirming.
        Edit1Exit();
        return true;
    case Qt::Key_F8:
        btnConfigurarClick();
        return true;
    case Qt::Key_F3:
        // F3 opens the search that belongs to the focused edit; from any other widget it does
        // nothing.
        if (focused == Edit2 && btnPesquisaProduto->isEnabled())
            PesquisaProduto();
        else if (focused == edtMotivoEstorno)
            PesquisaMotivo(true);
        else if (focused == Edit3)
            PesquisaMotivo(false);
        return true;
    default:
        return TFilter5::previewKeyPress(focused, event);
    }
}

} // namespace vorna::station
