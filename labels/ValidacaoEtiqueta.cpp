/*
 * Decides whether a label may be issued by running a fixed chain of checks over one TEtiqueta
 * record. Each refusal goes through falha, which clears m_valida and shows the operator a message
 * with the error sound. ValidaEtiqueta first tries to read every check in one call to
 * vorna_pcp.checagens_caixa and keeps that row in m_leituras. Each check then asks leitura for its
 * own column group. Where the row is missing or flags an error for that group, the check runs its
 * own query instead. Database errors are handled per check: some refuse the label with the error
 * text, and others take a fixed default value in place of the failed read.
 */
#include "labels/ValidacaoEtiqueta.h"

#include "labels/AvisoImpressao.h"
#include "labels/GravacaoProducao.h"
#include "labels/TamanhoFonte.h"
#include "platform/db/FailureNotRefusal.h"
#include "platform/db/OneShot.h"
#include "platform/sys/DayNumber.h"
#include "shell/core/U_VORNA.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/sys/DateTimeFormat.h"
#include "platform/sys/NumberConversion.h"

#include <QCoreApplication>

namespace vorna::labels {

namespace {

// The texts shown to the operator, translated when shown.
struct Textos {
    // Gives Textos a static tr whose translation context is vorna::labels::ValidacaoEtiqueta, so
    // every message below shares that one context.
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::ValidacaoEtiqueta)
};

// A value as the default conversion writes it: numbers without trailing zeros.
QString comoTexto(const QVariant& valor)
{
    // Invalid and null values both give an empty string; a null order id, for example, leaves an
    // empty gap in the message.
    if (!valor.isValid() || valor.isNull())
        return {};
    // Every integer and floating type goes through a double, so an id held as 42 and one held as
    // 42.0 are written the same way.
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return vorna::sys::floatToStr(valor.toDouble());
    default:
        // Strings and every other type use QVariant's own conversion.
        return valor.toString();
    }
}

// Only the date is written and the time of day is dropped, even where the comparison behind the
// message used the full date and time.
QString dia(const QDateTime& data)
{
    return vorna::sys::dateToStr(data.date());
}

} // namespace

// Keeps references to etiqueta and aviso, so both must outlive this object. m_db serves the label
// checks. m_dbPrincipal serves the fallback server time, the product-language look-up and the
// traceability-origin look-up.
ValidacaoEtiqueta::ValidacaoEtiqueta(TEtiqueta& etiqueta, QString dataBaseName, AvisoImpressao& aviso,
                                     QString mainDataBaseName)
    : m_etiqueta(etiqueta), m_db(std::move(dataBaseName)), m_aviso(aviso), m_dbPrincipal(std::move(mainDataBaseName))
{}

ValidacaoEtiqueta::~ValidacaoEtiqueta() = default;

