#pragma once

#include <QString>
#include <QVariant>

namespace vorna::prelabels {

// What a new pre-label row carries besides its id, user and time.
struct DadosPreEtiqueta {
    qint64 sequencialProduto = 0;
    QVariant idFamilia; // the programme row's family
    qint64 idLinhaProducao = 0;
    // Pieces mode: the pieces per box of the plan row (both columns, as the
    // station and the automated line read pecas); else null.
    QVariant pecas;
    QVariant quantidadePecas;
    bool chaveAlfanumerica = false; // the line's PRE_ETIQUETA_IDALFANUMERICO
};

// A pre-label row as written.
struct PreEtiqueta {
    qint64 id = 0;
    QVariant idAlfa; // 7 characters, or null on lines without keys
};

// Creates one pre-label row on the main database: the id from
// vorna_pcp.sq_pre_etiqueta, the key when the line asks for one, the row
// written at once (the statement commits by itself). Any failure throws and
// leaves no row behind for that id.
PreEtiqueta gerarEtiqueta(const DadosPreEtiqueta& dados);

} // namespace vorna::prelabels
