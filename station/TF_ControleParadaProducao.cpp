/*
 * Runs a modal production-stop screen. An idle counter, fed by an application-wide event filter,
 * opens a stop once the idle interval passes, and ativaParadaProducao opens one at the operator's
 * request. gerenciarParada must run first: it creates ParadasEstacao, sets the interval, installs
 * the filter, switches the counter on and reopens any stop left open. abreParada finds or inserts
 * the stop record. mostraParada fills the labels, category and reason tiles and the chronometer,
 * then blocks in exec. done refuses to close until a category and a reason are chosen and the
 * stop's end is stored.
 */
#include "station/TF_ControleParadaProducao.h"

#include "forms/ToolBarPanel.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/CriaControle.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::station {

namespace {

// The tiles' colours: normal, chosen, and the short flash of a press.
const QString kCorNormal = QStringLiteral("#ffcece");
// kEfeitoMs is how long a pressed tile shows the dark press colour before turning to the chosen
// colour.
const QString kCorEscolhida = QStringLiteral("yellow");
constexpr int kEfeitoMs = 120;

void pinta(QWidget* tile, const QString& cor)
{
    // The style sheet replaces the tile's whole look, so every call sets the border as well as the
    // colour.
    tile->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }").arg(cor));
}

// Watches the whole application for the operator's activity (a press of a
// key or of the left or right button anywhere, dialogs included).
class FiltroAtividade final : public QObject {
public:
    // Holds a reference to the idle counter. The screen's destructor deletes this filter first, so
    // the filter never outlives the counter.
    FiltroAtividade(OciosidadeEstacao& ociosidade, QObject* parent) : QObject(parent), m_ociosidade(ociosidade) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const auto tipo = event->type();
        Qt::MouseButtons botao = Qt::NoButton;
        // Only press events carry a button; every other event is judged with NoButton.
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
            tipo == QEvent::NonClientAreaMouseButtonPress)
            botao = static_cast<QMouseEvent*>(event)->button();
        // A key or click travelling up the parents restarts the count each time: harmless.
        if (AtividadeDoOperador(tipo, botao))
            m_ociosidade.atividade();
        // Returns false, so every event still reaches its target: the filter only observes.
        return false;
    }

private:
    OciosidadeEstacao& m_ociosidade;
};

} // namespace

// When no clock is given, a default RelogioParada is made. The idle timer given here is handed to
// the idle counter.
TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent, std::unique_ptr<TemporizadorOcioso> temporizador,
                                                     std::shared_ptr<RelogioParada> relogio)
    : TF_Single_Form5(parent),
      m_ociosidade(std::make_unique<OciosidadeEstacao>(std::move(temporizador))),
      m_relogio(relogio ? std::move(relogio) : std::make_shared<RelogioParada>())
{
    setObjectName(QStringLiteral("TF_ControleParadaProducao"));
    setWindowFlag(Qt::FramelessWindowHint);
    criaControles();
    TF_ControleParadaProducao::retranslateUi();
    // Kept as a member and called from the logoff path; by default it ends the application's event
    // loop with code 0.
    encerraAplicacao = [] { QCoreApplication::exit(0); };
    // When idleness is reported, the stop opens backdated by the idle interval, so its start is
    // when activity ceased. Nothing happens while the screen is already showing.
    connect(m_ociosidade.get(), &OciosidadeEstacao::ocioso, this, vorna::ui::guarded([this] {
                if (!isVisible())
                    abreParada(false, m_ociosidade->intervalo());
            }));
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    delete m_filtroAtividade; // the application stops reporting activity here
    m_ociosidade->desliga();
}

