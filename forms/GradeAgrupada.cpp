/*
 * Inserts a heading row before each run of dataset rows that share a group field value, and shows
 * the result in a table view. GrupoLinhasModel keeps two maps built by reconstroi(): m_linhas
 * lists each grid row as a heading or a dataset row, and m_posicao gives the grid row of each
 * dataset row. Every source change that can move rows rebuilds both maps inside a model reset.
 * GradeAgrupada owns the DatasetModel and the proxy, hides the group field and any named fields,
 * and spans headings across all columns. It keeps its current row and the data source's cursor in
 * step, and m_sincronizando stops each direction from echoing the other.
 */
#include "forms/GradeAgrupada.h"

#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/sys/NumberConversion.h"
#include "platform/ui/ApplicationExceptions.h"

#include <QFont>
#include <QHeaderView>
#include <QStringList>

namespace vorna::forms {

namespace {
const QColor kCorCabecalho(230, 230, 230);
}

GrupoLinhasModel::GrupoLinhasModel(QObject* parent) : QAbstractProxyModel(parent)
{}

void GrupoLinhasModel::setSourceModel(QAbstractItemModel* source)
{
    // The reset brackets both the source swap and the rebuild, so views never see the old maps
    // with the new source, or the reverse.
    beginResetModel();
    // Drops every connection from the previous source to this proxy, so a former source can no
    // longer trigger rebuilds.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Any change that can add, remove or reorder rows rebuilds the whole grouping, because
        // headings may appear or vanish anywhere.
        const auto refaz = [this] {
            beginResetModel();
            reconstroi();
            endResetModel();
        };
        connect(source, &QAbstractItemModel::modelReset, this, refaz);
        connect(source, &QAbstractItemModel::rowsInserted, this, refaz);
        connect(source, &QAbstractItemModel::rowsRemoved, this, refaz);
        connect(source, &QAbstractItemModel::layoutChanged, this, refaz);
        // Cell edits go through origemMudou, which rebuilds only when the group column is touched.
        connect(source, &QAbstractItemModel::dataChanged, this, &GrupoLinhasModel::origemMudou);
        // Header changes pass straight through, since the proxy keeps the source's columns one to
        // one.
        connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    }
    reconstroi();
    endResetModel();
}

db::DatasetModel* GrupoLinhasModel::datasetModel() const
{
    return qobject_cast<db::DatasetModel*>(sourceModel());
}

void GrupoLinhasModel::setCampoGrupo(const QString& campo)
{
    beginResetModel();
    m_campoGrupo = campo;
    reconstroi();
    endResetModel();
}

void GrupoLinhasModel::setCampoMarcacao(const QString& campo)
{
    m_campoMarcacao = campo;
}

