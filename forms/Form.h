#pragma once

#include "forms/ModalResult.h"

#include <QDialog>

class QKeyEvent;

namespace vorna::forms {

// Base of every form of the module.
//
// Language: when the application's translators change, retranslateUi() runs;
// each form sets all of its texts there (calling its base first) and calls
// it once at the end of its constructor.
//
// Keyboard preview: when on, previewKeyPress() sees the key presses meant for
// any control of the form before that control does.
//
// Closing: reject() (window close, Cancel) ends a modal run with mrCancel.
// Escape does nothing unless the form gives it a meaning of its own.
//
// With the preview on, a modal window opened over the form gives the keys
// back to it when it closes, where nothing else takes them.
class Form : public QDialog {
    Q_OBJECT

public:
    enum class BorderStyle { Sizeable, Single, Dialog };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // Single and Dialog borders fix the size the form has when first shown.
    BorderStyle borderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyle style);

    // Centre on the screen when first shown.
    void setCentredOnScreen(bool on) { m_centred = on; }

    void reject() override;

protected:
    virtual void retranslateUi() {}
    // The focused control of the form (nullptr: none) is about to get `event`.
    // Return true to swallow the key.
    virtual bool previewKeyPress(QWidget* focused, QKeyEvent* event);

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A modal window over this form closed: the keys come back here.
    void retomaTeclado(QWidget* fechada);

    bool m_keyPreview = false;
    bool m_centred = false;
    bool m_shownOnce = false;
    BorderStyle m_borderStyle = BorderStyle::Sizeable;
};

} // namespace vorna::forms
