/*
 * Three dialogs for sending printer graphics files. TF_ImpressaoEtiquetaInternaGRF lists, on each
 * show, the packages from sqlPacotesGrf and the layouts in use. Its "&Arquivos" button puts the
 * checked package codes into IN-clause list 1 through InsereClausulaIn, fetches their files with
 * ArquivosDosPacotes and opens TF_ImpressaoEtiquetaInternaGRF_Enviar on the port read from the
 * port file. The send dialog copies the user's checks into its ArquivoGrf list, hands the list to
 * EnvioArquivosGrf, then shows the returned log and redraws its grid from the list.
 * TF_PortaImpressao reads and writes that port file through ArquivoPorta, and sending refuses to
 * start until a port is saved.
 */
#include "station/TF_ImpressaoEtiquetaInternaGRF.h"

#include "forms/ModalResult.h"
#include "labels/ArquivoPorta.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"

#include <QComboBox>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vorna::station {

namespace {

// Check-box cell for a row's selection; only its check state is read back, by btnEnviarClick,
// marca and btnArquivosClick.
QTableWidgetItem* marcador(bool marcado)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Read-only cell: enabled and selectable but not editable.
QTableWidgetItem* texto(const QString& t)
{
    auto* item = new QTableWidgetItem(t);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Shared set-up for the three tables: whole-row selection, no row numbers, last column stretched.
QTableWidget* grade(QWidget* pai, const char* nome, int colunas)
{
    auto* g = cria<QTableWidget>(pai, nome);
    g->setColumnCount(colunas);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

} // namespace

// Port ------------------------------------------------------------------------

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TF_PortaImpressao"));
    auto* layout = new QVBoxLayout(this);
    ComboBox1 = cria<QComboBox>(this, "ComboBox1");
    ComboBox1->setEditable(true);
    // Editable, so a port name beyond the listed ones can be typed; index -1 leaves the box empty
    // until showEvent fills in the saved port.
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    ComboBox1->setCurrentIndex(-1);
    layout->addWidget(ComboBox1);
    btnOK = cria<QPushButton>(this, "btnOK");
    layout->addWidget(btnOK);
    connect(btnOK, &QPushButton::clicked, this, vorna::ui::guarded([this] { btnOKClick(); }));
    TF_PortaImpressao::retranslateUi();
}

void TF_PortaImpressao::retranslateUi()
{
    setWindowTitle(tr("Porta Impressão"));
    btnOK->setText(tr("&OK"));
    btnOK->setToolTip(tr("Confirma a Porta de Impressão"));
}

void TF_PortaImpressao::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Each show puts the saved port over the empty default, so pressing OK without a new choice
    // keeps the previous port.
    if (vorna::labels::ArquivoPorta::existe())
        ComboBox1->setCurrentText(vorna::labels::ArquivoPorta::le());
}

