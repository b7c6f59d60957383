/*
 * Runs the automated production monitor. The user picks a production line from Q_Empresa and a
 * day. Starting a run builds a device channel through m_fabricaCanal, opens it and hands it to a
 * TThreadLeitura, while MainTable lists that day's items for the line. The reading thread reports
 * its status steps, list refreshes and its end through the PassosStatus overrides at the end of
 * the file, each queued back to the GUI thread. FimThread joins and frees the thread and the
 * channel, then stops, restarts at once, or restarts after m_pausaAposFalha. The Start button's
 * text is the run state that every decision reads.
 */
#include "automation/TF_ProducaoAutomatizada.h"

#include "automation/core/AberturaCanal.h"
#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalAsuan.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/CanalTorfresma.h"
#include "automation/core/ConsultasMonitor.h"
#include "automation/core/ErrosAutomacao.h"
#include "devices/AvisoDispositivo.h"
#include "devices/BuscaParametrizacaoPeriferico.h"
#include "forms/DBGrid.h"
#include "forms/TF_Listagem5.h"
#include "forms/TF_Preview.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/TDataModule_Library.h"
#include "shell/VornaModule.h"
#include "shell/core/U_VORNA.h"
#include "station/core/ConsultasEstacao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace vorna::automation {

namespace {

const QColor kCorErrosGerais(255, 117, 117);
const QColor kCorCaixaUtilizada(255, 255, 128);
const QColor kCorParar(204, 0, 0);
const QColor kCorIniciar(0, 128, 0);   // clGreen
const QColor kCorCinza(160, 160, 164); // clMedGray
// 1500000 ms is 1500 s, or 25 minutes. This is tmReiniciaThread's interval until
// setIntervaloReinicio changes it.
const int kReinicioPadraoMs = 1500000; // 25 minutes

// The item list's rows painted by their message.
class CoresPorMensagem final : public QStyledItemDelegate {
public:
    // The grid parents the delegate, so the grid frees it. It reads MENSAGEM from the dataset by
    // the view's row number, so view rows must line up with dataset rows.
    CoresPorMensagem(forms::DBGrid& grade, db::Dataset& itens) : QStyledItemDelegate(&grade), m_itens(itens) {}

protected:
    // This runs for every painted cell and looks up the MENSAGEM column each time. A closed
    // dataset leaves the default style.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (!m_itens.isActive())
            return;
        const int coluna = m_itens.fieldByName(QStringLiteral("MENSAGEM")).index();
        switch (corDaMensagem(m_itens.rowValue(indice.row(), coluna).toString())) {
        case CorMensagem::CaixaUtilizada:
            opcao->backgroundBrush = kCorCaixaUtilizada;
            break;
        case CorMensagem::ErroGeral:
            opcao->backgroundBrush = kCorErrosGerais;
            break;
        case CorMensagem::Nenhuma:
            break;
        }
    }

private:
    db::Dataset& m_itens;
};

// A channel's warnings go to the status box and the log: nobody may be at
// the monitor to close a dialog.
class AvisosMonitor final : public devices::AvisoDispositivo {
public:
    // The warning is logged and collected, not shown in a dialog. iniciaExecucao joins the
    // collected texts with " | " into the status field when the channel fails to open.
    void advertencia(const QString& titulo, const QString& texto) override
    {
        qWarning("automated production monitor: %s: %s", qPrintable(titulo), qPrintable(texto));
        avisos << texto;
    }
    QStringList avisos;
};

// This is the default channel factory. The supplier comparison is exact and case-sensitive. Any
// other supplier, including an empty one, gets the serial scale and reader channel with the
// station's default peripheral settings. Torfresma ignores the line's host and port.
std::unique_ptr<CanalEquipamento> canalPadrao(const TF_ProducaoAutomatizada::LinhaEscolhida& linha)
{
    if (linha.fornecedor == u"Aplipack")
        return std::make_unique<CanalAplipack>(linha.host, quint16(linha.porta));
    if (linha.fornecedor == u"Torfresma") {
        bool ok = false;
        // ok stays false when the variable is unset or not an integer, and then kPortaPadrao is
        // used.
        const int porta = qEnvironmentVariableIntValue("VORNA_TORFRESMA_PORT", &ok);
        return std::make_unique<CanalTorfresma>(ok ? quint16(porta) : CanalTorfresma::kPortaPadrao);
    }
    if (linha.fornecedor == u"Asuan")
        return std::make_unique<CanalAsuan>(
            AberturaCanal::BuscaParametrosPlc(linha.codigoEmpresa, shell::NomeEstacao()));
    return std::make_unique<CanalLeitorBalanca>(
        devices::BuscaParametrizacaoPerifericoPadrao(linha.codigoEmpresa.toInt(), shell::NomeEstacao()));
}

} // namespace

