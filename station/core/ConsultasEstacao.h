#pragma once

#include <QStringList>
#include <QVariant>

// Statements of the weighing station's frame: company parameters, the orders
// offered for a product, the last labels of the terminal and the progress of
// the products of a process. Parameters are named; see each statement.
namespace vorna::db {
class Dataset;
class Query;
} // namespace vorna::db

namespace vorna::station {

// Q_Parametros (:codigo_empresa): the company's production parameters, the
// day start and the server's time as 'HH24:MI' (HORA_INICIO_DIA, HORA_TRANSACAO).
QStringList sqlParametros();

// Q_OrdemProducaoDefault (:codigo_empresa, :id_linha_producao, :data (the
// production day), :id_processo (0 = any), :codigo_produto ('0' = any)): the
// open items of the line's orders (ORDEM 2) and again those of orders
// scheduled for the production day (ORDEM 1), the day's first.
QStringList sqlOrdemProducaoDefault();

// Q_Prioridade_OP (:id_linha_producao, :codigo_produto, :id_processo): the
// open items of the product on the line that the user sees in the running
// shift, by order and item priority.
QStringList sqlPrioridadeOP();

// The candidate orders of the last product handled: IN-list key 9 cleared and
// filled with the ID_TABELA_PCP of every row of `ordens` (Q_OrdemProducaoDefault
// or Q_Prioridade_OP), repeats included. The dataset ends on its first row.
void GravaOrdensCandidatas(vorna::db::Dataset& ordens);

// Q_OrdemProducao (:codigo_produto, :permite_selecionar_op): the orders of
// IN-list key 9 scheduled up to today and visible in the shift, each with
// its item of the product (outer); with :permite_selecionar_op 0 only the
// first row. By order and item priority.
QStringList sqlOrdemProducao();

// Q_Resumo (:id_tabela_pcp, :nome_terminal, :filtra_processo, :id_processo):
// the terminal's labels of an order, newest first.
QStringList sqlResumo();

// Brings an open Q_Resumo up to date after boxes were recorded, as reading it
// again would, without reading the whole order again: rows inserted locally
// go, the boxes newer than its newest row are added on top. Any other change
// since it was read (its row count tells) reads it all again.
void AtualizaResumoComNovas(vorna::db::Query& resumo);

// Names of the ORDER BY blocks of Q_SaldoProducao, switched by AtivaBlocoSQL,
// in the order of "Classificar por".
enum class OrdemProdutosProcesso { DESCRICAO, CODIGO_PRODUTO, MAIS_PRODUZIDO };
QStringList blocosOrdemProdutosProcesso();
QString blocoOrdemProdutosProcesso(OrdemProdutosProcesso ordem);

// Q_SaldoProducao (:id_tabela_pcp, :id_processo, :filtro (0 every product, 1
// this terminal's), :nome_computador): per product of the order's items for
// the process, the weight produced and to produce and the percentage.
// Every ORDER BY block is on; turn all off and one on before opening.
QStringList sqlSaldoProducao();

// The state of a listed order for a product (:id_tabela_pcp, :codigo_produto):
// SITUACAO and OPERACAO of the order, and of its first item of the product
// (if any) DATA_ABATE (today when empty) and IMPRIMIR_DATA_ABATE_REPROCESSO.
QStringList sqlSituacaoOrdem();

// The product of a scanned EAN code; empty when the code is no EAN.
QString ProdutoDoEan(const QString& codigoBarra);

// Q_ParametroNumeroEtiqueta (:codigo_empresa): the company's box numbering
// with its SIF and whether labels print the factory code (IMPRIME_EMPRESA).
QStringList sqlParametroNumeroEtiqueta();

// The signed-in user may weigh at standard weight (employee record).
bool UsuarioUtilizaPesoPadrao();
// This terminal turns out products of some process (its output rows), so the
// progress grid starts on "Minha Estação".
bool TerminalTemProdutosSaida(const QString& nomeTerminal);
// The species of a movement type (VORNA_MAT.TIPO_MOVIMENTACAO); empty for none.
QString EspecieMovimentacao(const QVariant& tipoMovimentacao);

} // namespace vorna::station
