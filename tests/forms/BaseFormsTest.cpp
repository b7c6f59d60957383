// The base forms driven through their controls' names: Enter, Esc, grid
// columns, memos, OK/Cancel and the login edits.
#include "forms/TCF_Login.h"
#include "forms/TF_Single_Form5.h"
#include "forms/TFilter5.h"
#include "forms/TNumEdit.h"
#include "platform/db/Session.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace vorna::forms;

namespace {

// A screen as later forms build them: edits, a memo, a grid and a numeric edit.
template <typename Base> class SampleForm final : public Base {
public:
    // Builds the children inside clientArea in the order Edit1, Edit2, Memo1, DBGrid1, NumEdit1,
    // Edit3. The Enter and focus tests depend on this order to know which control comes next.
    SampleForm()
    {
        auto* layout = new QVBoxLayout(Base::clientArea());
        for (const char* name : {"Edit1", "Edit2"}) {
            auto* edit = new QLineEdit(Base::clientArea());
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
        }
        auto* memo = new QPlainTextEdit(Base::clientArea());
        memo->setObjectName(QStringLiteral("Memo1"));
        layout->addWidget(memo);
        auto* grid = new QTableView(Base::clientArea());
        grid->setObjectName(QStringLiteral("DBGrid1"));
        // The grid gets a 2-row, 3-column model so the tests have columns to walk through and a
        // row to stay on.
        model.setRowCount(2);
        model.setColumnCount(3);
        grid->setModel(&model);
        layout->addWidget(grid);
        auto* number = new TNumEdit(Base::clientArea());
        number->setObjectName(QStringLiteral("NumEdit1"));
        layout->addWidget(number);
        auto* last = new QLineEdit(Base::clientArea());
        last->setObjectName(QStringLiteral("Edit3"));
        layout->addWidget(last);
        Base::resize(500, 500);
    }

    // Finds a control by object name anywhere under the form. If none is found it records a
    // non-fatal failure naming the control and still returns, which can be null.
    template <typename T> T* control(const char* name)
    {
        T* found = Base::template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStandardItemModel model;
};

// Shows the form and waits until its window is active, because the key clicks need the window to
// have focus. EXPECT is used here since a fatal ASSERT can only sit in a function that returns
// void.
template <typename FormType> std::unique_ptr<FormType> shown()
{
    auto form = std::make_unique<FormType>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
}

// Gives the control focus, checks that it took it, and then presses Return on it. A failed ASSERT
// ends only this helper, not the calling test.
void enterOn(QWidget* focused)
{
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus()) << focused->objectName().toStdString();
    QTest::keyClick(focused, Qt::Key_Return);
}

// A returnPressed count of zero shows that the form takes the Enter key before the edit sees it,
// and only moves focus.
TEST(SingleForm5, EnterMovesFocusAndIsSwallowed)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* edit1 = form->control<QLineEdit>("Edit1");
    QSignalSpy returns(edit1, &QLineEdit::returnPressed);
    enterOn(edit1);
    EXPECT_TRUE(form->control<QLineEdit>("Edit2")->hasFocus());
    EXPECT_EQ(returns.count(), 0);
    // The keypad's Enter does the same.
    QTest::keyClick(form->control<QLineEdit>("Edit2"), Qt::Key_Enter);
    // Enter on the keypad, pressed in Edit2, moves focus to Memo1, the next control in order.
    EXPECT_TRUE(form->control<QPlainTextEdit>("Memo1")->hasFocus());
}

// The memo is the exception: Return adds a line break there and focus stays in the memo.
TEST(SingleForm5, MemoKeepsEnter)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* memo = form->control<QPlainTextEdit>("Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, "linha 1");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "linha 2");
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), "linha 1\nlinha 2");
}

// Starting at row 1, column 1, each Enter moves one column to the right: first to 2, then wraps
// round to 0, then to 1. The row stays 1 and the grid keeps focus the whole time.
TEST(SingleForm5, EnterWalksGridColumnsAndWraps)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* grid = form->control<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(form->model.index(1, 1));
    const int expectedColumns[] = {2, 0, 1};
    for (int expected : expectedColumns) {
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_TRUE(grid->hasFocus());
        EXPECT_EQ(grid->currentIndex().row(), 1);
        EXPECT_EQ(grid->currentIndex().column(), expected);
    }
    // A hidden column is stepped over.
    grid->setColumnHidden(2, true);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), 0);
}

// While a cell editor is open, focusWidget is that editor rather than the grid. Enter commits
// "abc" to the model and then moves on to column 1.
TEST(SingleForm5, EnterInACellEditorMovesToTheNextColumn)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* grid = form->control<QTableView>("DBGrid1");
    grid->setFocus();
    grid->setCurrentIndex(form->model.index(0, 0));
    grid->edit(grid->currentIndex());
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(form->model.item(0, 0)->text(), "abc");
    EXPECT_EQ(grid->currentIndex().column(), 1);
}

// The range is 1 to 20000, so the value 0 is out of range: Enter keeps focus on the control and
// beeps once. The value 12345.5 is in range, so Enter moves on to Edit3.
TEST(SingleForm5, EnterStopsAtANumericEditOutOfRange)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* number = form->control<TNumEdit>("NumEdit1");
    number->setMinValue(1);
    number->setMaxValue(20000);
    number->setValue(0);
    QSignalSpy beeps(number, &TNumEdit::beeped);
    enterOn(number);
    EXPECT_TRUE(number->hasFocus());
    EXPECT_EQ(beeps.count(), 1);
    number->setValue(12345.5);
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_TRUE(form->control<QLineEdit>("Edit3")->hasFocus());
    // A screenshot is saved only when VORNA_SCREENSHOT_DIR is set.
    const QString shots = qEnvironmentVariable("VORNA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        form->grab().save(QDir(shots).filePath("TF_Single_Form5.png"));
}