void TF_ControleParadaProducao::criaControles()
{
    // The reason query is reopened by carregaMotivos with its id_categoria_parada parameter set to
    // the chosen category.
    Q_CategoriaParada.setName(QStringLiteral("Q_CategoriaParada"));
    Q_CategoriaParada.setSql(sqlCategoriaParada());
    Q_CategoriaParadaMotivo.setName(QStringLiteral("Q_CategoriaParadaMotivo"));
    Q_CategoriaParadaMotivo.setSql(sqlCategoriaParadaMotivo());

    B_Logoff = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Logoff"), 90);
    connect(B_Logoff, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_LogoffClick(); }));

    QWidget* area = clientArea();
    auto* grade = new QGridLayout(area);
    lblTitulo = cria<QLabel>(area, "lblTitulo");
    QFont titulo = lblTitulo->font();
    titulo.setPointSize(24);
    titulo.setBold(true);
    lblTitulo->setFont(titulo);
    lblTitulo->setAlignment(Qt::AlignCenter);
    grade->addWidget(lblTitulo, 0, 0, 1, 4);
    // Each panel is a caption label named tit_ followed by the value's name, in row 1, above a
    // bold value label in row 2. retranslateUi finds the captions by those names.
    const auto painel = [&](const char* nome, int coluna) {
        auto* titulo = new QLabel(area);
        titulo->setObjectName(QStringLiteral("tit_") + QLatin1String(nome));
        auto* valor = cria<QLabel>(area, nome);
        QFont f = valor->font();
        f.setPointSize(16);
        f.setBold(true);
        valor->setFont(f);
        grade->addWidget(titulo, 1, coluna);
        grade->addWidget(valor, 2, coluna);
        return valor;
    };
    lblOperador = painel("lblOperador", 0);
    lblEstacaoTrabalho = painel("lblEstacaoTrabalho", 1);
    lblLinhaProducao = painel("lblLinhaProducao", 2);
    lblParadoDesde = painel("lblParadoDesde", 3);
    lblCronometro = cria<QLabel>(area, "lblCronometro");
    QFont grande = lblCronometro->font();
    grande.setPointSize(36);
    grande.setBold(true);
    lblCronometro->setFont(grande);
    lblCronometro->setAlignment(Qt::AlignCenter);
    lblCronometro->setText(QStringLiteral("00:00:00"));
    grade->addWidget(lblCronometro, 3, 0, 1, 4);

    // Each tile grid is a scrollable widget whose vertical layout ends in a stretch. preencheGrade
    // inserts the tiles before that stretch, so they stack at the top.
    const auto rolagem = [&](const char* nome, int coluna) {
        auto* rolo = new QScrollArea(area);
        rolo->setWidgetResizable(true);
        auto* g = cria<QWidget>(rolo, nome);
        auto* l = new QVBoxLayout(g);
        l->addStretch();
        rolo->setWidget(g);
        grade->addWidget(rolo, 4, coluna, 1, 2);
        return g;
    };
    grdCategoriaParada = rolagem("grdCategoriaParada", 0);
    grdCategoriaParadaMotivo = rolagem("grdCategoriaParadaMotivo", 2);
    grade->setRowStretch(4, 1);

    tmrCronometro = new QTimer(this);
    tmrCronometro->setObjectName(QStringLiteral("tmrCronometro"));
    // Ticks once a second. The text is computed from the monotonic clock on each tick rather than
    // by counting ticks, so a late tick does not make the time drift.
    tmrCronometro->setInterval(1000);
    connect(tmrCronometro, &QTimer::timeout, this, [this] { atualizaCronometro(); });
}

