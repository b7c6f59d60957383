#pragma once

#include "forms/TFilter5.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace vorna::db {
class Session;
}

namespace vorna::station {

// Asks for the user name and password of a database user who must confirm an
// action at the station. The caller reads Conectou and the text of Usuario,
// then checks that user's rights. Escape tries the typed credentials too.
class TF_VerificaSenha : public vorna::forms::TFilter5 {
    Q_OBJECT

public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);
    ~TF_VerificaSenha() override;

    QLabel* Label1 = nullptr; // the prompt
    QLabel* Label2 = nullptr; // "Usuário"
    QLabel* Label3 = nullptr; // "Senha"
    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;

    bool Conectou = false;

    void FormShow();
    void OkClick();

protected:
    bool previewKeyPress(QWidget* focused, QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    std::unique_ptr<vorna::db::Session> m_databaseSenha;
};

} // namespace vorna::station
