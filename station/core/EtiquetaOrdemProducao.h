#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::station {

// A production-order label read at the station. "OP" labels carry the order
// id in characters 3 to 11; any other text is the order id as a whole. In
// both the product code is the text from character 12 on.
struct EtiquetaOrdemProducao {
    bool op = false;               // begins with "OP"
    std::optional<qint64> idOrdem; // none when the order part is not a whole number
    QString codigoProduto;

    // Nothing to look up: the station says the order was not found.
    bool ordemLegivel() const { return idOrdem.has_value(); }
};

// None for an empty text (nothing was read).
std::optional<EtiquetaOrdemProducao> LeEtiquetaOrdemProducao(const QString& texto);

// Q_BuscaOP: the product a production-order label stands for. Both read
// CODIGO_PRODUTO, CODIGO_MATERIAL and POSSUI_PROCESSO_AGRUPADO.
// - "OP" labels (:id_tabela_pcp, :codigo_produto): the product of the
//   deboning weighing that consumed the label's order item (its process
//   output, SAIDA_PRODUCAO_PROCESSOS, of an ORDEM_PRODUCAO of that order),
//   with the count of the line's processes in the weighed process's AGRUPAR
//   group; only a product whose material is some technical sheet's raw
//   material ('M'); the first weighing only.
// - other labels (:id_tabela_pcp, :id_processo, 0 = any): the products of the
//   order's items that are not cancelled, by item priority.
QStringList sqlBuscaOP(bool etiquetaOP);

// The first product (by code) whose technical sheet takes `codigoMaterial`
// as raw material ('M'); empty when none does.
QString ProdutoDaFichaTecnica(const QVariant& codigoMaterial);

} // namespace vorna::station