// The queries get their SQL here but none is opened. FormShow opens them on the first show.
TF_ProducaoAutomatizada::TF_ProducaoAutomatizada(QWidget* parent) : Form(parent), m_fabricaCanal(canalPadrao)
{
    setObjectName(QStringLiteral("TF_ProducaoAutomatizada"));
    Q_Empresa.setName(QStringLiteral("Q_Empresa"));
    Q_Empresa.setSql(sqlEmpresa());
    Q_LinhaProducao.setName(QStringLiteral("Q_LinhaProducao"));
    Q_LinhaProducao.setSql(sqlLinhaProducao());
    Q_Processo.setName(QStringLiteral("Q_Processo"));
    Q_Processo.setSql(sqlProcesso());
    Q_Parametros.setName(QStringLiteral("Q_Parametros"));
    Q_Parametros.setSql(station::sqlParametros());
    MainTable.setName(QStringLiteral("MainTable"));
    MainTable.setSql(sqlItens());
    // m_itensNovos runs MainTable's SQL, so the rows it fetches have MainTable's columns when
    // ExecutaBotaoAtualizar merges them in.
    m_itensNovos.setName(QStringLiteral("MainTable"));
    m_itensNovos.setSql(sqlItens());
    Q_ListError.setName(QStringLiteral("Q_ListError"));
    Q_ListError.setSql(sqlListError());
    DS_Empresa = new db::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->setDataSet(&Q_Empresa);
    DS_MainTable = new db::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(&MainTable);

    auto* area = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout();
    m_rotuloLinha = new QLabel(this);
    DBLookupComboBox1 = new ui::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // The combo lists Q_Empresa's rows keyed by ID_LINHA_PRODUCAO. linhaAtual reads the line's
    // columns from the same current record.
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox1->setListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1->setMinimumWidth(260);
    m_rotuloLinha->setBuddy(DBLookupComboBox1);
    m_rotuloData = new QLabel(this);
    cxDateEdit1 = new QDateEdit(this);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit1->setCalendarPopup(true);
    cxDateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_rotuloData->setBuddy(cxDateEdit1);
    m_rotuloEstacao = new QLabel(this);
    edtestacao = new QLineEdit(this);
    edtestacao->setObjectName(QStringLiteral("edtestacao"));
    edtestacao->setReadOnly(true);
    m_rotuloEstacao->setBuddy(edtestacao);
    pnInicio = new QFrame(this);
    pnInicio->setObjectName(QStringLiteral("pnInicio"));
    pnInicio->setAutoFillBackground(true);
    auto* painelInicio = new QHBoxLayout(pnInicio);
    btnInicio = new QPushButton(pnInicio);
    btnInicio->setObjectName(QStringLiteral("btnInicio"));
    btnInicio->setFlat(true);
    btnInicio->setMinimumWidth(120);
    painelInicio->addWidget(btnInicio);
    btnatualizar = new QToolButton(this);
    btnatualizar->setObjectName(QStringLiteral("btnatualizar"));
    btnTabelaErros = new QToolButton(this);
    btnTabelaErros->setObjectName(QStringLiteral("btnTabelaErros"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_rotuloLinha, DBLookupComboBox1, m_rotuloData, cxDateEdit1,
                                                      m_rotuloEstacao, edtestacao})
        topo->addWidget(w);
    topo->addStretch();
    topo->addWidget(btnatualizar);
    topo->addWidget(btnTabelaErros);
    topo->addWidget(pnInicio);
    area->addLayout(topo);

    edtprogresso = new QLineEdit(this);
    edtprogresso->setObjectName(QStringLiteral("edtprogresso"));
    edtprogresso->setReadOnly(true);
    area->addWidget(edtprogresso);

    cxGrid1 = new forms::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setDataSource(DS_MainTable);
    cxGrid1->setItemDelegate(new CoresPorMensagem(*cxGrid1, MainTable));
    area->addWidget(cxGrid1, 1);

    auto* rodape = new QHBoxLayout();
    m_legenda = new QLabel(this);
    m_legendaErros = new QLabel(this);
    m_legendaErros->setObjectName(QStringLiteral("lbErrosGerais"));
    m_legendaErros->setAutoFillBackground(true);
    m_legendaErros->setStyleSheet(
        QStringLiteral("background-color: %1; padding: 2px 8px;").arg(kCorErrosGerais.name()));
    m_legendaUtilizada = new QLabel(this);
    m_legendaUtilizada->setObjectName(QStringLiteral("lbCaixaUtilizada"));
    m_legendaUtilizada->setStyleSheet(
        QStringLiteral("background-color: %1; padding: 2px 8px;").arg(kCorCaixaUtilizada.name()));
    m_legendaF10 = new QLabel(this);
    cbReiniciaThread = new QCheckBox(this);
    cbReiniciaThread->setObjectName(QStringLiteral("cbReiniciaThread"));
    for (QWidget* w : std::initializer_list<QWidget*>{m_legenda, m_legendaErros, m_legendaUtilizada, m_legendaF10})
        rodape->addWidget(w);
    rodape->addStretch();
    rodape->addWidget(cbReiniciaThread);
    area->addLayout(rodape);

    tmReiniciaThread = new QTimer(this);
    tmReiniciaThread->setObjectName(QStringLiteral("tmReiniciaThread"));
    tmReiniciaThread->setInterval(kReinicioPadraoMs);
    // On each interval while running, reinicia ends the current run so that a fresh one starts.
    connect(tmReiniciaThread, &QTimer::timeout, this, ui::guarded([this] { reinicia(); }));

    connect(btnInicio, &QPushButton::clicked, this, ui::guarded([this] { btnInicioClick(); }));
    connect(btnatualizar, &QToolButton::clicked, this, ui::guarded([this] { btnatualizarClick(); }));
    connect(btnTabelaErros, &QToolButton::clicked, this, ui::guarded([this] { btnTabelaErrosClick(); }));
    // This fires on a user's pick and from escolheLinha. setRecNo is one-based, so combo index 0
    // is record 1. The record must move first because the title, the processes and the item list
    // all read the current record. The blocker keeps the index write from emitting the combo's
    // signals again.
    connect(DBLookupComboBox1, &QComboBox::activated, this, ui::guarded([this](int indice) {
                Q_Empresa.setRecNo(indice + 1);
                const QSignalBlocker calado(DBLookupComboBox1);
                DBLookupComboBox1->setCurrentIndex(indice);
                atualizaTitulo();
                abreProcessos();
                AtualizaBotaoInicio();
                atualizaItens();
            }));
    // Before the first show, no refresh runs here. FormShow refreshes itself once it has set the
    // date and the station.
    connect(cxDateEdit1, &QDateEdit::dateChanged, this, ui::guarded([this] {
                AtualizaBotaoInicio();
                if (m_mostrado)
                    atualizaItens();
            }));
    // Reopening MainTable yields fresh fields, so labels and hidden columns are reapplied after
    // every open.
    MainTable.afterOpen = [this](db::Dataset&) { rotulaItens(); };

    setKeyPreview(true);
    resize(1100, 650);
    TF_ProducaoAutomatizada::retranslateUi();
}

