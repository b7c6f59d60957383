#pragma once

// The station opened over a fresh login, as the login's OK opens it; the
// warnings its start-up raises are closed unread.
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "tests/forms/RespostaModal.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vorna::test {

inline std::unique_ptr<vorna::station::TF_ImpressaoEtiquetas>
abreEstacao(std::unique_ptr<vorna::station::TF_ImpressaoEtiquetasLogin>& login)
{
    login = std::make_unique<vorna::station::TF_ImpressaoEtiquetasLogin>();
    login->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(login.get()));
    auto estacao = std::make_unique<vorna::station::TF_ImpressaoEtiquetas>(*login);
    QPointer<QTimer> avisos = RespostaModal::quandoAbrir([](QWidget* w) { w->close(); });
    estacao->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
    delete avisos.data();
    return estacao;
}

} // namespace vorna::test
