#pragma once

#include "forms/Form.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace vorna::forms {

class TF_Relatorio_Default5;
class TNumEdit;
class ToolBarPanel;

// The report preview: the pages of a report with page navigation, zoom,
// printing and export to PDF.
class TF_Preview final : public Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report and shows the window modally.
    int Execute(TF_Relatorio_Default5& report);
    // Attaches the report without showing the window (for a caller that shows it itself).
    void anexa(TF_Relatorio_Default5& report);

    int paginaAtual() const;
    int totalPaginas() const;
    void irParaPagina(int pagina);
    bool exportaPdf(const QString& caminho);

    QPrintPreviewWidget* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    ToolBarPanel* Panel_ToolBar = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Pdf = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QLabel* Label_Paginacao = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QLabel* Label_Zoom = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;
    bool Executed = false;

public slots:
    void B_ImprimeClick();
    void B_PdfClick();
    void AdrockComboBox1Change();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualizaStatus();

    std::unique_ptr<QPrinter> m_printer;
    TF_Relatorio_Default5* m_report = nullptr;
};

} // namespace vorna::forms
