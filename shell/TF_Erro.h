#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace vorna::shell {

// The error dialog: the module's application exception handler. It does not
// show the raw exception text but asks the server to turn it into a user
// message, keeping the raw text as technical information the user can copy.
// Errors of the server's online accounting ("CTB_ONLINE") are not shown as
// messages: the inconsistencies they leave are listed and cleared instead.
class TF_Erro final : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The application's exception handler. Shows the dialog modally for an
    // ordinary error; may throw for an accounting error whose list failed
    // (after the inconsistencies were cleared).
    // A database error's SQLSTATE and constraint name help the translation:
    // unlike its text, they do not depend on the server's message language.
    void Translate(const std::exception& E);
    void Translate(const QString& message);

    // Raw message of the last exception shown.
    const QString& sMensagemTecnica() const { return m_mensagemTecnica; }
    QString mensagemExibida() const;
    // The text "Copiar informações técnicas" puts on the clipboard.
    QString informacoesTecnicas() const;

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // How the accounting inconsistencies are listed: by default the
    // inconsistency form; replaceable so that a caller may list them otherwise.
    using ListaInconsistencias = std::function<void()>;
    void setListaInconsistencias(ListaInconsistencias lista) { m_listaInconsistencias = std::move(lista); }

    static constexpr const char* kMarcaContabil = "CTB_ONLINE";

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Translate(const QString& message, const QString& sqlState, const QString& restricao);
    void traduzMensagem(const QString& message, const QString& sqlState, const QString& restricao);
    void processaInconsistencias();
    static void mostraInconsistencias();
    void retranslateUi();

    QString m_mensagemTecnica;
    QPlainTextEdit* m_memo = nullptr;
    QToolButton* m_ok = nullptr;
    QMenu* m_popup = nullptr;
    QAction* m_copiar = nullptr;
    QAction* m_fechar = nullptr;
    ListaInconsistencias m_listaInconsistencias;
};

} // namespace vorna::shell