void GrupoLinhasModel::setDestaque(const QString& campo, const QColor& cor)
{
    // Names are stored in upper case to match campoDaColuna, so the case of the field name given
    // here does not matter.
    if (cor.isValid())
        m_destaques.insert(campo.toUpper(), cor);
    else
        m_destaques.remove(campo.toUpper());
    // Every cell is repainted because the background of any column may have changed; with no rows
    // there is nothing to signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void GrupoLinhasModel::setCasasDecimais(const QString& campo, int casas)
{
    m_casas.insert(campo.toUpper(), casas);
}

QString GrupoLinhasModel::campoDaColuna(int coluna) const
{
    const db::DatasetModel* modelo = datasetModel();
    // The column is first mapped to a dataset field. An unmapped column, or a field index outside
    // the dataset, yields an empty name, so no mark, colour or decimals apply to it.
    const int f = modelo ? modelo->fieldIndex(coluna) : -1;
    if (f < 0 || !modelo->dataSet() || f >= modelo->dataSet()->fieldCount())
        return {};
    return modelo->dataSet()->field(f).fieldName().toUpper();
}

int GrupoLinhasModel::colunaDoCampo(const QString& campo) const
{
    const db::DatasetModel* modelo = datasetModel();
    // An empty field name means no column, so with no group field set the rows stay ungrouped and
    // no headings appear.
    return modelo && !campo.isEmpty() ? modelo->columnOfField(campo) : -1;
}

int GrupoLinhasModel::colunaGrupo() const
{
    return colunaDoCampo(m_campoGrupo);
}

void GrupoLinhasModel::reconstroi()
{
    // Worked example: group values A, A, B in source rows 0 to 2 give m_linhas = heading A, row 0,
    // row 1, heading B, row 2, and m_posicao = 1, 2, 4.
    m_linhas.clear();
    m_posicao.clear();
    const QAbstractItemModel* origem = sourceModel();
    if (!origem)
        return;
    const int total = origem->rowCount();
    const int coluna = colunaGrupo();
    m_posicao.resize(static_cast<size_t>(total));
    QString anterior;
    for (int linha = 0; linha < total; ++linha) {
        if (coluna >= 0) {
            const QString titulo = origem->index(linha, coluna).data(Qt::DisplayRole).toString();
            // The first row always opens a group, even when its title is empty. Later rows open
            // one only when their text differs from the row above, so equal values separated by
            // another value make two groups.
            if (linha == 0 || titulo != anterior)
                m_linhas.push_back({-1, titulo});
            anterior = titulo;
        }
        // The data row's grid position is the size of m_linhas just before the row is appended.
        m_posicao[static_cast<size_t>(linha)] = static_cast<int>(m_linhas.size());
        m_linhas.push_back({linha, {}});
    }
}

void GrupoLinhasModel::origemMudou(const QModelIndex& de, const QModelIndex& ate)
{
    const int coluna = colunaGrupo();
    // A change that reaches the group column may split or merge groups, so only a full rebuild
    // keeps the maps right.
    if (coluna >= 0 && de.column() <= coluna && coluna <= ate.column()) {
        beginResetModel();
        reconstroi();
        endResetModel();
        return;
    }
    // Otherwise each changed source row is reported at its grid row over the same columns; rows
    // with no grid position are skipped.
    for (int linha = de.row(); linha <= ate.row(); ++linha) {
        const int grade = linhaDaOrigem(linha);
        if (grade >= 0)
            emit dataChanged(index(grade, de.column()), index(grade, ate.column()));
    }
}

bool GrupoLinhasModel::cabecalho(int linha) const
{
    return linha >= 0 && linha < rowCount() && m_linhas[static_cast<size_t>(linha)].origem < 0;
}

int GrupoLinhasModel::linhaOrigem(int linha) const
{
    return linha >= 0 && linha < rowCount() ? m_linhas[static_cast<size_t>(linha)].origem : -1;
}

int GrupoLinhasModel::linhaDaOrigem(int origem) const
{
    // Gives -1 for any row outside the source, including -1 itself, which segueDataset relies on
    // when the dataset is inactive.
    return origem >= 0 && origem < static_cast<int>(m_posicao.size()) ? m_posicao[static_cast<size_t>(origem)] : -1;
}

QModelIndex GrupoLinhasModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GrupoLinhasModel::parent(const QModelIndex&) const
{
    return {};
}

int GrupoLinhasModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_linhas.size());
}

int GrupoLinhasModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex GrupoLinhasModel::mapToSource(const QModelIndex& proxy) const
{
    const int origem = proxy.isValid() ? linhaOrigem(proxy.row()) : -1;
    return origem >= 0 ? sourceModel()->index(origem, proxy.column()) : QModelIndex();
}

QModelIndex GrupoLinhasModel::mapFromSource(const QModelIndex& source) const
{
    const int linha = source.isValid() ? linhaDaOrigem(source.row()) : -1;
    return linha >= 0 ? index(linha, source.column()) : QModelIndex();
}

QVariant GrupoLinhasModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers stay empty because grid rows no longer match source row numbers.
    if (orientation == Qt::Vertical)
        return {};
    return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