// Runs the combined routine once and keeps its single row in m_leituras. On an ordinary database
// error or an empty result, m_leituras stays null and every check reads on its own.
void ValidacaoEtiqueta::leChecagens()
{
    const auto& e = m_etiqueta;
    // Mirrors the branch in ValidaEtiqueta that runs validaCadastro: lines other than "T", with
    // operations other than RE and RP.
    const bool cadastro = e.origemProcessoLinha != QLatin1String("T") &&
                          e.operacaoProcessoTela != QLatin1String("RE") &&
                          e.operacaoProcessoTela != QLatin1String("RP");
    // Mirrors the yield branch of validaDatasERendimento; situacao_ordem and rendimento below
    // carry its inner conditions (not RE; producao equal to 1).
    const bool rendimento = e.utilizaRendimento && e.origemProcessoLinha == QLatin1String("D");
    // With no origin id the parameter goes as null, matching validaRastreioOrigem, which skips
    // that case.
    const bool temRastreio = e.idRastreioOrigem.isValid() && !e.idRastreioOrigem.isNull();
    auto q = std::make_unique<vorna::db::Query>(m_db);
    q->setSql(QStringLiteral(
        "SELECT * FROM vorna_pcp.checagens_caixa(:pecas_rastreaveis, :codigo_produto, :id_item_tabela_pcp,"
        " :cadastro, :id_tabela_pcp, :numero_lote, :ordem_generica, :idioma, :sequencial_produto, :id_idioma,"
        " :dias_futuros, :situacao_ordem, :rendimento, :id_rastreio_origem)"));
    const vorna::db::Parametros valores{
        {QStringLiteral("pecas_rastreaveis"), e.validaPcPrdRastreabilidade},
        {QStringLiteral("codigo_produto"), e.codigoProduto},
        {QStringLiteral("id_item_tabela_pcp"), vorna::db::keyValue(e.idItemTabelaPcp)},
        {QStringLiteral("cadastro"), cadastro},
        {QStringLiteral("id_tabela_pcp"), vorna::db::keyValue(e.idTabelaPcp)},
        {QStringLiteral("numero_lote"), vorna::db::keyValue(e.numeroLote)},
        {QStringLiteral("ordem_generica"), e.OrdemProducaoGenerica},
        {QStringLiteral("idioma"), e.validaIdiomaProduto},
        {QStringLiteral("sequencial_produto"), vorna::db::keyValue(e.sequencialProduto)},
        {QStringLiteral("id_idioma"), vorna::db::keyValue(e.idIdioma)},
        {QStringLiteral("dias_futuros"), e.validarDataValidade},
        {QStringLiteral("situacao_ordem"), rendimento && e.operacaoProcessoTela != QLatin1String("RE")},
        {QStringLiteral("rendimento"), rendimento && e.producao == 1},
        {QStringLiteral("id_rastreio_origem"), temRastreio ? vorna::db::keyValue(e.idRastreioOrigem) : QVariant()},
    };
    // Parameters are set by name, so each name must match a placeholder in the SQL above.
    for (const auto& [nome, valor] : valores)
        q->paramByName(nome).setValue(valor);
    try {
        q->open();
    } catch (const vorna::db::ConnectionLost&) {
        // A lost connection is passed on rather than treated like a missing routine. It is listed
        // before DatabaseError so that, if it is one, the handler below does not take it.
        throw;
    } catch (const vorna::db::DatabaseError& erro) {
        // An older database without the routine, or one it cannot run on:
        // every check reads on its own.
        qWarning("label checks: read one by one: %s", erro.what());
        return;
    }
    // An empty result also leaves m_leituras null, which sends every check to its own query.
    if (!q->isEmpty())
        m_leituras = std::move(q);
}

// Returns the combined row only when it was read and the given error column is false. A true value
// means the routine did not settle that group, so the caller runs its own query; for example,
// leitura("pc_erro") with pc_erro true returns nullptr.
const vorna::db::Query* ValidacaoEtiqueta::leitura(const char* colunaErro) const
{
    if (!m_leituras || m_leituras->fieldByName(QLatin1String(colunaErro)).asBoolean())
        return nullptr;
    return m_leituras.get();
}

// Fills the minimum into %1, so 12 gives "( Mínimo: 12 )".
QString ValidacaoEtiqueta::mensagemQuantidadeMinima(int minimo)
{
    return Textos::tr("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: %1 )").arg(minimo);
}

// Always returns false so that checks can end with return falha(...). Clearing m_valida stops the
// later guarded steps of ValidaEtiqueta, so the operator sees at most one refusal per validation.
bool ValidacaoEtiqueta::falha(const QString& mensagem, int tamanhoFonte)
{
    m_valida = false;
    m_aviso.mostraMensagem(mensagem, tamanhoFonte, true);
    return false;
}

