#include "platform/ui/FieldDataLink.h"

#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DataErrorHandler.h"

#include <QWidget>

#include <algorithm>
#include <exception>
#include <vector>

namespace vorna::ui {

namespace {

// All links of the process; UI thread only.
std::vector<FieldDataLink*>& allLinks()
{
    static std::vector<FieldDataLink*> links;
    return links;
}

// Restores a flag on every way out.
class FlagGuard final {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_old(flag) { flag = true; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

FieldDataLink::FieldDataLink(QWidget* control) : QObject(control), m_control(control)
{
    allLinks().push_back(this);
}

FieldDataLink::~FieldDataLink()
{
    auto& links = allLinks();
    links.erase(std::remove(links.begin(), links.end(), this), links.end());
}

void FieldDataLink::setDataSource(db::DataSource* source)
{
    if (source == m_source)
        return;
    m_source = source;
    connectSource();
    reset();
    emit editableChanged(canModify());
}

void FieldDataLink::setFieldName(const QString& name)
{
    m_fieldName = name;
    reset();
    emit editableChanged(canModify());
}

void FieldDataLink::connectSource()
{
    for (const auto& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!m_source)
        return;
    db::DataSource* s = m_source;
    // A new record (scrolled, reopened, another dataset) drops a pending change;
    // a change of the current row from elsewhere (another control writing its
    // field) must not, so a modified control keeps what the operator typed.
    m_connections << connect(s, &db::DataSource::reset, this, &FieldDataLink::onDataChanged)
                  << connect(s, &db::DataSource::currentRowChanged, this, &FieldDataLink::onDataChanged)
                  << connect(s, &db::DataSource::rowChanged, this, &FieldDataLink::onRowChanged)
                  << connect(s, &db::DataSource::fieldChanged, this, &FieldDataLink::onFieldChanged)
                  << connect(s, &db::DataSource::stateChanged, this, &FieldDataLink::onStateChanged)
                  << connect(s, &db::DataSource::updateData, this, &FieldDataLink::onUpdateData);
}

db::Dataset* FieldDataLink::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

db::Field* FieldDataLink::field() const
{
    // A disabled source shows nothing, as its controls are cut off from the data.
    db::Dataset* d = dataSet();
    if (!d || !m_source->enabled() || !d->isActive() || m_fieldName.isEmpty())
        return nullptr;
    return d->findField(m_fieldName);
}

bool FieldDataLink::canModify() const
{
    const db::Field* f = field();
    if (m_controlReadOnly || !f || !m_source->enabled() || f->readOnly() || f->isCalculated())
        return false;
    const db::DatasetState state = m_source->state();
    return state == db::DatasetState::Edit || state == db::DatasetState::Insert ||
           (state == db::DatasetState::Browse && m_source->autoEdit());
}

void FieldDataLink::setControlReadOnly(bool readOnly)
{
    m_controlReadOnly = readOnly;
    emit editableChanged(canModify());
}

bool FieldDataLink::beginEdit()
{
    if (!canModify())
        return false;
    try {
        FlagGuard quiet(m_quiet);
        return m_source->edit();
    } catch (const db::Abort&) {
        return false;
    } catch (const std::exception& e) {
        reportDataError(m_control, QString::fromUtf8(e.what()));
        return false;
    }
}

void FieldDataLink::reset()
{
    m_modified = false;
    if (reader)
        reader();
}

bool FieldDataLink::write()
{
    db::Field* f = field();
    if (!f || !writer)
        return false;
    try {
        FlagGuard quiet(m_quiet);
        writer(*f);
    } catch (const db::Abort&) {
        return false;
    } catch (const std::exception& e) {
        reportDataError(m_control, QString::fromUtf8(e.what()));
        return false;
    }
    m_modified = false;
    return true;
}

bool FieldDataLink::updateRecord()
{
    if (!m_modified)
        return true;
    if (!beginEdit()) {
        // The dataset left Edit under the control (posted or cancelled by code):
        // a refused change must not stay on screen as if it were recorded.
        reset();
        return false;
    }
    return write();
}

bool FieldDataLink::writeNow()
{
    m_modified = true;
    if (!beginEdit()) {
        reset();
        return false;
    }
    if (!write()) {
        reset();
        return false;
    }
    return true;
}

bool FieldDataLink::updateRecords(db::DataSource* source)
{
    bool ok = true;
    const std::vector<FieldDataLink*> links = allLinks();
    for (FieldDataLink* link : links) {
        if (link->m_source == source && !link->updateRecord())
            ok = false;
    }
    return ok;
}

void FieldDataLink::onUpdateData(bool* written)
{
    // Only a write that failed stops the post; its error has been reported.
    if (m_modified && field() && writer && !write())
        *written = false;
}

void FieldDataLink::onDataChanged()
{
    if (!m_quiet)
        reset();
    emit editableChanged(canModify());
}

void FieldDataLink::onRowChanged(int row)
{
    const db::Dataset* d = dataSet();
    if (!m_quiet && !m_modified && d && d->currentRow() == row)
        reset();
}

void FieldDataLink::onFieldChanged(const QString& name)
{
    if (!m_quiet && name.compare(m_fieldName, Qt::CaseInsensitive) == 0)
        reset();
}

void FieldDataLink::onStateChanged()
{
    // Insert, cancel and post change what the record holds; entering Edit does
    // not, so a change the operator is making stays on screen.
    const bool editing = m_source && m_source->state() == db::DatasetState::Edit;
    if (!m_quiet && !(m_modified && editing))
        reset();
    emit editableChanged(canModify());
}

} // namespace vorna::ui
