#pragma once

// Answers the modal windows that code under test opens while the test waits
// in it (an export's exec(), a button that asks a question).
//
// Closing mode (the default): every modal window that opens is handed to the
// inspector and then closed, as a person would close it:
//
//   ModalWatcher watcher([&](QWidget* w) { text = qobject_cast<QMessageBox*>(w)->text(); });
//   form.B_Ok->click();
//   EXPECT_EQ(watcher.seen(), 1);
//
// Strict mode: only the windows the test expects, by objectName, are handed
// to their handler (once each, from the event loop, so a handler may type,
// click and open further windows that the watcher then answers in turn);
// any other modal window fails the test and is closed:
//
//   ModalWatcher watcher(ModalWatcher::Strict);
//   watcher.expect("TF_Login", [](QWidget* login) { QTest::keyClick(login, Qt::Key_Escape); });
//   openTheScreen();
//   EXPECT_TRUE(watcher.allAnswered());
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

class ModalWatcher final {
public:
    using Inspector = std::function<void(QWidget*)>;
    enum StrictMode { Strict };

    explicit ModalWatcher(Inspector inspect = {}) : m_inspect(std::move(inspect)) { start(); }
    explicit ModalWatcher(StrictMode) : m_strict(true) { start(); }

    // The next modal window named objectName goes to handle instead of being closed.
    void expect(const QString& objectName, Inspector handle) { m_expected.append({objectName, std::move(handle)}); }

    int seen() const { return m_seen; }
    bool allAnswered() const { return m_expected.isEmpty(); }

    // What a failure message says about a window.
    static QString describe(const QWidget* w)
    {
        QString d = QString::fromLatin1(w->metaObject()->className()) + " \"" + w->objectName() + "\" titled \"" +
                    w->windowTitle() + '"';
        if (const auto* box = qobject_cast<const QMessageBox*>(w))
            d += ": " + box->text();
        return d;
    }

private:
    struct Expected {
        QString name;
        Inspector handle;
    };

    void start()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_handed.contains(modal))
            return;
        ++m_seen;
        for (qsizetype i = 0; i < m_expected.size(); ++i) {
            if (m_expected[i].name != modal->objectName())
                continue;
            Inspector handle = m_expected.takeAt(i).handle;
            m_handed.removeAll(nullptr);
            m_handed.append(modal);
            // A fresh timer: this one does not fire again while its own slot runs,
            // and the handler may wait in a window of its own.
            QTimer::singleShot(0, modal, [modal, handle] { handle(modal); });
            return;
        }
        if (m_strict)
            ADD_FAILURE() << "unexpected window: " << qPrintable(describe(modal));
        else if (m_inspect)
            m_inspect(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    Inspector m_inspect;
    bool m_strict = false;
    QList<Expected> m_expected;
    QList<QPointer<QWidget>> m_handed;
    QTimer m_timer;
    int m_seen = 0;
};
