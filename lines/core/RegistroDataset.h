#pragma once

#include "lines/core/Registro.h"

namespace vorna::db {
class Dataset;
}

namespace vorna::lines {

// The dataset's current record is being added or changed.
bool emEdicao(const db::Dataset& dataset);
// Posts the current record; one that is refused is dropped (a new one) or
// put back as it was (a changed one), and the error goes on.
void gravaOuCancela(db::Dataset& dataset);
// The current record of a dataset as the rules read it (names upper case).
Registro leRegistro(const db::Dataset& dataset);
// Writes into the current record (in Edit or Insert) every column whose value
// in `depois` differs from `antes`; columns the dataset lacks are skipped.
void gravaAlteracoes(db::Dataset& dataset, const Registro& antes, const Registro& depois);
// Writes the given columns (a null value clears), skipping those the dataset
// lacks or that already hold the value.
void gravaCampos(db::Dataset& dataset, const QVariantMap& campos);

} // namespace vorna::lines