// Each control gets a fresh form, since a form that has been closed cannot be reused. Esc must
// close the form and emit finished exactly once with mrCancel.
TEST(SingleForm5, EscClosesFromAnyControl)
{
    for (const char* focus : {"Edit1", "Memo1", "DBGrid1"}) {
        auto form = shown<SampleForm<TF_Single_Form5>>();
        QSignalSpy finished(form.get(), &QDialog::finished);
        auto* control = form->template control<QWidget>(focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible()) << focus;
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), mrCancel);
    }
}

// B_Sair and the Sair1 action are not created by SampleForm, so they come from TF_Single_Form5
// itself.
TEST(SingleForm5, SairButtonAndMenuItemClose)
{
    auto form = shown<SampleForm<TF_Single_Form5>>();
    auto* sair = form->control<QToolButton>("B_Sair");
    EXPECT_EQ(sair->text(), "&Sair");
    EXPECT_EQ(sair->toolTip(), "Fechar a tela");
    QTest::mouseClick(sair, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());

    auto again = shown<SampleForm<TF_Single_Form5>>();
    again->control<QAction>("Sair1")->trigger();
    EXPECT_FALSE(again->isVisible());
}

// TFilter5 behaves differently: Enter leaves the memo without adding a line break, focus goes on
// to the grid, and Esc leaves the form open.
TEST(Filter5, EnterLeavesMemosAndEscDoesNothing)
{
    auto form = shown<SampleForm<TFilter5>>();
    auto* memo = form->control<QPlainTextEdit>("Memo1");
    enterOn(memo);
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_TRUE(form->control<QTableView>("DBGrid1")->hasFocus());

    QTest::keyClick(form->control<QTableView>("DBGrid1"), Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

// SpeedButton2 returns mrOk and SpeedButton1 returns mrCancel. Because exec blocks, the typing and
// the click are scheduled with a zero-delay timer so they run inside exec's event loop. One
// editingFinished shows that the edit was ended before the dialog returned.
TEST(Filter5, OkAndCancelEndTheEditFirst)
{
    struct Case {
        const char* button;
        int result;
    };
    for (const Case c : {Case{"SpeedButton2", mrOk}, Case{"SpeedButton1", mrCancel}}) {
        SampleForm<TFilter5> form;
        auto* edit = form.control<QLineEdit>("Edit2");
        QSignalSpy finishedEditing(edit, &QLineEdit::editingFinished);
        // An ASSERT that fails inside this lambda returns only from the lambda, so exec would then
        // wait for a button click that never comes.
        QTimer::singleShot(0, &form, [&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            edit->setFocus();
            ASSERT_TRUE(edit->hasFocus());
            QTest::keyClicks(edit, "x");
            QTest::mouseClick(form.control<QToolButton>(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(form.exec(), c.result) << c.button;
        EXPECT_EQ(finishedEditing.count(), 1) << c.button;
    }
}

// Closing the window with no button pressed makes exec return mrCancel.
TEST(Filter5, ClosingTheWindowIsCancel)
{
    TFilter5 form;
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(form.exec(), mrCancel);
}

// The password edit is masked and lower-cases its text, both when keys are typed and when text is
// inserted as a paste would.
TEST(CF_Login, PasswordIsMaskedAndLowerCase)
{
    auto form = shown<TCF_Login>();
    auto* user = form->findChild<QLineEdit*>("Edit1");
    auto* password = form->findChild<QLineEdit*>("Edit2");
    ASSERT_TRUE(user && password);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    enterOn(user);
    EXPECT_TRUE(password->hasFocus());
    QTest::keyClicks(password, "SeNhA1");
    EXPECT_EQ(password->text(), "senha1");
    password->clear();
    password->setFocus();
    password->insert("COLADA"); // pasted text too
    EXPECT_EQ(password->text(), "colada");
    EXPECT_EQ(form->windowTitle(), "CF_Login");
    EXPECT_EQ(form->findChild<QToolButton*>("SpeedButton2")->text(), "&OK");
    EXPECT_EQ(form->findChild<QToolButton*>("SpeedButton1")->text(), "&Cancela");
    const QString shots = qEnvironmentVariable("VORNA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        form->grab().save(QDir(shots).filePath("TCF_Login.png"));
}

} // namespace

namespace {

// The session is created on first access to Database_Login and found again under a lower-case
// name. Repeated calls return the same object, it is not connected, and destroying the form
// removes it.
TEST(CF_Login, SecondConnectionIsNamedAndReleased)
{
    using vorna::db::Session;
    {
        TCF_Login form;
        EXPECT_EQ(Session::find("Database_Login"), nullptr); // made on first use
        Session& login = form.Database_Login();
        EXPECT_EQ(Session::find("database_login"), &login);
        EXPECT_EQ(&form.Database_Login(), &login);
        EXPECT_FALSE(login.isConnected());
    }
    EXPECT_EQ(Session::find("Database_Login"), nullptr);
}

} // namespace