// State is reset at the start, so one object can validate several times; m_valida starts true and
// only falha clears it.
bool ValidacaoEtiqueta::ValidaEtiqueta()
{
    const auto& e = m_etiqueta;
    m_valida = true;
    m_leituras.reset();
    leChecagens();
    // The reference time comes from the combined row when it was read, otherwise from
    // dataHoraServidor on the main database; all later date checks compare against this one value.
    const QDateTime agora = m_leituras ? m_leituras->fieldByName(QStringLiteral("agora")).asDateTime()
                                       : vorna::db::dataHoraServidor(m_dbPrincipal);

    // Runs for every kind of line, before any other check; its result is not needed here because a
    // refusal has already cleared m_valida.
    if (e.validaPcPrdRastreabilidade)
        validaPecasRastreaveis();

    if (e.origemProcessoLinha == QLatin1String("T")) {
        // Carcass-side lines number boxes with the factory code; their
        // labels carry no order, lot or weight of their own.
        if (m_valida && e.imprimeCodigoFabricaCodBar && e.codigoFabricaCodBar.isEmpty())
            falha(Textos::tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! "
                             "Linha código => %1")
                      .arg(vorna::sys::floatToStr(e.idLinhaProducao)),
                  fonte::kAviso);
    } else if (e.operacaoProcessoTela != QLatin1String("RE") && e.operacaoProcessoTela != QLatin1String("RP")) {
        // Skipped when the traceable-pieces check has already refused.
        if (m_valida)
            validaCadastro();
    }

    // The date and yield checks and then the origin-trace check each run only if everything before
    // them passed.
    if (m_valida)
        validaDatasERendimento(agora);
    if (m_valida)
        validaRastreioOrigem();
    return m_valida;
}

// The remaining pieces come from pc_restante or from the fallback query; null counts as 0. For
// example, remaining 8 with qtdPC 10 is refused, and a null remainder refuses any positive piece
// count. The fallback passes the item id as a double instead of through keyValue.
bool ValidacaoEtiqueta::validaPecasRastreaveis()
{
    const auto& e = m_etiqueta;
    try {
        const auto* lido = leitura("pc_erro");
        const auto restante =
            lido ? lido->fieldByName(QStringLiteral("pc_restante")).value()
                 : vorna::db::valor(
                       m_db,
                       QStringLiteral(
                           "SELECT /*PRG #8214*/ vorna_pcp.quantidade_pc_restante(:CODIGO_PRODUTO, :ID_ITEM_TABELA_PCP)"
                           " QUANTIDADE_PC_RESTANTE"),
                       {{QStringLiteral("CODIGO_PRODUTO"), e.codigoProduto},
                        {QStringLiteral("ID_ITEM_TABELA_PCP"),
                         e.idItemTabelaPcp.isNull() ? QVariant() : QVariant(e.idItemTabelaPcp.toDouble())}});
        const double quantidade = restante.isNull() ? 0 : restante.toDouble();
        if (e.qtdPC > quantidade)
            return falha(Textos::tr("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (%1) "
                                    "ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que "
                                    "Entrou na Produção!")
                             .arg(QString::number(e.qtdPC), vorna::sys::floatToStr(quantidade)),
                         fonte::kRastreabilidade);
    } catch (const vorna::db::DatabaseError& erro) {
        // The label is refused: the operator must see why.
        return falha(QString::fromUtf8(erro.what()), fonte::kErro);
    }
    return true;
}

QVariant ValidacaoEtiqueta::buscaValor(const QString& tabela, const QString& coluna, const QString& chave,
                                       const QVariant& valor)
{
    // A failed look-up is a missing value: the check then refuses with its own message.
    return vorna::db::unlessDatabaseFails("label check look-up", QVariant(),
                                          [&] { return vorna::shell::BuscaValor(tabela, coluna, chave, valor); });
}