QVariant GrupoLinhasModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Linha& linha = m_linhas[static_cast<size_t>(index.row())];
    // Heading rows never reach the source: they have a title, a bold font and a grey background,
    // and nothing else.
    if (linha.origem < 0) {
        switch (role) {
        case Qt::DisplayRole:
            // Only column 0 carries the title; GradeAgrupada spans the heading over all columns so
            // that the title reads across the row.
            return index.column() == 0 ? QVariant(linha.titulo) : QVariant();
        case Qt::FontRole: {
            QFont negrito;
            negrito.setBold(true);
            return negrito;
        }
        case Qt::BackgroundRole:
            return kCorCabecalho;
        default:
            return {};
        }
    }
    const QModelIndex origem = mapToSource(index);
    const QString campo = campoDaColuna(index.column());
    // The mark field shows as a check box: 1 is checked and any other value is unchecked. Its text
    // is hidden, so only the box appears.
    if (!m_campoMarcacao.isEmpty() && campo == m_campoMarcacao.toUpper()) {
        if (role == Qt::CheckStateRole)
            return origem.data(Qt::EditRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return {};
    }
    // The background comes only from setDestaque; for this role the source's own colour is never
    // passed on.
    if (role == Qt::BackgroundRole) {
        const auto destaque = m_destaques.constFind(campo);
        return destaque != m_destaques.constEnd() ? QVariant(*destaque) : QVariant();
    }
    if (role == Qt::DisplayRole) {
        const QVariant valor = origem.data(Qt::EditRole);
        // A null or absent value shows as empty text rather than as a formatted zero.
        if (valor.isNull() || !valor.isValid())
            return QString();
        const auto casas = m_casas.constFind(campo);
        // Worked example: with casas 2 the pattern is "#,##0." followed by two zeros. The value is
        // formatted as a double whatever its type.
        if (casas != m_casas.constEnd())
            return sys::formatFloat(QStringLiteral("#,##0.") + QString(*casas, QLatin1Char('0')), valor.toDouble());
        const auto tipo = valor.typeId();
        // Integer types get thousands separators and no decimals.
        if (tipo == QMetaType::Int || tipo == QMetaType::LongLong || tipo == QMetaType::UInt ||
            tipo == QMetaType::ULongLong)
            return sys::formatFloat(QStringLiteral("#,##0"), valor.toDouble());
        // A double with no fractional part, such as 1500.0, is shown like an integer; 1500.5 falls
        // through to the source's own text.
        if (tipo == QMetaType::Double && valor.toDouble() == static_cast<double>(valor.toLongLong()))
            return sys::formatFloat(QStringLiteral("#,##0"), valor.toDouble());
    }
    return origem.data(role);
}

Qt::ItemFlags GrupoLinhasModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headings are only enabled: they cannot be selected, edited or checked.
    if (cabecalho(index.row()))
        return Qt::ItemIsEnabled;
    Qt::ItemFlags f = sourceModel()->flags(mapToSource(index));
    // On the mark column, editing is swapped for a check box, but only where the source allowed
    // editing, so a read-only field gets a box that cannot be toggled.
    if (!m_campoMarcacao.isEmpty() && campoDaColuna(index.column()) == m_campoMarcacao.toUpper()) {
        const bool editavel = f.testFlag(Qt::ItemIsEditable);
        f &= ~Qt::ItemIsEditable;
        if (editavel)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool GrupoLinhasModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || cabecalho(index.row()))
        return false;
    const QModelIndex origem = mapToSource(index);
    // A check-box toggle is written back as 1 or 0 in the edit role, the inverse of what data()
    // reads.
    if (role == Qt::CheckStateRole && campoDaColuna(index.column()) == m_campoMarcacao.toUpper()) {
        const bool marcado = value.toInt() == Qt::Checked;
        return sourceModel()->setData(origem, marcado ? 1 : 0, Qt::EditRole);
    }
    return sourceModel()->setData(origem, value, role);
}

GradeAgrupada::GradeAgrupada(QWidget* parent) : QTableView(parent)
{
    // Whole-row single selection, since one grid row stands for one dataset record.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The proxy lives as long as the view; later calls only replace its source.
    m_grupos = new GrupoLinhasModel(this);
}

db::DatasetModel* GradeAgrupada::datasetModel() const
{
    return m_modelo;
}

