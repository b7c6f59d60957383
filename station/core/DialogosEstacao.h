#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// What the station's lot dialog and production balance window read, without
// widgets.
namespace vorna::station {

// A production lot as the station keeps it.
struct LoteProducao {
    QVariant idParametroLote;
    QString numeroLote;
    QString descricao;
    int validaQtdePeca = 0;
    bool validaPeso = false;
};

// Q_ParametroLote (:codigo_empresa, :numero_lote, :origem, :operacao,
// :usuario): the lot of that company, origin and operation granted to the user.
QStringList sqlParametroLote();
// The lot typed (empty counts as "0"); none when it is no number or not
// granted to the database user for that company, origin and operation.
std::optional<LoteProducao> BuscaLoteProducao(const QString& lote, const QVariant& codigoEmpresa, const QString& origem,
                                              const QString& operacao);
// The lots the lookup lists (:codigo_empresa, :origem, :operacao, :usuario).
QString sqlPesquisaLote();

// The balance of an order's product (:id_tabela_pcp, :sequencial_produto):
// per order, contract and client the quantity to produce, produced (boxes of
// unit items counted, of weight items weighed) and missing.
QStringList sqlSaldoProducaoProduto();

} // namespace vorna::station