// The checks run in a fixed order and the first failure ends them: order and lot exist, product,
// piece count, tare, weight, minimum and maximum quantity, item state, generic-order step, product
// language, then weight range.
bool ValidacaoEtiqueta::validaCadastro()
{
    const auto& e = m_etiqueta;
    bool temOrdem = false;
    bool temLote = false;
    // Existence comes either from the combined row or from one look-up per key, where a null
    // result means not found. A failed look-up is also null, so it refuses as "not informed".
    if (const auto* lido = leitura("cadastro_erro")) {
        temOrdem = lido->fieldByName(QStringLiteral("ordem_existe")).asBoolean();
        temLote = lido->fieldByName(QStringLiteral("lote_existe")).asBoolean();
    } else {
        temOrdem = !buscaValor(QStringLiteral("VORNA_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"),
                               QStringLiteral("ID_TABELA_PCP"), e.idTabelaPcp)
                        .isNull();
        temLote = !buscaValor(QStringLiteral("VORNA_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"),
                              QStringLiteral("Numero_Lote"), e.numeroLote)
                       .isNull();
    }
    if (!temOrdem)
        return falha(Textos::tr("Ordem de Produção não informada!\rÉ necessário Informar!"), fonte::kOrdemNaoInformada);
    if (!temLote)
        return falha(Textos::tr("Informe o Lote!"), fonte::kFaltaInformar);
    if (e.codigoProduto.trimmed().isEmpty())
        return falha(Textos::tr("Informe o Produto!"), fonte::kFaltaInformar);
    // Only exactly zero pieces is refused here.
    if (e.qtdPC == 0)
        return falha(Textos::tr("Informe a Quantidade de Peças!"), fonte::kFaltaInformar);
    // Only a negative tare is refused; a tare of zero passes.
    if (e.validaTara && e.tara < 0)
        return falha(Textos::tr("Tara inválida, não pode ser negativa!"), fonte::kPesoOuTara);
    if (e.validaPeso && e.pesoLiquido == 0)
        return falha(Textos::tr("Peso inválido!\rPeso 0(zerado)!"), fonte::kPesoOuTara);
    // Both bounds are inclusive: with a minimum of 10, 10 pieces pass and 9 are refused; the
    // maximum works the same way above.
    if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        return falha(mensagemQuantidadeMinima(e.qtdPcMinima), fonte::kAviso);
    if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        return falha(Textos::tr("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )")
                         .arg(e.qtdPcMaxima),
                     fonte::kAviso);
    // validaSituacaoItem has already called falha when it refuses, so a plain false is enough
    // here.
    if (!validaSituacaoItem())
        return false;
    // With the combined row, FechaItemOrdemGenerica receives the item's quantity, weight, state
    // and quantity to produce, or nullopt when generica_achada is false; otherwise it gets no item
    // and works from the database. It runs before the language and weight-range checks, so it
    // takes place even when one of those later refuses the label.
    if (e.OrdemProducaoGenerica) {
        if (const auto* lido = leitura("generica_erro"))
            GravacaoProducao::FechaItemOrdemGenerica(
                e, m_db,
                lido->fieldByName(QStringLiteral("generica_achada")).asBoolean()
                    ? std::optional<GravacaoProducao::ProducaoItem>(GravacaoProducao::ProducaoItem{
                          lido->fieldByName(QStringLiteral("generica_quantidade")).asFloat(),
                          lido->fieldByName(QStringLiteral("generica_peso")).asFloat(),
                          lido->fieldByName(QStringLiteral("generica_situacao")).asString(),
                          lido->fieldByName(QStringLiteral("generica_quantidade_produzir")).asFloat()})
                    : std::nullopt);
        else
            GravacaoProducao::FechaItemOrdemGenerica(e, m_db);
    }
    if (e.validaIdiomaProduto) {
        const auto* lido = leitura("idioma_erro");
        // The description comes from the combined row or from PRODUTO_PCP on the main database; a
        // failed read gives null.
        const QVariant descricao =
            lido ? lido->fieldByName(QStringLiteral("idioma_descricao")).value()
                 : vorna::db::unlessDatabaseFails("product language look-up", QVariant(), [&] {
                       return vorna::db::valor(
                           m_dbPrincipal,
                           QStringLiteral("SELECT DESCRICAO FROM VORNA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = :1"
                                          " AND (ID_IDIOMA = :idioma)"),
                           {{QStringLiteral("1"), vorna::db::keyValue(e.sequencialProduto)},
                            {QStringLiteral("idioma"), vorna::db::keyValue(e.idIdioma)}});
                   });
        // Both a missing translation and a failed read end up null here, and both refuse the
        // label.
        if (descricao.isNull())
            return falha(Textos::tr("Idioma não cadastrado para o produto selecionado!"), fonte::kAviso);
    }
    // Both limits are inclusive: with limits 9.5 and 10.5, a net weight of 10.5 passes and 10.6 is
    // refused.
    if (e.validaPesoMinimoMaximo && (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo))
        return falha(Textos::tr("Peso inválido!\rDeve estar entre %1 e %2")
                         .arg(vorna::sys::formatFloat(QStringLiteral("0.000 Kg"), e.pesoMinimo),
                              vorna::sys::formatFloat(QStringLiteral("0.000 Kg"), e.pesoMaximo)),
                     fonte::kPesoForaDosLimites);
    return true;
}

