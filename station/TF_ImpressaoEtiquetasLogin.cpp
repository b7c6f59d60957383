/*
 * The label station's login: the constructor adds the line and process lookups, the printer port
 * combo and the OK and Cancel actions to the base login dialog, and the first show opens the
 * rights and lines, picks the company's default line and the terminal's printer port. OK saves the
 * port, proves the password, loads the reversal rights, checks the line and an active production
 * order, then builds the station through the factory and runs it modally while this dialog stays
 * open beneath it. Q_Linha is shared with the station: moving its row from either combo runs
 * afterScroll, which reconfigures the processes once the form has been shown and the line has
 * changed. The open station is kept in F_ImpressaoEtiquetas and freed by LiberaEstacao after it
 * closes, on an exception, and in the destructor.
 */
#include "station/TF_ImpressaoEtiquetasLogin.h"

#include "devices/BuscaParametrizacaoPeriferico.h"
#include "forms/ExibeMensagemPadrao.h"
#include "platform/db/Field.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "platform/ui/DBLookupComboBox.h"
#include "shell/core/U_VORNA.h"
#include "station/RegistroAtual.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/core/LoginEstacao.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace vorna::station {

// A QPointer reads as null once the dialog is destroyed, so ConfiguraProcessosEstacao's cast and
// LiberaEstacao's delete get null instead of a dangling pointer.
QPointer<QDialog> F_ImpressaoEtiquetas;

using vorna::ui::guarded;

