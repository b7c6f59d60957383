#pragma once

#include "forms/TFilter5.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace vorna::db {
class Session;
}

namespace vorna::forms {

// Login dialog: user name and password. Derived login forms check them
// through the second connection Database_Login.
class TCF_Login : public TFilter5 {
    Q_OBJECT

public:
    explicit TCF_Login(QWidget* parent = nullptr);
    ~TCF_Login() override;

    // The connection named "Database_Login" (or the name a derived login gives
    // it), made on first use so that only a login that really checks a
    // password holds the name.
    db::Session& Database_Login();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;   // the prompt
    QLabel* Label2 = nullptr;   // "Usuário"
    QLabel* Label3 = nullptr;   // "Senha"
    QLineEdit* Edit1 = nullptr; // user name
    QLineEdit* Edit2 = nullptr; // password, shown as '*', lower case

protected:
    void retranslateUi() override;
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    // Names the connection before its first use (a login of its own beside others).
    void setNomeDatabaseLogin(const QString& nome) { m_nomeDatabaseLogin = nome; }
    // Enter confirms and Escape cancels wherever the focus is, through the
    // login's own OK and cancel steps (guarded like a button's click).
    void confirmaECancelaEmQualquerControle(std::function<void()> confirma, std::function<void()> cancela);

private:
    QString m_nomeDatabaseLogin = QStringLiteral("Database_Login");
    std::function<void()> m_confirma;
    std::function<void()> m_cancela;
    std::unique_ptr<db::Session> m_databaseLogin;
};

} // namespace vorna::forms
