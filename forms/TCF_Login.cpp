/*
 * Builds the login dialog in the TFilter5 client area: an icon spanning three grid rows on the
 * left, a bold prompt, and user name and password edits. LowerCaseValidator lower-cases the
 * password as it is typed. The extra connection for checking passwords is made lazily, and derived
 * logins can route Enter and Escape to their own confirm and cancel steps from any control.
 */
#include "forms/TCF_Login.h"

#include "forms/LowerCaseValidator.h"
#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace vorna::forms {

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("TCF_Login"));
    setWindowTitle(QStringLiteral("CF_Login"));
    setCentredOnScreen(true);

    Image1 = new QLabel(clientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont prompt = Label1->font();
    prompt.setBold(true);
    Label1->setFont(prompt);
    Label2 = new QLabel(clientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(clientArea());
    Label3->setObjectName(QStringLiteral("Label3"));

    Edit1 = new QLineEdit(clientArea());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(clientArea());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    Edit2->setValidator(new LowerCaseValidator(Edit2));
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);

    auto* grid = new QGridLayout(clientArea());
    grid->setContentsMargins(12, 10, 16, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(Label1, 0, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Edit1, 1, 2);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    grid->setColumnStretch(2, 1);
    setTabOrder(Edit1, Edit2);

    // Qualified, so this class's texts are set here; a derived login sets its own at the end of
    // its constructor.
    TCF_Login::retranslateUi();
}

TCF_Login::~TCF_Login() = default;

db::Session& TCF_Login::Database_Login()
{
    // Made on the first call with whatever name is set by then; a later setNomeDatabaseLogin does
    // not rename it.
    if (!m_databaseLogin)
        m_databaseLogin = std::make_unique<db::Session>(m_nomeDatabaseLogin);
    return *m_databaseLogin;
}

void TCF_Login::retranslateUi()
{
    TFilter5::retranslateUi();
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TCF_Login::confirmaECancelaEmQualquerControle(std::function<void()> confirma, std::function<void()> cancela)
{
    m_confirma = std::move(confirma);
    m_cancela = std::move(cancela);
}

bool TCF_Login::previewKeyPress(QWidget* focused, QKeyEvent* event)
{
    // Enter runs the confirm step and is swallowed, so the focused edit never sees it; errors are
    // reported by runGuarded rather than thrown.
    if (m_confirma && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ui::runGuarded(m_confirma);
        return true;
    }
    if (m_cancela && event->key() == Qt::Key_Escape) {
        ui::runGuarded(m_cancela);
        return true;
    }
    // With no handler set, keys go to the base behaviour.
    return TFilter5::previewKeyPress(focused, event);
}

} // namespace vorna::forms
