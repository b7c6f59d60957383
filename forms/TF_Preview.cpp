/*
 * Builds a window that previews, prints and exports a TF_Relatorio_Default5. anexa keeps a pointer
 * to the report, copies its page layout into the owned printer and refreshes the
 * QPrintPreviewWidget. That widget's paintRequested signal then has the report draw its pages onto
 * the printer it passes. The navigation buttons, the page box and its keys all go through
 * irParaPagina, which clamps the page and refreshes the status line. The zoom combo maps its index
 * to a fit mode or a percentage. Only a raw pointer to the report is kept, so the report must stay
 * alive while the window can still repaint, print or export.
 */
#include "forms/TF_Preview.h"

#include "forms/TF_Relatorio_Default5.h"
#include "forms/TNumEdit.h"
#include "forms/ToolBarPanel.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::forms {

// The printer is made first because the preview widget created further down draws through it.
TF_Preview::TF_Preview(QWidget* parent) : Form(parent), m_printer(std::make_unique<QPrinter>())
{
    setObjectName(QStringLiteral("F_Preview"));
    setCentredOnScreen(true);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(900, 700);

    Panel_ToolBar = new ToolBarPanel(this);
    B_Sair = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Sair"), 70);
    B_Imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), 70);
    B_Pdf = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Pdf"), 70);
    // SpeedButton3 to SpeedButton6 are first, previous, next and last page, with the page label
    // and number box placed between the second and third of them.
    SpeedButton3 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton3"), 26);
    SpeedButton4 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton4"), 26);
    Label_Paginacao = new QLabel(this);
    Label_Paginacao->setObjectName(QStringLiteral("Label_Paginacao"));
    Panel_ToolBar->toolBar()->addWidget(Label_Paginacao);
    NumEdit1 = new TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setValueAlignment(Qt::AlignHCenter);
    NumEdit1->setFixedWidth(60);
    Panel_ToolBar->toolBar()->addWidget(NumEdit1);
    SpeedButton5 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton5"), 26);
    SpeedButton6 = Panel_ToolBar->addSpeedButton(QStringLiteral("SpeedButton6"), 26);
    SpeedButton3->setText(QStringLiteral("|<"));
    SpeedButton4->setText(QStringLiteral("<"));
    SpeedButton5->setText(QStringLiteral(">"));
    SpeedButton6->setText(QStringLiteral(">|"));
    Label_Zoom = new QLabel(this);
    Label_Zoom->setObjectName(QStringLiteral("Label_Zoom"));
    Panel_ToolBar->toolBar()->addWidget(Label_Zoom);
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // Items 0 to 2 are fit modes, given their texts in retranslateUi; from index 3 on, each text
    // is a percentage that AdrockComboBox1Change parses.
    AdrockComboBox1->addItems({QString(), QString(), QString(), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    Panel_ToolBar->toolBar()->addWidget(AdrockComboBox1);

    // The preview draws through m_printer, so the page layout anexa sets on it decides the page
    // size shown.
    ppViewer1 = new QPrintPreviewWidget(m_printer.get(), this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->addAction(QString());
    Imprime1->setObjectName(QStringLiteral("Imprime1"));
    Imprime1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = PopupMenu1->addAction(QString());
    Irparapgina1->setObjectName(QStringLiteral("Irparapgina1"));
    Irparapgina1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->addAction(QString());
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    Zoom1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = PopupMenu1->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Adding the actions to the window makes their shortcuts work while the menu is closed; Escape
    // through Sair1 closes the window just as B_Sair does.
    addActions({Imprime1, Irparapgina1, Zoom1, Sair1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(Sair1, &QAction::triggered, this, &QDialog::reject);
    connect(B_Imprime, &QToolButton::clicked, this, ui::guarded([this] { B_ImprimeClick(); }));
    connect(Imprime1, &QAction::triggered, this, ui::guarded([this] { B_ImprimeClick(); }));
    connect(B_Pdf, &QToolButton::clicked, this, ui::guarded([this] { B_PdfClick(); }));
    // These two only move focus to the page box or the zoom combo; the change happens once the
    // user acts there.
    connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { irParaPagina(1); });
    // Out-of-range pages are clamped by irParaPagina, so previous on page 1 stays on page 1 and
    // next on the last page stays there.
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { irParaPagina(paginaAtual() - 1); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { irParaPagina(paginaAtual() + 1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { irParaPagina(totalPaginas()); });
    connect(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    // After each regeneration of the preview, the page box and status line are brought up to date.
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, &TF_Preview::atualizaStatus);
    // The preview asks for its pages here; with no report attached, it gets none.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (m_report)
            m_report->imprime(*printer);
    });
    // Lets eventFilter handle page keys and focus loss of the page box before the box itself does.
    NumEdit1->installEventFilter(this);

    TF_Preview::retranslateUi();
}

TF_Preview::~TF_Preview() = default;

void TF_Preview::retranslateUi()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Pdf->setText(tr("&PDF"));
    B_Pdf->setToolTip(tr("Exportar o relatório para PDF"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    Label_Paginacao->setText(tr("Paginação"));
    Label_Zoom->setText(tr("Zoom"));
    AdrockComboBox1->setItemText(0, tr("Largura da Página"));
    AdrockComboBox1->setItemText(1, tr("Página Inteira"));
    AdrockComboBox1->setItemText(2, tr("Tamanho Normal"));
    Imprime1->setText(tr("&Imprime"));
    Irparapgina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("&Sair"));
}

void TF_Preview::anexa(TF_Relatorio_Default5& report)
{
    m_report = &report;
    // The preview printer takes the same layout imprime will set, so the page shown matches the
    // page drawn.
    m_printer->setPageLayout(report.layoutPagina());
    setWindowTitle(report.ReportTitle);
    ppViewer1->setOrientation(report.orientacao());
    ppViewer1->updatePreview();
    Executed = true;
    atualizaStatus();
}

int TF_Preview::Execute(TF_Relatorio_Default5& report)
{
    anexa(report);
    setWindowState(windowState() | Qt::WindowMaximized); // exec() shows it, modal
    return exec();
}

void TF_Preview::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Every showing starts at fit to width, applied here by hand because setCurrentIndex does not
    // emit activated.
    AdrockComboBox1->setCurrentIndex(0);
    AdrockComboBox1Change();
}

int TF_Preview::paginaAtual() const
{
    return ppViewer1->currentPage();
}

int TF_Preview::totalPaginas() const
{
    return ppViewer1->pageCount();
}

void TF_Preview::irParaPagina(int pagina)
{
    // With no pages there is nothing to move to; otherwise e.g. page 0 becomes 1 and page 12 of 10
    // becomes 10.
    if (totalPaginas() < 1)
        return;
    ppViewer1->setCurrentPage(qBound(1, pagina, totalPaginas()));
    atualizaStatus();
}

void TF_Preview::atualizaStatus()
{
    NumEdit1->setValue(paginaAtual());
    L_Status->setText(tr("Página %1 de %2").arg(paginaAtual()).arg(totalPaginas()));
}

void TF_Preview::AdrockComboBox1Change()
{
    const int escolha = AdrockComboBox1->currentIndex();
    if (escolha == 0) {
        ppViewer1->fitToWidth();
    } else if (escolha == 1) {
        ppViewer1->fitInView();
    } else if (escolha == 2) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(1.0);
    } else if (escolha > 2) {
        // Percent items drop their trailing '%', so "75%" gives 75 and a zoom factor of 0.75.
        QString texto = AdrockComboBox1->currentText();
        texto.chop(1);
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(texto.toDouble() / 100.0);
    }
    // Focus goes back to the page box so the navigation keys keep working; skipped while the
    // window is hidden, as during the first show.
    if (isVisible())
        NumEdit1->setFocus();
}

void TF_Preview::B_ImprimeClick()
{
    if (!m_report)
        return;
    // A printer apart from the preview's, so settings chosen in the print dialog leave the preview
    // unchanged; it starts from the report's layout.
    QPrinter printer;
    printer.setPageLayout(m_report->layoutPagina());
    QPrintDialog dialogo(&printer, this);
    if (dialogo.exec() == QDialog::Accepted)
        m_report->imprime(printer);
}

bool TF_Preview::exportaPdf(const QString& caminho)
{
    // False when no report is attached; otherwise the report's own export result.
    return m_report && m_report->exportaPdf(caminho);
}

void TF_Preview::B_PdfClick()
{
    const QString caminho =
        QFileDialog::getSaveFileName(this, tr("Exportar para PDF"), QString(), QStringLiteral("PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled; the export result is not shown to the
    // user.
    if (!caminho.isEmpty())
        exportaPdf(caminho);
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers() & Qt::ControlModifier;
        switch (key->key()) {
        case Qt::Key_End:
            // Ctrl+End and Ctrl+Home jump to the last and first page; without Ctrl the key falls
            // through to normal editing in the box.
            if (ctrl) {
                irParaPagina(totalPaginas());
                return true;
            }
            break;
        case Qt::Key_Home:
            if (ctrl) {
                irParaPagina(1);
                return true;
            }
            break;
        case Qt::Key_PageUp:
            // Page keys move one page and are consumed, so the number box never sees them.
            irParaPagina(paginaAtual() - 1);
            return true;
        case Qt::Key_PageDown:
            irParaPagina(paginaAtual() + 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Goes to the typed page, clamped; e.g. 99 in a 10-page report shows page 10, and
            // atualizaStatus writes 10 back into the box.
            irParaPagina(static_cast<int>(NumEdit1->value()));
            return true;
        default:
            break;
        }
    }
    // Leaving the box applies the typed page too, but the event is passed on so the focus change
    // still happens.
    if (watched == NumEdit1 && event->type() == QEvent::FocusOut)
        irParaPagina(static_cast<int>(NumEdit1->value()));
    return Form::eventFilter(watched, event);
}

} // namespace vorna::forms
