/*
 * Answers the line save checks' database questions, each with one fixed statement run through the
 * db helpers on the database named at construction. Every value is bound as a parameter, turned to
 * trimmed text, and the matching column is cast to text in the statement, so both sides are
 * compared as text. The yes/no questions select a constant and go to db::existe; only
 * idParametroLote fetches a column, through db::valor.
 */
#include "lines/core/ConsultasLinhaBanco.h"

#include "platform/db/OneShot.h"

namespace vorna::lines {

namespace {

// Codes are compared as text so that anything typed is only ever a value.
QString comoTexto(const QVariant& valor)
{
    // Trimming means a code typed as " 12 " is compared as "12"; a null value becomes an empty
    // text.
    return valor.toString().trimmed();
}

} // namespace

bool ConsultasLinhaBanco::empresaPermitida(const QVariant& codigoEmpresa)
{
    // The company must match the code and must also get 1 from vorna.permissao_empresa.
    return db::existe(m_databaseName,
                      QStringLiteral("SELECT 1 FROM vorna_fis.empresa e WHERE CAST(e.codigo_empresa AS text) = :codigo"
                                     " AND vorna.permissao_empresa(e.codigo_empresa) = 1"),
                      {{QStringLiteral("codigo"), comoTexto(codigoEmpresa)}});
}

bool ConsultasLinhaBanco::enderecoDoAlmoxarifado(const QVariant& idEndereco, const QVariant& codigoAlmoxarifado)
{
    return db::existe(m_databaseName,
                      QStringLiteral("SELECT 1 FROM vorna_mat.endereco_almoxarifado e"
                                     " WHERE CAST(e.id_endereco_almoxarifado AS text) = :endereco"
                                     " AND CAST(e.codigo_almoxarifado AS text) = :almoxarifado"),
                      {{QStringLiteral("endereco"), comoTexto(idEndereco)},
                       {QStringLiteral("almoxarifado"), comoTexto(codigoAlmoxarifado)}});
}

QVariant ConsultasLinhaBanco::idParametroLote(const QVariant& numeroLote, const QVariant& codigoEmpresa)
{
    // Both the lot number and the company must match; whatever db::valor gives back is returned
    // unchanged.
    return db::valor(
        m_databaseName,
        QStringLiteral("SELECT p.id_parametro_lote FROM vorna_pcp.parametro_lote p"
                       " WHERE CAST(p.numero_lote AS text) = :numero"
                       " AND CAST(p.codigo_empresa AS text) = :empresa"),
        {{QStringLiteral("numero"), comoTexto(numeroLote)}, {QStringLiteral("empresa"), comoTexto(codigoEmpresa)}});
}

bool ConsultasLinhaBanco::procedenciaExiste(const QVariant& idProcedencia)
{
    return db::existe(m_databaseName,
                      QStringLiteral("SELECT 1 FROM vorna_pcp.procedencia p"
                                     " WHERE CAST(p.id_procedencia AS text) = :procedencia"),
                      {{QStringLiteral("procedencia"), comoTexto(idProcedencia)}});
}

bool ConsultasLinhaBanco::possuiOrdemProducaoConjunta(const QVariant& idLinhaProducao)
{
    return db::existe(m_databaseName,
                      QStringLiteral("SELECT 1 FROM vorna_pcp.tabela_pcp t"
                                     " WHERE CAST(t.id_linha_producao AS text) = :linha AND t.producao_conjunta = 1"),
                      {{QStringLiteral("linha"), comoTexto(idLinhaProducao)}});
}

} // namespace vorna::lines
