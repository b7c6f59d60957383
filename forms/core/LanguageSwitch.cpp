#include "forms/core/LanguageSwitch.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vorna::forms {

namespace {

// The module's translations are compiled in under this resource folder.
QString moduleTranslation(int language)
{
    switch (language) {
    case LanguageSwitch::Spanish:
        return QStringLiteral(":/i18n/vorna_es.qm");
    case LanguageSwitch::English:
        return QStringLiteral(":/i18n/vorna_en.qm");
    default:
        return {}; // the source texts are Portuguese
    }
}

// Qt's own texts (standard buttons, context menus), when Qt ships them here.
QString qtTranslation(int language)
{
    switch (language) {
    case LanguageSwitch::Spanish:
        return QStringLiteral("qtbase_es");
    case LanguageSwitch::English:
        return {};
    default:
        return QStringLiteral("qtbase_pt_BR");
    }
}

} // namespace

LanguageSwitch::LanguageSwitch(QObject* parent) : QObject(parent)
{
    setActiveLanguage(Portuguese);
}

LanguageSwitch::~LanguageSwitch()
{
    uninstall();
}

QString LanguageSwitch::languageName(int language)
{
    switch (language) {
    case Spanish:
        return QStringLiteral("Spanish");
    case English:
        return QStringLiteral("English");
    default:
        return QStringLiteral("Portuguese");
    }
}

void LanguageSwitch::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    if (language == m_active)
        return;
    uninstall();
    m_active = language;
    install();
    // The application posts LanguageChange to its windows; deliver it now so
    // that the forms already show the new texts when the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    emit languageChanged(language);
}

void LanguageSwitch::install()
{
    const QString module = moduleTranslation(m_active);
    if (!module.isEmpty()) {
        if (m_module.load(module))
            m_moduleInstalled = QCoreApplication::installTranslator(&m_module);
        else
            qWarning("Translation %s is missing; the screens stay in Portuguese", qPrintable(module));
    }
    const QString qt = qtTranslation(m_active);
    if (!qt.isEmpty() && m_qt.load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

void LanguageSwitch::uninstall()
{
    if (m_moduleInstalled)
        QCoreApplication::removeTranslator(&m_module);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    m_moduleInstalled = false;
    m_qtInstalled = false;
}

} // namespace vorna::forms