TF_ProducaoAutomatizada::~TF_ProducaoAutomatizada()
{
    // This is set first so that a FimThread served during the wait below only frees the thread and
    // the channel, with no restart and no status change.
    m_fechando = true;
    tmReiniciaThread->stop();
    if (m_thread) {
        m_thread->DesconectarThread();
        // Its label jobs' screen steps run on this thread: serve them until it
        // ends (its end, queued here, may free it meanwhile).
        while (m_thread && !m_thread->isFinished()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
    }
    // Its end was queued to this form, which is going: forget the run first.
    m_thread.reset();
    // The channel is closed only after the thread is gone, because the thread reads through it.
    if (m_canal)
        m_canal->fechar();
    m_canal.reset();
}

void TF_ProducaoAutomatizada::atualizaTitulo()
{
    // Only "Asuan" gets its own title. Every other supplier, Aplipack and Torfresma included,
    // shows the serial title.
    setWindowTitle(linhaAtual().fornecedor == u"Asuan" ? tr("Produção Automática - Asuan")
                                                       : tr("Produção Automática - Conexão Balança/Leitor Serial"));
}

void TF_ProducaoAutomatizada::retranslateUi()
{
    Form::retranslateUi();
    atualizaTitulo();
    m_rotuloLinha->setText(tr("Linha de Produção"));
    m_rotuloData->setText(tr("Data de Produção"));
    m_rotuloEstacao->setText(tr("Estação de Trabalho"));
    // The run state lives in this text, so rewriting it goes through emExecucao.
    btnInicio->setText(emExecucao() ? tr("Parar") : tr("Iniciar"));
    btnatualizar->setText(tr("Atualizar"));
    btnatualizar->setToolTip(tr("Atualiza Informações"));
    btnTabelaErros->setText(tr("Erros"));
    btnTabelaErros->setToolTip(tr("Tabela de Erros PLC/ERP"));
    m_legenda->setText(tr("Legendas:"));
    m_legendaErros->setText(tr("Erros gerais"));
    m_legendaUtilizada->setText(tr("Caixa já utilizada"));
    m_legendaF10->setText(QStringLiteral("F10 ") + tr("- Parar Automação Asuan"));
    cbReiniciaThread->setText(tr("Reiniciar Processo Automaticamente"));
    rotulaItens();
}

void TF_ProducaoAutomatizada::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        // FormShow runs on the first show only. Later shows after a hide keep the current choices.
        ui::guarded([this] { FormShow(); })();
    }
}