// An item that is not found passes. A found item is judged by situacaoItem. A database error
// refuses the label with its text.
bool ValidacaoEtiqueta::validaSituacaoItem()
{
    const auto& e = m_etiqueta;
    if (const auto* lido = leitura("item_erro")) {
        if (!lido->fieldByName(QStringLiteral("item_achado")).asBoolean())
            return true;
        return situacaoItem(lido->fieldByName(QStringLiteral("item_situacao")).asString(),
                            lido->fieldByName(QStringLiteral("item_quantidade_produzida")).asFloat());
    }
    try {
        vorna::db::Query q(m_db);
        // The join also requires the item to belong to the given product code, so an item of
        // another product finds no row and passes.
        q.setSql(QStringList{
            QStringLiteral(" SELECT /*PRG #8214*/ i.situacao , "),
            QStringLiteral("        i.quantidade_produzida "),
            QStringLiteral("   FROM vorna_pcp.item_tabela_pcp i, vorna_ven.produto p "),
            QStringLiteral("  WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp "),
            QStringLiteral("    AND p.sequencial_produto = i.sequencial_produto "),
            QStringLiteral("    AND p.codigo_produto = :codigo_produto "),
        });
        q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(vorna::db::keyValue(e.idItemTabelaPcp));
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(e.codigoProduto);
        q.open();
        if (q.isEmpty())
            return true;
        return situacaoItem(q.fieldByName(QStringLiteral("situacao")).asString(),
                            q.fieldByName(QStringLiteral("quantidade_produzida")).asFloat());
    } catch (const vorna::db::DatabaseError& erro) {
        return falha(QString::fromUtf8(erro.what()), fonte::kErro);
    }
}

// State "P" (paused) and state "C" (concluded) refuse the label. Any other state also refuses when
// manual production already exists: a produced quantity of 0.5 refuses and 0 passes.
bool ValidacaoEtiqueta::situacaoItem(const QString& situacao, double quantidadeProduzida)
{
    const auto& e = m_etiqueta;
    if (situacao == QLatin1String("P"))
        return falha(Textos::tr("Item em Pausa!"), fonte::kFaltaInformar);
    if (situacao == QLatin1String("C"))
        return falha(Textos::tr("Item já concluído!"), fonte::kFaltaInformar);
    if (quantidadeProduzida > 0)
        return falha(Textos::tr("Operação não permitida! Já existe lançamento de produção manual para este "
                                "produto %1 e OP %2 !")
                         .arg(e.codigoProduto, comoTexto(e.idTabelaPcp)),
                     fonte::kRastreabilidade);
    return true;
}