namespace {

// Name of the host session; B_OkClick reads its server name so the password is proven against the
// same server.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

} // namespace

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent, FabricaEstacao fabricaEstacao)
    : TCF_Login(parent), m_fabricaEstacao(std::move(fabricaEstacao))
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetasLogin"));
    // The same two handlers are also reached from the toolbar buttons and the popup menu actions
    // connected below.
    confirmaECancelaEmQualquerControle([this] { B_OkClick(); }, [this] { B_CancelClick(); });
    setNomeDatabaseLogin(QStringLiteral("Database_Login_Etiqueta"));
    // Edit1 is filled with the database user in FormActivate, so the operator only types the
    // password into Edit2; B_OkClick sends both to ProvaSenha.
    Edit1->setReadOnly(true);

    // Only the SQL is set here: Q_Direitos and Q_Linha open in FormShow, Q_Processo in
    // ConfiguraProcessosLinha, Q_LinhaPadrao and Q_DireitosUsuarioEstorno with a codigo_empresa
    // parameter from empresaDaLinha.
    Q_Direitos.setName(QStringLiteral("Q_Direitos"));
    Q_Direitos.setSql(sqlDireitos());
    Q_Linha.setName(QStringLiteral("Q_Linha"));
    Q_Linha.setSql(sqlLinha());
    Q_LinhaPadrao.setName(QStringLiteral("Q_LinhaPadrao"));
    Q_LinhaPadrao.setSql(sqlLinhaPadrao());
    Q_Processo.setName(QStringLiteral("Q_Processo"));
    Q_Processo.setSql(sqlProcesso());
    Q_DireitosUsuarioEstorno.setName(QStringLiteral("Q_DireitosUsuarioEstorno"));
    Q_DireitosUsuarioEstorno.setSql(sqlDireitosUsuarioEstorno());
    DS_Linha = new vorna::db::DataSource(this);
    DS_Linha->setObjectName(QStringLiteral("DS_Linha"));
    DS_Linha->setDataSet(&Q_Linha);
    DS_Processo = new vorna::db::DataSource(this);
    DS_Processo->setObjectName(QStringLiteral("DS_Processo"));
    DS_Processo->setDataSet(&Q_Processo);

    lblLinha = new QLabel(clientArea());
    lblLinha->setObjectName(QStringLiteral("lblLinha"));
    DBLookupComboBox2 = new vorna::ui::DBLookupComboBox(clientArea());
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    // The combo stores the line id and shows its description.
    DBLookupComboBox2->setListSource(DS_Linha);
    DBLookupComboBox2->setKeyField(QStringLiteral("ID_LINHA_PRODUCAO"));
    DBLookupComboBox2->setListField(QStringLiteral("DESCRICAO"));
    lblLinha->setBuddy(DBLookupComboBox2);
    lblProcesso = new QLabel(clientArea());
    lblProcesso->setObjectName(QStringLiteral("lblProcesso"));
    cmbProcessos = new vorna::ui::DBLookupComboBox(clientArea());
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setListSource(DS_Processo);
    cmbProcessos->setKeyField(QStringLiteral("ID_PROCESSO"));
    cmbProcessos->setListField(QStringLiteral("DESCRICAO_PROCESSO"));
    lblProcesso->setBuddy(cmbProcessos);

    GroupBox1 = new QGroupBox(clientArea());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true); // a port outside the list is typed
    ComboBox1->addItems({QStringLiteral("TSPRN"), QStringLiteral("PRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3")});
    auto* porta = new QVBoxLayout(GroupBox1);
    porta->addWidget(ComboBox1);

    // Rows 3 to 5 of the base grid; without a QGridLayout in the client area the widgets are
    // created but never placed.
    if (auto* grid = qobject_cast<QGridLayout*>(clientArea()->layout())) {
        grid->addWidget(lblLinha, 3, 1);
        grid->addWidget(DBLookupComboBox2, 3, 2);
        grid->addWidget(lblProcesso, 4, 1);
        grid->addWidget(cmbProcessos, 4, 2);
        grid->addWidget(GroupBox1, 5, 1, 1, 2);
    }
    // Tab runs from the password through line and process to the port.
    setTabOrder(Edit2, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, cmbProcessos);
    setTabOrder(cmbProcessos, ComboBox1);
    resize(460, 300);

    // The toolbar buttons log in and cancel instead of the base dialog's plain OK and Cancel.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    disconnect(SpeedButton1, nullptr, this, nullptr);
    connect(SpeedButton2, &QToolButton::clicked, this, guarded([this] { B_OkClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guarded([this] { B_CancelClick(); }));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = PopupMenu1->addAction(QString());
    Ok1->setObjectName(QStringLiteral("Ok1"));
    Ok1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancel1 = PopupMenu1->addAction(QString());
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Cancel1->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(Ok1, &QAction::triggered, this, guarded([this] { B_OkClick(); }));
    connect(Cancel1, &QAction::triggered, this, guarded([this] { B_CancelClick(); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the right-clicked point, mapped to screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    connect(DBLookupComboBox2, &QComboBox::activated, this, guarded([this](int indice) {
                // The combo index counts from 0 and recNo from 1, so index 0 selects the first
                // line; the row move fires afterScroll before CloseUp refreshes the origin and the
                // production-by-place flag.
                Q_Linha.setRecNo(indice + 1);
                DBLookupComboBox2CloseUp();
            }));
    connect(cmbProcessos, &QComboBox::activated, this,
            guarded([this](int indice) { Q_Processo.setRecNo(indice + 1); }));
    // Any change to the dataset redraws the combo from the current row.
    connect(DS_Linha, &vorna::db::DataSource::dataChanged, this, [this] { mostraLinhaAtual(); });
    connect(DS_Processo, &vorna::db::DataSource::dataChanged, this,
            [this] { mostraRegistroAtual(cmbProcessos, Q_Processo); });
    // Whoever moves the line (this combo or the station's, which lists the same
    // dataset) gets the line's processes.
    Q_Linha.afterScroll = [this](vorna::db::Dataset&) {
        // With no rows the line is a null QVariant, which still differs from a stored line id and
        // so reconfigures.
        const QVariant linha =
            Q_Linha.isEmpty() ? QVariant() : Q_Linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value();
        // Before the first show nothing is configured, since FormShow does that itself; comparing
        // with m_linhaConfigurada keeps a scroll onto the same line (as when Q_Linha reopens) from
        // reopening Q_Processo.
        if (m_mostrado && linha != m_linhaConfigurada)
            ConfiguraProcessosLinha();
    };
    // The filter turns the combo's focus-out into DBLookupComboBox2Exit.
    DBLookupComboBox2->installEventFilter(this);

    TF_ImpressaoEtiquetasLogin::retranslateUi();
}

TF_ImpressaoEtiquetasLogin::~TF_ImpressaoEtiquetasLogin()
{
    // The station is freed first, while the login it reads is still whole; afterScroll captures
    // this, so it is cleared before the members go.
    LiberaEstacao();
    Q_Linha.afterScroll = nullptr;
}

void TF_ImpressaoEtiquetasLogin::retranslateUi()
{
    TCF_Login::retranslateUi();
    setWindowTitle(tr("Login"));
    SpeedButton2->setToolTip(tr("Loga o usuário"));
    SpeedButton1->setToolTip(tr("Fecha a tela"));
    lblLinha->setText(tr("Linha"));
    lblProcesso->setText(tr("Processo"));
    GroupBox1->setTitle(tr("Porta Impressora"));
    Ok1->setText(tr("&Ok"));
    Cancel1->setText(tr("&Cancel"));
}

void TF_ImpressaoEtiquetasLogin::showEvent(QShowEvent* event)
{
    TCF_Login::showEvent(event);
    // FormShow sets m_mostrado at its start, so any later show skips both steps.
    if (m_mostrado)
        return;
    vorna::ui::runGuarded([this] {
        FormShow();
        FormActivate();
    });
}

bool TF_ImpressaoEtiquetasLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the line combo refreshes origin and processes; the event still goes on to the base
    // filter.
    if (watched == DBLookupComboBox2 && event->type() == QEvent::FocusOut)
        vorna::ui::runGuarded([this] { DBLookupComboBox2Exit(); });
    return TCF_Login::eventFilter(watched, event);
}

int TF_ImpressaoEtiquetasLogin::empresaDaLinha() const
{
    // 0 without a line; this company drives the rights' reversal query, the default line, the
    // peripheral parameters and production by place.
    if (!Q_Linha.isActive() || Q_Linha.isEmpty())
        return 0;
    return Q_Linha.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
}

void TF_ImpressaoEtiquetasLogin::mostraLinhaAtual()
{
    mostraRegistroAtual(DBLookupComboBox2, Q_Linha);
}

void TF_ImpressaoEtiquetasLogin::FormShow()
{
    m_mostrado = true;
    // -1 means no production location, the same value BuscaLocalProducao sets when none is found.
    ID_Local_Producao = -1;
    Q_Direitos.close();
    Q_Direitos.open();
    GravaClausulaDireitos(LetrasDireitos(Q_Direitos));
    Q_Linha.close();
    Q_Linha.open();
    // Called explicitly because opening Q_Linha fires afterScroll only as a reconfiguration when
    // the line differs from m_linhaConfigurada.
    ConfiguraProcessosLinha();
    UsandoLocalProducao = ProducaoPorLocal();

    // The company's default line, when it is one the operator may choose;
    // otherwise the first listed line stays.
    if (!Q_Linha.isEmpty()) {
        Q_LinhaPadrao.close();
        // The company of the first listed line chooses the default line.
        Q_LinhaPadrao.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
        Q_LinhaPadrao.open();
        // A default line absent from Q_Linha makes locate fail and the first row stays; a
        // successful locate moves the row and afterScroll reconfigures the processes.
        if (!Q_LinhaPadrao.isEmpty())
            Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"),
                           Q_LinhaPadrao.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
        // Taken from whichever line is current after the locate.
        v_origem = Q_Linha.fieldByName(QStringLiteral("TIPO_PROCESSO")).asString();
    }
    mostraLinhaAtual();

    // Index 0 is "TSPRN"; the combo is editable, so setCurrentText shows a parametrized port even
    // when it is not one of the listed items.
    ComboBox1->setCurrentIndex(0);
    parametroPeriferico =
        vorna::devices::BuscaParametrizacaoPerifericoPadrao(empresaDaLinha(), vorna::shell::NomeEstacao());
    if (parametroPeriferico.Parametrizado)
        ComboBox1->setCurrentText(parametroPeriferico.portaImpressora1);
    // B_LoteClick turns weighing back on only when this value is empty.
    arquivo_balanca = vorna::shell::ValorConfig(QStringLiteral("arquivo_balanca")).toString();
}

void TF_ImpressaoEtiquetasLogin::FormActivate()
{
    Edit1->setText(vorna::shell::UsuarioBanco());
    Edit2->setFocus();
}

void TF_ImpressaoEtiquetasLogin::ConfiguraProcessosLinha()
{
    // False with no line, hiding the process controls.
    const bool possuiEtapas = Q_Linha.isActive() && !Q_Linha.isEmpty() &&
                              Q_Linha.fieldByName(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).asInteger() == 1;
    // Remembered so afterScroll can skip a scroll onto the same line.
    m_linhaConfigurada = Q_Linha.isActive() && !Q_Linha.isEmpty()
                             ? Q_Linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value()
                             : QVariant();
    lblProcesso->setVisible(possuiEtapas);
    cmbProcessos->setVisible(possuiEtapas);
    // Closed in every case, so a line without steps leaves no process list open.
    Q_Processo.close();
    if (possuiEtapas) {
        Q_Processo.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(m_linhaConfigurada);
        Q_Processo.open();
        Q_Processo.first();
    }
    ConfiguraProcessosEstacao(possuiEtapas);
}

void TF_ImpressaoEtiquetasLogin::ConfiguraProcessosEstacao(bool possuiEtapas)
{
    // Nothing to adjust while no station is open.
    auto* estacao = qobject_cast<TF_ImpressaoEtiquetas*>(F_ImpressaoEtiquetas.data());
    if (!estacao)
        return;
    estacao->pnlProcesso->setVisible(possuiEtapas);
    estacao->pnlProdutosProcessos->setVisible(possuiEtapas);
    estacao->B_SaldoProducao->setVisible(!possuiEtapas);
    // The ternary picks the width: 1023 with steps, otherwise 1035 minus the products panel width,
    // e.g. a 300-pixel panel gives 735.
    estacao->resize(possuiEtapas ? 1023 : 1035 - estacao->pnlProdutosProcessos->width(), estacao->height());
    estacao->pnlEtiqueta->setVisible(
        Q_Linha.isActive() && !Q_Linha.isEmpty() &&
        Q_Linha.fieldByName(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).asInteger() == 1);
}

bool TF_ImpressaoEtiquetasLogin::ProducaoPorLocal()
{
    return vorna::station::ProducaoPorLocal(empresaDaLinha());
}

bool TF_ImpressaoEtiquetasLogin::BuscaLocalProducao()
{
    const std::optional<qint64> local = vorna::station::BuscaLocalProducao(empresaDaLinha());
    // The qint64 id is narrowed to int; -1 when the company has no location.
    ID_Local_Producao = local ? int(*local) : -1;
    return local.has_value();
}

void TF_ImpressaoEtiquetasLogin::DBLookupComboBox2CloseUp()
{
    // v_origem keeps its previous value when there is no line.
    if (Q_Linha.isActive() && !Q_Linha.isEmpty())
        v_origem = Q_Linha.fieldByName(QStringLiteral("TIPO_PROCESSO")).asString();
    UsandoLocalProducao = ProducaoPorLocal();
}

void TF_ImpressaoEtiquetasLogin::DBLookupComboBox2Exit()
{
    DBLookupComboBox2CloseUp();
    ConfiguraProcessosLinha();
}

void TF_ImpressaoEtiquetasLogin::B_OkClick()
{
    // Brings the origin and production-by-place flag up to the line shown, even if the combo was
    // never closed.
    DBLookupComboBox2CloseUp();

    // The port is the terminal's, whoever signs in: kept even when the password fails.
    if (parametroPeriferico.Parametrizado)
        GravaPortaImpressora(parametroPeriferico.id_parametro_balanca.toLongLong(), ComboBox1->currentText());

    const QString servidor = vorna::db::Session::byName(kDataBase).paramValue(QStringLiteral("SERVER NAME"));
    const bool aceita =
        ProvaSenha(Database_Login(), {QStringLiteral("SERVER NAME=") + servidor}, Edit1->text(), Edit2->text());
    // On refusal the dialog stays open with the password focused and no user recorded.
    if (!aceita) {
        conectou = false;
        QMessageBox::critical(this, windowTitle(), MensagemSenhaInvalida());
        current_user.clear();
        Edit2->setFocus();
        return;
    }

    // Reopened on every accepted password for the line's company.
    Q_DireitosUsuarioEstorno.close();
    Q_DireitosUsuarioEstorno.paramByName(QStringLiteral("codigo_empresa")).setValue(empresaDaLinha());
    Q_DireitosUsuarioEstorno.open();
    conectou = true;
    current_user = Edit1->text();
    // 0 when the user has no code.
    codigo_user = int(CodigoUsuario(current_user).value_or(0));

    // Each check shows its own message and leaves the dialog open for another try.
    if (!ValidaLinhaUsuario() || !ValidaOrdemProducaoAtiva())
        return;
    AbreEstacao();
}

bool TF_ImpressaoEtiquetasLogin::ValidaLinhaUsuario()
{
    if (Q_Linha.isActive() && !Q_Linha.isEmpty())
        return true;
    QMessageBox::warning(this, windowTitle(), MensagemSemPermissao());
    return false;
}

bool TF_ImpressaoEtiquetasLogin::ValidaOrdemProducaoAtiva()
{
    // Reached only after ValidaLinhaUsuario, so a current line exists.
    const qint64 linha = Q_Linha.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asLargeInt();
    if (ExisteOrdemProducaoAtiva(linha))
        return true;
    vorna::forms::ExibeMensagemPadrao(
        MensagemSemOrdemAtiva(linha, Q_Linha.fieldByName(QStringLiteral("DESCRICAO")).asString()), 27, true);
    return false;
}

bool TF_ImpressaoEtiquetasLogin::ValidaLocalProducao()
{
    // Only lines with production by place need a location; a found one is stored in
    // ID_Local_Producao.
    if (!UsandoLocalProducao || BuscaLocalProducao())
        return true;
    QMessageBox::critical(this, windowTitle(), MensagemSemLocalProducao(Edit1->text()));
    return false;
}

void TF_ImpressaoEtiquetasLogin::AbreEstacao()
{
    if (!m_fabricaEstacao)
        return; // no station form to open in this build
    bool abriu = false;
    try {
        // The station exists while the location is checked; when the check fails it is freed
        // without being shown.
        F_ImpressaoEtiquetas = m_fabricaEstacao(*this);
        abriu = ValidaLocalProducao();
        if (abriu)
            F_ImpressaoEtiquetas->exec();
    } catch (...) {
        LiberaEstacao();
        done(vorna::forms::mrCancel);
        throw;
    }
    LiberaEstacao();
    // mrOk only when the station actually ran.
    done(abriu ? vorna::forms::mrOk : vorna::forms::mrCancel);
}

void TF_ImpressaoEtiquetasLogin::LiberaEstacao()
{
    // Deleting null does nothing, so this also runs when no station is open.
    delete F_ImpressaoEtiquetas.data();
    F_ImpressaoEtiquetas.clear();
}

void TF_ImpressaoEtiquetasLogin::B_CancelClick()
{
    // Cancel closes the login database before the dialog ends.
    Database_Login().close();
    done(vorna::forms::mrCancel);
}

} // namespace vorna::station
