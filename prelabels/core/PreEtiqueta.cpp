#include "prelabels/core/PreEtiqueta.h"

#include "platform/db/Query.h"
#include "prelabels/core/ConsultasPreEtiqueta.h"
#include "shell/core/U_VORNA.h"

namespace vorna::prelabels {

PreEtiqueta gerarEtiqueta(const DadosPreEtiqueta& dados)
{
    PreEtiqueta nova;
    nova.id = shell::ProximoSequencial(QStringLiteral("vorna_pcp.sq_pre_etiqueta"));
    if (dados.chaveAlfanumerica) {
        db::Query chave;
        chave.setSql(ConsultasPreEtiqueta::chaveAlfanumerica());
        chave.paramByName(QStringLiteral("p_sequencia")).setAsLargeInt(nova.id);
        chave.open();
        if (!chave.isEmpty())
            nova.idAlfa = chave.fieldByName(QStringLiteral("sequencia")).asString();
    }
    db::Query insere;
    insere.setSql(ConsultasPreEtiqueta::inserePreEtiqueta());
    insere.paramByName(QStringLiteral("seq")).setAsLargeInt(nova.id);
    insere.paramByName(QStringLiteral("sequencial_produto")).setAsLargeInt(dados.sequencialProduto);
    insere.paramByName(QStringLiteral("id_familia_rendimento")).setTypedValue(dados.idFamilia, db::FieldType::LargeInt);
    insere.paramByName(QStringLiteral("id_linha_producao")).setAsLargeInt(dados.idLinhaProducao);
    insere.paramByName(QStringLiteral("pecas")).setTypedValue(dados.pecas, db::FieldType::Integer);
    insere.paramByName(QStringLiteral("quantidade_pecas")).setTypedValue(dados.quantidadePecas, db::FieldType::Integer);
    insere.paramByName(QStringLiteral("id_alfa")).setTypedValue(nova.idAlfa, db::FieldType::String);
    insere.execSql();
    return nova;
}

} // namespace vorna::prelabels
