#pragma once

#include <QDate>

namespace vorna::db {
class Query;
}

namespace vorna::prelabels {

// The pieces plan of a product for a programming day (pieces mode).
namespace PlanoPecas {

// Prepares the plan query: its statement and the update statements that
// write each change back (a changed row is stored under a new id).
void prepara(db::Query& qtdePecas);

// Opens the product's plan for the day. A day without a plan gets the piece
// sizes of the latest earlier plan with label counts 0; the label counts of
// every other day of the product go back to 0.
void carrega(db::Query& qtdePecas, qint64 sequencialProduto, const QDate& dia);

// The labels the plan asks for: the sum of the label counts (negatives as 0).
int totalEtiquetas(const db::Query& qtdePecas);

} // namespace PlanoPecas
} // namespace vorna::prelabels
