/*
 * Runs the label-reading dialog, where each code is handled by edtCodBarManualExit. A code can
 * come from the serial reader's packet, from the keys of a keyboard-type reader, or from typing
 * confirmed with Enter. edtCodBarManualExit checks the code with ConfereEtiquetaInterna against
 * the labels already in the shared dataset, then either shows the refusal or appends a row.
 * FormShow runs on each show: it hides the ID and product columns, loads the station's peripheral
 * parameters, and decides whether the edit is writable and whether the serial port is configured.
 * The one-second timer and the keyboard reader's state are reset together, so a partial code older
 * than a second is dropped. Each exit path calls fechaLeitor, which stops the timer and closes an
 * open port.
 */
#include "station/TF_ImpressaoEtiquetaConferencia.h"

#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/ComDataPacket.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "forms/ExibeMensagemPadrao.h"
#include "forms/ModalResult.h"
#include "forms/ToolBarPanel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Field.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/Sound.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::station {

// qEtq is held by reference, so it must outlive the dialog, and the rows appended here land in the
// station's own dataset.
TF_ImpressaoEtiquetaConferencia::TF_ImpressaoEtiquetaConferencia(vorna::db::Dataset& qEtq, int codigoEmpresa,
                                                                 QWidget* parent)
    : TFilter5(parent), m_qEtq(qEtq), m_codigoEmpresa(codigoEmpresa)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaConferencia"));
    resize(520, 480);
    QWidget* area = clientArea();
    auto* layout = new QVBoxLayout(area);
    edtCodBarManual = cria<QLineEdit>(area, "edtCodBarManual");
    edtCodBarManual->setMaxLength(200);
    QFont grande = edtCodBarManual->font();
    grande.setPointSize(16);
    edtCodBarManual->setFont(grande);
    layout->addWidget(edtCodBarManual);
    // The grid reads the same dataset through a DataSource model, so it shows the rows this dialog
    // appends.
    m_fonte = new vorna::db::DataSource(this);
    m_fonte->setDataSet(&m_qEtq);
    DBGrid1 = cria<QTableView>(area, "DBGrid1");
    DBGrid1->setModel(new vorna::db::DatasetModel(m_fonte, DBGrid1));
    DBGrid1->setFocusPolicy(Qt::NoFocus);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1, 1);
    lblLidas = cria<QLabel>(area, "lblLidas");
    QFont contador = lblLidas->font();
    contador.setPointSize(24);
    contador.setBold(true);
    lblLidas->setFont(contador);
    lblLidas->setAlignment(Qt::AlignRight);
    layout->addWidget(lblLidas);

    // Single-shot, one second: the first key of a keyboard-type reader starts it in
    // previewKeyPress, and if the code has not been processed by then, the edit and the reader's
    // partial state are cleared together.
    tmrLimpaCodigo = new QTimer(this);
    tmrLimpaCodigo->setObjectName(QStringLiteral("tmrLimpaCodigo"));
    tmrLimpaCodigo->setSingleShot(true);
    tmrLimpaCodigo->setInterval(1000);
    connect(tmrLimpaCodigo, &QTimer::timeout, this, [this] {
        edtCodBarManual->clear();
        m_leitorTeclado.limpa();
    });
    ComPortLeitor = new vorna::devices::PortaSerial(this);
    ComDataPacketLeitor = new vorna::devices::ComDataPacket(this);
    // A packet from the reader port is handled like a code confirmed in the edit.
    connect(ComDataPacketLeitor, &vorna::devices::ComDataPacket::packet, this,
            vorna::ui::guarded([this](const QString& dados) { ComDataPacketLeitorPacket(dados); }));
    connect(edtCodBarManual, &QLineEdit::editingFinished, this, vorna::ui::guarded([this] { edtCodBarManualExit(); }));
    // The base's own connections from the two buttons are removed first, so a click runs only the
    // handlers connected below.
    disconnect(SpeedButton1, nullptr, this, nullptr);
    disconnect(SpeedButton2, nullptr, this, nullptr);
    connect(SpeedButton1, &QToolButton::clicked, this, vorna::ui::guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, vorna::ui::guarded([this] { SpeedButton2Click(); }));
    // Called by qualified name so this class's version runs from the constructor, setting the
    // button texts and the column label.
    TF_ImpressaoEtiquetaConferencia::retranslateUi();
}

TF_ImpressaoEtiquetaConferencia::~TF_ImpressaoEtiquetaConferencia()
{
    fechaLeitor();
}

