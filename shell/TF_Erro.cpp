/*
 * The exception-handler dialog. Translate routes an error one of two ways. A message carrying the
 * accounting marker goes to processaInconsistencias, which records the inconsistencies on the
 * server, lists them, and then clears them whether the listing succeeded or threw. Any other
 * message is kept as the technical text, turned into the shown text by a server function, and
 * shown modally. The frameless, fixed-size window paints its own background, and the memo's
 * context menu copies both texts or closes the dialog.
 */
#include "shell/TF_Erro.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"
#include "shell/core/U_VORNA.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace vorna::shell {

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    // The fixed size matches the painted geometry: the band is 76 pixels wide and the rule at y
    // 158 sits above the button at y 166.
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image2"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    icon->setGeometry(20, 24, 48, 48);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setGeometry(84, 24, 375, 130);
    // A custom menu replaces the memo's default edit menu, so a right-click offers only copying
    // the technical information and closing.
    m_memo->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont memoFont = m_memo->font();
    memoFont.setPointSize(10);
    m_memo->setFont(memoFont);

    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("SpeedButton1"));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setGeometry(379, 166, 80, 28);
    connect(m_ok, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_copiar = m_popup->addAction(QString());
    m_copiar->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(m_copiar, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    m_fechar = m_popup->addAction(QString());
    m_fechar->setObjectName(QStringLiteral("Fechar1"));
    m_fechar->setShortcut(Qt::Key_Return);
    connect(m_fechar, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    connect(m_memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_popup->exec(m_memo->mapToGlobal(at)); });

    // Runs only after all widgets exist, because it sets the texts of m_ok, m_copiar and m_fechar.
    retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    m_ok->setText(tr("&OK"));
    m_copiar->setText(tr("Copiar informações técnicas"));
    m_fechar->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event)
{
    // Re-applies the texts when the application's translator changes at run time.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::paintEvent(QPaintEvent* event)
{
    // The background picture: white, with a band along the left and a rule
    // above the button.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, 76, 0);
    band.setColorAt(0, QColor(0xB0, 0x1E, 0x23));
    band.setColorAt(1, QColor(0xF4, 0xD6, 0xD7));
    p.fillRect(QRect(0, 0, 76, height()), band);
    p.setPen(QColor(0xD0, 0xD0, 0xD0));
    p.drawLine(84, 158, width() - 20, 158);
    // Shrinking the rect by one keeps the border's right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QDialog::paintEvent(event);
}

QString TF_Erro::mensagemExibida() const
{
    return m_memo->toPlainText();
}

void TF_Erro::Translate(const std::exception& E)
{
    // A DatabaseError passes its SQLSTATE and constraint name along. Any other exception passes
    // empty texts, which bind as null.
    if (const auto* erro = dynamic_cast<const vorna::db::DatabaseError*>(&E))
        Translate(QString::fromUtf8(E.what()), erro->sqlState(), erro->constraintName());
    else
        Translate(QString::fromUtf8(E.what()));
}

void TF_Erro::Translate(const QString& message)
{
    Translate(message, QString(), QString());
}

void TF_Erro::Translate(const QString& message, const QString& sqlState, const QString& restricao)
{
    // Case-sensitive: only the server's own marker counts.
    if (message.contains(QLatin1String(kMarcaContabil), Qt::CaseSensitive)) {
        processaInconsistencias();
        return;
    }
    // Stored before translating, so a translation failure can append its reason to it.
    m_mensagemTecnica = message;
    traduzMensagem(message, sqlState, restricao);
    exec();
}

void TF_Erro::traduzMensagem(const QString& message, const QString& sqlState, const QString& restricao)
{
    QString shown;
    try {
        // Empty texts bind as null, which the translation takes as "not known".
        shown = vorna::db::valor(QString::fromLatin1(kDataBase),
                                 QStringLiteral("select vorna.pkg_erro_mensagem_erro(CAST(:1 AS text), "
                                                "CAST(:sqlstate AS text), CAST(:restricao AS text))"),
                                 {{QStringLiteral("1"), message},
                                  {QStringLiteral("sqlstate"), sqlState},
                                  {QStringLiteral("restricao"), restricao}})
                    .toString();
    } catch (const std::exception& e) {
        // The server cannot translate (the connection may be gone): show the
        // raw text rather than nothing, and keep why in the technical part.
        m_mensagemTecnica += QStringLiteral("\r\n\r\n") + tr("Falha ao traduzir a mensagem:") + QStringLiteral("\r\n") +
                             QString::fromUtf8(e.what());
        // Logs only why the translation failed, not the message itself.
        qWarning("vorna: error message could not be translated: %s", e.what());
    }
    // An error the server has no text for is shown as it came.
    if (shown.trimmed().isEmpty())
        shown = message;
    m_memo->setPlainText(shown);
}

void TF_Erro::processaInconsistencias()
{
    vorna::db::Session& session = vorna::db::Session::byName(QString::fromLatin1(kDataBase));
    // Records the inconsistencies first, so the listing below has rows to show.
    session.exec(QStringLiteral("select vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia()"));
    auto clear = [&session] {
        // Both clearing statements commit together: t.commit is reached only if both succeed.
        vorna::db::Transaction t(session);
        session.exec(QStringLiteral("select vorna_fis.pkg_inconsistencia_contabil_zera_inconsistencia()"));
        session.exec(QStringLiteral("DELETE FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        t.commit();
    };
    try {
        if (m_listaInconsistencias)
            m_listaInconsistencias();
        else
            mostraInconsistencias();
    } catch (...) {
        // Clears even when the listing fails, then rethrows the original exception to the caller.
        // If clear itself throws, that exception replaces the original.
        clear();
        throw;
    }
    clear();
}

void TF_Erro::mostraInconsistencias()
{
    auto form = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    form->Q_Inconsistencia().close();
    // Closing and reopening re-runs the query, so the form shows what was just recorded.
    form->Q_Inconsistencia().open();
    // The form opens only when there are rows; otherwise nothing is shown and the unique_ptr frees
    // the form.
    if (!form->Q_Inconsistencia().isEmpty())
        form->exec();
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

QString TF_Erro::informacoesTecnicas() const
{
    const QString crlf = QStringLiteral("\r\n");
    // Gives a "Mensagem Exibida" heading line, the shown text, a blank line, a "Mensagem Técnica"
    // heading line and the raw text, with every line ending in CRLF.
    return QStringLiteral("****** Mensagem Exibida ******") + crlf + mensagemExibida() + crlf + crlf +
           QStringLiteral("****** Mensagem Técnica ******") + crlf + m_mensagemTecnica + crlf;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(informacoesTecnicas());
}

} // namespace vorna::shell
