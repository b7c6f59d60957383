/*
 * A modal dialog that shows a production line's latest contingency record and switches the line
 * between online and offline integration. FormShow reads that record through
 * QMorlavikAPIContingencia. With no record, or with one whose data_fim is set, the dialog starts
 * online and reserves a new contingency id; otherwise it loads the open record and its pending
 * logs. A click on bModo goes to ativaModoOffline or ativaModoOnline according to femContingencia;
 * both delegate to ContingenciaApi and close the dialog. fIdLinhaProducao and
 * fdescricaoLinhaProducao must be set before the dialog is shown, and femContingencia is what
 * abreContingenciaLinha returns.
 */
#include "integration/TF_LinhaProducaoDetalheMorlavikAPIContingencia.h"

#include "forms/DBGrid.h"
#include "forms/ToolBarPanel.h"
#include "integration/core/tMorlavikApi.h"
#include "platform/db/Field.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorna::integration {

namespace {

// Builds a read-only line edit with an object name, parented to `pai`, for values the user sees
// but cannot edit.
QLineEdit* campoLeitura(const QString& nome, QWidget* pai)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setReadOnly(true);
    return campo;
}

} // namespace

// Both queries and the API client created below use the module's connection, named by
// shell::kDataBase.
TF_LinhaProducaoDetalheMorlavikAPIContingencia::TF_LinhaProducaoDetalheMorlavikAPIContingencia(QWidget* parent)
    : TF_Single_Form5(parent),
      QMorlavikAPIContingencia(QString::fromLatin1(shell::kDataBase)),
      QLogsContingencia(QString::fromLatin1(shell::kDataBase))
{
    setObjectName(QStringLiteral("TF_LinhaProducaoDetalheMorlavikAPIContingencia"));
    // No close button: the dialog is left through "Sair" (or Esc).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    bModo = Panel_ToolBar->addSpeedButton(QStringLiteral("bModo"), 130);
    connect(bModo, &QToolButton::clicked, this, ui::guarded([this] { bModoClick(); }));
    // The toolbar takes no focus: the mode button's key is Alt+M, as "Sair"'s
    // is Alt+S (an action: the button's own shortcut follows its caption).
    auto* modo = new QAction(this);
    modo->setObjectName(QStringLiteral("Modo1"));
    modo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    modo->setShortcutContext(Qt::WindowShortcut);
    addAction(modo);
    // The action only forwards to the button, so Alt+M does nothing while bModo is disabled, just
    // as a click would.
    connect(modo, &QAction::triggered, this, [this] {
        if (bModo->isEnabled())
            bModo->click();
    });
    // The tooltip shows the shortcut in the platform's native key notation.
    bModo->setToolTip(modo->shortcut().toString(QKeySequence::NativeText));

    auto* corpo = new QVBoxLayout(clientArea());
    auto* topo = new QWidget(clientArea());
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto* campos = new QFormLayout(topo);
    descricao_linha = campoLeitura(QStringLiteral("descricao_linha"), topo);
    DATA_INICIO = campoLeitura(QStringLiteral("DATA_INICIO"), topo);
    DBMMotivoContingencia = new QPlainTextEdit(topo);
    DBMMotivoContingencia->setObjectName(QStringLiteral("DBMMotivoContingencia"));
    DBMMotivoContingencia->setFixedHeight(70);
    pnlOnLine = new QLabel(topo);
    pnlOnLine->setObjectName(QStringLiteral("pnlOnLine"));
    pnlOnLine->setAlignment(Qt::AlignCenter);
    pnlOnLine->setAutoFillBackground(true);
    campos->addRow(tr("Linha de Produção"), descricao_linha);
    campos->addRow(tr("Data"), DATA_INICIO);
    campos->addRow(tr("Motivo"), DBMMotivoContingencia);
    campos->addRow(pnlOnLine);
    corpo->addWidget(topo);

    pnlGridLogs = new QWidget(clientArea());
    pnlGridLogs->setObjectName(QStringLiteral("pnlGridLogs"));
    auto* logs = new QVBoxLayout(pnlGridLogs);
    logs->setContentsMargins(0, 0, 0, 0);
    gbLogsPendentes = new QGroupBox(pnlGridLogs);
    gbLogsPendentes->setObjectName(QStringLiteral("gbLogsPendentes"));
    auto* grade = new QVBoxLayout(gbLogsPendentes);
    DBGridLogs = new forms::DBGrid(gbLogsPendentes);
    DBGridLogs->setObjectName(QStringLiteral("DBGridLogs"));
    DBGridLogs->setReadOnly(true);
    // The grid reads QLogsContingencia through DS_LogsContingencia. The query stays closed until
    // abreLogs opens it.
    DS_LogsContingencia.setDataSet(&QLogsContingencia);
    DBGridLogs->setDataSource(&DS_LogsContingencia);
    grade->addWidget(DBGridLogs);
    logs->addWidget(gbLogsPendentes);
    corpo->addWidget(pnlGridLogs, 1);

    prsb_processamentol_logs = new QProgressBar(clientArea());
    prsb_processamentol_logs->setObjectName(QStringLiteral("prsb_processamentol_logs"));
    prsb_processamentol_logs->setValue(0);
    corpo->addWidget(prsb_processamentol_logs);

    // Both SQL texts come from ContingenciaApi, so the grid and ativaOnline list the same pending
    // entries.
    QMorlavikAPIContingencia.setSql(ContingenciaApi::sqlContingencia());
    QLogsContingencia.setSql(ContingenciaApi::sqlLogsContingencia());
    resize(820, 560);

    // FormCreate: the client on the module's connection.
    morlavikapi = std::make_unique<tMorlavikApi>(QString::fromLatin1(shell::kDataBase));
    // At this point femContingencia is false and pnlOnLine is empty, so only the button gets its
    // "Ativar Modo Offline" caption.
    TF_LinhaProducaoDetalheMorlavikAPIContingencia::retranslateUi();
}

