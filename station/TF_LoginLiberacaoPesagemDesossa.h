#pragma once

#include "forms/TCF_Login.h"

#include <QString>

namespace vorna::station {

// "Login para Liberação": a user proves a password to release a weighing.
// The caller reads Conected, Username and UserCode. A wrong password is no
// message: the dialog closes with Conected false.
class TF_LoginLiberacaoPesagemDesossa : public vorna::forms::TCF_Login {
    Q_OBJECT

public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    int UserCode = 0;

    void FormActivate();
    void B_OkClick();
    void B_CancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;
};

} // namespace vorna::station
