#pragma once

#include "lines/core/RegrasLinhaProducao.h"

#include <QCoreApplication>

class QWidget;
namespace vorna::db {
class Dataset;
}

namespace vorna::lines {

// The message boxes of the line register's forms.
class MensagensLinha final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::MensagensLinha)
public:
    static void mostra(QWidget* parent, TipoMensagem tipo, const QString& texto);
    static void informacao(QWidget* parent, const QString& texto);
    // "Atenção" box.
    static void atencao(QWidget* parent, const QString& texto);
    static bool confirma(QWidget* parent, const QString& texto);
};

// Shows the fields of a grid's dataset in this order with these captions and
// hides the others (formats: "#,##0" style masks are left to the data layer).
void colunasGrade(db::Dataset& dataset, const QList<QPair<QString, QString>>& colunas);

// The database a dataset's statements run on (the main one for a memory dataset).
QString bancoDe(const db::Dataset& dataset);

} // namespace vorna::lines
