/*
 * Releases a weighing with a second login. On show, the user field is filled with the current
 * database user. OK proves the password against the Database_Login_Liberacao connection, on the
 * server named by the main session's SERVER NAME. On success it keeps the uppercased user name and
 * its code, 0 when no code is found. Either way the dialog closes, with mrOk only on success.
 */
#include "station/TF_LoginLiberacaoPesagemDesossa.h"

#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "shell/core/U_VORNA.h"
#include "station/core/LoginEstacao.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorna::station {

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("TF_LoginLiberacaoPesagemDesossa"));
    confirmaECancelaEmQualquerControle([this] { B_OkClick(); }, [this] { B_CancelClick(); });
    setNomeDatabaseLogin(QStringLiteral("Database_Login_Liberacao"));
    // TCF_Login's handlers on both buttons are removed before these are connected, so a click runs
    // only B_OkClick or B_CancelClick.
    disconnect(SpeedButton2, nullptr, this, nullptr);
    disconnect(SpeedButton1, nullptr, this, nullptr);
    connect(SpeedButton2, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_OkClick(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, vorna::ui::guarded([this] { B_CancelClick(); }));
    TF_LoginLiberacaoPesagemDesossa::retranslateUi();
}

void TF_LoginLiberacaoPesagemDesossa::retranslateUi()
{
    TCF_Login::retranslateUi();
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* event)
{
    TCF_Login::showEvent(event);
    // Run guarded so that a failure filling the fields does not escape the show event.
    vorna::ui::runGuarded([this] { FormActivate(); });
}

void TF_LoginLiberacaoPesagemDesossa::FormActivate()
{
    Edit1->setText(vorna::shell::UsuarioBanco());
    Edit2->setFocus();
}

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    const QString base = QString::fromLatin1(vorna::shell::kDataBase);
    const QString servidor = vorna::db::Session::byName(base).paramValue(QStringLiteral("SERVER NAME"));
    // The user name is uppercased before the proof; the password is passed as typed.
    Conected = ProvaSenha(Database_Login(), {QStringLiteral("SERVER NAME=") + servidor}, Edit1->text().toUpper(),
                          Edit2->text());
    if (Conected) {
        Username = Edit1->text().toUpper();
        UserCode = int(CodigoUsuario(Username).value_or(0));
    }
    // A wrong password closes with mrCancel, the same result as Cancel; the caller tells them
    // apart only by Conected.
    done(Conected ? vorna::forms::mrOk : vorna::forms::mrCancel);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    // Cancel closes the login database before leaving; OK does not close it here.
    Database_Login().close();
    done(vorna::forms::mrCancel);
}

} // namespace vorna::station
