#pragma once

#include "forms/TF_DetailGrid5.h"
#include "lines/core/RegrasLinhaProducao.h"
#include "platform/db/OneShot.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vorna::db {
class DataSource;
}
namespace vorna::ui {
class DBEdit;
}

namespace vorna::lines {

// Base of the line detail's sub-forms. Each edits a record of a list that a
// form above it holds, through that list's data source, and hangs its own
// record hooks (a new record's keys, the checks before saving) on that list;
// the hooks come off again when the sub-form goes.
class SubformularioLinha : public forms::TF_DetailGrid5 {
    Q_OBJECT
public:
    ~SubformularioLinha() override;

protected:
    SubformularioLinha(db::DataSource* fonte, QWidget* parent);

    static QString c(const char* texto) { return QString::fromLatin1(texto); }

    // The record is being added or changed.
    bool editando() const;
    // Saves the record shown, so that rows of the sub-form's own list can
    // point at it, and goes on changing it.
    void gravaPendente();
    // The global lookup over `sql`, answering its first column; null when
    // the user gave up.
    QVariant pesquisaGlobal(const QString& sql, const db::Parametros& parametros = {});
    // The code typed into a code box, handed to the record first, trimmed.
    QString codigoDigitado(ui::DBEdit* caixa);
    // A code the database does not know: clears `colunas`, says why, and
    // takes the user back to the box once the message is gone.
    void recusaCodigo(ui::DBEdit* caixa, const QStringList& colunas, TipoMensagem tipo, const QString& mensagem);

    // The form above can go first (its children go in the order they were
    // made), taking the data source with it.
    QPointer<db::DataSource> m_fonte;
};

} // namespace vorna::lines
