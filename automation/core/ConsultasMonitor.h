#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace vorna::db {
class Query;
}

// Statements and rules of the automated production monitor, without widgets.
namespace vorna::automation {

// Q_Empresa: "TODAS" (id 0, every line) and the automated lines the user
// works on, by description.
QStringList sqlEmpresa();

// Q_LinhaProducao (:id_linha_producao): the same columns for one line, under
// the same conditions.
QStringList sqlLinhaProducao();

// Q_Processo (:id_linha_producao): the line's processes weighed out by hand,
// in sequence, with how many processes share each one's group.
QStringList sqlProcesso();

// MainTable (:inicio, :fim, :id_linha_producao (0 = every line), :desde
// (only rows with a greater id; 0 = all)): the items the lines recorded in
// [inicio, fim), newest first, with their box and product when they have them.
QStringList sqlItens();
// The bounds of a day for sqlItens, so that the data_criacao index serves.
struct DiaItens {
    QDateTime inicio;
    QDateTime fim;
};
DiaItens limitesDoDia(const QDate& dia);

// Brings an open item list (sqlItens, read with :desde 0) up to date as
// reading it again would, without reading the whole day: novos (sqlItens too)
// reads the rows after the newest ones shown, and the newest rows shown again
// (a row whose commit came after a newer one's, or a row changed since), and
// they are merged in place: order kept, the current row kept. A closed list
// is opened whole.
void AtualizaItensComNovos(db::Query& itens, db::Query& novos);
// How many of the newest rows shown are read again.
constexpr int kItensRelidos = 50;

// Q_ListError: the line's error codes, in the order the thread raises them,
// with two sample reader strings on the first ten (CODIGO, DESCRICAO,
// LABEL1, LABEL2).
QStringList sqlListError();

// The background a row of the item list gets by its message.
enum class CorMensagem { Nenhuma, CaixaUtilizada, ErroGeral };
CorMensagem corDaMensagem(const QString& mensagem);

} // namespace vorna::automation
