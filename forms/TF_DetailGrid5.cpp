/*
 * Runs a modal entry form over one Query, MainTable, which each entry operation sets before
 * anything else. NovoRegistro inserts, AlteraRegistro edits and ConsultaRegistro shows with saving
 * disabled; these three end in exec() and return its modal result, while ExcluiRegistro deletes
 * without showing the form. Saving goes through Grava, which posts the record and, with
 * AplicaAoGravar, applies the cached updates and runs OnCommit inside a transaction; closing asks
 * whether to save or discard pending changes. With SaveObjectsNow set, showing or activating the
 * form disables its buttons, menu actions and grids, and records their previous states in
 * SavedObjects for restauraObjetos.
 */
#include "forms/TF_DetailGrid5.h"

#include "forms/DBGrid.h"
#include "forms/EnterKeyNavigation.h"
#include "forms/ToolBarPanel.h"
#include "forms/core/DireitosFormulario.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace vorna::forms {

namespace {

// A null table counts as not being edited, so callers need no separate null check.
bool emEdicao(const db::Query* table)
{
    return table && (table->state() == db::DatasetState::Edit || table->state() == db::DatasetState::Insert);
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setBorderStyle(BorderStyle::Single);
    // No maximise button; with the Single border the size is fixed when the form is first shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The preview lets Enter move between controls; see previewKeyPress below.
    setKeyPreview(true);

    B_Novo = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Novo"), 70);
    B_Grava = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Grava"), 70);
    B_Sair = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Sair"), 70);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Actions start with no text; retranslateUi gives each one its caption.
    auto item = [this](QMenu* menu, const char* nome, const QKeySequence& tecla) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(nome));
        action->setShortcut(tecla);
        return action;
    };
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert));
    Grava1 = item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    // Adding the actions to the form makes their shortcuts work whenever the form is active, not
    // only while the menu is open.
    addActions({Novo1, Grava1, Sair1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    // For the descendants' sub-grids; they connect the handlers.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = item(PopupMenu2, "Modifica1", QKeySequence(Qt::Key_Return));
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    connect(B_Novo, &QToolButton::clicked, this, ui::guarded([this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, ui::guarded([this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, ui::guarded([this] { B_SairClick(); }));
    // Menu shortcuts press the button, so a button disabled by read-only or consultation mode
    // disables its shortcut too, and the click runs the same guarded handler.
    auto clica = [](QToolButton* botao) {
        return [botao] {
            if (botao->isEnabled())
                botao->click();
        };
    };
    connect(Novo1, &QAction::triggered, this, clica(B_Novo));
    connect(Grava1, &QAction::triggered, this, clica(B_Grava));
    connect(Sair1, &QAction::triggered, this, clica(B_Sair));

    TF_DetailGrid5::retranslateUi();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    setWindowTitle(QStringLiteral("F_DetailGrid5"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

QString TF_DetailGrid5::nomeFormulario() const
{
    // Example: "vorna::forms::TF_DetailGrid5" gives "TF_DetailGrid5"; a name without ':' has
    // lastIndexOf -1 and is returned whole.
    const QString nome = QString::fromLatin1(metaObject()->className());
    return nome.mid(nome.lastIndexOf(QLatin1Char(':')) + 1);
}

void TF_DetailGrid5::leDireitos()
{
    // Rights are looked up by the table's database and this form's name. NO_Update later decides
    // FormClose and AlteraRegistro's read-only mode.
    const DireitosFormulario direitos = DireitosFormulario::le(MainTable->databaseName(), nomeFormulario());
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid5::setExitHandler(QWidget* control, std::function<void()> handler)
{
    // One handler per control: a second call replaces the first.
    m_exitHandlers[control] = std::move(handler);
    control->installEventFilter(this);
}

// ---- entry operations -------------------------------------------------------

int TF_DetailGrid5::NovoRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    leDireitos();
    // Undoes any read-only state that an earlier run left on the controls.
    restauraObjetos();
    Novo();
    const int resultado = mostra();
    // However the dialog ended, a record left in edit or insert is cancelled, so the caller gets
    // the table back in browse state.
    cancelaPendente();
    return resultado;
}

int TF_DetailGrid5::AlteraRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    leDireitos();
    // Saved entry 0 holds the show-handler flag that salvaObjetos cleared, and it is put back
    // before the next show.
    if (SavedObjectsCount > 0 && !SavedObjects.front().SavedObject)
        m_showHandler = SavedObjects.front().OnShow;
    // Without the update right, the form turns read-only when it is shown.
    SaveObjectsNow = NO_Update;
    Altera();
    const int resultado = mostra();
    cancelaPendente();
    return resultado;
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int& Retorno)
{
    MainTable = &MTable;
    if (Pergunta) {
        // The question defaults to No. With Pergunta false, Retorno is read as the caller set it,
        // and only mrYes deletes.
        Retorno = QMessageBox::question(parentWidget(), QStringLiteral("Confirmação"), tr(IDS_0),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes
                      ? mrYes
                      : mrNo;
    }
    if (Retorno != mrYes)
        return;
    db::Session* session = MTable.session();
    try {
        // OnCommit(true) runs inside the transaction, so its work is committed or rolled back
        // together with the deletion.
        db::Transaction transacao(*session);
        MTable.deleteRecord();
        MTable.applyUpdates();
        if (OnCommit)
            OnCommit(true);
        transacao.commit();
    } catch (const db::CommitInDoubt&) {
        // The record may be gone already: only a re-read tells.
        MTable.markUpdatesInDoubt();
        throw;
    } catch (...) {
        if (session->inTransaction())
            session->rollback();
        MTable.cancelUpdates();
        throw;
    }
    // The cache is cleared only after the commit has succeeded.
    MTable.commitUpdates();
}

int TF_DetailGrid5::ConsultaRegistro(db::Query& MTable)
{
    MainTable = &MTable;
    // Save and New, and their menu actions, are disabled for a look-only run; Restaura's
    // destructor puts back their earlier states even if exec() throws.
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    struct Restaura {
        TF_DetailGrid5& f;
        bool grava, novo, grava1, novo1;
        ~Restaura()
        {
            f.B_Grava->setEnabled(grava);
            f.B_Novo->setEnabled(novo);
            f.Grava1->setEnabled(grava1);
            f.Novo1->setEnabled(novo1);
        }
    } restaura{*this, grava, novo, grava1, novo1};
    return mostra();
}

int TF_DetailGrid5::mostra()
{
    return exec();
}

void TF_DetailGrid5::cancelaPendente()
{
    if (emEdicao(MainTable))
        MainTable->cancel();
}

// ---- inner operations -------------------------------------------------------

void TF_DetailGrid5::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid5::Grava()
{
    // Without AplicaAoGravar only the post happens, and applying cached updates is left to the
    // caller.
    if (!AplicaAoGravar) {
        if (emEdicao(MainTable))
            MainTable->post();
        return;
    }
    db::Session* session = MainTable->session();
    try {
        // Joins a transaction the caller opened: only the outermost level commits.
        db::Transaction transacao(*session);
        if (emEdicao(MainTable))
            MainTable->post();
        MainTable->applyUpdates();
        // false tells OnCommit that this is a save; ExcluiRegistro passes true.
        if (OnCommit)
            OnCommit(false);
        transacao.commit();
    } catch (const db::CommitInDoubt&) {
        // The change may be saved already: no second save until a re-read.
        MainTable->markUpdatesInDoubt();
        throw;
    } catch (...) {
        if (session->inTransaction())
            session->rollback();
        // The record goes back to be corrected; its change is still in the cache.
        if (MainTable->isActive() && !MainTable->isEmpty() && !emEdicao(MainTable))
            MainTable->edit();
        throw;
    }
    // OnCommitted runs only after a successful commit, outside the transaction.
    MainTable->commitUpdates();
    if (OnCommitted)
        OnCommitted();
}

void TF_DetailGrid5::Cancela()
{
    if (emEdicao(MainTable))
        MainTable->cancel();
    MainTable->cancelUpdates();
    if (OnCancel)
        OnCancel();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* focado = focusWidget();
    std::function<void()> handler;
    if (focado) {
        // The handler is found before the focus is cleared, while focusWidget() still names the
        // control.
        auto it = m_exitHandlers.find(focado);
        if (it != m_exitHandlers.end())
            handler = it->second;
    }
    m_executandoOnExit = true; // the exit handler is detached while the focus is taken away
    struct Sempre {
        TF_DetailGrid5& f;
        QPointer<QWidget> focado;
        // Runs even when the handler throws: the flag is reset, and focus returns to the control
        // if it still exists and can take it.
        ~Sempre()
        {
            f.m_executandoOnExit = false;
            if (focado && focado->isVisible() && focado->isEnabled() && focado->focusPolicy() != Qt::NoFocus)
                focado->setFocus();
        }
    } sempre{*this, focado};
    if (focado)
        focado->clearFocus(); // a data-aware edit hands its text to the record here
    if (handler)
        handler();
}

// ---- buttons and closing ----------------------------------------------------

void TF_DetailGrid5::B_NovoClick()
{
    // Saves the current record and opens a new one; if Grava throws, no insert happens and the
    // record stays for correction.
    ExecutaOnExit();
    Grava();
    MainTable->insert();
    if (m_showHandler)
        FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    // done(mrOk) is reached only when the save succeeded.
    Grava();
    done(mrOk);
}

void TF_DetailGrid5::B_SairClick()
{
    // Closing goes through closeEvent, so FormClose may still ask whether to save.
    close();
}

bool TF_DetailGrid5::FormClose()
{
    // Without a table, or without the update right, there is nothing to save, so the form closes
    // without asking.
    if (!MainTable || NO_Update)
        return true;
    // The exit handler first hands the focused edit's text to the record, so the change test below
    // sees it.
    if (emEdicao(MainTable))
        ExecutaOnExit();
    if ((AplicaAoGravar && MainTable->updatesPending()) || shell::RegistroAlterado(MainTable)) {
        const auto resposta =
            QMessageBox::question(this, QStringLiteral("Confirmação"), tr(IDS_1),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // Yes saves, No discards, and Cancel keeps the form open.
        if (resposta == QMessageBox::Cancel)
            return false;
        if (resposta == QMessageBox::Yes)
            Grava();
        else
            Cancela();
    }
    return true;
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event)
{
    // Stays false if FormClose throws, so a failed save keeps the form open.
    bool fecha = false;
    ui::runGuarded([&] { fecha = FormClose(); });
    if (!fecha) {
        event->ignore();
        return;
    }
    TF_Global_Form5::closeEvent(event);
}

// ---- read-only mode ---------------------------------------------------------

void TF_DetailGrid5::salvaObjetos()
{
    SavedObjects.clear();
    // Entry 0 stands for the form and keeps the show-handler flag, which is then cleared so
    // FormShow does not run again while the form is read-only.
    SavedObjects.push_back({nullptr, QStringLiteral("TForm"), true, false, m_showHandler});
    m_showHandler = false;
    for (QObject* objeto : findChildren<QObject*>()) {
        if (auto* botao = qobject_cast<QToolButton*>(objeto)) {
            // B_Sair stays enabled so the form can still be closed; Qt's own qt_ buttons are
            // skipped.
            if (botao == B_Sair || botao->objectName().startsWith(QLatin1String("qt_")))
                continue;
            SavedObjects.push_back({botao, QStringLiteral("TSpeedButton"), botao->isEnabled(), false, true});
            botao->setEnabled(false);
        } else if (auto* action = qobject_cast<QAction*>(objeto)) {
            // Only actions whose parent is a menu are touched; Sair1 stays enabled along with
            // B_Sair.
            if (action == Sair1 || !qobject_cast<QMenu*>(action->parent()))
                continue;
            SavedObjects.push_back({action, QStringLiteral("TMenuItem"), action->isEnabled(), false, true});
            action->setEnabled(false);
        } else if (auto* grade = qobject_cast<QTableView*>(objeto)) {
            auto* dbgrid = qobject_cast<DBGrid*>(grade);
            // A DBGrid has its own read-only flag; other views count as read-only when they have
            // no edit triggers.
            const bool somenteLeitura =
                dbgrid ? dbgrid->readOnly() : grade->editTriggers() == QAbstractItemView::NoEditTriggers;
            SavedObjects.push_back({grade, QStringLiteral("TDBGrid"), grade->isEnabled(), somenteLeitura, true});
            if (dbgrid)
                dbgrid->setReadOnly(true);
            else
                grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
    }
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
    // Cleared so that the disabling happens once per run, whether it came from show or from
    // activation.
    SaveObjectsNow = false;
}

void TF_DetailGrid5::restauraObjetos()
{
    for (int i = 0; i < SavedObjectsCount && i < static_cast<int>(SavedObjects.size()); ++i) {
        const TSavedObject& salvo = SavedObjects[static_cast<size_t>(i)];
        // Entry 0 without an object is the form's own entry; controls destroyed since saving are
        // skipped through the null guarded pointer.
        if (i == 0 && !salvo.SavedObject) {
            m_showHandler = salvo.OnShow;
            continue;
        }
        if (!salvo.SavedObject)
            continue;
        if (salvo.SavedClass == QLatin1String("TSpeedButton")) {
            static_cast<QToolButton*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
        } else if (salvo.SavedClass == QLatin1String("TMenuItem")) {
            static_cast<QAction*>(salvo.SavedObject.data())->setEnabled(salvo.Enabled);
        } else if (salvo.SavedClass == QLatin1String("TDBGrid")) {
            auto* grade = static_cast<QTableView*>(salvo.SavedObject.data());
            // A plain view is made editable again, with the grid's usual triggers, only when it
            // was editable before.
            if (auto* dbgrid = qobject_cast<DBGrid*>(grade))
                dbgrid->setReadOnly(salvo.ReadOnly);
            else if (!salvo.ReadOnly)
                grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
        }
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

// ---- events -----------------------------------------------------------------

void TF_DetailGrid5::showEvent(QShowEvent* event)
{
    // The base show handling runs first. FormShow then runs before the controls are locked, so in
    // read-only mode anything it enables is disabled again.
    TF_Global_Form5::showEvent(event);
    if (m_showHandler)
        ui::runGuarded([this] { FormShow(); });
    if (SaveObjectsNow)
        salvaObjetos();
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus();
}

void TF_DetailGrid5::changeEvent(QEvent* event)
{
    TF_Global_Form5::changeEvent(event);
    // Activation gives a second chance to lock the controls when SaveObjectsNow is still set.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && SaveObjectsNow)
        salvaObjetos();
}

bool TF_DetailGrid5::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (QTableView* grid = EnterKeyNavigation::gridOf(focused)) {
        EnterKeyNavigation::nextGridColumn(grid);
        // Enter in a grid moves to the next column. The key is swallowed when an editor inside the
        // grid has focus, and passes on when the grid itself has focus.
        return focused != grid;
    }
    // A memo keeps Enter for new lines; with no focused control, nothing is done.
    if (!focused || EnterKeyNavigation::isMemo(focused))
        return false;
    // The key is swallowed even when the control refuses to be left.
    if (EnterKeyNavigation::mayLeave(focused))
        focusNextChild();
    return true;
}

bool TF_DetailGrid5::eventFilter(QObject* watched, QEvent* event)
{
    // The user moving on to another control (not the window losing the focus
    // or the program moving it).
    if (event->type() == QEvent::FocusOut && !m_executandoOnExit) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        if (motivo != Qt::TabFocusReason && motivo != Qt::BacktabFocusReason && motivo != Qt::MouseFocusReason &&
            motivo != Qt::ShortcutFocusReason)
            return TF_Global_Form5::eventFilter(watched, event);
        // The handler is copied before it runs, so it survives if it replaces its own map entry.
        // Errors are reported, and the focus change still goes ahead.
        auto it = m_exitHandlers.find(qobject_cast<QWidget*>(watched));
        if (it != m_exitHandlers.end() && it->second) {
            auto handler = it->second;
            ui::runGuarded([&] { handler(); });
        }
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

} // namespace vorna::forms
