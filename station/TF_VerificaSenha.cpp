/*
 * A login dialog that takes a user name and a password and tests them through ProvaSenha. The test
 * runs on a second database session built from the main connection's parameters, and its outcome
 * is stored in Conectou. Each show refills the user name with the current database user and sets
 * Conectou to false. The confirm button, Enter on the password, and Escape in either field all run
 * OkClick. A successful test closes the dialog with mrOk; a failed one leaves it open. The second
 * session is created at the first confirmation and reused after that.
 */
#include "station/TF_VerificaSenha.h"

#include "forms/LowerCaseValidator.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/core/LoginEstacao.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QValidator>

namespace vorna::station {

namespace {

// Converted to a QString once, because it is used both for statements and for Session::byName.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// User names are upper case, as the database keeps them.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Upper-cases the text in place and always answers Acceptable, so no keystroke is refused:
        // typing "joao" shows "JOAO".
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("TF_VerificaSenha"));
    setCentredOnScreen(true);
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(clientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(clientArea());
    Label3->setObjectName(QStringLiteral("Label3"));
    Usuario = new QLineEdit(clientArea());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Usuario->setValidator(new UpperCaseValidator(Usuario));
    Senha = new QLineEdit(clientArea());
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Senha->setValidator(new vorna::forms::LowerCaseValidator(Senha));
    Label2->setBuddy(Usuario);
    Label3->setBuddy(Senha);
    auto* grid = new QGridLayout(clientArea());
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Usuario, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Senha, 2, 1);
    setTabOrder(Usuario, Senha);

    // Removes every connection from SpeedButton2 to this dialog, including the base dialog's own,
    // so a click runs only OkClick.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    connect(SpeedButton2, &QToolButton::clicked, this, vorna::ui::guarded([this] { OkClick(); }));
    // Cancel (the base dialog's) closes with Conectou false.
    connect(this, &QDialog::rejected, this, [this] { Conectou = false; });
    // setText does not go through the validator, so text put in by code is upper-cased here and
    // again in OkClick.
    connect(Usuario, &QLineEdit::editingFinished, this, [this] { Usuario->setText(Usuario->text().toUpper()); });

    // Called qualified, so during construction it is this class's version that fills the titles of
    // the labels created above.
    TF_VerificaSenha::retranslateUi();
}

TF_VerificaSenha::~TF_VerificaSenha() = default;

void TF_VerificaSenha::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome do usuário e a senha"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TF_VerificaSenha::showEvent(QShowEvent* event)
{
    TFilter5::showEvent(event);
    // Runs after the base class has shown the dialog, so the focus FormShow sets holds.
    vorna::ui::runGuarded([this] { FormShow(); });
}

void TF_VerificaSenha::FormShow()
{
    Usuario->setText(vorna::shell::UsuarioBanco());
    // Reset on every show, so a dialog shown again never reports an earlier success.
    Conectou = false;
    if (Senha->isEnabled())
        Senha->setFocus();
}

// Returns true when it consumes the key. Enter in the user field moves to the password. Enter in
// the password, or Escape in either field, confirms. Every other key goes to the base dialog.
bool TF_VerificaSenha::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focused == Usuario) {
        Senha->setFocus();
        return true;
    }
    // Escape confirms too: the dialog is left only through its buttons.
    if ((enter && focused == Senha) || (event->key() == Qt::Key_Escape && (focused == Usuario || focused == Senha))) {
        vorna::ui::runGuarded([this] { OkClick(); });
        return true;
    }
    return TFilter5::previewKeyPress(focused, event);
}

void TF_VerificaSenha::OkClick()
{
    Usuario->setText(Usuario->text().toUpper());
    // The main connection must be up: its parameters make the new one.
    vorna::db::valor(kDataBase, QStringLiteral("SELECT /*PRG #4760*/ 1"));
    // The second session is created once and kept, so later tries reuse it.
    if (!m_databaseSenha)
        m_databaseSenha = std::make_unique<vorna::db::Session>(QStringLiteral("Database_Senha"));
    Conectou =
        ProvaSenha(*m_databaseSenha, vorna::db::Session::byName(kDataBase).params(), Usuario->text(), Senha->text());
    if (Conectou) {
        // The caller reads Conectou (true here) and Usuario after the dialog closes.
        done(vorna::forms::mrOk);
        return;
    }
    // On failure the dialog stays open with Conectou false and the focus back on the password.
    QMessageBox::critical(this, windowTitle(), MensagemSenhaInvalida());
    Senha->setFocus();
}

} // namespace vorna::station