void GradeAgrupada::setDataSource(db::DataSource* source)
{
    m_source = source;
    // Each new data source gets a new DatasetModel; the old one is deleted first.
    delete m_modelo;
    m_modelo = new db::DatasetModel(source, this);
    m_grupos->setSourceModel(m_modelo);
    // The proxy is set on the view only once; later calls just give it a new source.
    if (model() != m_grupos) {
        setModel(m_grupos);
        // After the view's own reset handling, which shows every column again.
        connect(m_grupos, &QAbstractItemModel::modelReset, this, &GradeAgrupada::ajustaGrupos);
    }
    // Grid to dataset: a new current grid row moves the dataset cursor. Heading rows, and changes
    // made by segueDataset itself, are ignored.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (m_sincronizando || !atual.isValid())
            return;
        const int origem = m_grupos->linhaOrigem(atual.row());
        if (origem < 0)
            return;
        // Set while the cursor moves, so the dataset's own currentRowChanged, handled by
        // segueDataset, does not move the grid back.
        m_sincronizando = true;
        // Leaving a record posts it; a refused post is reported, not thrown through Qt.
        ui::runGuarded([&] { m_modelo->setCurrentRow(origem); });
        m_sincronizando = false;
    });
    // Dataset to grid: cursor moves and resets reposition the grid.
    connect(source, &db::DataSource::currentRowChanged, this, &GradeAgrupada::segueDataset);
    connect(source, &db::DataSource::reset, this, &GradeAgrupada::segueDataset);
    ajustaGrupos();
}

void GradeAgrupada::setCampoGrupo(const QString& campo)
{
    m_grupos->setCampoGrupo(campo);
}

void GradeAgrupada::setCamposOcultos(const QStringList& campos)
{
    m_ocultos = campos;
    ajustaGrupos();
}

void GradeAgrupada::ajustaGrupos()
{
    // Spans are rebuilt from scratch, because heading positions change on every rebuild.
    clearSpans();
    const int colunas = m_grupos->columnCount();
    for (int c = 0; c < colunas; ++c) {
        const QString campo = m_modelo && m_modelo->dataSet() && m_modelo->fieldIndex(c) >= 0
                                  ? m_modelo->dataSet()->field(m_modelo->fieldIndex(c)).fieldName()
                                  : QString();
        // The group column is always hidden, since its value is shown in the headings. Other
        // fields are matched by name regardless of case.
        setColumnHidden(c, c == m_grupos->colunaGrupo() || m_ocultos.contains(campo, Qt::CaseInsensitive));
    }
    for (int linha = 0; linha < m_grupos->rowCount(); ++linha)
        if (m_grupos->cabecalho(linha) && colunas > 1)
            setSpan(linha, 0, 1, colunas);
    // A reset drops the current index, so the grid is moved back onto the dataset's record.
    segueDataset();
}

void GradeAgrupada::segueDataset()
{
    if (m_sincronizando || !m_modelo)
        return;
    db::Dataset* dataset = m_modelo->dataSet();
    // An inactive dataset gives -1, which has no grid row, and the grid is then left as it is.
    const int origem = dataset && dataset->isActive() ? dataset->currentRow() : -1;
    const int linha = m_grupos->linhaDaOrigem(origem);
    if (linha < 0)
        return;
    const QModelIndex atual = currentIndex();
    // When the grid is already on that row, the current column is kept.
    if (atual.isValid() && atual.row() == linha)
        return;
    m_sincronizando = true;
    int coluna = atual.isValid() ? atual.column() : 0;
    // Keeps the current column, moving right past hidden ones, but stops at the last column even
    // if it is hidden. Example: with the group field in column 0 and no current index, the cursor
    // lands in column 1.
    while (coluna < m_grupos->columnCount() - 1 && isColumnHidden(coluna))
        ++coluna;
    setCurrentIndex(m_grupos->index(linha, coluna));
    m_sincronizando = false;
}

std::vector<int> GradeAgrupada::linhasVisiveis() const
{
    std::vector<int> linhas;
    for (int linha = 0; linha < m_grupos->rowCount(); ++linha)
        if (!isRowHidden(linha) && !m_grupos->cabecalho(linha))
            linhas.push_back(m_grupos->linhaOrigem(linha));
    return linhas;
}

QModelIndex GradeAgrupada::indiceDe(int linhaOrigem, const QString& campo) const
{
    if (!m_modelo)
        return {};
    // An unknown row or field gives -1, and index() then returns an invalid index.
    return m_grupos->index(m_grupos->linhaDaOrigem(linhaOrigem), m_modelo->columnOfField(campo));
}

} // namespace vorna::forms