void TF_ProducaoAutomatizada::FormShow()
{
    // The lines are reopened and the selection cleared, so linhaEscolhida is -1 and Start stays
    // grey until a line is activated. linhaAtual still reads Q_Empresa's current record, so
    // Q_Parametros and the peripheral settings take their company from that record even with no
    // line chosen.
    setWindowState(windowState() | Qt::WindowMaximized);
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->setCurrentIndex(-1); // no line chosen yet
    retranslateUi();
    // The day comes from the database server's clock, not the station's.
    cxDateEdit1->setDate(vorna::db::dataHoraServidor().date());
    edtestacao->setText(shell::NomeEstacao());
    const QVariant empresa = linhaAtual().codigoEmpresa;
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    Q_Parametros.open();
    // This must follow setting edtestacao, because it reads the station name from that field.
    // These settings keep serving configuracao for the life of the form.
    Q_ParametrosProducao = devices::BuscaParametrizacaoPerifericoPadrao(empresa.toInt(), edtestacao->text());
    abreProcessos();
    mostraStatus(tr("Aguardando iniciar o processo..."));
    tmReiniciaThread->stop();
    AtualizaBotaoInicio();
    atualizaItens();
}

// This trusts the activation handler to have moved Q_Empresa's record to match the combo. Example:
// combo index 2 means record 3, and that record's id is returned.
qint64 TF_ProducaoAutomatizada::linhaEscolhida() const
{
    if (!Q_Empresa.isActive() || Q_Empresa.isEmpty() || DBLookupComboBox1->currentIndex() < 0)
        return -1;
    return Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asLargeInt();
}

// This is a linear scan by id. An unknown id or a closed dataset leaves the choice unchanged.
// Emitting activated runs the same chain as a user's pick.
void TF_ProducaoAutomatizada::escolheLinha(qint64 idLinhaProducao)
{
    if (!Q_Empresa.isActive())
        return;
    const int coluna = Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).index();
    for (int linha = 0; linha < Q_Empresa.recordCount(); ++linha) {
        if (Q_Empresa.rowValue(linha, coluna).toLongLong() == idLinhaProducao) {
            DBLookupComboBox1->setCurrentIndex(linha);
            emit DBLookupComboBox1->activated(linha);
            return;
        }
    }
}

