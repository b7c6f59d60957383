#pragma once

// Answers the message boxes a screen opens while the test waits in it: each
// box's text is kept, and the box is answered Yes when it asks, OK otherwise.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace vorna::prelabels::test {

class CaixasMensagem final {
public:
    explicit CaixasMensagem(QMessageBox::StandardButton pergunta = QMessageBox::Yes) : m_pergunta(pergunta)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { responde(); });
        m_timer.start();
    }

    QStringList textos;

private:
    void responde()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || m_respondidas.contains(box))
            return;
        m_respondidas.removeAll(nullptr);
        m_respondidas.append(box);
        textos << box->text();
        QAbstractButton* b = box->button(m_pergunta);
        if (!b)
            b = box->button(QMessageBox::Ok);
        if (b)
            QTimer::singleShot(0, b, &QAbstractButton::click);
        else
            QTimer::singleShot(0, box, &QMessageBox::reject);
    }

    QMessageBox::StandardButton m_pergunta;
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_respondidas;
};

} // namespace vorna::prelabels::test
