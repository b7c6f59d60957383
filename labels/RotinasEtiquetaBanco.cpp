/*
 * Answers the label engine's shared routines with queries on the "Data_Base" connection, except
 * SetarDataUtilizacaoLayout, which uses the database the caller names. The station name and the
 * hex decoding are passed to the platform's sys helpers. The queries that return one value go
 * through primeiroValor.
 */
#include "labels/RotinasEtiquetaBanco.h"

#include "platform/db/Query.h"
#include "platform/sys/Station.h"
#include "platform/sys/HexText.h"

#include <QByteArray>
#include <QStringView>

namespace vorna::labels {

using vorna::db::Query;

namespace {
const QString kDataBase = QStringLiteral("Data_Base");

// Reads only the first column of the first row. An empty result and an SQL null both become an
// invalid QVariant, so callers see null either way.
QVariant primeiroValor(Query& q)
{
    q.open();
    if (q.isEmpty() || q.field(0).isNull())
        return {};
    return q.field(0).value();
}
} // namespace

QVariant RotinasEtiquetaBanco::EmpresaAtual()
{
    Query q(kDataBase);
    q.sql() << QStringLiteral("select vorna.pkg_vorna_get_empresa() EMPRESA");
    return primeiroValor(q);
}

QString RotinasEtiquetaBanco::NomeEstacao()
{
    return vorna::sys::stationName();
}

QString RotinasEtiquetaBanco::HexParaTexto(const QString& hex)
{
    return vorna::sys::hexToUtf16Text(hex);
}

void RotinasEtiquetaBanco::SetarDataUtilizacaoLayout(const QString& databaseName, qint64 idLayoutExp)
{
    Query q(databaseName);
    q.sql() << QStringLiteral(" select ")
            << QStringLiteral("   vorna_ven.pkg_layout_exp_setar_data_utilizacao(:id_layout_exp) ");
    q.paramByName(QStringLiteral("id_layout_exp")).setAsLargeInt(idLayoutExp);
    // Opened only for the server routine's effect; the row it returns is not read.
    q.open();
}

QVariant RotinasEtiquetaBanco::IdParametroBalanca(const QString& estacao)
{
    Query q(kDataBase);
    q.sql() << QStringLiteral("SELECT ID_PARAMETRO_BALANCA FROM VORNA_PCP.PARAMETRO_BALANCA")
            << QStringLiteral(" WHERE upper(ESTACAO) = :estacao");
    // Both sides are upper-cased, so "balanca01" matches a row stored as "Balanca01".
    q.paramByName(QStringLiteral("estacao")).setAsString(estacao.toUpper());
    return primeiroValor(q);
}

QVariant RotinasEtiquetaBanco::EmpresaDaLinha(double idLinhaProducao)
{
    Query q(kDataBase);
    q.sql() << QStringLiteral("SELECT CODIGO_EMPRESA FROM VORNA_PCP.LINHA_PRODUCAO")
            << QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :id_linha_producao");
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(vorna::db::keyValue(idLinhaProducao));
    return primeiroValor(q);
}

} // namespace vorna::labels