// With no rows, the result is default-built (id 0, empty supplier), which canalPadrao turns into
// the serial channel.
TF_ProducaoAutomatizada::LinhaEscolhida TF_ProducaoAutomatizada::linhaAtual() const
{
    LinhaEscolhida l;
    if (!Q_Empresa.isActive() || Q_Empresa.isEmpty())
        return l;
    const auto campo = [this](const char* nome) { return Q_Empresa.fieldByName(QString::fromLatin1(nome)).value(); };
    l.idLinhaProducao = campo("ID_LINHA_PRODUCAO").toLongLong();
    l.codigoEmpresa = campo("CODIGO_EMPRESA");
    l.fornecedor = campo("FORNECEDOR_ESTEIRA_AUTOMAT").toString();
    l.host = campo("HOST_AUTOMATIZACAO").toString();
    l.porta = campo("PORT_AUTOMATIZACAO").toInt();
    return l;
}

void TF_ProducaoAutomatizada::abreProcessos()
{
    Q_Processo.close();
    // No line (-1) becomes 0.
    Q_Processo.paramByName(QStringLiteral("id_linha_producao")).setValue(qMax<qint64>(0, linhaEscolhida()));
    Q_Processo.open();
}

bool TF_ProducaoAutomatizada::emExecucao() const
{
    // The comparison is against the translated text, so the button must be written with
    // tr("Parar") for a run to count as on.
    return btnInicio->text() == tr("Parar");
}

void TF_ProducaoAutomatizada::AtualizaBotaoInicio()
{
    QPalette paleta = pnInicio->palette();
    // Ready means a station name, a chosen line and a valid date. Then the frame is red while
    // running and green otherwise. When not ready it is grey and disabled, which also disables
    // btnInicio inside it and the F10 stop.
    const bool pronto = !edtestacao->text().isEmpty() && linhaEscolhida() >= 0 && cxDateEdit1->date().isValid();
    if (pronto && emExecucao()) {
        paleta.setColor(QPalette::Window, kCorParar);
        pnInicio->setEnabled(true);
    } else if (pronto) {
        paleta.setColor(QPalette::Window, kCorIniciar);
        pnInicio->setEnabled(true);
    } else {
        paleta.setColor(QPalette::Window, kCorCinza);
        pnInicio->setEnabled(false);
    }
    pnInicio->setPalette(paleta);
}

void TF_ProducaoAutomatizada::btnInicioClick()
{
    if (emExecucao())
        Parar();
    else
        Iniciar();
}

void TF_ProducaoAutomatizada::Iniciar()
{
    if (linhaEscolhida() < 0)
        return;
    // The window cannot be closed while the line runs: closeEvent refuses it.
    // (Changing the window's flags would hide it, and a hidden modal screen ends.)
    vErroThread = false;
    // The restart choice is read once per Start. Toggling the box mid-run has no effect until the
    // next Start.
    vReiniciaThread = cbReiniciaThread->isChecked();
    m_reiniciarAoFim = false;
    // The text must say "Parar" before the run begins, because FimThread and reinicia act only
    // while emExecucao is true.
    btnInicio->setText(tr("Parar"));
    habilitaEscolhas(false);
    AtualizaBotaoInicio();
    tmReiniciaThread->start();
    iniciaExecucao();
}

void TF_ProducaoAutomatizada::iniciaExecucao()
{
    // One run at a time: the next waits for the last one's end.
    if (m_thread)
        return;
    mostraStatus(tr("Aguardando a pesagem..."));
    const LinhaEscolhida linha = linhaAtual();
    // A channel left by a failed open or an earlier run is closed before a new one is made.
    if (m_canal) {
        m_canal->fechar();
        m_canal.reset();
    }
    m_canal = m_fabricaCanal(linha);
    if (!m_canal) {
        // The run cannot be made: it failed, and is not restarted.
        vErroThread = true;
        vReiniciaThread = false;
        const QString erro = erro::E9994;
        gravaFalhaExecucao(erro);
        FimThread(erro);
        return;
    }
    AvisosMonitor avisos;
    // On failure no thread starts and m_thread stays null. The timer's next reinicia therefore
    // calls iniciaExecucao again, retrying the open.
    if (!m_canal->abrir(avisos)) {
        // The monitor stays running until stopped; the warning says why nothing comes.
        mostraStatus(avisos.avisos.join(QStringLiteral(" | ")));
        return;
    }
    // The private base is reachable here. The thread holds references to m_canal and to this form,
    // so liberaThread waits for the thread before either is dropped.
    PassosStatus& passos = *this;
    m_thread = std::make_unique<TThreadLeitura>(configuracao(linha), *m_canal, passos);
    ++m_execucoes;
    m_thread->start();
}

