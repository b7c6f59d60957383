#pragma once

#include <QStringList>

namespace vorna::prelabels {

// The statements of the pre-label screens. Every value travels as a bound
// parameter; "today" is the server's date.
namespace ConsultasPreEtiqueta {

// The automated lines of the signed-in user in the companies the user may
// see, with the line settings the pre-label screens read (flags as 0/1).
QStringList linhas();

// Per product of the line (:id_linha_producao): pre-labels left over from
// earlier days (no box made from them), made today, today's consumed, total
// and balance. Each pre-label counts once, however many automatic-production
// rows it has: a box in any of them consumes it.
QStringList saldo();

// The products the line's orders programme for :data_programacao, with the
// programmed quantity, the pre-labels that already exist today and the
// suggested count (programme plus :margem percent, in boxes; kilograms
// through the product's average weight; rounded half away from zero).
QStringList programa();

// Pieces plan of a product (:sequencial_produto) for a day (:data_programacao).
QStringList pecasProduto();
QStringList pecasInsere();
QStringList pecasAltera();
QStringList pecasExclui();
// Copies the latest earlier plan when the day has none (server routine).
QStringList copiaPlanoPecas();
// Label counts of every other day of the product back to 0.
QStringList zeraPecasOutrasDatas();

// A label layout by :id_layout_exp, with its language and whether it is active.
QStringList layout();

// A new pre-label row: the next id of vorna_pcp.sq_pre_etiqueta, the key of
// that id when :alfanumerico is 1; returns the id and the key.
QStringList inserePreEtiqueta();

// The quantity labels' list: the columns of the per-connection IN-list table
// with no row, so the list starts empty and is kept in the form only.
QStringList listaQuantidade();

} // namespace ConsultasPreEtiqueta
} // namespace vorna::prelabels