void TF_ImpressaoEtiquetaConferencia::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Etiquetas Lidas"));
    SpeedButton2->setText(tr("&F5 - OK"));
    SpeedButton1->setText(tr("&ESC - Cancela"));
    // fieldByName is reached only on an open dataset; FormShow repeats this call on each show.
    if (m_qEtq.isActive())
        m_qEtq.fieldByName(QStringLiteral("CODBAR_ETIQUETA")).setDisplayLabel(tr("Código de Barras"));
}

void TF_ImpressaoEtiquetaConferencia::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    // FormShow runs inside runGuarded on every show, after the base's own handling.
    vorna::ui::runGuarded([this] { FormShow(); });
}

void TF_ImpressaoEtiquetaConferencia::FormShow()
{
    // Reset on each show; only SpeedButton2Click sets it, so a caller reading it afterwards knows
    // the list was confirmed with F5 or OK.
    vConfirmado = false;
    for (auto* campo : {"ID", "CODIGO_PRODUTO"})
        m_qEtq.fieldByName(QString::fromLatin1(campo)).setVisible(false);
    retranslateUi();
    parametroPeriferico =
        vorna::devices::BuscaParametrizacaoPerifericoPadrao(m_codigoEmpresa, vorna::shell::NomeEstacao());
    // Three reader cases. With no serial port at the terminal, the edit is white and writable for
    // typing. A serial reader (TipoLeitor "S") gets its port configured and a read-only edit fed
    // only by packets. Any other type gets a writable grey edit whose keys previewKeyPress
    // handles.
    if (parametroPeriferico.TerminalSemPortaSerial) {
        edtCodBarManual->setReadOnly(false);
        edtCodBarManual->setStyleSheet(QStringLiteral("background-color: white;"));
    } else {
        const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
        if (serial)
            vorna::devices::ConfigurarPortaLeitor(ComPortLeitor, ComDataPacketLeitor, parametroPeriferico,
                                                  *avisoDispositivo);
        edtCodBarManual->setReadOnly(serial);
        edtCodBarManual->setStyleSheet(QStringLiteral("background-color: lightgray;"));
    }
    atualizaContador();
    edtCodBarManual->setFocus();
}

// True for FormShow's third case: a terminal with a port whose reader is not serial.
bool TF_ImpressaoEtiquetaConferencia::leitorTeclado() const
{
    return !parametroPeriferico.TerminalSemPortaSerial && parametroPeriferico.TipoLeitor != QLatin1String("S");
}

QList<EtiquetaInternaLida> TF_ImpressaoEtiquetaConferencia::lidas() const
{
    // Walks the whole dataset to build the list the check compares against, then puts the cursor
    // back; a recNo of 0 or less is not restored.
    QList<EtiquetaInternaLida> lista;
    auto& q = m_qEtq;
    const int atual = q.recNo();
    for (q.first(); !q.eof(); q.next())
        lista.append({q.fieldByName(QStringLiteral("CODBAR_ETIQUETA")).asString(),
                      q.fieldByName(QStringLiteral("ID")).asLargeInt(),
                      q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asLargeInt()});
    if (atual > 0)
        q.setRecNo(atual);
    return lista;
}

void TF_ImpressaoEtiquetaConferencia::atualizaContador()
{
    qtd_registros = m_qEtq.isActive() ? m_qEtq.recordCount() : 0;
    // Zero-padded to three digits: 7 reads show as "007", while 1234 shows all four digits.
    lblLidas->setText(QStringLiteral("%1").arg(qtd_registros, 3, 10, QLatin1Char('0')));
}

void TF_ImpressaoEtiquetaConferencia::ComDataPacketLeitorPacket(const QString& dados)
{
    // The code is cut out of the packet by the port's start and stop strings and processed like a
    // typed code; the port's buffers are cleared after the code is handled.
    const QString codigo =
        CodigoDoPacoteLeitor(dados, ComDataPacketLeitor->startString(), ComDataPacketLeitor->stopString());
    edtCodBarManual->setText(codigo);
    edtCodBarManualExit();
    ComPortLeitor->limparBuffers();
}