void TF_ControleParadaProducao::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Controle Parada Produção"));
    B_Sair->setText(tr("&Voltar"));
    B_Logoff->setText(tr("&Logoff"));
    lblTitulo->setText(tr("Estação de Trabalho Parada"));
    findChild<QLabel*>(QStringLiteral("tit_lblOperador"))->setText(tr("Operador"));
    findChild<QLabel*>(QStringLiteral("tit_lblEstacaoTrabalho"))->setText(tr("Estação de Trabalho"));
    findChild<QLabel*>(QStringLiteral("tit_lblLinhaProducao"))->setText(tr("Linha de Produção"));
    findChild<QLabel*>(QStringLiteral("tit_lblParadoDesde"))->setText(tr("Parado desde"));
}

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    // m_paradas is created here. Until then ativaParadaProducao does nothing, and the idle counter
    // is switched on only further below.
    nomeTerminal = vorna::shell::NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    m_paradas = std::make_unique<ParadasEstacao>(nomeTerminal, programa);
    // The session's company; a session without one takes the line's, whose
    // parameters switched the stop control on.
    QVariant empresa = vorna::shell::EmpresaAtual();
    // The line id arrives as a double and is cast to qint64 for the query parameter.
    if (empresa.isNull())
        empresa = vorna::db::valor(QString::fromLatin1(vorna::shell::kDataBase),
                                   QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_PCP.LINHA_PRODUCAO"
                                                  " WHERE ID_LINHA_PRODUCAO = :id_linha_producao"),
                                   {{QStringLiteral("id_linha_producao"), qint64(linhaProducaoDefault)}});
    m_ociosidade->setIntervalo(m_paradas->intervaloOcioso(empresa));
    // The filter is installed only once, even when gerenciarParada runs again. It has no parent
    // and is deleted by the destructor.
    if (!m_filtroAtividade) {
        m_filtroAtividade = new FiltroAtividade(*m_ociosidade, nullptr);
        qApp->installEventFilter(m_filtroAtividade);
    }
    m_ociosidade->liga();

    // A stop still open for this station, for example after a logoff, is taken over by the
    // logged-in user. It is shown again with its stored start time.
    m_parada = m_paradas->aberta();
    if (!m_parada)
        return;
    m_paradas->assume(m_parada->id, vorna::shell::UsuarioBanco());
    m_parada->operador = vorna::shell::UsuarioBanco();
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    dataInicial = m_parada->dataHoraInicio;
    // Shown once the station that is starting is up.
    QTimer::singleShot(0, this, vorna::ui::guarded([this] { mostraParadaPendente(); }));
}

void TF_ControleParadaProducao::mostraParadaPendente()
{
    // Both conditions are checked again, because the stop may have been cleared, or the screen
    // opened by the idle counter, before this deferred call runs.
    if (m_parada && !isVisible())
        mostraParada();
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // A pull back of 0 makes an operator's stop start at the server's current time.
    if (m_paradas && !isVisible())
        abreParada(true, 0);
}

void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    // liga runs again only when the counter is already on; a counter that is off stays off.
    if (m_ociosidade->ligada())
        m_ociosidade->liga();
}

void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPCP)
{
    vIdTabelaPCP = idTabelaPCP;
}

void TF_ControleParadaProducao::pedidoParada()
{
    // Only feeds the idle counter as activity; no stop is opened here.
    m_ociosidade->atividade();
}