// There is no catch here: a database error propagates to the unlessDatabaseFails call in
// validaDatasERendimento, which treats it as a pass. The query reaches the stock parameters of the
// product's company through its material and warehouse, with a null day count read as 0. If no row
// is found, the check passes.
bool ValidacaoEtiqueta::validaDiasFuturos(const QDateTime& agora)
{
    const auto& e = m_etiqueta;
    if (const auto* lido = leitura("dias_erro")) {
        if (!lido->fieldByName(QStringLiteral("dias_achado")).asBoolean())
            return true;
        return diasFuturos(agora, lido->fieldByName(QStringLiteral("dias_futuros_estoque")).asInteger());
    }
    vorna::db::Query q(m_db);
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #8214*/ coalesce(p.dias_futuros_estoque,0) dias_futuros_estoque"),
        QStringLiteral("  FROM vorna_ven.produto pr, vorna_mat.material m, vorna_mat.almoxarifado a,"),
        QStringLiteral("       vorna_mat.parametro_materiais p"),
        QStringLiteral(" WHERE pr.codigo_produto = :codigo_produto"),
        QStringLiteral("   AND m.codigo_material = pr.codigo_material"),
        QStringLiteral("   AND a.codigo_almoxarifado = m.codigo_almoxarifado"),
        QStringLiteral("   AND p.codigo_empresa = a.codigo_empresa"),
    });
    q.paramByName(QStringLiteral("codigo_produto")).setAsString(e.codigoProduto);
    q.open();
    if (!q.isEmpty())
        return diasFuturos(agora, q.fieldByName(QStringLiteral("dias_futuros_estoque")).asInteger());
    return true;
}

// The latest allowed production date is the server date plus the parameter. With agora on the 10th
// and 2 days, the 12th passes and the 13th is refused. Only dates are compared, and an invalid
// production date is not checked.
bool ValidacaoEtiqueta::diasFuturos(const QDateTime& agora, int diasFuturosEstoque)
{
    const auto& e = m_etiqueta;
    const QDate maiorData = agora.date().addDays(diasFuturosEstoque);
    if (e.dataProducao.isValid() && e.dataProducao.date() > maiorData)
        return falha(Textos::tr("Data de Produção(%1) inválida!!\rA maior data possível setada nos parâmetros "
                                "de Materiais (parâmetro \"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou "
                                "modifique a data de produção na Ordem de Produção.")
                         .arg(dia(e.dataProducao), vorna::sys::dateToStr(maiorData)),
                     fonte::kAviso);
    return true;
}

