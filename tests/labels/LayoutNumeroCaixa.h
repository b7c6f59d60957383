#pragma once

#include "tests/support/TestCluster.h"

#include <string>

namespace vorna::labels::test {

// A field-based layout of one line: the box number read back from the
// recorded box, so a label exists only for a box that is in the database.
inline void layoutNumeroCaixa(const vorna::test::TestDatabase& db, int id)
{
    const auto ids = std::to_string(id);
    db.exec("insert into vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout) values (" + ids +
            ", 'Caixa " + ids +
            "', $q$SELECT numero_caixa AS \"N\" FROM vorna_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA$q$,"
            " 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values (" +
            ids + ", " + ids + ", 1, 0)");
    db.exec("insert into vorna_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            " conteudo) values (" +
            ids + ", " + ids + ", 1, 'V', 'N')");
}

} // namespace vorna::labels::test