void TF_ControleParadaProducao::abreParada(bool pedidoOperador, int recuoMs)
{
    try {
        // Backdated by recuoMs. For an idle interval of 300000 ms, the start is five minutes
        // before the server's current time. If reading the server time throws, the catch below
        // reports it.
        dataInicial = m_relogio->servidor().addMSecs(-recuoMs);
        // A stop left open (its end failed to save) is the station's stop still.
        m_parada = m_paradas->aberta();
        if (!m_parada) {
            // Without an active production order, no stop is inserted. Only an operator's request
            // gets a warning; an idle-triggered stop gives up silently.
            const auto ordem = m_paradas->ordemAtiva(qint64(vIdLinhaProducaoAtiva), qint64(vIdTabelaPCP));
            if (!ordem) {
                if (pedidoOperador)
                    QMessageBox::warning(parentWidget(), windowTitle(),
                                         tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
                return;
            }
            m_parada = m_paradas->insere(*ordem, dataInicial, vorna::shell::UsuarioBanco());
        }
    } catch (const std::exception& e) {
        qWarning("The stop could not be opened: %s", e.what());
        // Cleared so that mostraParadaPendente and done do not act on a stop that failed to open.
        m_parada.reset();
        QMessageBox::warning(parentWidget(), windowTitle(), tr("Erro na inserção da Parada!"));
        return;
    }
    // The time shown and counted is the stored start. For a stop found open, that is its original
    // start, not the backdated time worked out above.
    dataInicial = m_parada->dataHoraInicio;
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    mostraParada();
}

void TF_ControleParadaProducao::mostraParada()
{
    lblOperador->setText(m_parada->operador);
    lblEstacaoTrabalho->setText(m_parada->descricaoEstacaoTrabalho);
    lblLinhaProducao->setText(m_parada->descricaoLinhaProducao);
    lblParadoDesde->setText(m_parada->dataHoraInicio.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    carregaCategorias();
    // If the server time cannot be read, now is taken as dataInicial, so the chronometer counts
    // from 00:00:00 rather than from the stop's real start.
    QDateTime agora;
    try {
        agora = m_relogio->servidor();
    } catch (const std::exception& e) {
        qWarning("Server time unknown, the chronometer counts from the screen's start: %s", e.what());
        agora = dataInicial;
    }
    // The chronometer gets the start, the server's current time and one monotonic reading. Each
    // later tick passes it only a new monotonic reading and makes no server call.
    m_cronometro.inicia(dataInicial, agora, m_relogio->monotonicoMs());
    atualizaCronometro();
    tmrCronometro->start();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Blocks until done lets the dialog close. The timer is stopped here too, because the logoff
    // path closes without done stopping it.
    exec();
    tmrCronometro->stop();
    m_ociosidade->atividade(); // idle time counts from the stop's end
}

void TF_ControleParadaProducao::atualizaCronometro()
{
    lblCronometro->setText(m_cronometro.texto(m_relogio->monotonicoMs()));
}

QList<QPushButton*> TF_ControleParadaProducao::preencheGrade(QWidget* grade, vorna::db::Query& dados,
                                                             const QString& campoId, const QString& prefixo)
{
    auto* layout = static_cast<QVBoxLayout*>(grade->layout());
    // Only direct child buttons are deleted, so the layout and its trailing stretch stay for the
    // new tiles.
    for (QPushButton* velho : grade->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        delete velho;
    QList<QPushButton*> tiles;
    // One tile per row. Each tile is named with the prefix and its id, for example categoria_12,
    // and holds the id in its "id" property for the click handlers.
    for (dados.first(); !dados.eof(); dados.next()) {
        auto* tile = new QPushButton(grade);
        tile->setObjectName(prefixo + dados.fieldByName(campoId).asString());
        tile->setProperty("id", dados.fieldByName(campoId).asLargeInt());
        tile->setText(dados.fieldByName(QStringLiteral("DESCRICAO")).asString());
        tile->setFocusPolicy(Qt::NoFocus);
        tile->setMinimumHeight(82);
        QFont f = tile->font();
        f.setPointSize(14);
        tile->setFont(f);
        pinta(tile, kCorNormal);
        // Inserted at count - 1, just before the trailing stretch.
        layout->insertWidget(layout->count() - 1, tile);
        tiles << tile;
    }
    // Rewound so the query is left on its first row.
    dados.first();
    return tiles;
}

void TF_ControleParadaProducao::carregaCategorias()
{
    Q_CategoriaParada.close();
    Q_CategoriaParada.open();
    const auto tiles = preencheGrade(grdCategoriaParada, Q_CategoriaParada, QStringLiteral("ID_CATEGORIA_PARADA"),
                                     QStringLiteral("categoria_"));
    // Reloading a grid clears its choice: only a tile pressed since counts.
    vUltimaCategoriaParadaSelecionada = 0;
    for (QPushButton* tile : tiles) {
        const qint64 id = tile->property("id").toLongLong();
        connect(tile, &QPushButton::clicked, this,
                vorna::ui::guarded([this, tile, id] { escolheCategoria(tile, id); }));
    }
    // The first category's reasons are listed, but no category counts as chosen until one is
    // pressed. With no categories at all, reasons for category 0 are requested.
    carregaMotivos(tiles.isEmpty() ? 0 : tiles.first()->property("id").toLongLong());
}

void TF_ControleParadaProducao::carregaMotivos(qint64 idCategoria)
{
    Q_CategoriaParadaMotivo.close();
    Q_CategoriaParadaMotivo.paramByName(QStringLiteral("id_categoria_parada")).setValue(idCategoria);
    Q_CategoriaParadaMotivo.open();
    const auto tiles = preencheGrade(grdCategoriaParadaMotivo, Q_CategoriaParadaMotivo,
                                     QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"), QStringLiteral("motivo_"));
    vUltimoMotivoParadaSelecioado = 0;
    for (QPushButton* tile : tiles) {
        const qint64 id = tile->property("id").toLongLong();
        connect(tile, &QPushButton::clicked, this, vorna::ui::guarded([this, tile, id] { escolheMotivo(tile, id); }));
    }
}

void TF_ControleParadaProducao::escolheCategoria(QPushButton* tile, qint64 idCategoria)
{
    for (QPushButton* outro : grdCategoriaParada->findChildren<QPushButton*>())
        pinta(outro, kCorNormal);
    efeitoBotoes(tile);
    carregaMotivos(idCategoria); // another category: its reasons, none chosen
    // Stored as a double, with 0 meaning none chosen, which is what done checks for.
    vUltimaCategoriaParadaSelecionada = double(idCategoria);
}

void TF_ControleParadaProducao::escolheMotivo(QPushButton* tile, qint64 idMotivo)
{
    for (QPushButton* outro : grdCategoriaParadaMotivo->findChildren<QPushButton*>())
        pinta(outro, kCorNormal);
    efeitoBotoes(tile);
    vUltimoMotivoParadaSelecioado = double(idMotivo);
}

void TF_ControleParadaProducao::efeitoBotoes(QWidget* botao)
{
    pinta(botao, palette().color(QPalette::Dark).name());
    // The button is the timer's context object, so the flash is dropped if the tile is deleted
    // first, for example by a reload of its grid.
    QTimer::singleShot(kEfeitoMs, botao, [botao] { pinta(botao, kCorEscolhida); });
}

void TF_ControleParadaProducao::done(int resultado)
{
    // On logoff, or when there is no stop, the dialog closes without asking for a reason.
    if (m_saindo || !m_parada) {
        TF_Single_Form5::done(resultado);
        return;
    }
    // Any close while a stop is open needs both choices. Without them the dialog stays open,
    // whether the close came from Voltar or from the window itself.
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        QMessageBox::warning(this, windowTitle(), tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return;
    }
    try {
        // The end is stamped with the server's time and stored with only the reason id. The
        // category serves just to pick that reason.
        m_paradas->encerra(m_parada->id, m_relogio->servidor(), qint64(vUltimoMotivoParadaSelecioado),
                           vorna::shell::UsuarioBanco());
    } catch (const std::exception& e) {
        // The stop stays open in the database and on the screen: the
        // operator presses "Voltar" again once the database answers.
        qWarning("The end of stop %lld was not stored: %s", m_parada->id, e.what());
        QMessageBox::critical(this, windowTitle(), tr("Erro ao gravar o motivo da parada!"));
        return;
    }
    tmrCronometro->stop();
    // Cleared so a later done or mostraParadaPendente finds no open stop.
    m_parada.reset();
    TF_Single_Form5::done(resultado);
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    if (QMessageBox::question(this, windowTitle(), tr("Confirma o Logoff da Aplicação?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The stop stays open: the next start of the station shows it again.
    m_saindo = true;
    // m_saindo is set just before this, so any close caused by quitting passes through done
    // without asking for a reason. The idle counter is switched off so no new stop opens while the
    // application ends.
    m_ociosidade->desliga();
    encerraAplicacao();
}

} // namespace vorna::station
