// Routines over widgets and the printed inconsistency report: no database.
#include "platform/ui/DBRadioGroup.h"
#include "shell/HabilitaControles.h"
#include "shell/RelatorioInconsistencias.h"
#include "shell/core/U_VORNA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vorna::shell;

// HabilitaControles walks the whole widget tree, into tab pages and group boxes. Line edits become
// read-only but stay enabled, and other input controls are disabled. Tab widgets, pages, panels
// and labels keep their enabled state.
TEST(HabilitaControles, EditsTurnReadOnlyOtherControlsDisabledAtAnyDepth)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* button = new QPushButton(&form);
    auto* tabs = new QTabWidget(&form);
    auto* page = new QWidget;
    tabs->addTab(page, "p");
    auto* panel = new QGroupBox(page); // a panel: walked into, left as it is
    auto* deepEdit = new QLineEdit(panel);
    auto* check = new QCheckBox(panel);
    auto* combo = new QComboBox(panel);
    combo->setEditable(true);
    auto* date = new QDateEdit(panel);
    auto* memo = new QPlainTextEdit(panel);
    auto* grid = new QTableView(panel);
    auto* label = new QLabel(panel);
    auto* radios = new vorna::ui::DBRadioGroup(panel);
    // A plain QGroupBox with the radioGroup property set counts as a radio group and is disabled,
    // unlike the panel group box above.
    auto* plainRadios = new QGroupBox(panel);
    plainRadios->setProperty("radioGroup", true);
    auto* radio = new QRadioButton(plainRadios);

    HabilitaControles(&form, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(deepEdit->isReadOnly());
    for (QWidget* w :
         std::initializer_list<QWidget*>{button, check, combo, date, memo, grid, radios, plainRadios, radio})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    for (QWidget* w : std::initializer_list<QWidget*>{tabs, page, panel, label})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    // A combo's own line edit is the combo's business.
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());

    HabilitaControles(&form, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(deepEdit->isReadOnly());
    for (QWidget* w :
         std::initializer_list<QWidget*>{button, check, combo, date, memo, grid, radios, plainRadios, radio})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    // A null root is accepted and changes nothing.
    HabilitaControles(nullptr, true); // nothing to do
}

// Prints the report to PDF, then extracts its text with pdftotext in layout mode. The test is
// skipped where that tool is not found.
TEST(RelatorioInconsistencias, PrintsTitlePeriodRowsAndPageNumbers)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    RelatorioInconsistencias report;
    report.empresa = "FRIGORÍFICO DEMO";
    report.periodo = "15/12/2026 a 15/12/2026";
    report.emissao = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 0));
    // 120 rows, with row 7's description repeated twelve times to force a long text into one band.
    for (int i = 1; i <= 120; ++i)
        report.linhas.append(
            {"1", "15/12/2026", QString("K%1").arg(i), "NF", QString::number(1000 + i),
             i == 7 ? QString("Conta contábil não informada. ").repeated(12) : "Centro de custo inativo"});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("r.pdf");
    int pages = 0;
    {
        QPdfWriter writer(pdf);
        // imprime returns the number of pages printed. The writer is destroyed before pdftotext
        // reads the file, so the PDF is complete on disk.
        pages = report.imprime(writer);
    }
    EXPECT_GE(pages, 2); // 120 bands do not fit one page
    QProcess text;
    text.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // The title appears once per page, so its count must equal the returned page count.
    EXPECT_EQ(out.count("Relação Inconsistências Contabilização"), pages);
    EXPECT_TRUE(out.contains("Empresa: FRIGORÍFICO DEMO"));
    EXPECT_TRUE(out.contains("Período: 15/12/2026 a 15/12/2026"));
    EXPECT_TRUE(out.contains("Emissão: 15/12/2026 09:30:00"));
    EXPECT_TRUE(out.contains("Pag.: 1"));
    EXPECT_TRUE(out.contains(QString("Pag.: %1").arg(pages)));
    EXPECT_TRUE(out.contains("K120"));
    // The long description grows downwards instead of being cut.
    EXPECT_GE(out.count("informada."), 12);
}