// A refusal inside validaDiasFuturos returns false through unlessDatabaseFails, while a database
// error in it yields the default true, so the label goes on.
bool ValidacaoEtiqueta::validaDatasERendimento(const QDateTime& agora)
{
    const auto& e = m_etiqueta;
    // Errors of these checks are no reason to refuse the label.
    if (e.validarDataValidade &&
        !vorna::db::unlessDatabaseFails("days of future stock check", true, [&] { return validaDiasFuturos(agora); }))
        return false;

    // Date and time compared: an expiry of today at midnight is already past.
    if (e.dataValidade < agora)
        return falha(Textos::tr("Data de Validade(%1) inválida!!").arg(dia(e.dataValidade)), fonte::kAviso);

    // The yield checks apply only to "D" lines with yield enabled.
    if (e.utilizaRendimento && e.origemProcessoLinha == QLatin1String("D")) {
        // RE operations skip the order-state check. The order must read exactly "Iniciada". A
        // failed fallback read defaults to that value and passes, while a null from the combined
        // row converts to an empty string and refuses.
        if (e.operacaoProcessoTela != QLatin1String("RE")) {
            const auto* lido = leitura("situacao_erro");
            const auto situacao =
                lido ? lido->fieldByName(QStringLiteral("situacao_ordem")).value()
                     : vorna::db::unlessDatabaseFails("order state check", QVariant(QStringLiteral("Iniciada")), [&] {
                           return vorna::db::valor(
                               m_db,
                               QStringLiteral("SELECT /*PRG #8214*/ substr(vorna_pcp.pkg_historico_horas_tabela_pcp_"
                                              "situacao_tabela_pcp(:id_tabela_pcp),1,30) situacao"),
                               {{QStringLiteral("id_tabela_pcp"), e.idTabelaPcp}});
                       });
            if (situacao.toString() != QLatin1String("Iniciada"))
                return falha(Textos::tr("Ordem de Produção não Iniciada pelo Controle de Produção!"),
                             fonte::kOrdemEmProducao);
        }
        // Only producao equal to 1 checks the yield parameter: the product must reach, through its
        // group and family, at least one raw-material product. A failed fallback read counts as
        // present.
        if (e.producao == 1) {
            const auto* lido = leitura("rendimento_erro");
            const bool possui =
                lido ? lido->fieldByName(QStringLiteral("rendimento_existe")).asBoolean()
                     : vorna::db::unlessDatabaseFails("yield parameter check", true, [&] {
                           return vorna::db::existe(
                               m_db,
                               QStringLiteral("SELECT /*PRG #8214*/ 1"
                                              "  FROM vorna_ven.produto p, vorna_pcp.grupo g, vorna_pcp.familia f,"
                                              "       vorna_pcp.familia_materia_prima mp, vorna_mat.material m,"
                                              "       vorna_ven.produto pmp"
                                              " WHERE p.sequencial_produto = :sequencial_produto"
                                              "   AND g.id_grupo = p.id_grupo"
                                              "   AND f.id_familia = g.id_familia"
                                              "   AND mp.id_familia = f.id_familia"
                                              "   AND m.codigo_material = mp.codigo_material"
                                              "   AND pmp.codigo_material = m.codigo_material"
                                              " LIMIT 1"),
                               {{QStringLiteral("sequencial_produto"), vorna::db::keyValue(e.sequencialProduto)}});
                       });
            if (!possui)
                return falha(Textos::tr("Rendimento ativado!!!\rProduto %1 não possui \"parâmetro de rendimento\" "
                                        "cadastrado.\rProcesso abortado!")
                                 .arg(e.codigoProduto.trimmed()),
                             fonte::kOrdemEmProducao);
        }
    }
    return true;
}

bool ValidacaoEtiqueta::validaRastreioOrigem()
{
    const auto& e = m_etiqueta;
    // Without an origin id there is nothing to trace, and the check passes.
    if (!e.idRastreioOrigem.isValid() || e.idRastreioOrigem.isNull())
        return true;
    // When the origin is not found, the record keeps the values of a default-constructed
    // TRastreioOrigem.
    TRastreioOrigem rastreio;
    if (const auto* lido = leitura("rastreio_erro")) {
        if (lido->fieldByName(QStringLiteral("rastreio_achado")).asBoolean()) {
            rastreio.idOrdemRecebimento = lido->fieldByName(QStringLiteral("rastreio_id_ordem_recebimento")).asFloat();
            rastreio.idRastreioOrigem = lido->fieldByName(QStringLiteral("rastreio_id")).asFloat();
            rastreio.dataRecebimento = lido->fieldByName(QStringLiteral("rastreio_data_recepcao")).asDateTime();
            rastreio.pesoRecepcionado = lido->fieldByName(QStringLiteral("rastreio_recepcionado")).asFloat();
            rastreio.pesoProduzido = lido->fieldByName(QStringLiteral("rastreio_produzido")).asFloat();
            rastreio.saldoProduzir = rastreio.pesoRecepcionado - rastreio.pesoProduzido;
            rastreio.unidadeMedida = lido->fieldByName(QStringLiteral("rastreio_unidade")).asString();
        }
    } else {
        // This fallback reads from the main database, not from m_db.
        BuscaRastreioOrigem(rastreio, e.idRastreioOrigem, m_dbPrincipal);
    }
    // Only origins measured in kilograms are compared, with any letter case. If 100 kg were
    // received and 95 kg produced, the balance is 5: a net weight of 6 is refused and 5 passes.
    if (e.pesoLiquido > rastreio.saldoProduzir && rastreio.unidadeMedida.toUpper() == QLatin1String("KG"))
        return falha(Textos::tr("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade "
                                "Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5")
                         .arg(vorna::sys::formatFloat(QStringLiteral("#####0.00"), rastreio.pesoRecepcionado),
                              vorna::sys::formatFloat(QStringLiteral("#####0.00"), rastreio.pesoProduzido),
                              vorna::sys::floatToStr(rastreio.idOrdemRecebimento), dia(rastreio.dataRecebimento),
                              vorna::sys::floatToStr(rastreio.idRastreioOrigem)),
                     fonte::kRastreabilidade);
    return true;
}

