#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorna::test {

// Acts on the next modal window that opens while a test waits in exec():
// polls for a modal widget that was not there when armed and hands it to the
// action once.
class RespostaModal final {
public:
    // Returns the poll timer; deleting it calls the response off.
    static QPointer<QTimer> quandoAbrir(std::function<void(QWidget*)> acao, std::function<bool(QWidget*)> aceita = {})
    {
        auto anterior = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
        auto* timer = new QTimer();
        timer->setInterval(10);
        auto restante = std::make_shared<int>(6000); // up to a minute
        QObject::connect(timer, &QTimer::timeout, timer, [timer, acao, aceita, anterior, restante] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != anterior->data() && modal->isVisible() && (!aceita || aceita(modal))) {
                timer->stop();
                timer->deleteLater();
                acao(modal);
                return;
            }
            if (--*restante <= 0) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
        return timer;
    }

    // Answers the next message box with a button; its text is kept in *texto.
    static QPointer<QTimer> responde(QMessageBox::StandardButton botao, QString* texto = nullptr)
    {
        return quandoAbrir(
            [botao, texto](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (texto)
                    *texto = box->text();
                if (QAbstractButton* b = box->button(botao))
                    b->click();
                else
                    box->reject();
            },
            [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
    }
};

} // namespace vorna::test
