/*
 * Sets up, loads and totals a product's pieces plan on a query the caller owns. prepara must run
 * before carrega. carrega runs the server-side copy and reset statements on the query's own
 * database, then reopens the query for the product and day, and totalEtiquetas sums the rows that
 * have been fetched.
 */
#include "prelabels/core/PlanoPecas.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "prelabels/core/RegrasPreEtiqueta.h"

namespace vorna::prelabels::PlanoPecas {

void prepara(db::Query& qtdePecas)
{
    qtdePecas.setSql(ConsultasPreEtiqueta::pecasProduto());
    // The write-back statements are set only when the query has an update object; otherwise only
    // the select is set.
    if (db::UpdateSql* up = qtdePecas.updateObject()) {
        up->insertSql() = ConsultasPreEtiqueta::pecasInsere();
        up->modifySql() = ConsultasPreEtiqueta::pecasAltera();
        up->deleteSql() = ConsultasPreEtiqueta::pecasExclui();
    }
}

void carrega(db::Query& qtdePecas, qint64 sequencialProduto, const QDate& dia)
{
    const db::Parametros parametros{{QStringLiteral("sequencial_produto"), sequencialProduto},
                                    {QStringLiteral("data_programacao"), dia}};
    const QString banco = qtdePecas.databaseName();
    // The copy decides on the server whether the day still has no plan, so
    // two sessions opening the same product and day copy once.
    db::valor(banco, ConsultasPreEtiqueta::copiaPlanoPecas().join(QLatin1Char('\n')), parametros);
    // The reset runs after the copy, so a plan that has just been copied keeps its own day's rows.
    db::executa(banco, ConsultasPreEtiqueta::zeraPecasOutrasDatas().join(QLatin1Char('\n')), parametros);
    // The query is closed before its parameters change, so open fetches the new product and day.
    qtdePecas.close();
    qtdePecas.paramByName(QStringLiteral("sequencial_produto")).setAsLargeInt(sequencialProduto);
    qtdePecas.paramByName(QStringLiteral("data_programacao")).setAsDate(dia);
    qtdePecas.open();
}

int totalEtiquetas(const db::Query& qtdePecas)
{
    // An inactive query, or one without the label-count column, totals 0.
    if (!qtdePecas.isActive())
        return 0;
    const db::Field* etiquetas = qtdePecas.findField(QStringLiteral("QUANTIDADE_ETIQUETAS"));
    if (!etiquetas)
        return 0;
    int total = 0;
    for (int linha = 0; linha < qtdePecas.recordCount(); ++linha)
        total += contagem(qtdePecas.rowValue(linha, etiquetas->index()));
    return total;
}

} // namespace vorna::prelabels::PlanoPecas
