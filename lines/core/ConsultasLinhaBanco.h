/*
 * Implements the line save checks' questions against one database, whose name is given at
 * construction and used for every query.
 */
#pragma once

#include "lines/core/RegrasLinhaProducao.h"

namespace vorna::lines {

// The save checks' questions, asked of the plant database.
class ConsultasLinhaBanco final : public ConsultasVerificacaoLinha {
public:
    explicit ConsultasLinhaBanco(QString databaseName) : m_databaseName(std::move(databaseName)) {}

    bool empresaPermitida(const QVariant& codigoEmpresa) override;
    bool enderecoDoAlmoxarifado(const QVariant& idEndereco, const QVariant& codigoAlmoxarifado) override;
    QVariant idParametroLote(const QVariant& numeroLote, const QVariant& codigoEmpresa) override;
    bool procedenciaExiste(const QVariant& idProcedencia) override;
    bool possuiOrdemProducaoConjunta(const QVariant& idLinhaProducao) override;

private:
    // Passed unchanged as the first argument of every db helper call in the queries.
    QString m_databaseName;
};

} // namespace vorna::lines
