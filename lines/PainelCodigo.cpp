/*
 * Builds the widgets a sub-form uses for a code field and for its list, each bound to a data
 * source column. cria makes a new panel under `pai` and lays out three widgets in one row with no
 * margins: the code edit, the lookup button and the description edit. It returns all four pointers
 * by value in a PainelCodigo. Every widget is parented to the panel or to `pai`, so Qt's parent
 * chain deletes them. criaGrade gives a read-only grid over a data source and sets no columns of
 * its own.
 */
#include "lines/PainelCodigo.h"

#include "forms/DBGrid.h"
#include "platform/ui/DBEdit.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace vorna::lines {

ui::DBEdit* criaEdit(QWidget* pai, db::DataSource* fonte, const QString& coluna)
{
    // The object name is the column name, so callers and effect tables can find the edit by its
    // column alone.
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(coluna);
    e->setDataSource(fonte);
    e->setDataField(coluna);
    return e;
}

forms::DBGrid* criaGrade(QWidget* pai, db::DataSource* fonte, const QString& nome)
{
    auto* g = new forms::DBGrid(pai);
    g->setObjectName(nome);
    g->setReadOnly(true);
    g->setDataSource(fonte);
    return g;
}

PainelCodigo PainelCodigo::cria(QWidget* pai, db::DataSource* fonte, const QString& coluna,
                                const QString& colunaDescricao)
{
    PainelCodigo p;
    p.painel = new QWidget(pai);
    p.painel->setObjectName(QStringLiteral("Panel_") + coluna);
    auto* h = new QHBoxLayout(p.painel);
    h->setContentsMargins(0, 0, 0, 0);
    p.codigo = criaEdit(p.painel, fonte, coluna);
    // Caps the code at 120 pixels. The description is added with stretch factor 1, so it takes
    // whatever width the row has left.
    p.codigo->setMaximumWidth(120);
    p.botao = new QToolButton(p.painel);
    p.botao->setObjectName(QStringLiteral("B_") + coluna);
    p.botao->setText(QStringLiteral("..."));
    // With NoFocus the button is left out of the tab chain, as is the description below. Tab
    // therefore goes from the code box straight to the next field, and the button is reached only
    // by mouse.
    p.botao->setFocusPolicy(Qt::NoFocus);
    p.descricao = criaEdit(p.painel, fonte, colunaDescricao);
    // The description is only written through the record. Its column is filled by whoever checks
    // the code, not typed by the user.
    p.descricao->setReadOnly(true);
    p.descricao->setFocusPolicy(Qt::NoFocus);
    h->addWidget(p.codigo);
    h->addWidget(p.botao);
    h->addWidget(p.descricao, 1);
    return p;
}

} // namespace vorna::lines