ConfiguracaoLeitura TF_ProducaoAutomatizada::configuracao(const LinhaEscolhida& linha) const
{
    ConfiguracaoLeitura c;
    c.idLinhaProducao = linha.idLinhaProducao;
    c.vEsteira = linha.fornecedor;
    // This is read from Q_Empresa's current record, the same record linhaAtual used.
    c.vImprimiEtiquetaErro = Q_Empresa.fieldByName(QStringLiteral("IMPRIME_ETIQUETA_ERRO")).asInteger();
    c.nomeEstacao = edtestacao->text();
    c.portaImpressora = Q_ParametrosProducao.portaImpressora1.trimmed();
    // The host's connection carries no password for a second one: the module knows it.
    if (shell::DataModule_Library)
        c.parametrosSessao = shell::DataModule_Library->parametrosConexao();
    // The chosen process is the first of the line's processes weighed out by hand.
    if (Q_Processo.isActive() && !Q_Processo.isEmpty()) {
        c.processo.idProcesso = Q_Processo.fieldByName(QStringLiteral("ID_PROCESSO")).asLargeInt();
        c.processo.codigoAlmoxarifado = Q_Processo.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asInteger();
    }
    // The adjustment runs last, so it can override every field set above.
    if (m_ajuste)
        m_ajuste(c);
    return c;
}

void TF_ProducaoAutomatizada::Parar()
{
    // Both restart flags are cleared before disconnecting, so the FimThread that follows sees no
    // request to restart.
    vReiniciaThread = false;
    m_reiniciarAoFim = false;
    mostraStatus(tr("Parado"));
    // The text is reset early so that emExecucao is false for everything after it, including a
    // queued end.
    btnInicio->setText(tr("Iniciar"));
    tmReiniciaThread->stop();
    habilitaEscolhas(true);
    AtualizaBotaoInicio();
    // With a thread, its end later frees the channel through liberaThread. Without one, after a
    // failed open or during the pause after a failure, the channel is closed here.
    if (m_thread)
        m_thread->DesconectarThread();
    else if (m_canal) {
        m_canal->fechar();
        m_canal.reset();
    }
}

// This is the timer tick. It does nothing when stopped. With no thread (failed open, or the pause
// after a failure) it starts a run at once. Otherwise it asks the running thread to end and
// restart.
void TF_ProducaoAutomatizada::reinicia()
{
    if (!emExecucao())
        return;
    if (!m_thread) {
        iniciaExecucao();
        return;
    }
    // The next run starts once this one has ended (its port and its peer are this run's until then).
    m_reiniciarAoFim = true;
    m_thread->DesconectarThread();
}

void TF_ProducaoAutomatizada::liberaThread()
{
    if (m_thread) {
        // This blocks the GUI thread until the thread's run returns. The thread must be gone
        // before its channel is closed.
        m_thread->wait();
        m_thread.reset();
    }
    if (m_canal) {
        m_canal->fechar();
        m_canal.reset();
    }
}

void TF_ProducaoAutomatizada::FimThread(const QString& motivo)
{
    liberaThread();
    if (m_fechando)
        return;
    // This is taken before the flag is cleared. It is true only while still running and when a
    // restart was asked, by the timer or by the checkbox.
    const bool reiniciar = emExecucao() && (m_reiniciarAoFim || vReiniciaThread);
    m_reiniciarAoFim = false;
    // A failed run always stops, whatever the restart flags say.
    if (vErroThread) {
        Parar();
        if (!motivo.isEmpty())
            mostraStatus(tr("Parado") + QStringLiteral(": ") + motivo);
        return;
    }
    if (!motivo.isEmpty()) {
        // A run ended by a failure says why, and is tried again after a
        // pause, so that a database that is down does not spin the monitor.
        gravaFalhaExecucao(motivo);
        if (reiniciar) {
            mostraStatus(tr("Parado") + QStringLiteral(": ") + motivo);
            // Example: the checkbox is on and the run ends with a motive. The motive is recorded,
            // the status reads "Parado: <motive>", and after the 30000 ms default a run starts
            // again. The retry is skipped if the user stopped meanwhile or the timer already
            // started a thread.
            QTimer::singleShot(m_pausaAposFalha, this, [this] {
                if (emExecucao() && !m_thread)
                    iniciaExecucao();
            });
        } else {
            Parar();
            mostraStatus(tr("Parado") + QStringLiteral(": ") + motivo);
        }
        return;
    }
    // An empty motive is a normal end. It restarts at once when asked, and otherwise stops.
    mostraStatus(tr("Parado"));
    if (reiniciar)
        iniciaExecucao();
    else if (emExecucao())
        Parar();
}