void TF_PortaImpressao::btnOKClick()
{
    const QString porta = ComboBox1->currentText().trimmed();
    // A blank or whitespace-only entry is refused and the dialog stays open.
    if (porta.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // When writing the file fails, the error names its path and the dialog stays open.
    if (!vorna::labels::ArquivoPorta::grava(porta)) {
        QMessageBox::critical(
            this, windowTitle(),
            tr("Não foi possível gravar a porta de impressão em %1.").arg(vorna::labels::ArquivoPorta::caminho()));
        return;
    }
    done(vorna::forms::mrOk);
}

// Files -------------------------------------------------------------------------

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QList<ArquivoGrf> arquivos,
                                                                             QWidget* parent)
    : Form(parent), m_arquivos(std::move(arquivos))
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaInternaGRF_Enviar"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    btnEnviar = cria<QPushButton>(this, "btnEnviar");
    btnSair = cria<QPushButton>(this, "btnSair");
    botoes->addWidget(btnEnviar);
    botoes->addWidget(btnSair);
    botoes->addStretch();
    layout->addLayout(botoes);
    grdArquivos = grade(this, "grdArquivos", 5);
    layout->addWidget(grdArquivos, 2);
    mmLog = cria<QPlainTextEdit>(this, "mmLog");
    mmLog->setReadOnly(true);
    layout->addWidget(mmLog, 1);
    connect(btnEnviar, &QPushButton::clicked, this, vorna::ui::guarded([this] { btnEnviarClick(); }));
    // Sair closes without sending anything more; the list, as updated by earlier sends, stays
    // readable through arquivos().
    connect(btnSair, &QPushButton::clicked, this, [this] { done(vorna::forms::mrCancel); });
    TF_ImpressaoEtiquetaInternaGRF_Enviar::retranslateUi();
    // The grid is filled from m_arquivos here, and btnEnviarClick refills it after each send so
    // the status changes show.
    mostraArquivos();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::retranslateUi()
{
    setWindowTitle(tr("Selecionar Arquivos"));
    btnEnviar->setText(tr("&Enviar"));
    btnSair->setText(tr("&Sair"));
    grdArquivos->setHorizontalHeaderLabels({QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::mostraArquivos()
{
    // Row i of the grid always matches m_arquivos[i], which btnEnviarClick relies on when it reads
    // row i's check back into the same index.
    grdArquivos->setRowCount(int(m_arquivos.size()));
    for (int i = 0; i < m_arquivos.size(); ++i) {
        const ArquivoGrf& a = m_arquivos[i];
        grdArquivos->setItem(i, 0, marcador(a.selecionado));
        grdArquivos->setItem(i, 1, texto(a.nome));
        grdArquivos->setItem(i, 2, texto(QString::number(a.id)));
        grdArquivos->setItem(i, 3, texto(a.pacote));
        grdArquivos->setItem(i, 4, texto(a.status));
    }
    if (!m_arquivos.isEmpty())
        grdArquivos->setCurrentCell(0, 1);
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick()
{
    mmLog->clear();
    // The grid's checks are copied into the list before sending, so the list handed to
    // EnvioArquivosGrf carries the user's current choice.
    for (int i = 0; i < m_arquivos.size(); ++i)
        m_arquivos[i].selecionado = grdArquivos->item(i, 0)->checkState() == Qt::Checked;
    if (std::none_of(m_arquivos.begin(), m_arquivos.end(), [](const ArquivoGrf& a) { return a.selecionado; })) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    // The port and the station name go to the sender; the result gives the log lines and a count
    // of failures, and the grid is then redrawn from m_arquivos.
    const EnvioArquivosGrf::Resultado r = EnvioArquivosGrf(sPorta, vorna::shell::NomeEstacao()).envia(m_arquivos);
    for (const QString& linha : r.log)
        mmLog->appendPlainText(linha);
    mostraArquivos();
    // Any failure (falhas above 0) gets a warning, and the dialog stays open so the checks can be
    // changed and the files sent again.
    if (r.falhas > 0)
        QMessageBox::warning(this, windowTitle(),
                             tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        QMessageBox::information(this, windowTitle(), tr("Procedimento de Envio concluído!"));
}

// Packages ----------------------------------------------------------------------

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaInternaGRF"));
    resize(600, 440);
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnArquivos = cria<QPushButton>(this, "btnArquivos");
    btnPorta = cria<QPushButton>(this, "btnPorta");
    btnSair = cria<QPushButton>(this, "btnSair");
    for (auto* b : {btnArquivos, btnPorta, btnSair})
        barra->addWidget(b);
    barra->addStretch();
    layout->addLayout(barra);
    pgcPacotes = cria<QTabWidget>(this, "pgcPacotes");
    auto* pacotes = new QWidget(pgcPacotes);
    auto* lp = new QVBoxLayout(pacotes);
    grdPacotes = grade(pacotes, "grdPacotes", 3);
    lp->addWidget(grdPacotes);
    auto* marcas = new QHBoxLayout;
    btnMarcaTodos = cria<QPushButton>(pacotes, "btnMarcaTodos");
    btnDesmarcaTodos = cria<QPushButton>(pacotes, "btnDesmarcaTodos");
    btnInverte = cria<QPushButton>(pacotes, "btnInverte");
    for (auto* b : {btnMarcaTodos, btnDesmarcaTodos, btnInverte})
        marcas->addWidget(b);
    lp->addLayout(marcas);
    // Tab 0 is the packages page and tab 1 the layouts grid; retranslateUi titles them by these
    // indexes, so the order of addTab matters.
    pgcPacotes->addTab(pacotes, QString());
    grdLayouts = grade(pgcPacotes, "grdLayouts", 2);
    pgcPacotes->addTab(grdLayouts, QString());
    layout->addWidget(pgcPacotes);
    connect(btnArquivos, &QPushButton::clicked, this, vorna::ui::guarded([this] { btnArquivosClick(); }));
    // The port dialog runs modally from the stack and its result is not checked; btnArquivosClick
    // reads the saved file again each time.
    connect(btnPorta, &QPushButton::clicked, this, [this] {
        TF_PortaImpressao porta(this);
        porta.exec();
    });
    connect(btnSair, &QPushButton::clicked, this, vorna::ui::guarded([this] { btnSairClick(); }));
    connect(btnMarcaTodos, &QPushButton::clicked, this, [this] { marca(1); });
    connect(btnDesmarcaTodos, &QPushButton::clicked, this, [this] { marca(0); });
    connect(btnInverte, &QPushButton::clicked, this, [this] { marca(-1); });
    TF_ImpressaoEtiquetaInternaGRF::retranslateUi();
}

void TF_ImpressaoEtiquetaInternaGRF::retranslateUi()
{
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnArquivos->setText(tr("&Arquivos"));
    btnArquivos->setToolTip(tr("Envia .GRF para a Impressora"));
    btnPorta->setText(tr("&Porta"));
    btnSair->setText(tr("&Sair"));
    btnMarcaTodos->setText(tr("Marcar Todos"));
    btnDesmarcaTodos->setText(tr("Desmarcar Todos"));
    btnInverte->setText(tr("Inverter Seleção"));
    pgcPacotes->setTabText(0, tr("Pacotes"));
    pgcPacotes->setTabText(1, tr("Layouts Utilizados"));
    grdPacotes->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    grdLayouts->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
}

void TF_ImpressaoEtiquetaInternaGRF::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    vorna::ui::runGuarded([this] {
        // Both lists are reloaded from the database on every show, so packages or layouts changed
        // in the meantime appear when the dialog shows again.
        vorna::db::Query q(QString::fromLatin1(vorna::shell::kDataBase));
        q.setSql(sqlPacotesGrf());
        q.open();
        grdPacotes->setRowCount(q.recordCount());
        int i = 0;
        for (q.first(); !q.eof(); q.next(), ++i) {
            // A package starts checked only when the query's SELECIONADO is exactly 1.
            grdPacotes->setItem(i, 0, marcador(q.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1));
            grdPacotes->setItem(i, 1, texto(q.fieldByName(QStringLiteral("ID_PACOTE_GRF")).asString()));
            grdPacotes->setItem(i, 2, texto(q.fieldByName(QStringLiteral("DESCRICAO")).asString()));
        }
        // i counts the rows actually walked; with no packages the Arquivos button is disabled.
        btnArquivos->setEnabled(i > 0);
        if (i > 0)
            grdPacotes->setCurrentCell(0, 1);
        vorna::db::Query l(QString::fromLatin1(vorna::shell::kDataBase));
        l.setSql(sqlLayoutsUtilizados());
        l.open();
        grdLayouts->setRowCount(l.recordCount());
        i = 0;
        for (l.first(); !l.eof(); l.next(), ++i) {
            grdLayouts->setItem(i, 0, texto(l.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString()));
            grdLayouts->setItem(i, 1, texto(l.fieldByName(QStringLiteral("DESCRICAO")).asString()));
        }
        pgcPacotes->setCurrentIndex(0);
    });
}

void TF_ImpressaoEtiquetaInternaGRF::marca(int como)
{
    for (int i = 0; i < grdPacotes->rowCount(); ++i) {
        QTableWidgetItem* m = grdPacotes->item(i, 0);
        // A negative como flips each row (Checked becomes Unchecked); any other value but 1 clears
        // the rows, so 2 clears just like 0.
        const bool marcado = como < 0 ? m->checkState() != Qt::Checked : como == 1;
        m->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void TF_ImpressaoEtiquetaInternaGRF::btnArquivosClick()
{
    // List 1 is emptied first so codes from an earlier click do not stay in it; the port is
    // checked next, and the list is then rebuilt from the checked rows.
    vorna::shell::ApagaClausulaIn(1);
    if (!vorna::labels::ArquivoPorta::existe()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    const QString porta = vorna::labels::ArquivoPorta::le();
    for (int i = 0; i < grdPacotes->rowCount(); ++i)
        if (grdPacotes->item(i, 0)->checkState() == Qt::Checked)
            vorna::shell::InsereClausulaIn(1, grdPacotes->item(i, 1)->text().toInt());
    // The files are fetched only after list 1 is filled; an empty result stops here with a warning
    // and no send dialog opens.
    QList<ArquivoGrf> arquivos = ArquivosDosPacotes();
    if (arquivos.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    // The send dialog runs modally from the stack; F_Enviar points at it only during exec and is
    // reset before the object goes away.
    TF_ImpressaoEtiquetaInternaGRF_Enviar enviar(std::move(arquivos), this);
    enviar.sPorta = porta;
    F_Enviar = &enviar;
    enviar.exec();
    F_Enviar = nullptr;
}

void TF_ImpressaoEtiquetaInternaGRF::btnSairClick()
{
    // Leaving calls ApagaClausulaIn with 99, not with 1 as btnArquivosClick does, and the dialog
    // then closes with mrCancel.
    vorna::shell::ApagaClausulaIn(99);
    done(vorna::forms::mrCancel);
}

} // namespace vorna::station