TF_LinhaProducaoDetalheMorlavikAPIContingencia::~TF_LinhaProducaoDetalheMorlavikAPIContingencia() = default;

// Reapplies texts after a language change. Offline state gets the offline captions. Online state
// whose label was already filled gets the online captions. Before FormShow has run, the label is
// empty and only the button caption is set.
void TF_LinhaProducaoDetalheMorlavikAPIContingencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Morlavik API - Contingência"));
    gbLogsPendentes->setTitle(tr("Logs Pendentes"));
    if (femContingencia)
        mostraOffline();
    else if (pnlOnLine->text().isEmpty())
        bModo->setText(tr("Ativar Modo Offline"));
    else
        mostraOnline();
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::FormShow()
{
    QMorlavikAPIContingencia.close();
    QMorlavikAPIContingencia.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(fIdLinhaProducao);
    QMorlavikAPIContingencia.open();
    // Online means the line has no contingency, or its latest one has ended (data_fim set). A
    // latest row with a null data_fim is an open contingency.
    const bool online = QMorlavikAPIContingencia.isEmpty() ||
                        !QMorlavikAPIContingencia.fieldByName(QStringLiteral("data_fim")).isNull();
    if (online) {
        // The record of the contingency this dialog would open; leaving
        // without switching spends only its number.
        m_idContingencia = shell::ProximoSequencial(QStringLiteral("vorna_pcp.sq_morlavikapi_contingencia"));
        descricao_linha->setText(fdescricaoLinhaProducao);
        DATA_INICIO->setText(shell::DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        DBMMotivoContingencia->clear();
        // The log panel's height is taken off before hiding it. For example, a 560-high dialog
        // with a visible 300-high panel shrinks to 260, but never below minimumSizeHint. If the
        // panel was already hidden, nothing is taken off.
        const int altura = pnlGridLogs->isHidden() ? 0 : pnlGridLogs->height();
        pnlGridLogs->hide();
        QLogsContingencia.close();
        resize(width(), std::max(minimumSizeHint().height(), height() - altura));
        femContingencia = false;
        mostraOnline();
    } else {
        // For an open contingency, the dialog reuses its stored id, so abreLogs and ativaOnline
        // work on the record in the database.
        m_idContingencia =
            QMorlavikAPIContingencia.fieldByName(QStringLiteral("id_morlavikapi_contingencia")).asLargeInt();
        descricao_linha->setText(QMorlavikAPIContingencia.fieldByName(QStringLiteral("descricao_linha")).asString());
        DATA_INICIO->setText(QMorlavikAPIContingencia.fieldByName(QStringLiteral("data_inicio"))
                                 .asDateTime()
                                 .toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        DBMMotivoContingencia->setPlainText(QMorlavikAPIContingencia.fieldByName(QStringLiteral("motivo")).asString());
        pnlGridLogs->show();
        // abreLogs depends on m_idContingencia, which is assigned just above.
        abreLogs();
        femContingencia = true;
        mostraOffline();
    }
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::mostraOnline()
{
    pnlOnLine->setText(tr("API Online"));
    pnlOnLine->setStyleSheet(QStringLiteral("background-color: #2e9d3a; color: white; font-weight: bold;"));
    bModo->setText(tr("Ativar Modo Offline"));
    DBMMotivoContingencia->setReadOnly(false);
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::mostraOffline()
{
    pnlOnLine->setText(tr("API Offline"));
    pnlOnLine->setStyleSheet(QStringLiteral("background-color: #c62828; color: white; font-weight: bold;"));
    bModo->setText(tr("Ativar Modo Online"));
    DBMMotivoContingencia->setReadOnly(true);
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::abreLogs()
{
    // Reopens the pending-log query for m_idContingencia. It then hides every field and shows only
    // the eight listed columns, each with its translated caption.
    QLogsContingencia.close();
    QLogsContingencia.paramByName(QStringLiteral("id_morlavikapi_contingencia")).setAsLargeInt(m_idContingencia);
    QLogsContingencia.open();
    const QList<QPair<QString, QString>> colunas = {
        {QStringLiteral("id_integracao_log"), tr("Id")},
        {QStringLiteral("situacao"), tr("Situação")},
        {QStringLiteral("timestamp_log"), tr("Data/Hora do envio")},
        {QStringLiteral("identificador"), tr("Identificador")},
        {QStringLiteral("chave"), tr("Chave")},
        {QStringLiteral("mensagem_retorno"), tr("Mensagem Retorno")},
        {QStringLiteral("json_envio"), tr("JSON (Enviado)")},
        {QStringLiteral("json_retorno"), tr("JSON (Retorno)")},
    };
    for (db::Field* campo : QLogsContingencia.fields())
        campo->setVisible(false);
    for (const auto& [nome, titulo] : colunas) {
        db::Field& campo = QLogsContingencia.fieldByName(nome);
        campo.setVisible(true);
        campo.setDisplayLabel(titulo);
    }
    // The data set is detached and reattached after the field changes, so the grid is bound again
    // to the reopened query.
    DS_LogsContingencia.setDataSet(nullptr);
    DS_LogsContingencia.setDataSet(&QLogsContingencia);
}

// The action is chosen from femContingencia, not from the label or button text.
void TF_LinhaProducaoDetalheMorlavikAPIContingencia::bModoClick()
{
    if (femContingencia)
        ativaModoOnline();
    else
        ativaModoOffline();
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::ativaModoOffline()
{
    // Only the trimmed text is checked for emptiness, so a reason made only of spaces is refused.
    // The untrimmed text is what gets stored.
    const QString motivo = DBMMotivoContingencia->toPlainText().trimmed();
    if (motivo.isEmpty()) {
        QMessageBox::warning(this, tr("Atenção"), tr("Informe o motivo de contingência!"));
        DBMMotivoContingencia->setFocus();
        return;
    }
    try {
        // Either way the dialog closes. On failure femContingencia is reset to false and the
        // exception goes on to the caller.
        m_contingencia.ativaOffline(m_idContingencia, fIdLinhaProducao, DBMMotivoContingencia->toPlainText());
        femContingencia = true;
    } catch (...) {
        femContingencia = false;
        close();
        throw;
    }
    close();
}

void TF_LinhaProducaoDetalheMorlavikAPIContingencia::ativaModoOnline()
{
    try {
        m_contingencia.ativaOnline(*morlavikapi, m_idContingencia, fIdLinhaProducao, [this](int feitas, int total) {
            // A total of 0 gives a range of 0..1 instead of 0..0, which QProgressBar would show as
            // a busy indicator.
            prsb_processamentol_logs->setMaximum(std::max(total, 1));
            prsb_processamentol_logs->setValue(feitas);
        });
    } catch (...) {
        // What was resolved stays resolved; the grid shows what is left.
        femContingencia = true;
        // On failure the dialog stays offline and reloads the grid, which now lists only the
        // entries still pending.
        abreLogs();
        throw;
    }
    femContingencia = false;
    // Reached only when ativaOnline returned without throwing, which means fecha has put the line
    // online.
    QMessageBox::information(this, tr("Informação"), tr("Operação Relizada com Sucesso!"));
    close();
}

// The dialog lives on the stack, and exec blocks until it closes. The result is true when the line
// was switched offline, when an online switch failed, or when an open contingency was left as it
// was.
bool abreContingenciaLinha(QWidget* parent, qint64 idLinha, const QString& linha)
{
    TF_LinhaProducaoDetalheMorlavikAPIContingencia dialogo(parent);
    dialogo.fIdLinhaProducao = idLinha;
    dialogo.fdescricaoLinhaProducao = linha;
    dialogo.exec();
    return dialogo.femContingencia;
}

} // namespace vorna::integration