void TF_ProducaoAutomatizada::gravaFalhaExecucao(const QString& motivo)
{
    try {
        // Motives already beginning "ERROR_" are stored as they are. Others get the E9999 code in
        // front.
        const QString texto =
            motivo.startsWith(QLatin1String("ERROR_")) ? motivo : erro::E9999 + QStringLiteral(": ") + motivo;
        const qint64 id = vorna::db::proximoValor(QString::fromLatin1(db::kMainDatabase),
                                                  QStringLiteral("vorna_pcp.sq_producao_automatica"));
        vorna::db::executa(QString::fromLatin1(db::kMainDatabase),
                           QStringLiteral("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica,"
                                          " id_linha_producao, data_criacao, usuario_criacao, mensagem_erro)"
                                          " VALUES (:id, NULLIF(:linha, 0), localtimestamp, vorna.usuario(), :texto)"),
                           {{QStringLiteral("id"), id},
                            {QStringLiteral("linha"), qMax<qint64>(0, linhaEscolhida())},
                            {QStringLiteral("texto"), texto.left(4000)}});
        atualizaItens();
    } catch (const std::exception& e) {
        // The database may be what failed: the status still says why.
        qWarning("automated production monitor: the run's failure was not recorded: %s", e.what());
    }
}

void TF_ProducaoAutomatizada::habilitaEscolhas(bool sim)
{
    DBLookupComboBox1->setEnabled(sim);
    cxDateEdit1->setEnabled(sim);
}

// Red applies only to exactly "Parado". A text such as "Parado: <motive>" stays black.
void TF_ProducaoAutomatizada::mostraStatus(const QString& texto)
{
    edtprogresso->setText(texto);
    QPalette paleta = edtprogresso->palette();
    paleta.setColor(QPalette::Text, texto == tr("Parado") ? QColor(Qt::red) : QColor(Qt::black));
    edtprogresso->setPalette(paleta);
}

void TF_ProducaoAutomatizada::btnatualizarClick()
{
    atualizaItens();
}

// This is a full reload for the chosen day and line, with no line becoming 0. afterOpen then
// relabels the columns.
void TF_ProducaoAutomatizada::atualizaItens()
{
    const qint64 linha = linhaEscolhida();
    const DiaItens dia = limitesDoDia(cxDateEdit1->date());
    MainTable.close();
    MainTable.paramByName(QStringLiteral("inicio")).setValue(dia.inicio);
    MainTable.paramByName(QStringLiteral("fim")).setValue(dia.fim);
    MainTable.paramByName(QStringLiteral("id_linha_producao")).setValue(qMax<qint64>(0, linha));
    MainTable.paramByName(QStringLiteral("desde")).setValue(0);
    MainTable.open();
}

void TF_ProducaoAutomatizada::rotulaItens()
{
    if (!MainTable.isActive())
        return;
    const struct {
        const char* campo;
        QString rotulo;
    } colunas[] = {
        {"DATA_CRIACAO", tr("Registro")},     {"ID_PRE_ETIQUETA", tr("Serial")}, {"CODIGO_PRODUTO", tr("Produto")},
        {"DESCPRODUTO", tr("Descrição")},     {"PESO", tr("Peso Bruto")},        {"TARA", tr("Tara")},
        {"PESO_LIQUIDO", tr("Peso Liquido")}, {"QTD_PECAS", tr("Qtd")},          {"OP", tr("OP")},
        {"NUMERO_CAIXA", tr("Número")},       {"MENSAGEM", tr("Mensagem")}};
    QStringList mostrados;
    for (const auto& c : colunas) {
        // Labels are set on the dataset's fields, and the grid reads them for its headers.
        MainTable.fieldByName(QString::fromLatin1(c.campo)).setDisplayLabel(c.rotulo);
        mostrados << QString::fromLatin1(c.campo);
    }
    for (int i = 0; i < cxGrid1->model()->columnCount(); ++i)
        cxGrid1->setColumnHidden(i, !mostrados.contains(cxGrid1->fieldNameOf(i), Qt::CaseInsensitive));
    // Headers are refreshed by hand because changing field labels alone does not notify the model.
    emit cxGrid1->model()->headerDataChanged(Qt::Horizontal, 0, cxGrid1->model()->columnCount() - 1);
}

