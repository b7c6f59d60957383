#pragma once

#include <QObject>
#include <QTranslator>

namespace vorna::forms {

// Switches the whole module between its languages by number: 1 Portuguese
// (the texts in the code), 2 Spanish, 3 English. It installs the module's
// compiled translations (built into the library) and Qt's own on the
// application; every open form then receives QEvent::LanguageChange and sets
// its texts again (Form::retranslateUi), and forms created later come up in
// the active language.
class LanguageSwitch final : public QObject {
    Q_OBJECT

public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit LanguageSwitch(QObject* parent = nullptr);
    ~LanguageSwitch() override; // takes its translators off the application

    int activeLanguage() const { return m_active; }
    // Numbers other than 1..3 select Portuguese. Open forms are retranslated
    // before this returns.
    void setActiveLanguage(int language);

    // "Portuguese", "Spanish", "English".
    static QString languageName(int language);

signals:
    void languageChanged(int language);

private:
    void install();
    void uninstall();

    int m_active = 0;
    QTranslator m_module;
    QTranslator m_qt;
    bool m_moduleInstalled = false;
    bool m_qtInstalled = false;
};

} // namespace vorna::forms
