#pragma once

// The station login answered as an operator answers it in the end-to-end
// tests: the printer port typed over the combo's text, then the password and
// Enter, which returns once the station has closed; a login still up after
// that is left with Escape.
#include "tests/support/ModuleInProcess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace vorna::test {

inline void entraNaEstacao(QWidget* login, const QString& portaImpressora, const QString& senha)
{
    auto* porta = ModuleInProcess::control<QComboBox>(login, QStringLiteral("ComboBox1"));
    auto* campoSenha = ModuleInProcess::control<QLineEdit>(login, QStringLiteral("Edit2"));
    if (porta && campoSenha) {
        porta->setFocus();
        porta->lineEdit()->selectAll();
        QTest::keyClicks(porta->lineEdit(), portaImpressora);
        campoSenha->setFocus();
        QTest::keyClicks(campoSenha, senha);
        QTest::keyClick(campoSenha, Qt::Key_Return);
    }
    if (login->isVisible())
        QTest::keyClick(login, Qt::Key_Escape);
}

} // namespace vorna::test
