#pragma once

// The station opened over a fresh login, as the login's OK opens it; the
// warnings its start-up raises in boxes are closed unread, and the warnings
// about its scale and reader ports (ports most tests leave unmapped) are kept
// in avisosDispositivo() instead of waiting in a box.
#include "devices/AvisoDispositivo.h"
#include "station/TF_ImpressaoEtiquetas.h"
#include "station/TF_ImpressaoEtiquetasLogin.h"
#include "tests/forms/RespostaModal.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vorna::test {

class AvisosDispositivoGravados final : public vorna::devices::AvisoDispositivo {
public:
    void advertencia(const QString&, const QString& texto) override { textos << texto; }
    QStringList textos;
};

// The port warnings of the stations this test process opened through abreEstacao.
inline AvisosDispositivoGravados& avisosDispositivo()
{
    static AvisosDispositivoGravados avisos;
    return avisos;
}

inline std::unique_ptr<vorna::station::TF_ImpressaoEtiquetas>
abreEstacao(std::unique_ptr<vorna::station::TF_ImpressaoEtiquetasLogin>& login)
{
    login = std::make_unique<vorna::station::TF_ImpressaoEtiquetasLogin>();
    login->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(login.get()));
    auto estacao = std::make_unique<vorna::station::TF_ImpressaoEtiquetas>(*login);
    estacao->avisoDispositivo = &avisosDispositivo();
    QPointer<QTimer> avisos = RespostaModal::quandoAbrir([](QWidget* w) { w->close(); });
    estacao->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(estacao.get()));
    delete avisos.data();
    return estacao;
}

} // namespace vorna::test
