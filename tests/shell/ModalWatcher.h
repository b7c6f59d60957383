#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

// Watches for modal windows while a test runs code that opens them: each one
// is handed to the inspector and then closed, as a person would close it.
class ModalWatcher final {
public:
    using Inspector = std::function<void(QWidget*)>;

    explicit ModalWatcher(Inspector inspect = {}) : m_inspect(std::move(inspect))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            ++m_seen;
            if (m_inspect)
                m_inspect(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            m_last = nullptr;
        });
        m_timer.start();
    }

    int seen() const { return m_seen; }

private:
    Inspector m_inspect;
    QTimer m_timer;
    QWidget* m_last = nullptr;
    int m_seen = 0;
};