void TF_ImpressaoEtiquetaConferencia::edtCodBarManualExit()
{
    if (m_processando)
        return; // the message of this code took the focus away
    m_processando = true;
    // Fim's destructor runs on every return once it is built, whether the code is refused or
    // appended. It clears the edit, refreshes the count, calls the station's limpaCodigoPendente,
    // refocuses the edit and releases the re-entry flag.
    struct Fim {
        TF_ImpressaoEtiquetaConferencia& f;
        ~Fim()
        {
            f.edtCodBarManual->clear();
            f.atualizaContador();
            if (f.limpaCodigoPendente)
                f.limpaCodigoPendente();
            f.edtCodBarManual->setFocus();
            f.m_processando = false;
        }
    };
    // Each code gets its own second from its first key.
    tmrLimpaCodigo->stop();
    // Any half-read QR code state is dropped, so the keyboard reader starts fresh for the next
    // code.
    v_QRCODE.clear();
    m_leitorTeclado.limpa();
    const QString codigo = edtCodBarManual->text().trimmed();
    // An empty edit returns before Fim exists, so it releases the flag by hand and neither clears
    // the edit nor recounts.
    if (codigo.isEmpty()) {
        m_processando = false;
        return;
    }
    Fim fim{*this};
    qint64 produtoAtual = 0;
    // The current row's product (0 when the list is empty or closed) goes to the check with the
    // list and the PCP item id, which is kept as a double and cast to qint64.
    if (m_qEtq.isActive() && !m_qEtq.isEmpty())
        produtoAtual = m_qEtq.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asLargeInt();
    const ConferenciaEtiqueta r = ConfereEtiquetaInterna(codigo, lidas(), produtoAtual, qint64(vIdItemTabelaPCP));
    if (r.recusa) {
        vorna::forms::ExibeMensagemPadrao(r.recusa->texto, r.recusa->tamanhoFonte, r.recusa->somErro);
        return;
    }
    // An accepted code becomes a new row with the code, product and id the check returned, and the
    // OK sound plays; Fim then recounts.
    m_qEtq.append();
    m_qEtq.fieldByName(QStringLiteral("CODBAR_ETIQUETA")).setValue(r.etiqueta.codigo);
    m_qEtq.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(r.etiqueta.produto);
    m_qEtq.fieldByName(QStringLiteral("ID")).setValue(r.etiqueta.id);
    m_qEtq.post();
    vorna::ui::playSound(vorna::ui::okSoundPath());
}

bool TF_ImpressaoEtiquetaConferencia::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Seen before the focused widget gets the key: F5 confirms, Esc cancels without the question
    // SpeedButton1Click asks, and Enter in the edit processes the code.
    switch (event->key()) {
    case Qt::Key_F5:
        SpeedButton2Click();
        return true;
    case Qt::Key_Escape:
        fechaLeitor();
        TFilter5::done(vorna::forms::mrCancel); // Esc closes without asking
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focused == edtCodBarManual) {
            edtCodBarManualExit();
            return true;
        }
        break;
    default:
        break;
    }
    // Other printable keys from a keyboard-type reader: the first one starts the one-second timer.
    // m_leitorTeclado decides, with the current text, whether it takes the key, possibly rewriting
    // the text and tracking a QR code. A key it takes does not reach the edit.
    if (focused == edtCodBarManual && leitorTeclado() && !event->text().isEmpty()) {
        if (!tmrLimpaCodigo->isActive())
            tmrLimpaCodigo->start();
        QString texto = edtCodBarManual->text();
        if (m_leitorTeclado.tecla(event->text().at(0), texto)) {
            v_lerQRCODE = m_leitorTeclado.lendoQrCode();
            v_QRCODE = m_leitorTeclado.qrCode();
            edtCodBarManual->setText(texto);
            return true;
        }
    }
    return TFilter5::previewKeyPress(focused, event);
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton2Click()
{
    // Set before closing, so the flag is already in place when the caller looks at the result.
    vConfirmado = true;
    fechaLeitor();
    TFilter5::done(vorna::forms::mrOk);
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton1Click()
{
    // Only a non-empty list asks first; on Yes the station's piece count is zeroed through
    // zeraPecas before closing.
    if (m_qEtq.isActive() && !m_qEtq.isEmpty()) {
        if (QMessageBox::question(this, windowTitle(),
                                  tr("Essa operação cancela todas as etiqueta lidas, deseja continuar?"),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        if (zeraPecas)
            zeraPecas();
    }
    fechaLeitor();
    TFilter5::done(vorna::forms::mrCancel);
}

void TF_ImpressaoEtiquetaConferencia::done(int resultado)
{
    // Closed any other way (the window's close): the reader is let go too.
    fechaLeitor();
    TFilter5::done(resultado);
}

// Called from every exit and again from the destructor; the port is closed only while it is open,
// so later calls only stop the timer.
void TF_ImpressaoEtiquetaConferencia::fechaLeitor()
{
    tmrLimpaCodigo->stop();
    if (ComPortLeitor->aberta())
        vorna::devices::FecharDispositivo(ComPortLeitor);
}

} // namespace vorna::station
