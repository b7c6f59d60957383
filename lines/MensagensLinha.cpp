/*
 * Shows the line forms' message boxes with translated titles, sets which dataset fields a grid
 * shows and under which captions, and finds the database a dataset's statements run on.
 */
#include "lines/MensagensLinha.h"

#include "platform/db/Query.h"

#include <QMessageBox>

namespace vorna::lines {

// Aviso gives a warning box; any other kind gives a critical "Erro" box.
void MensagensLinha::mostra(QWidget* parent, TipoMensagem tipo, const QString& texto)
{
    if (tipo == TipoMensagem::Aviso)
        QMessageBox::warning(parent, tr("Aviso"), texto);
    else
        QMessageBox::critical(parent, tr("Erro"), texto);
}

void MensagensLinha::informacao(QWidget* parent, const QString& texto)
{
    QMessageBox::information(parent, tr("Informação"), texto);
}

void MensagensLinha::atencao(QWidget* parent, const QString& texto)
{
    QMessageBox::warning(parent, tr("Atenção"), texto);
}

bool MensagensLinha::confirma(QWidget* parent, const QString& texto)
{
    // No is the default button; only an explicit Yes returns true.
    return QMessageBox::question(parent, tr("Confirmação"), texto, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void colunasGrade(db::Dataset& dataset, const QList<QPair<QString, QString>>& colunas)
{
    // An inactive dataset is left untouched.
    if (!dataset.isActive())
        return;
    // Every field is hidden first, so only the listed names show; names with no matching field are
    // skipped.
    for (db::Field* field : dataset.fields())
        field->setVisible(false);
    for (const auto& [nome, titulo] : colunas) {
        if (db::Field* field = dataset.findField(nome)) {
            field->setVisible(true);
            field->setDisplayLabel(titulo);
        }
    }
    // The grids read the columns again on a reset.
    dataset.disableControls();
    dataset.enableControls();
}

} // namespace vorna::lines

namespace vorna::lines {

QString bancoDe(const db::Dataset& dataset)
{
    // A dataset that is a db::Query reports its own database; any other gets db::kMainDatabase.
    if (const auto* query = dynamic_cast<const db::Query*>(&dataset))
        return query->databaseName();
    return QString::fromLatin1(db::kMainDatabase);
}

} // namespace vorna::lines
