/*
 * Writes one pre-label row through the insert statement, binding the caller's product, family,
 * line, pieces and key flag, and reads back the new id and, when it is not null, the alphanumeric
 * key.
 */
#include "prelabels/core/PreEtiqueta.h"

#include "platform/db/Query.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"

namespace vorna::prelabels {

PreEtiqueta gerarEtiqueta(const DadosPreEtiqueta& dados)
{
    db::Query insere;
    insere.setSql(ConsultasPreEtiqueta::inserePreEtiqueta());
    insere.paramByName(QStringLiteral("sequencial_produto")).setAsLargeInt(dados.sequencialProduto);
    // Family and pieces may be null, so they are bound with an explicit field type rather than
    // taken from the variant.
    insere.paramByName(QStringLiteral("id_familia_rendimento")).setTypedValue(dados.idFamilia, db::FieldType::LargeInt);
    insere.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(dados.idLinhaProducao);
    insere.paramByName(QStringLiteral("pecas")).setTypedValue(dados.pecas, db::FieldType::Integer);
    insere.paramByName(QStringLiteral("quantidade_pecas")).setTypedValue(dados.quantidadePecas, db::FieldType::Integer);
    // The statement takes the key flag as the integer 1 or 0.
    insere.paramByName(QStringLiteral("alfanumerico")).setAsInteger(dados.chaveAlfanumerica ? 1 : 0);
    insere.open();
    PreEtiqueta nova;
    nova.id = insere.fieldByName(QStringLiteral("id_pre_etiqueta")).asLargeInt();
    // On lines without keys, idAlfa stays a null QVariant.
    if (!insere.fieldByName(QStringLiteral("id_alfa")).isNull())
        nova.idAlfa = insere.fieldByName(QStringLiteral("id_alfa")).asString();
    return nova;
}

} // namespace vorna::prelabels
