/*
 * Checks and records each box read on an automated line. ValidaCaixa confirms that the pre-label
 * is unused and exists, and that it belongs to an active automated line the session's user may
 * work on. Aplica then fills the item from the company's parameters, the chosen order, the product
 * and its tare, and checks pieces, weight and remaining pieces; each step runs only while vERRO is
 * still empty. GravaItemAceito writes the lot, the box, the pre-label and the line's record row in
 * one transaction, while GravaItemRejeitado writes only the record row with its error.
 * GeraEtiquetaAutomatica turns an accepted, recorded item into its label.
 */
#include "automation/core/RegrasItemAutomatico.h"

#include "automation/core/ErrosAutomacao.h"
#include "automation/core/LotesSeparacao.h"
#include "labels/AvisoImpressao.h"
#include "labels/GravacaoProducao.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "station/core/ConsultasEstacao.h"
#include "station/core/RegrasEstacao.h"

#include <QtDebug>

#include <cmath>

namespace vorna::automation {

using vorna::db::Query;

namespace {

// Ids of 0 or below are written as NULL, so a row rejected before its line, pre-label, lot or
// order was known points at none of them.
QVariant nuloSeZero(qint64 valor)
{
    return valor > 0 ? QVariant(valor) : QVariant();
}

// Weights compared at the gram: limits are inclusive and float noise never
// moves a box across one.
qint64 gramas(double kg)
{
    // Rounds to whole grams, halves away from zero: 12.3456 kg is 12346.
    return std::llround(kg * 1000.0);
}
double aoGrama(double kg)
{
    // The weight cut to the gram: 12.3456 kg becomes 12.346.
    return double(gramas(kg)) / 1000.0;
}

// The row an item leaves on the line's record, accepted or rejected alike.
void gravaProducaoAutomatica(const QString& db, const vorna::db::Parametros& valores)
{
    // Every parameter named in the statement must be in valores. The id comes from the caller's
    // sequence value, and the creation time and user are set by the server.
    vorna::db::executa(
        db,
        QStringList{
            QStringLiteral("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"),
            QStringLiteral("       id_pre_etiqueta, id_lote_entrada, data_producao, data_criacao, usuario_criacao,"),
            QStringLiteral("       string_plc, mensagem_erro, id_tabela_pcp)"),
            QStringLiteral("VALUES (:id, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada,"),
            QStringLiteral("        CAST(:data_producao AS timestamp), localtimestamp, vorna.usuario(),"),
            QStringLiteral("        :string_plc, :mensagem_erro, :id_tabela_pcp)"),
        }
            .join(u'\n'),
        valores);
}

// Numbering a box tells no operator anything: there is none on this line.
class SemOperador final : public labels::AvisoImpressao {
public:
    void mostraMensagem(const QString& mensagem, int, bool) override
    {
        // Messages go to the log; the other two arguments are ignored.
        qWarning("automated line: %s", qPrintable(mensagem));
    }
};

} // namespace

// Written as mensagem_erro on every accepted row, where rejected rows carry their error code.
const QString RegrasItemAutomatico::kMensagemAceito = QStringLiteral("Gerado Lote Entrada");

RegrasItemAutomatico::RegrasItemAutomatico(QString databaseName, QString vEsteira, QString nomeEstacao)
    : m_db(std::move(databaseName)), m_vEsteira(std::move(vEsteira)), m_nomeEstacao(std::move(nomeEstacao))
{}

bool RegrasItemAutomatico::CaixaJaUtilizada(qint64 idPreEtiqueta) const
{
    // Only rows that reached a lot count, so a box rejected earlier, whose row has no lot, may be
    // read and accepted later.
    return vorna::db::existe(
        m_db,
        QStringLiteral("SELECT id_lote_entrada FROM vorna_pcp.producao_automatica"
                       " WHERE id_pre_etiqueta = :id_pre_etiqueta AND id_lote_entrada IS NOT NULL"),
        {{QStringLiteral("id_pre_etiqueta"), idPreEtiqueta}});
}

std::optional<RegrasItemAutomatico::PreEtiqueta> RegrasItemAutomatico::BuscaPreEtiqueta(qint64 idPreEtiqueta) const
{
    Query q(m_db);
    // The inner join means a pre-label whose line row is missing is reported as not found.
    q.setSql(QStringList{
        QStringLiteral("SELECT pe.id_pre_etiqueta, pe.id_linha_producao, pe.amostra, pe.data_coleta_amostra,"),
        QStringLiteral("       lp.codigo_empresa"),
        QStringLiteral("  FROM vorna_pcp.pre_etiqueta pe"),
        QStringLiteral("  JOIN vorna_pcp.linha_producao lp ON lp.id_linha_producao = pe.id_linha_producao"),
        QStringLiteral(" WHERE pe.id_pre_etiqueta = :id_pre_etiqueta"),
    });
    q.paramByName(QStringLiteral("id_pre_etiqueta")).setValue(idPreEtiqueta);
    q.open();
    // Not found here becomes ERROR_0004 in ValidaCaixa.
    if (q.isEmpty())
        return std::nullopt;
    PreEtiqueta p;
    p.idLinhaProducao = q.fieldByName(QStringLiteral("id_linha_producao")).value().toLongLong();
    p.amostra = q.fieldByName(QStringLiteral("amostra")).asString();
    // A sample pre-label counts as collected once its collection date is set; amostra "S" without
    // that date is ERROR_0018.
    p.amostraColetada = !q.fieldByName(QStringLiteral("data_coleta_amostra")).isNull();
    p.codigoEmpresa = q.fieldByName(QStringLiteral("codigo_empresa")).value();
    return p;
}

std::optional<RegrasItemAutomatico::Linha> RegrasItemAutomatico::LinhaProducao(qint64 idLinhaProducao) const
{
    Query q(m_db);
    // Every filter must hold: the company is among the permitted ones, the line is active and
    // automated, and the session's user is linked to it. Otherwise nothing is returned, which
    // ValidaCaixa turns into ERROR_0014. NULL flags read as 0.
    q.setSql(QStringList{
        QStringLiteral("SELECT lp.id_linha_producao, lp.codigo_empresa, lp.tipo_processo,"),
        QStringLiteral("       coalesce(lp.imprime_etiqueta_erro, 0) imprime_etiqueta_erro,"),
        QStringLiteral("       coalesce(lp.timeout_pesagem, 0) timeout_pesagem, lp.id_layout_pre_etq_erro,"),
        QStringLiteral("       lp.codigo_almoxarifado_producao,"),
        QStringLiteral("       coalesce(lp.desativar_controle_pc_produz, 0) desativar_controle_pc_produz,"),
        QStringLiteral("       coalesce(lp.permite_selecionar_op, 0) permite_selecionar_op"),
        QStringLiteral("  FROM vorna_pcp.linha_producao lp"),
        QStringLiteral(" WHERE lp.id_linha_producao = :id_linha_producao"),
        QStringLiteral("   AND lp.codigo_empresa IN (SELECT codigo_empresa FROM vorna.empresas_permitidas)"),
        QStringLiteral("   AND lp.ativa = 1"),
        QStringLiteral("   AND lp.utiliza_esteira_automatizada = 1"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM vorna_pcp.usuario_linha_producao ulp"),
        QStringLiteral("                WHERE ulp.id_linha_producao = lp.id_linha_producao"),
        QStringLiteral("                  AND upper(ulp.usuario) = vorna.usuario())"),
    });
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(idLinhaProducao);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    Linha l;
    l.idLinhaProducao = idLinhaProducao;
    l.codigoEmpresa = q.fieldByName(QStringLiteral("codigo_empresa")).value();
    l.tipoProcesso = q.fieldByName(QStringLiteral("tipo_processo")).asString();
    l.imprimeEtiquetaErro = q.fieldByName(QStringLiteral("imprime_etiqueta_erro")).asInteger();
    l.timeoutPesagem = q.fieldByName(QStringLiteral("timeout_pesagem")).asInteger();
    // A line without an error layout reads NULL here, which becomes 0.
    l.idLayoutErro = q.fieldByName(QStringLiteral("id_layout_pre_etq_erro")).value().toLongLong();
    l.codigoAlmoxarifadoProducao = q.fieldByName(QStringLiteral("codigo_almoxarifado_producao")).value();
    l.desativarControlePcProduz = q.fieldByName(QStringLiteral("desativar_controle_pc_produz")).asInteger();
    l.permiteSelecionarOp = q.fieldByName(QStringLiteral("permite_selecionar_op")).asInteger();
    return l;
}

std::optional<qint64> RegrasItemAutomatico::idPreEtiquetaDoAlfa(const QString& idAlfa) const
{
    // When several pre-labels share the key, the lowest id wins; none gives NULL and so nothing.
    const QVariant id = vorna::db::valor(
        m_db, QStringLiteral("SELECT min(id_pre_etiqueta) FROM vorna_pcp.pre_etiqueta WHERE id_alfa = :id_alfa"),
        {{QStringLiteral("id_alfa"), idAlfa}});
    if (id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

std::optional<RegrasItemAutomatico::Linha> RegrasItemAutomatico::ValidaCaixa(ItemAutomatico& item) const
{
    // The checks run in this order, so a used box is ERROR_0005 before its pre-label or line is
    // looked at.
    if (CaixaJaUtilizada(item.idPreEtiqueta)) {
        item.vERRO = erro::E0005;
        return std::nullopt;
    }
    const auto preEtiqueta = BuscaPreEtiqueta(item.idPreEtiqueta);
    if (!preEtiqueta) {
        item.vERRO = erro::E0004;
        return std::nullopt;
    }
    // Line and company are set before the line is checked, so a rejected item's row still names
    // the pre-label's line.
    item.vLinhaProducao = preEtiqueta->idLinhaProducao;
    item.codigoEmpresa = preEtiqueta->codigoEmpresa;
    auto linha = LinhaProducao(preEtiqueta->idLinhaProducao);
    if (!linha) {
        item.vERRO = erro::E0014;
        return std::nullopt;
    }
    // An uncollected sample sets ERROR_0018 but the line is still returned, so the caller gets
    // both.
    if (preEtiqueta->amostra == u"S" && !preEtiqueta->amostraColetada)
        item.vERRO = erro::E0018;
    return linha;
}

void RegrasItemAutomatico::Aplica(ItemAutomatico& item, const Linha& linha) const
{
    item.Operacao = linha.tipoProcesso;
    static const QHash<QString, QString> origens{{QStringLiteral("D"), QStringLiteral("P")},
                                                 {QStringLiteral("E"), QStringLiteral("E")},
                                                 {QStringLiteral("M"), QStringLiteral("M")},
                                                 {QStringLiteral("I"), QStringLiteral("I")},
                                                 {QStringLiteral("T"), QStringLiteral("T")}};
    // D becomes P; any other type, listed or not, is its own origin, so "X" stays "X".
    item.Origem = origens.value(item.Operacao, item.Operacao);
    item.desativarControlePcProduz = linha.desativarControlePcProduz;
    // Always runs first, because the production day it sets is a parameter of the order queries.
    ParametrosEmpresa(item);
    BuscaOrdemProducao(item, linha);
    // The order sets the stock location, which LocalEstoque may then replace, so the order comes
    // first. From here each step is skipped once an error is set, and the first error stands.
    if (item.vERRO.isEmpty())
        LocalEstoque(item, linha);
    if (item.vERRO.isEmpty())
        CarregaDadosProduto(item);
    if (item.vERRO.isEmpty())
        VerificaPecas(item);
    if (item.vERRO.isEmpty())
        VerificaPeso(item);
    if (item.vERRO.isEmpty())
        VerificaPecasRestantes(item);
    if (item.vERRO.isEmpty())
        LayoutEtiquetaAutomatica(item);
}

void RegrasItemAutomatico::ParametrosEmpresa(ItemAutomatico& item) const
{
    // Read for every item: a monitor left open across the day's start dates
    // each box by the server's time when it is weighed.
    Query q(m_db);
    q.setSql(QStringList{
        QStringLiteral("SELECT pa.producao, tm.codigo_especie, e.sif, pa.hora_inicio_dia,"),
        QStringLiteral("       to_char(localtimestamp, 'HH24:MI') hora_transacao, current_date hoje,"),
        QStringLiteral("       coalesce(pa.tara_carretilha, 0) tara_carretilha,"),
        QStringLiteral("       coalesce(pa.tara_gancheira, 0) tara_gancheira,"),
        QStringLiteral("       coalesce(pa.informar_layout_reprocesso, 0) informar_layout_reprocesso"),
        QStringLiteral("  FROM vorna_fis.empresa e"),
        QStringLiteral("  LEFT JOIN vorna_pcp.parametros pa ON pa.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("  LEFT JOIN vorna_mat.tipo_movimentacao tm ON tm.codigo_tipo_movimentacao = pa.producao"),
        QStringLiteral(" WHERE e.codigo_empresa = :codigo_empresa"),
    });
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(item.codigoEmpresa);
    q.open();
    // With no company row, only the production day is set, from the server's clock; the other
    // parameters keep what the item had.
    if (q.isEmpty()) {
        item.diaProducao = vorna::db::dataHoraServidor(m_db).date();
        return;
    }
    const auto campo = [&q](const char* nome) -> const vorna::db::Field& {
        return q.fieldByName(QString::fromLatin1(nome));
    };
    // The day is derived from the server's date, its current time and the company's day start
    // hour, all read in this one query so they agree.
    item.tipo_movimento = campo("producao").asFloat();
    item.v_especieMovimento = campo("codigo_especie").asString();
    item.codigoSif = campo("sif").asString();
    item.taraCarretilhaEmpresa = campo("tara_carretilha").asFloat();
    item.taraGancheiraEmpresa = campo("tara_gancheira").asFloat();
    item.informarLayoutReprocesso = campo("informar_layout_reprocesso").asInteger();
    item.diaProducao = vorna::station::DiaProducao(campo("hoje").asDate(), campo("hora_transacao").asString(),
                                                   campo("hora_inicio_dia").asString().trimmed());
}

// Must run after BuscaOrdemProducao, whose location it replaces when the process or line has one
// of its own.
void RegrasItemAutomatico::LocalEstoque(ItemAutomatico& item, const Linha& linha) const
{
    // The chosen process's location, else the line's, else the order's (read with the order).
    if (m_processo.codigoAlmoxarifado > 0)
        item.codigo_almoxarifado = m_processo.codigoAlmoxarifado;
    else if (!linha.codigoAlmoxarifadoProducao.isNull())
        item.codigo_almoxarifado = linha.codigoAlmoxarifadoProducao;
}

void RegrasItemAutomatico::gravaOrdensCandidatas(Query& ordens) const
{
    // Key 9 of the thread's own session: the list is private to a connection.
    vorna::db::executa(m_db, QStringLiteral("DELETE FROM vorna.clausula_in WHERE chave = 9"));
    // IDs that do not parse as numbers are skipped, and the cursor is returned to the first row
    // afterwards.
    for (ordens.first(); !ordens.eof(); ordens.next()) {
        bool ok = false;
        const qint64 id = ordens.fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed().toLongLong(&ok);
        if (ok)
            vorna::db::executa(m_db, QStringLiteral("INSERT INTO vorna.clausula_in (chave, numero) VALUES (9, :id)"),
                               {{QStringLiteral("id"), id}});
    }
    ordens.first();
}

void RegrasItemAutomatico::BuscaOrdemProducao(ItemAutomatico& item, const Linha& linha) const
{
    // No order is searched for RE, so the item keeps whatever order fields it already holds.
    if (item.Operacao == u"RE")
        return;
    // Holds -1 until a candidate source is found, and stays -1 when neither query returns a row.
    item.vIdTabelaPcP = -1;
    const QString codigoProduto = item.FCodigoProduto.trimmed().isEmpty() ? QStringLiteral("0") : item.FCodigoProduto;

    // The orders of the line (those scheduled for the production day first),
    // else the line's open items by priority as the shift sees them.
    Query padrao(m_db);
    padrao.setSql(vorna::station::sqlOrdemProducaoDefault());
    padrao.paramByName(QStringLiteral("codigo_empresa")).setValue(linha.codigoEmpresa);
    padrao.paramByName(QStringLiteral("id_linha_producao")).setValue(linha.idLinhaProducao);
    // The production day from ParametrosEmpresa lets the day's scheduled orders come first.
    padrao.paramByName(QStringLiteral("data")).setValue(item.diaProducao);
    padrao.paramByName(QStringLiteral("id_processo")).setValue(m_processo.idProcesso);
    padrao.paramByName(QStringLiteral("codigo_produto")).setValue(codigoProduto);
    padrao.open();
    Query prioridade(m_db);
    // Points to whichever of the two queries supplies the candidates, or stays null.
    Query* fonte = nullptr;
    if (!padrao.isEmpty() && linha.tipoProcesso != u"I") {
        fonte = &padrao;
    } else {
        prioridade.setSql(vorna::station::sqlPrioridadeOP());
        prioridade.paramByName(QStringLiteral("id_linha_producao")).setValue(linha.idLinhaProducao);
        prioridade.paramByName(QStringLiteral("codigo_produto")).setValue(codigoProduto);
        prioridade.paramByName(QStringLiteral("id_processo")).setValue(m_processo.idProcesso);
        prioridade.open();
        if (!prioridade.isEmpty())
            fonte = &prioridade;
    }
    if (fonte) {
        item.generica = fonte->fieldByName(QStringLiteral("GENERICA")).asInteger();
        // The id is read as text and trimmed before conversion; text that does not parse gives 0.
        item.vIdTabelaPcP = fonte->fieldByName(QStringLiteral("ID_TABELA_PCP")).asString().trimmed().toLongLong();
        item.data_etiqueta_informada_op = !fonte->fieldByName(QStringLiteral("DATA_ETIQUETA")).isNull();
        // Every candidate of the chosen source goes to the key-9 list, not only the first.
        gravaOrdensCandidatas(*fonte);
    } else {
        // No candidates: nothing of the previous item may be taken for this one.
        vorna::db::executa(m_db, QStringLiteral("DELETE FROM vorna.clausula_in WHERE chave = 9"));
    }

    // The order actually used is the first row of this query, which is opened after the key-9 list
    // was rewritten for this item. No row, or an id of 0, is an error.
    Query ordens(m_db);
    ordens.setSql(vorna::station::sqlOrdemProducao());
    ordens.paramByName(QStringLiteral("codigo_produto")).setValue(codigoProduto);
    ordens.paramByName(QStringLiteral("permite_selecionar_op")).setValue(linha.permiteSelecionarOp);
    ordens.open();
    const qint64 ordem = ordens.isEmpty() ? 0 : ordens.fieldByName(QStringLiteral("ID_TABELA_PCP")).asLargeInt();
    if (ordem == 0) {
        // An item concluded by the line's last box is told apart from a product without orders.
        const bool concluido = vorna::db::existe(
            m_db,
            QStringList{
                QStringLiteral("SELECT 1 FROM vorna_pcp.tabela_pcp t"),
                QStringLiteral("  JOIN vorna_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"),
                QStringLiteral("  JOIN vorna_ven.produto p ON p.sequencial_produto = i.sequencial_produto"),
                QStringLiteral(" WHERE t.id_linha_producao = :id_linha_producao AND t.situacao = 'A'"),
                QStringLiteral("   AND i.situacao = 'C' AND p.codigo_produto = :codigo_produto"),
            }
                .join(u'\n'),
            {{QStringLiteral("id_linha_producao"), linha.idLinhaProducao},
             {QStringLiteral("codigo_produto"), codigoProduto}});
        // An open order on the line whose item for this product is already concluded gives
        // ERROR_0016; otherwise the product has no order, ERROR_0006.
        item.vERRO = concluido ? erro::E0016 : erro::E0006;
        return;
    }
    item.numero_op = ordem;
    item.idItemTabelaPcp = ordens.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).value().toLongLong();
    item.codigo_almoxarifado = ordens.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value();
}

void RegrasItemAutomatico::CarregaDadosProduto(ItemAutomatico& item) const
{
    // Both ids must come from BuscaOrdemProducao, so an RE item or one without an order stops here
    // with ERROR_0006.
    if (item.numero_op == 0 || item.idItemTabelaPcp == 0) {
        item.vERRO = erro::E0006;
        return;
    }
    Query q(m_db);
    q.setSql(QStringList{
        QStringLiteral("SELECT i.situacao, i.id_processo, i.id_idioma, i.id_parametro_lote, i.id_ordem_venda,"),
        QStringLiteral("       i.qtd_minima_pecas, i.qtd_maxima_pecas, i.limite_minimo_peso, i.limite_maximo_peso,"),
        QStringLiteral("       i.data_producao, i.data_etiqueta, i.data_validade, i.dias_validade, i.data_abate,"),
        QStringLiteral("       i.sexo, i.operacao, p.sequencial_produto, p.codigo_produto, p.codigo_unidade_medida,"),
        QStringLiteral("       p.peso_bruto, p.dias_validade dias_validade_produto,"),
        QStringLiteral("       coalesce(p.permite_peso_padrao, 0) permite_peso_padrao, p.tipo_peso_padrao,"),
        QStringLiteral("       coalesce(p.peso_liquido, 0) peso_liquido, p.tipo_classificacao,"),
        QStringLiteral("       coalesce(p.utiliza_gancheira, 0) utiliza_gancheira,"),
        QStringLiteral("       coalesce(p.tara_gancheira, 0) tara_gancheira,"),
        QStringLiteral("       coalesce(p.tara_carretilha, 0) tara_carretilha,"),
        QStringLiteral("       coalesce(p.variacao_peso_padrao_minimo, 0) variacao_peso_padrao_minimo,"),
        QStringLiteral("       coalesce(p.variacao_peso_padrao_maximo, 0) variacao_peso_padrao_maximo"),
        QStringLiteral("  FROM vorna_pcp.item_tabela_pcp i"),
        QStringLiteral("  JOIN vorna_ven.produto p ON p.sequencial_produto = i.sequencial_produto"),
        QStringLiteral(" WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp"),
    });
    q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(item.idItemTabelaPcp);
    q.open();
    // A missing order item is ERROR_0006, just as a missing order is.
    if (q.isEmpty()) {
        item.vERRO = erro::E0006;
        return;
    }
    // An order item already concluded, as VerificaQuantidadeProduzida leaves it, refuses the box
    // with ERROR_0016.
    if (q.fieldByName(QStringLiteral("situacao")).asString() == u"C") {
        item.vERRO = erro::E0016;
        return;
    }
    const auto campo = [&q](const char* nome) -> const vorna::db::Field& {
        return q.fieldByName(QString::fromLatin1(nome));
    };
    item.FSequencialProduto = campo("sequencial_produto").value().toLongLong();
    item.codigoProduto = campo("codigo_produto").asString();
    item.unidadeMedidaProduto = campo("codigo_unidade_medida").asString();
    item.idProcesso = campo("id_processo").value();
    item.idIdioma = campo("id_idioma").value();
    item.idOrdemVenda = campo("id_ordem_venda").value();
    item.sexo = campo("sexo").value();
    item.operacaoItem = campo("operacao").asString();
    // For RE or origin T, the lot parameter is not taken from the order item.
    if (item.Operacao != u"RE" && item.Origem != u"T")
        item.idParametroLote = campo("id_parametro_lote").value();
    const double pesoBruto = campo("peso_bruto").asFloat();
    const double maximo = campo("limite_maximo_peso").asFloat();
    const double minimo = campo("limite_minimo_peso").asFloat();
    // Limits not above zero fall back to the product's gross weight: 10 kg gives a maximum of 17
    // and a minimum of 7.
    item.peso_maximo = maximo > 0 ? maximo : pesoBruto * 1.7;
    item.peso_minimo = minimo > 0 ? minimo : pesoBruto * 0.7;
    item.peca_minima = campo("qtd_minima_pecas").asInteger();
    item.peca_maxima = campo("qtd_maxima_pecas").asInteger();

    auto& produto = item.produto;
    produto.codigo_produto = item.codigoProduto;
    produto.id_item_tabela_pcp = item.idItemTabelaPcp;
    produto.tipo_classificacao = campo("tipo_classificacao").asString();
    produto.utiliza_gancheira = campo("utiliza_gancheira").asInteger();
    produto.tara_gancheira = campo("tara_gancheira").asFloat();
    produto.tara_carretilha = campo("tara_carretilha").asFloat();
    produto.permite_peso_padrao = campo("permite_peso_padrao").asInteger();
    produto.tipo_peso_padrao = campo("tipo_peso_padrao").asString();
    produto.peso_liquido = campo("peso_liquido").asFloat();
    item.variacaoPesoPadraoMinimo = campo("variacao_peso_padrao_minimo").asFloat();
    item.variacaoPesoPadraoMaximo = campo("variacao_peso_padrao_maximo").asFloat();

    // The production day's midnight is used unless the order item fixes its own production date,
    // which replaces it.
    DataProducaoAutomatica(item);
    if (!campo("data_producao").isNull())
        item.data_producao = campo("data_producao").asDateTime();
    // With no slaughter date on the item, the server's current date and time is used.
    item.data_abate = campo("data_abate").isNull() ? QVariant(vorna::db::dataHoraServidor(m_db))
                                                   : QVariant(campo("data_abate").asDateTime());
    if (!campo("data_etiqueta").isNull())
        item.data_impressa = campo("data_etiqueta").asDateTime();
    else
        item.data_impressa = item.data_producao;
    // For RE or origin T, validity is always the production date plus the item's days, so 0 gives
    // the production date. Otherwise it is the item's fixed date, else the item's days when above
    // 0, else the product's days. With production day D and 30 item days, validity is D+30.
    const int diasItem = campo("dias_validade").asInteger();
    const bool porDias = item.Operacao == u"RE" || item.Origem == u"T";
    if (!porDias && !campo("data_validade").isNull())
        item.data_Validade = campo("data_validade").asDateTime();
    else if (porDias || diasItem > 0)
        item.data_Validade = item.data_producao.addDays(diasItem);
    else
        item.data_Validade = item.data_producao.addDays(campo("dias_validade_produto").asInteger());
    // Needs the product's tare fields and the company's tares, both set above.
    CalculaTara(item);
    // Only operation P reads the destination; other items leave utilizaControlePC and
    // DataProducaoDataAbate as they were.
    if (item.operacaoItem == u"P")
        DestinoControlePecas(item);
}

void RegrasItemAutomatico::DestinoControlePecas(ItemAutomatico& item) const
{
    // The destination of the item's sales order, or the domestic one.
    item.utilizaControlePC = false;
    item.DataProducaoDataAbate = false;
    try {
        Query q(m_db);
        // Uses the sales order's destination. When the item has no sales order or the order names
        // none, it uses the domestic destination with the lowest id.
        q.setSql(QStringList{
            QStringLiteral("SELECT coalesce(da.utiliza_controle_peca, 0) utiliza_controle_peca,"),
            QStringLiteral("       coalesce(da.data_producao_data_abate, 0) data_producao_data_abate"),
            QStringLiteral("  FROM vorna_pec.destino_abate da"),
            QStringLiteral(" WHERE da.id_destino_abate = coalesce("),
            QStringLiteral("         (SELECT ov.id_destino_abate FROM vorna_ven.ordem_venda ov"),
            QStringLiteral("           WHERE ov.id_ordem_venda = :id_ordem_venda),"),
            QStringLiteral("         (SELECT min(d.id_destino_abate) FROM vorna_pec.destino_abate d"),
            QStringLiteral("           WHERE d.tipo_destino = 'D'))"),
        });
        q.paramByName(QStringLiteral("id_ordem_venda")).setValue(item.idOrdemVenda);
        q.open();
        if (q.isEmpty())
            return;
        // Piece control needs both the destination's flag and a line that does not switch it off.
        item.utilizaControlePC = q.fieldByName(QStringLiteral("utiliza_controle_peca")).asInteger() == 1 &&
                                 item.desativarControlePcProduz == 0;
        item.DataProducaoDataAbate = q.fieldByName(QStringLiteral("data_producao_data_abate")).asInteger() == 1;
    } catch (const vorna::db::DatabaseError& e) {
        // The destination's flags only switch checks on; unread, they stay off.
        qWarning("automated line: destination of order item %lld not read: %s", item.idItemTabelaPcp, e.what());
    }
}

void RegrasItemAutomatico::DataProducaoAutomatica(ItemAutomatico& item) const
{
    // Midnight at the start of the production day; CarregaDadosProduto may replace it with the
    // order item's own date.
    item.data_producao = item.diaProducao.startOfDay();
}

void RegrasItemAutomatico::CalculaTara(ItemAutomatico& item) const
{
    const QString pecas = item.FPecas.trimmed();
    // Blank or zero pieces go to the tare query as NULL.
    const QVariant qtdPecas = pecas.isEmpty() || pecas.toInt() == 0 ? QVariant() : QVariant(pecas.toInt());
    Query q(m_db);
    q.setSql(vorna::station::sqlTara());
    // AbreTara opens the tare query for the product and pieces. CalculaTara then combines it with
    // the company's trolley and hook tares and the container tare.
    vorna::station::AbreTara(q, item.produto, qtdPecas);
    const vorna::station::TarasEmpresa empresa{item.taraCarretilhaEmpresa, item.taraGancheiraEmpresa};
    const auto tara = vorna::station::CalculaTara(q, item.produto, empresa, item.vTaraTotalRecipiente);
    // Weights are kept to the gram.
    item.p_tara = aoGrama(tara.p_tara);
    item.p_pesoCarretilha = aoGrama(tara.p_pesoCarretilha);
    item.p_pesoGancheira = aoGrama(tara.p_pesoGancheira);
    item.peso_embalagem_externa = aoGrama(tara.peso_embalagem_externa);
    item.tara_embalagem = aoGrama(tara.tara_embalagem);
    item.peso_embalagem_agregado = aoGrama(tara.peso_embalagem_agregado);
    item.taraAgregada = aoGrama(tara.taraAgregada);
    item.vUtilizaEmbalagemPlastica = tara.vUtilizaEmbalagemPlastica;
}

void RegrasItemAutomatico::VerificaPecas(ItemAutomatico& item) const
{
    // Blank pieces read as 0, and both bounds are inclusive: with 2 to 6 pieces allowed, 1 is
    // ERROR_0011 and 7 is ERROR_0012.
    const int pecas = item.FPecas.trimmed().toInt();
    if (pecas < item.peca_minima)
        item.vERRO = erro::E0011;
    else if (pecas > item.peca_maxima)
        item.vERRO = erro::E0012;
}

void RegrasItemAutomatico::VerificaPeso(ItemAutomatico& item) const
{
    // Peso_Gravar turns from gross to net here, so this must run only once per item: 12.5 kg read,
    // less a 0.35 kg tare, is 12.15 kg.
    item.Peso_Gravar = aoGrama(item.Peso_Gravar - item.p_tara);
    const auto& produto = item.produto;
    if (produto.permite_peso_padrao != 1 || produto.tipo_peso_padrao != u"V") {
        // Ordinary products are compared in whole grams with inclusive limits: a net 16.999 kg
        // passes a 17 kg maximum, and 17.001 kg is ERROR_0009.
        if (gramas(item.Peso_Gravar) < gramas(item.peso_minimo))
            item.vERRO = erro::E0008;
        else if (gramas(item.Peso_Gravar) > gramas(item.peso_maximo))
            item.vERRO = erro::E0009;
        return;
    }
    // For a standard weight of type V, a net weight from peso_liquido less the minimum variation
    // to peso_liquido plus the maximum variation is recorded as peso_liquido, with the real weight
    // kept in vPesoPadraoReal. With 10 kg, 0.2 and 0.3, a 9.85 kg box is recorded as 10 kg, and
    // 10.4 kg is ERROR_0015.
    item.vPesoPadraoReal = item.Peso_Gravar;
    item.pesopadraoMinimo = produto.peso_liquido - item.variacaoPesoPadraoMinimo;
    item.pesopadraoMaximo = produto.peso_liquido + item.variacaoPesoPadraoMaximo;
    if (gramas(item.Peso_Gravar) >= gramas(item.pesopadraoMinimo) &&
        gramas(item.Peso_Gravar) <= gramas(item.pesopadraoMaximo))
        item.Peso_Gravar = produto.peso_liquido;
    else
        item.vERRO = erro::E0015;
}

void RegrasItemAutomatico::VerificaPecasRestantes(ItemAutomatico& item) const
{
    // Runs only when piece control is on for the item and a product code was read.
    if (!item.utilizaControlePC || item.FCodigoProduto.trimmed().isEmpty())
        return;
    const QVariant restante = vorna::db::valor(
        m_db, QStringLiteral("SELECT /*PRG# 8214*/ vorna_pcp.quantidade_pc_restante(:codigo_produto, :id_item)"),
        {{QStringLiteral("codigo_produto"), item.codigoProduto}, {QStringLiteral("id_item"), item.idItemTabelaPcp}});
    // The function returns the pieces still to produce. A NULL result reads as 0, so any pieces
    // then exceed it.
    if (item.FPecas.trimmed().toInt() > restante.toDouble())
        item.vERRO = erro::E0017;
}

void RegrasItemAutomatico::LayoutEtiquetaAutomatica(ItemAutomatico& item) const
{
    // The order item's layout (its reprocess layout when the company asks for
    // one and the operation reprocesses), else the active layout of the
    // product's material; 0 when none, which the label job refuses. The
    // line's operation is its one-letter process type and the line never
    // reprocesses (its boxes are recorded with reprocessamento 0), so its
    // boxes always take the production layout.
    const bool reprocesso = item.informarLayoutReprocesso == 1 && item.Operacao == u"RP";
    const QVariant layout = vorna::db::valor(
        m_db,
        QStringList{
            QStringLiteral("SELECT coalesce(CASE WHEN :reprocesso = 1 THEN i.id_layout_exp_reprocesso"),
            QStringLiteral("                     ELSE i.id_layout_exp END,"),
            QStringLiteral("         (SELECT m.id_layout_exp FROM vorna_ven.produto p"),
            QStringLiteral("            JOIN vorna_mat.material m ON m.codigo_material = p.codigo_material"),
            QStringLiteral("            JOIN vorna_ven.layout_exp l ON l.id_layout_exp = m.id_layout_exp"),
            QStringLiteral("           WHERE p.sequencial_produto = i.sequencial_produto AND l.ativo = 1), 0)"),
            QStringLiteral("  FROM vorna_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp"),
        }
            .join(u'\n'),
        {{QStringLiteral("reprocesso"), reprocesso ? 1 : 0},
         {QStringLiteral("id_item_tabela_pcp"), item.idItemTabelaPcp}});
    item.idLayoutImpressao = layout.toLongLong();
}

QString RegrasItemAutomatico::GeraNumeroCaixa(const ItemAutomatico& item) const
{
    labels::TEtiqueta etiqueta;
    etiqueta.idLinhaProducao = double(item.vLinhaProducao);
    SemOperador aviso;
    // Builds a label carrying only the line id and lets the label writer number it; its notices
    // reach the log through SemOperador.
    return labels::GravacaoProducao(etiqueta, m_db, aviso).GeraNumeroCaixa();
}

// Sets the order item to C once its production boxes reach quantidade_produzir. It runs after the
// new box is inserted in the same transaction, so that box counts, and later boxes of the item
// then meet ERROR_0016.
void RegrasItemAutomatico::VerificaQuantidadeProduzida(const ItemAutomatico& item) const
{
    // Produced: the weight of the item's boxes, or their count for items counted in units.
    vorna::db::executa(
        m_db,
        QStringList{
            QStringLiteral(" update /*PRG# 4902*/ vorna_pcp.item_tabela_pcp i"),
            QStringLiteral("    set situacao = 'C' "),
            QStringLiteral("  where i.id_item_tabela_pcp = :id_item_tabela_pcp"),
            QStringLiteral("    and i.sequencial_produto = :sequencial_produto"),
            QStringLiteral("    and i.quantidade_produzir <= (SELECT CASE WHEN i.tipo_unidade_medida = 'U'"),
            QStringLiteral("                                          THEN count(*) ELSE coalesce(sum(l.peso), 0) END"),
            QStringLiteral("                                    FROM vorna_pcp.lote_entrada l"),
            QStringLiteral("                                   WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp"),
            QStringLiteral("                                     AND l.producao = 1)"),
        }
            .join(u'\n'),
        {{QStringLiteral("id_item_tabela_pcp"), item.idItemTabelaPcp},
         {QStringLiteral("sequencial_produto"), item.FSequencialProduto}});
}

bool RegrasItemAutomatico::linhaExiste(qint64 idProducaoAutomatica) const
{
    // Used after a commit in doubt: whether the row exists tells whether the transaction went in.
    return vorna::db::existe(
        m_db, QStringLiteral("SELECT 1 FROM vorna_pcp.producao_automatica WHERE id_producao_automatica = :id"),
        {{QStringLiteral("id"), idProducaoAutomatica}});
}

qint64 RegrasItemAutomatico::GravaItemAceito(ItemAutomatico& item, const Linha& linha) const
{
    auto& sessao = vorna::db::Session::byName(m_db);
    // Taken before the transaction, so the row's id is known even when the commit's outcome is
    // not.
    const qint64 idLinha = vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_producao_automatica"));
    {
        vorna::db::Transaction transacao(sessao);
        // The pre-label is held until the commit: a second reading of the
        // same box waits here and then finds it used.
        vorna::db::executa(
            m_db, QStringLiteral("SELECT 1 FROM vorna_pcp.pre_etiqueta WHERE id_pre_etiqueta = :id FOR UPDATE"),
            {{QStringLiteral("id"), item.idPreEtiqueta}});
        // Rechecked under the lock, because ValidaCaixa's check ran before it was taken and
        // another reading of the same box may have committed since.
        if (CaixaJaUtilizada(item.idPreEtiqueta)) {
            item.vERRO = erro::E0005;
            return 0;
        }
        // The lot before the box: a box the lots refuse records nothing; a
        // sample keeps its place in the lot and is set aside.
        switch (LotesSeparacao(m_db).Separa(item)) {
        // Refused by the lots: nothing is committed and 0 is returned.
        case LotesSeparacao::Resultado::Recusado:
            return 0;
        // A sample commits its lot work and pre-label but gets no box, number or record row here;
        // the caller sees 0.
        case LotesSeparacao::Resultado::Amostra:
            transacao.commit();
            return 0;
        case LotesSeparacao::Resultado::SemSeparacao:
        case LotesSeparacao::Resultado::NoLote:
            break;
        }
        // Numbered only after the lots accepted the box, inside the transaction; an empty number
        // ends without committing.
        item.numeroCaixa = GeraNumeroCaixa(item);
        if (item.numeroCaixa.trimmed().isEmpty()) {
            item.vERRO = erro::E9999 + QStringLiteral(": número da caixa não gerado");
            return 0;
        }
        // The box's lot row id, which is also carried into the record row and the label.
        item.vIdLoteEntrada = vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_lote_entrada"));
        vorna::db::Query caixa(m_db);
        // The constant columns are tipo_embalagem '1', producao 1, and estorno, segunda_via,
        // reprocessamento, reimpressao and liberado 0. The production, validity and printed dates
        // are cut to the day, and a peso_padrao_real of 0 is stored as NULL.
        caixa.setSql(QStringList{
            QStringLiteral(" INSERT INTO /*PRG #8214*/ vorna_pcp.lote_entrada"),
            QStringLiteral(
                "  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"),
            QStringLiteral("   especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, estorno,"),
            QStringLiteral("   segunda_via, reprocessamento, reimpressao, producao, liberado, codigo_almoxarifado,"),
            QStringLiteral("   tara_embalagem, tara_caixa, data_etiqueta, usuario_criacao, id_idioma, data_impressa,"),
            QStringLiteral("   sexo, origem, nome_terminal, id_tabela_pcp, id_item_tabela_pcp, id_parametro_lote,"),
            QStringLiteral("   id_linha_producao, codigo_sif, utiliza_processo_producao, peso_recipiente, qtde_vara,"),
            QStringLiteral("   tara_total_vara, id_ordem_venda, data_abate, peso_padrao_real, id_processo)"),
            QStringLiteral(
                " SELECT :id_lote_entrada, :numero_caixa, date_trunc('day', CAST(:data_producao AS timestamp)),"),
            QStringLiteral("   :sequencial_produto, :peso, :tipo_movimento, :especie_movimento,"),
            QStringLiteral(
                "   date_trunc('day', CAST(:data_validade AS timestamp)), :quantidade, '1', :tara_total, 0,"),
            QStringLiteral("   0, 0, 0, 1, 0, :codigo_almoxarifado, :tara_embalagem, :tara_caixa,"),
            QStringLiteral("   localtimestamp, vorna.usuario(), :id_idioma,"),
            QStringLiteral("   date_trunc('day', CAST(:data_impressa AS timestamp)), :sexo, :origem, :nome_terminal,"),
            QStringLiteral("   :id_tabela_pcp, :id_item_tabela_pcp, :id_parametro_lote, lp.id_linha_producao,"),
            QStringLiteral("   :codigo_sif, 0, 0, 0, 0, :id_ordem_venda, CAST(:data_abate AS timestamp),"),
            QStringLiteral("   NULLIF(CAST(:peso_padrao_real AS numeric), 0),"),
            QStringLiteral("   :id_processo"),
            QStringLiteral("   FROM vorna_pcp.linha_producao lp WHERE lp.id_linha_producao = :id_linha_producao"),
        });
        const auto p = [&caixa](const char* nome, const QVariant& valor) {
            // Binds one named parameter; every name in the statement must get a value before
            // execSql.
            caixa.paramByName(QString::fromLatin1(nome)).setValue(valor);
        };
        p("id_lote_entrada", item.vIdLoteEntrada);
        p("numero_caixa", item.numeroCaixa);
        p("data_producao", item.data_producao);
        p("sequencial_produto", item.FSequencialProduto);
        p("peso", item.Peso_Gravar);
        p("tipo_movimento", item.tipo_movimento);
        p("especie_movimento", item.v_especieMovimento);
        p("data_validade", item.data_Validade);
        // Pieces that are blank or not a number are stored as 0.
        p("quantidade", item.FPecas.trimmed().toInt());
        p("tara_total", item.p_tara);
        p("tara_embalagem", item.tara_embalagem);
        p("tara_caixa", item.peso_embalagem_externa);
        p("id_idioma", item.idIdioma);
        p("data_impressa", item.data_impressa);
        // Sexo goes as text, or as NULL when the item has none.
        p("sexo", item.sexo.isNull() ? QVariant() : QVariant(item.sexo.toString()));
        p("origem", item.Origem);
        p("nome_terminal", m_nomeEstacao);
        p("id_tabela_pcp", item.numero_op);
        p("id_item_tabela_pcp", item.idItemTabelaPcp);
        p("id_parametro_lote", item.idParametroLote);
        p("codigo_sif", item.codigoSif);
        p("id_ordem_venda", item.idOrdemVenda);
        p("data_abate", item.data_abate);
        p("id_processo", item.idProcesso);
        p("id_linha_producao", linha.idLinhaProducao);
        p("codigo_almoxarifado", item.codigo_almoxarifado);
        p("peso_padrao_real", item.vPesoPadraoReal);
        // The insert selects from the line's row, so it writes a box only when that line row
        // exists.
        caixa.execSql();

        // The pre-label takes the net weight, tare, pieces and order just recorded.
        vorna::db::executa(m_db,
                           QStringList{
                               QStringLiteral("UPDATE vorna_pcp.pre_etiqueta"),
                               QStringLiteral("   SET peso_liquido = :peso_liquido, tara = :tara, pecas = :pecas,"),
                               QStringLiteral("       data_criacao = localtimestamp, id_tabela_pcp = :id_tabela_pcp"),
                               QStringLiteral(" WHERE id_pre_etiqueta = :id_pre_etiqueta"),
                           }
                               .join(u'\n'),
                           {{QStringLiteral("peso_liquido"), item.Peso_Gravar},
                            {QStringLiteral("tara"), item.p_tara},
                            {QStringLiteral("pecas"), item.FPecas.trimmed().toInt()},
                            {QStringLiteral("id_tabela_pcp"), item.numero_op},
                            {QStringLiteral("id_pre_etiqueta"), item.idPreEtiqueta}});
        // Asuan lines never close the order item from here.
        if (m_vEsteira != u"Asuan")
            VerificaQuantidadeProduzida(item);
        // This row, carrying the lot id, is what CaixaJaUtilizada finds for later readings of the
        // box.
        gravaProducaoAutomatica(m_db, {{QStringLiteral("id"), idLinha},
                                       {QStringLiteral("id_linha_producao"), linha.idLinhaProducao},
                                       {QStringLiteral("id_pre_etiqueta"), item.idPreEtiqueta},
                                       {QStringLiteral("id_lote_entrada"), item.vIdLoteEntrada},
                                       {QStringLiteral("data_producao"), item.data_producao},
                                       {QStringLiteral("string_plc"), item.FRetorno},
                                       {QStringLiteral("mensagem_erro"), kMensagemAceito},
                                       {QStringLiteral("id_tabela_pcp"), item.numero_op}});
        try {
            // If the outcome is unknown but the row is there, the item counts as recorded and its
            // id is returned; otherwise the error propagates.
            transacao.commit();
        } catch (const vorna::db::CommitInDoubt&) {
            // Never recorded again: the row tells whether it went in.
            if (!linhaExiste(idLinha))
                throw;
        }
    }
    // Reached only after a commit, or after a commit in doubt whose row exists.
    return idLinha;
}

qint64 RegrasItemAutomatico::GravaItemRejeitado(const ItemAutomatico& item) const
{
    // Opens no transaction of its own. Zero ids and an invalid production date are written as
    // NULL.
    const qint64 id = vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_producao_automatica"));
    gravaProducaoAutomatica(m_db, {{QStringLiteral("id"), id},
                                   {QStringLiteral("id_linha_producao"), nuloSeZero(item.vLinhaProducao)},
                                   {QStringLiteral("id_pre_etiqueta"), nuloSeZero(item.idPreEtiqueta)},
                                   {QStringLiteral("id_lote_entrada"), nuloSeZero(item.vIdLoteEntrada)},
                                   {QStringLiteral("data_producao"),
                                    item.data_producao.isValid() ? QVariant(item.data_producao) : QVariant()},
                                   {QStringLiteral("string_plc"), item.FRetorno},
                                   {QStringLiteral("mensagem_erro"), item.vERRO},
                                   {QStringLiteral("id_tabela_pcp"), nuloSeZero(item.numero_op)}});
    return id;
}

labels::TEtiqueta RegrasItemAutomatico::GeraEtiquetaAutomatica(const ItemAutomatico& item,
                                                               const QString& portaImpressora) const
{
    // The box is already recorded, so the label creates no lot and does not re-validate weight,
    // tare or pieces; imprimeTesteira is set.
    labels::TEtiqueta e;
    e.imprimeTesteira = true;
    e.geraLoteEntrada = false;
    e.validaTesteira = false;
    e.usaSpoolImpressora = false;
    e.atualizaPrateleira = false;
    e.validaPeso = false;
    e.validaTara = false;
    e.validaPesoMinimoMaximo = false;
    e.validaQtdMinima = false;
    e.validaQtdMaxima = false;
    // One copy, sent without the printer spool.
    e.qtdEtiquetas = 1;
    e.numeroCaixa = item.numeroCaixa;
    e.idLoteEntrada = item.vIdLoteEntrada;
    e.idLoteEntradaGerado = item.vIdLoteEntrada;
    e.operacaoProcessoTela = item.Operacao;
    e.origemProcessoLinha = item.Origem;
    // The gross weight adds back only the aggregated tare. The label's tare below removes trolley,
    // hooks and the plastic's weight and adds the aggregated tare: 1.2 less 0.5, 0.3 and 0.05,
    // plus 0.05, is 0.4 kg.
    e.pesoLiquido = item.Peso_Gravar;
    e.pesoBruto = item.Peso_Gravar + item.taraAgregada;
    e.pesoPadraoReal = item.vPesoPadraoReal;
    e.qtdPC = item.FPecas.trimmed().toInt();
    e.qtdPcMinima = item.peca_minima;
    e.qtdPcMaxima = item.peca_maxima;
    e.unidadeMedidaProduto = item.unidadeMedidaProduto;
    e.idLayoutImpressao = double(item.idLayoutImpressao);
    e.portaImpressora = portaImpressora.trimmed();
    e.codigoSif = item.codigoSif;
    // Ids kept as QVariant go to the label as numbers, and NULL gives 0.
    e.idParametroLote = item.idParametroLote.toDouble();
    e.tipoEmbalagem = 1;
    e.tipoMovimento = item.tipo_movimento;
    e.especieMovimento = item.v_especieMovimento;
    // The box's own tare: trolley, hooks and the plastic's weight are not the label's.
    e.tara = aoGrama(item.p_tara - item.p_pesoCarretilha - item.p_pesoGancheira - item.peso_embalagem_agregado +
                     item.taraAgregada);
    e.taraEmbalagem = item.tara_embalagem;
    e.taraCaixa = item.peso_embalagem_externa;
    e.idLinhaProducao = double(item.vLinhaProducao);
    e.codigoEmpresa = item.codigoEmpresa;
    e.producao = 1;
    e.dataProducao = item.data_producao;
    e.dataImpressa = item.data_impressa;
    e.dataValidade = item.data_Validade;
    e.dataAbate = item.data_abate;
    e.sexo = item.sexo;
    e.idOrdemVenda = item.idOrdemVenda;
    e.idTabelaPcp = item.numero_op;
    e.idItemTabelaPcp = item.idItemTabelaPcp;
    e.sequencialProduto = double(item.FSequencialProduto);
    e.codigoProduto = item.codigoProduto;
    e.nomeTerminal = m_nomeEstacao;
    e.idProcesso = item.idProcesso.toDouble();
    e.idIdioma = item.idIdioma;
    return e;
}

} // namespace vorna::automation