std::unique_ptr<forms::TF_Listagem5> TF_ProducaoAutomatizada::criaTabelaErros()
{
    // Q_ListError is reopened on each call, so the report shows the current rows. The caller owns
    // the report.
    Q_ListError.close();
    Q_ListError.open();
    auto relatorio = std::make_unique<forms::TF_Listagem5>();
    relatorio->QRLabel1 = tr("Tabela de Erros do PLC / ERP");
    // The logo is fetched only when the report asks for it.
    relatorio->carregaLogotipo = [] { return shell::LogotipoEmpresa(); };
    relatorio->CriaRelatorio({{tr("Código DataMatrix"), QStringLiteral("CODIGO"), 110},
                              {tr("Descrição do Erro"), QStringLiteral("DESCRICAO"), 520},
                              {tr("Exemplo Leitor"), QStringLiteral("LABEL1"), 330},
                              {tr("Exemplo Esteira"), QStringLiteral("LABEL2"), 210}},
                             &Q_ListError);
    return relatorio;
}

void TF_ProducaoAutomatizada::btnTabelaErrosClick()
{
    // The report is held until Execute returns, since the preview renders it.
    const auto relatorio = criaTabelaErros();
    forms::TF_Preview preview(this);
    preview.Execute(*relatorio);
}

void TF_ProducaoAutomatizada::closeEvent(QCloseEvent* event)
{
    // While running, closing is refused. reject, reached by Esc, is refused too.
    if (emExecucao()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void TF_ProducaoAutomatizada::reject()
{
    if (!emExecucao())
        Form::reject();
}

bool TF_ProducaoAutomatizada::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // F10 is always consumed. It stops only when the frame is enabled, which also happens when
    // ready but not running, and then Parar just resets the state.
    if (event->key() == Qt::Key_F10) {
        if (pnInicio->isEnabled())
            ui::guarded([this] { Parar(); })();
        return true;
    }
    // The title bar's close from the keyboard, refused while running like the button.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        close();
        return true;
    }
    return Form::previewKeyPress(focused, event);
}

void TF_ProducaoAutomatizada::setIntervaloReinicio(int ms)
{
    tmReiniciaThread->setInterval(ms);
}

// ---- The thread's steps, from the reading thread.

void TF_ProducaoAutomatizada::Aguardando()
{
    // These run on the reading thread and only queue work. Widgets are touched on the GUI thread.
    // Qt drops a queued functor whose context object has been deleted.
    QMetaObject::invokeMethod(
        this, [this] { mostraStatus(tr("Aguardando a pesagem...")); }, Qt::QueuedConnection);
}

void TF_ProducaoAutomatizada::Sincronizar()
{
    QMetaObject::invokeMethod(
        this, [this] { mostraStatus(tr("Sincronizando...")); }, Qt::QueuedConnection);
}

void TF_ProducaoAutomatizada::RetornoServer()
{
    QMetaObject::invokeMethod(
        this, [this] { mostraStatus(tr("Recebendo do equipamento...")); }, Qt::QueuedConnection);
}

void TF_ProducaoAutomatizada::ExecutaBotaoAtualizar()
{
    // One refresh pending at most: a burst of items brings the list up to
    // date once, reading only the rows it lacks.
    if (m_atualizacaoPendente.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_atualizacaoPendente = false;
            ui::guarded([this] {
                // An open list gets only the missing rows merged in. A closed one is fully
                // reloaded.
                if (MainTable.isActive())
                    AtualizaItensComNovos(MainTable, m_itensNovos);
                else
                    atualizaItens();
            })();
        },
        Qt::QueuedConnection);
}

void TF_ProducaoAutomatizada::Fim(const QString& motivo)
{
    // The motive is captured by value, so the queued call owns its own copy.
    QMetaObject::invokeMethod(
        this, [this, motivo] { ui::guarded([this, motivo] { FimThread(motivo); })(); }, Qt::QueuedConnection);
}

} // namespace vorna::automation