// Sums the lote_entrada weights of one traced receipt item. Received counts the rows tied to a
// receipt item. Produced counts the rows that have an order but no receipt item and no return-lot
// item. Receipts marked to be ignored are left out.
void ValidacaoEtiqueta::BuscaRastreioOrigem(TRastreioOrigem& rastreio, const QVariant& idRastreioOrigem,
                                            const QString& dataBaseName)
{
    // Cleared first, so an id with no row leaves no values from an earlier call.
    rastreio = TRastreioOrigem{};
    vorna::db::Query q(dataBaseName);
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #8214*/ r.id_recepcao_produto id_ordemRecebimento,"),
        QStringLiteral("       r.data_recepcao,"),
        QStringLiteral("       i.id_recepcao_item_rastreado,"),
        QStringLiteral("       pr.codigo_produto,"),
        QStringLiteral("       substr(pr.descricao, 1, 40) descricao,"),
        QStringLiteral("       i.sif,"),
        QStringLiteral("       pr.codigo_unidade_medida,"),
        QStringLiteral(
            "       sum(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END) Recepcionado,"),
        QStringLiteral("       sum(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL"),
        QStringLiteral("                 AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END) Produzido"),
        QStringLiteral("  FROM vorna_pcp.recepcao_item_rastreado i, vorna_ven.recepcao_produto r,"),
        QStringLiteral("       vorna_ven.produto pr, vorna_pcp.lote_entrada l"),
        QStringLiteral(" WHERE r.id_recepcao_produto = i.id_recepcao_produto"),
        QStringLiteral("   AND pr.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("   AND l.id_rastreio_origem = i.id_recepcao_item_rastreado"),
        QStringLiteral("    and coalesce(i.ignorar_recepcao,0) = 0"),
        QStringLiteral("   AND i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado"),
        QStringLiteral(" GROUP BY r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,"),
        QStringLiteral("          pr.codigo_produto, pr.descricao, i.sif, pr.codigo_unidade_medida"),
    });
    q.paramByName(QStringLiteral("id_recepcao_item_rastreado")).setValue(vorna::db::keyValue(idRastreioOrigem));
    q.open();
    if (q.isEmpty())
        return;
    rastreio.idOrdemRecebimento = q.fieldByName(QStringLiteral("id_ordemRecebimento")).asFloat();
    rastreio.idRastreioOrigem = q.fieldByName(QStringLiteral("id_recepcao_item_rastreado")).asFloat();
    rastreio.dataRecebimento = q.fieldByName(QStringLiteral("data_recepcao")).asDateTime();
    rastreio.pesoRecepcionado = q.fieldByName(QStringLiteral("Recepcionado")).asFloat();
    rastreio.pesoProduzido = q.fieldByName(QStringLiteral("Produzido")).asFloat();
    // The balance is derived here rather than read: 120 received minus 80 produced leaves 40.
    rastreio.saldoProduzir = rastreio.pesoRecepcionado - rastreio.pesoProduzido;
    rastreio.unidadeMedida = q.fieldByName(QStringLiteral("codigo_unidade_medida")).asString();
}

} // namespace vorna::labels
