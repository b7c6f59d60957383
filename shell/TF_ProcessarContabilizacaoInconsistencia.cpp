/*
 * A toolbar form that lists the rows of the accounting inconsistency table and prints them. The
 * constructor builds the query, a grid over a DatasetModel bound through the data source, a total
 * label and the print button. After each open, the query's afterOpen hook hides every field except
 * the six listed columns, gives those translated titles and updates the total. FormCreate fixes
 * the company name and a one-day period taken from the server date for the report. Relatorio
 * copies the query's rows into a RelatorioInconsistencias, which B_ImprimeClick paints on the
 * default printer.
 */
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"

#include "forms/ToolBarPanel.h"
#include "platform/db/DataSource.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Query.h"
#include "platform/sys/DateTimeFormat.h"
#include "platform/sys/NumberConversion.h"
#include "shell/core/U_VORNA.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorna::shell {

namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
};

// Field names are matched case-insensitively. The titles are marked for translation under this
// class's context, so tr finds them at run time.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Empresa")},
    {"DATA", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Data")},
    {"CHAVE", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Chave")},
    {"ESPECIE", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Espécie")},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Documento")},
    {"DESCRICAO", QT_TRANSLATE_NOOP("vorna::shell::TF_ProcessarContabilizacaoInconsistencia", "Descrição")},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      m_query(std::make_unique<vorna::db::Query>(QString::fromLatin1(kDataBase))),
      m_source(std::make_unique<vorna::db::DataSource>())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(760, 420);

    m_query->setName(QStringLiteral("Q_Inconsistencia"));
    m_query->sql() << QStringLiteral("select i.*,")
                   << QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao")
                   << QStringLiteral("  from vorna_fis.inconsistencia_contabilizacao i")
                   << QStringLiteral(" order by i.data, i.especie");
    m_query->afterOpen = [this](vorna::db::Dataset& ds) {
        // Only the grid's columns are shown; the grid hears of them once they are set.
        ds.disableControls();
        for (vorna::db::Field* f : ds.fields()) {
            f->setVisible(false);
            for (const Coluna& c : kColunas) {
                // A field is shown when its name matches any listed column. "descricao" matches
                // DESCRICAO, but DESCRICAO_ERRO matches none, so the full text stays hidden in the
                // grid.
                if (f->fieldName().compare(QLatin1String(c.campo), Qt::CaseInsensitive) == 0) {
                    f->setVisible(true);
                    f->setDisplayLabel(tr(c.titulo));
                }
            }
        }
        ds.enableControls();
        atualizaTotal();
    };
    m_source->setDataSet(m_query.get());

    m_imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), 70);
    // A printing error shows as a warning on this form instead of escaping the slot.
    connect(m_imprime, &QToolButton::clicked, this, [this] {
        try {
            B_ImprimeClick();
        } catch (const std::exception& e) {
            QMessageBox::warning(this, windowTitle(), QString::fromUtf8(e.what()));
        }
    });
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    m_model = new vorna::db::DatasetModel(m_source.get(), this);
    m_grid = new QTableView(clientArea());
    m_grid->setObjectName(QStringLiteral("cxGrid1"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);

    m_total = new QLabel(clientArea());
    m_total->setObjectName(QStringLiteral("lbTotal"));
    m_total->setAlignment(Qt::AlignRight);
    layout->addWidget(m_total);

    // Runs after m_imprime and m_total exist, so the texts and the total can be set.
    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Unbinds the data source from the query, so the source no longer refers to it while the
    // members are being destroyed.
    m_source->setDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    // Returns after setting the base texts if the print button does not exist yet, because the
    // members used below are created later in the constructor.
    if (!m_imprime)
        return;
    setWindowTitle(tr("Inconsistências Contábeis"));
    m_imprime->setText(tr("&Imprime"));
    m_imprime->setToolTip(tr("Imprimir o relatório"));
    // Only an open query has fields to relabel.
    if (m_query->isActive()) {
        for (const Coluna& c : kColunas) {
            if (vorna::db::Field* f = m_query->findField(QLatin1String(c.campo)))
                f->setDisplayLabel(tr(c.titulo));
        }
    }
    atualizaTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal()
{
    // A closed query counts as zero rows.
    const int rows = m_query->isActive() ? m_query->recordCount() : 0;
    m_total->setText(tr("Total:") + vorna::sys::formatFloat(QStringLiteral(",0"), rows));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    const QVariant empresa = EmpresaAtual();
    // A null current company is looked up as company 0.
    sEmpresaContabil = NomeEmpresa(empresa.isNull() ? 0 : empresa.toInt());
    const QString dia = vorna::sys::dateToStr(DataHoraServidor().date());
    // The period starts and ends on the same server day.
    sPeriodoContabil = dia + QStringLiteral(" a ") + dia;
}

RelatorioInconsistencias TF_ProcessarContabilizacaoInconsistencia::Relatorio() const
{
    RelatorioInconsistencias r;
    r.empresa = sEmpresaContabil;
    r.periodo = sPeriodoContabil;
    vorna::db::Query& q = *m_query;
    if (!q.isActive())
        return r;
    // The current record is saved because the loop leaves the cursor at eof. It is restored only
    // when it was a positive record number.
    const int at = q.recNo();
    for (q.first(); !q.eof(); q.next()) {
        r.linhas.append(
            {q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString(),
             q.fieldByName(QStringLiteral("DATA")).asString(), q.fieldByName(QStringLiteral("CHAVE")).asString(),
             q.fieldByName(QStringLiteral("ESPECIE")).asString(), q.fieldByName(QStringLiteral("DOCUMENTO")).asString(),
             q.fieldByName(QStringLiteral("DESCRICAO_ERRO")).asString()});
    }
    if (at > 0)
        q.setRecNo(at);
    return r;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Straight to the default printer, without preview.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QMessageBox::warning(this, windowTitle(), tr("Nenhuma impressora disponível para imprimir o relatório."));
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(tr("Inconsistências Contábeis"));
    // imprime sets A4 and the report's margins on the printer itself; the page count it returns is
    // not used.
    Relatorio().imprime(printer);
}

} // namespace vorna::shell
