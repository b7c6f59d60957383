/*
 * Holds the helpers that the line detail's sub-forms share. editando checks whether a record is
 * being edited. gravaPendente saves the shown record and leaves it in edit mode. pesquisaGlobal
 * runs the global lookup, codigoDigitado reads a typed code and recusaCodigo rejects one. The
 * destructor takes the list's afterInsert and beforePost hooks off again, but only while the data
 * source still exists, because the QPointer goes null once that source is destroyed.
 */
#include "lines/SubformularioLinha.h"

#include "forms/PesquisasGlobais.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "lines/MensagensLinha.h"
#include "lines/core/RegistroDataset.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"

#include <QTimer>

namespace vorna::lines {

SubformularioLinha::SubformularioLinha(db::DataSource* fonte, QWidget* parent) : TF_DetailGrid5(parent), m_fonte(fonte)
{}

SubformularioLinha::~SubformularioLinha()
{
    // m_fonte is a QPointer, so it reads null once the form above has destroyed the data source.
    // Then there is no list left to unhook.
    if (!m_fonte)
        return;
    // Only the two hooks this class sets are cleared. Any other hooks on the list stay as they
    // are.
    if (db::Dataset* lista = m_fonte->dataSet()) {
        lista->afterInsert = {};
        lista->beforePost = {};
    }
}

bool SubformularioLinha::editando() const
{
    return MainTable && emEdicao(*MainTable);
}

void SubformularioLinha::gravaPendente()
{
    if (!editando())
        return;
    // ExecutaOnExit comes before post, so whatever it puts into the record is saved with it. The
    // edit() call afterwards puts the record back in edit mode for the user.
    ExecutaOnExit();
    MainTable->post();
    MainTable->edit();
}

QVariant SubformularioLinha::pesquisaGlobal(const QString& sql, const db::Parametros& parametros)
{
    // cria runs before the global F_PesquisaGlobal5 pointer is dereferenced on the next line.
    forms::PesquisasGlobais::cria();
    return forms::F_PesquisaGlobal5->Open(sql, 1, 2, 1, forms::pgWordSearch, QString(), parametros);
}

QString SubformularioLinha::codigoDigitado(ui::DBEdit* caixa)
{
    // updateRecord pushes the box's text into its field, so the value read next is what the user
    // typed, not the last stored value.
    caixa->updateRecord();
    return MainTable->fieldByName(caixa->dataField()).asString().trimmed();
}

void SubformularioLinha::recusaCodigo(ui::DBEdit* caixa, const QStringList& colunas, TipoMensagem tipo,
                                      const QString& mensagem)
{
    // Each listed column is cleared on the record before the message appears. A code and its
    // description therefore never disagree while the user reads it.
    for (const QString& coluna : colunas)
        MainTable->fieldByName(coluna).clear();
    MensagensLinha::mostra(this, tipo, mensagem);
    // The focus change waits on a zero-delay timer, so it runs after the message call returns and
    // events flow again. The timer's context object is the box, so the call is dropped if the box
    // is destroyed first.
    QTimer::singleShot(0, caixa, [caixa] { caixa->setFocus(); });
}

} // namespace vorna::lines
