/*
 * Puts a weighed box of an automated line into a separation lot. Separa finds the separation
 * settings of the destination of the item's sales order, and keeps a lot the pre-label already
 * has. Otherwise it takes a per-day lock, reads the product's newest lot of that day with totals
 * from its pre-labels, and may refuse the box under per-order limits. It then either adds the box
 * to that lot or closes it and inserts a new one, decides whether the box becomes a sample, and
 * writes all of this to the pre-label. Every weight comparison goes through gramas. The lock lasts
 * only to the end of the caller's transaction, so Separa must run inside one.
 */
#include "automation/core/LotesSeparacao.h"

#include "automation/core/ErrosAutomacao.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"

#include <cfenv>
#include <cmath>

namespace vorna::automation {

using vorna::db::Query;

namespace {

// Weights compared at the gram: limits are inclusive and float noise never
// moves a box across one.
qint64 gramas(double kg)
{
    // llround rounds halves away from zero. Float error is absorbed this way: 0.1 + 0.2 kg is
    // 0.30000000000000004, which still gives 300, the same as gramas(0.3).
    return std::llround(kg * 1000.0);
}

// campo, real and inteiro read a named column of the current row, with the name given in Latin-1.
QVariant campo(const Query& q, const char* nome)
{
    return q.fieldByName(QString::fromLatin1(nome)).value();
}
double real(const Query& q, const char* nome)
{
    return q.fieldByName(QString::fromLatin1(nome)).asFloat();
}
int inteiro(const Query& q, const char* nome)
{
    return q.fieldByName(QString::fromLatin1(nome)).asInteger();
}

// The destination of the item's sales order, with its lot settings.
struct Destino {
    qint64 id = 0;
    // porOrdem is set only when controle_lote_por_op is exactly 1. It turns on
    // verificaLotesPorOrdem and makes a new lot's limit the order's kilograms.
    bool porOrdem = false;
    double qtdeMaximaKgLote = 0;
    QVariant tempoParadaLote; // days; null: no limit
    int coletaPrimeira = 0;
    int coletaUltima = 0;
    int qtdeCaixaColeta = 0;
    bool coletaLote = false;
    bool coletaAleatoria = false;
    double quantidadeOrdemKg = 0; // the order item's quantity in kilograms
};

// Returns nullopt when the item is not found, when an inner join finds no product, order or
// destination, or when the destination's utiliza_separacao_lote is not 1. In each of these cases
// Separa writes nothing. quantidade_kg is the quantity itself when tipo_unidade_medida is 'P';
// otherwise it is quantity times net weight, so 100 × 2.5 gives 250.
std::optional<Destino> destinoComSeparacao(const QString& db, qint64 idItemTabelaPcp)
{
    Query q(db);
    q.setSql(QStringList{
        QStringLiteral("SELECT da.id_destino_abate, coalesce(da.controle_lote_por_op, 0) controle_lote_por_op,"),
        QStringLiteral("       coalesce(da.qtde_maxima_kg_lote, 0) qtde_maxima_kg_lote, da.tempo_parada_lote,"),
        QStringLiteral("       coalesce(da.coleta_primeira_caixa_lote, 0) coleta_primeira_caixa_lote,"),
        QStringLiteral("       coalesce(da.coleta_ultima_caixa_lote, 0) coleta_ultima_caixa_lote,"),
        QStringLiteral("       coalesce(da.qtde_caixa_coleta_lote, 0) qtde_caixa_coleta_lote,"),
        QStringLiteral("       coalesce(da.utiliza_coleta_lote, 0) utiliza_coleta_lote,"),
        QStringLiteral("       coalesce(da.coleta_aleatoria_caixa_lote, 0) coleta_aleatoria_caixa_lote,"),
        QStringLiteral("       CASE WHEN i.tipo_unidade_medida = 'P' THEN coalesce(i.quantidade_produzir, 0)"),
        QStringLiteral("            ELSE coalesce(i.quantidade_produzir, 0) * coalesce(p.peso_liquido, 0)"),
        QStringLiteral("       END quantidade_kg"),
        QStringLiteral("  FROM vorna_pcp.item_tabela_pcp i"),
        QStringLiteral("  JOIN vorna_ven.produto p ON p.sequencial_produto = i.sequencial_produto"),
        QStringLiteral("  JOIN vorna_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda"),
        QStringLiteral("  JOIN vorna_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate"),
        QStringLiteral(" WHERE i.id_item_tabela_pcp = :id_item_tabela_pcp"),
        QStringLiteral("   AND da.utiliza_separacao_lote = 1"),
    });
    q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(idItemTabelaPcp);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    Destino d;
    d.id = campo(q, "id_destino_abate").toLongLong();
    // The SQL coalesces every setting except tempo_parada_lote. An unset flag therefore reads 0
    // and is off, and only tempo_parada_lote can be null.
    d.porOrdem = inteiro(q, "controle_lote_por_op") == 1;
    d.qtdeMaximaKgLote = real(q, "qtde_maxima_kg_lote");
    d.tempoParadaLote = campo(q, "tempo_parada_lote");
    d.coletaPrimeira = inteiro(q, "coleta_primeira_caixa_lote");
    d.coletaUltima = inteiro(q, "coleta_ultima_caixa_lote");
    d.qtdeCaixaColeta = inteiro(q, "qtde_caixa_coleta_lote");
    d.coletaLote = inteiro(q, "utiliza_coleta_lote") == 1;
    d.coletaAleatoria = inteiro(q, "coleta_aleatoria_caixa_lote") == 1;
    d.quantidadeOrdemKg = real(q, "quantidade_kg");
    return d;
}

// The current lot of the product for the day, with the totals of its pre-labels.
struct LoteAtual {
    qint64 id = 0;
    double pesoLimite = 0;
    double pesoProduzido = 0;
    int totalAmostras = 0;
    int amostras = 0;
    double totalPesoLiquido = 0;
    QVariant mediaPesoLiquido;
    int ultimaSequencia = 0;
    int totalAmostraAutomatica = 0;
    QVariant diasParado; // days since its last box; null without boxes
};

// Takes the lot of that day and product with the highest id, whether it is open or closed. The
// lateral aggregate always yields one row, so an empty result means the product has no lot that
// day. With no boxes yet, media_peso_liquido and dias_parado are null. dias_parado is fractional,
// so 36 hours idle gives 1.5.
std::optional<LoteAtual> loteAtual(const QString& db, const QDate& dia, qint64 sequencialProduto)
{
    Query q(db);
    q.setSql(QStringList{
        QStringLiteral("SELECT ls.id_lote_separacao, coalesce(ls.peso_limite_lote, 0) peso_limite_lote,"),
        QStringLiteral("       coalesce(ls.peso_produzido, 0) peso_produzido,"),
        QStringLiteral("       coalesce(ls.total_amostras, 0) total_amostras, t.*"),
        QStringLiteral("  FROM (SELECT * FROM vorna_pcp.lote_separacao"),
        QStringLiteral("         WHERE data_lote = CAST(:dia AS date) AND sequencial_produto = :sequencial_produto"),
        QStringLiteral("         ORDER BY id_lote_separacao DESC LIMIT 1) ls"),
        QStringLiteral("  CROSS JOIN LATERAL ("),
        QStringLiteral("       SELECT count(*) FILTER (WHERE pe.amostra = 'S') amostras,"),
        QStringLiteral("              coalesce(sum(pe.peso_liquido), 0) total_peso_liquido,"),
        QStringLiteral("              round(avg(pe.peso_liquido), 2) media_peso_liquido,"),
        QStringLiteral("              coalesce(max(pe.sequencia_etiqueta), 0) ultima_sequencia,"),
        QStringLiteral("              count(*) FILTER (WHERE pe.amostra_automatica = 1) total_amostra_automatica,"),
        QStringLiteral("              extract(epoch FROM CAST(clock_timestamp() AS timestamp) - max(pe.data_criacao))"),
        QStringLiteral("                / 86400 dias_parado"),
        QStringLiteral("         FROM vorna_pcp.pre_etiqueta pe"),
        QStringLiteral("        WHERE pe.id_lote_separacao = ls.id_lote_separacao) t"),
    });
    q.paramByName(QStringLiteral("dia")).setValue(dia);
    q.paramByName(QStringLiteral("sequencial_produto")).setValue(sequencialProduto);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    LoteAtual l;
    l.id = campo(q, "id_lote_separacao").toLongLong();
    l.pesoLimite = real(q, "peso_limite_lote");
    l.pesoProduzido = real(q, "peso_produzido");
    l.totalAmostras = inteiro(q, "total_amostras");
    l.amostras = inteiro(q, "amostras");
    l.totalPesoLiquido = real(q, "total_peso_liquido");
    l.mediaPesoLiquido = campo(q, "media_peso_liquido");
    l.ultimaSequencia = inteiro(q, "ultima_sequencia");
    l.totalAmostraAutomatica = inteiro(q, "total_amostra_automatica");
    l.diasParado = campo(q, "dias_parado");
    return l;
}

// The lots per order: what the line's orders of the day for the product and
// destination still have to weigh. Empty text when the box may go on.
QString verificaLotesPorOrdem(const QString& db, const ItemAutomatico& item, const QDate& dia, const Destino& destino,
                              const std::optional<LoteAtual>& lote)
{
    // Checks the lot's net total plus this box against the order's kilograms. For example, 990 +
    // 15 against 1000 gives 1005000 > 1000000 grams, and the box is refused with E0021.
    if (lote && gramas(lote->totalPesoLiquido + item.Peso_Gravar) > gramas(destino.quantidadeOrdemKg))
        return erro::E0021;
    Query q(db);
    // Selects the day's open orders ('A') on the line for this product and destination, leaving
    // out any order that already has a pre-label marked as its lot's last. restante is the
    // destination's maximum per lot minus the net weight this order already has in any lot. Orders
    // come by priority, then id.
    q.setSql(QStringList{
        QStringLiteral("SELECT t.id_tabela_pcp, coalesce(r.rotulado, 0) rotulado,"),
        QStringLiteral("       coalesce(:qtde_maxima_kg_lote, 0) - coalesce(r.rotulado, 0) restante"),
        QStringLiteral("  FROM vorna_pcp.tabela_pcp t"),
        QStringLiteral("  JOIN vorna_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"),
        QStringLiteral("  JOIN vorna_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT sum(pe.peso_liquido) rotulado FROM vorna_pcp.pre_etiqueta pe"),
        QStringLiteral("                      WHERE pe.id_tabela_pcp = t.id_tabela_pcp"),
        QStringLiteral("                        AND pe.id_lote_separacao IS NOT NULL) r ON true"),
        QStringLiteral(" WHERE t.id_linha_producao = :id_linha_producao"),
        QStringLiteral("   AND t.situacao = 'A'"),
        QStringLiteral("   AND CAST(t.data_programacao AS date) = CAST(:dia AS date)"),
        QStringLiteral("   AND i.sequencial_produto = :sequencial_produto"),
        QStringLiteral("   AND ov.id_destino_abate = :id_destino_abate"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM vorna_pcp.pre_etiqueta u"),
        QStringLiteral("                    WHERE u.id_tabela_pcp = t.id_tabela_pcp AND u.ultima_etiqueta_lote = 1)"),
        QStringLiteral(" ORDER BY t.prioridade, t.id_tabela_pcp"),
    });
    q.paramByName(QStringLiteral("qtde_maxima_kg_lote")).setValue(destino.qtdeMaximaKgLote);
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(item.vLinhaProducao);
    q.paramByName(QStringLiteral("dia")).setValue(dia);
    q.paramByName(QStringLiteral("sequencial_produto")).setValue(item.FSequencialProduto);
    q.paramByName(QStringLiteral("id_destino_abate")).setValue(destino.id);
    q.open();
    // media is the lot's average net weight, or 0 when there is no lot or the lot has no boxes
    // yet.
    const double media = lote && !lote->mediaPesoLiquido.isNull() ? lote->mediaPesoLiquido.toDouble() : 0;
    QString outra;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 ordem = campo(q, "id_tabela_pcp").toLongLong();
        const double restante = real(q, "restante");
        // For the box's own order, the box must fit what remains: with restante 10 and a 12 kg
        // box, -2000 < 0 gives E0021. The loop goes on, so this refusal wins even after an E0022
        // was noted for another order.
        if (ordem == item.numero_op) {
            if (gramas(restante - item.Peso_Gravar) < 0)
                return erro::E0021;
        } else if (outra.isEmpty() && gramas(restante - media) > 0 && gramas(real(q, "rotulado")) > 0) {
            outra = erro::erro0022(ordem, restante);
        }
    }
    // The result is empty when no order forbids the box, and the caller then goes on.
    return outra;
}

} // namespace

LotesSeparacao::LotesSeparacao(QString databaseName) : m_db(std::move(databaseName))
{}

// Switches to round-half-to-even for this call only, then restores the caller's mode. So 2.5 gives
// 2 and 3.5 gives 4, whatever mode was in force before.
double LotesSeparacao::arredonda(double valor)
{
    // nearbyint rounds in the current mode; the default one is half to even.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(valor);
    std::fesetround(modo);
    return r;
}

double LotesSeparacao::marcaAmostraAleatoria(double pesoLimiteLote, int qtdeCaixaColeta, int coletaPrimeira,
                                             int coletaUltima, int totalAmostraAutomatica)
{
    // The divisor counts the spacings between the lot's samples and is at least 1. For example, a
    // 1000 kg limit with 3 collected boxes plus first and last gives divisor 4 and passo 250.
    int divisor = qtdeCaixaColeta + coletaPrimeira + coletaUltima - 1;
    if (divisor < 1)
        divisor = 1;
    const double passo = arredonda(pesoLimiteLote / divisor);
    // k counts the automatic samples already taken, less the first box's sample, plus one.
    // Continuing the example, 2 automatic samples with coletaPrimeira 1 give k = 2 and a mark of
    // 500, while k ≤ 1 gives the first mark, 250.
    const int k = totalAmostraAutomatica - coletaPrimeira + 1;
    return k > 1 ? k * passo : passo;
}

LotesSeparacao::Resultado LotesSeparacao::Separa(ItemAutomatico& item) const
{
    // When the destination has no separation, the item is left untouched.
    const auto destino = destinoComSeparacao(m_db, item.idItemTabelaPcp);
    if (!destino)
        return Resultado::SemSeparacao;

    // A sample set aside and collected comes back in the lot it was counted in.
    const QVariant loteDaCaixa = vorna::db::valor(
        m_db, QStringLiteral("SELECT id_lote_separacao FROM vorna_pcp.pre_etiqueta WHERE id_pre_etiqueta = :id"),
        {{QStringLiteral("id"), item.idPreEtiqueta}});
    // A box that already has a lot gets it back with NoLote. Its weights, sequence and sample
    // flags stay as stored, and no lock is taken.
    if (!loteDaCaixa.isNull()) {
        item.idLoteSeparacao = loteDaCaixa.toLongLong();
        return Resultado::NoLote;
    }

    // The box's production day (the order item's when it sets one).
    const QDate dia = item.data_producao.isValid() ? item.data_producao.date() : item.diaProducao;
    // The day's lots, one line at a time, until the caller's transaction ends.
    vorna::db::executa(m_db,
                       QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('vorna_pcp.lote_separacao'),"
                                      " CAST(to_char(CAST(:dia AS date), 'YYYYMMDD') AS integer))"),
                       {{QStringLiteral("dia"), dia}});
    // The lot is read only after the lock, so another holder of the same day's lock cannot change
    // its totals before this transaction ends.
    const auto lote = loteAtual(m_db, dia, item.FSequencialProduto);
    // The per-order check runs only for destinations with controle_lote_por_op. A refusal leaves
    // the lot and the pre-label unwritten.
    if (destino->porOrdem) {
        const QString recusa = verificaLotesPorOrdem(m_db, item, dia, *destino, lote);
        if (!recusa.isEmpty()) {
            item.vERRO = recusa;
            return Resultado::Recusado;
        }
    }

    const double peso = item.Peso_Gravar;
    // A lot takes the box when its total plus the box stays within the limit at the gram, or when
    // it still owes samples (amostras != totalAmostras). For example, a 500 kg limit, 490 kg in
    // the lot and a 12 kg box gives 502000 > 500000, which fits only while samples are still owed.
    const bool cabe = lote && (gramas(lote->totalPesoLiquido + peso) <= gramas(lote->pesoLimite) ||
                               lote->amostras != lote->totalAmostras);
    // The lot is not stale when the destination has no idle limit, when the lot has no boxes, or
    // when it has been idle no longer than the limit. With a limit of 1 day and 1.5 days idle, a
    // new lot is opened.
    const bool semParada = lote && (destino->tempoParadaLote.isNull() || lote->diasParado.isNull() ||
                                    lote->diasParado.toDouble() <= destino->tempoParadaLote.toDouble());
    double pesoLimite = 0;
    double pesoProduzidoAntes = 0;
    int totalAmostraAutomatica = 0;
    bool ultima = false;
    if (cabe && semParada) {
        item.idLoteSeparacao = lote->id;
        item.sequenciaEtiqueta = lote->ultimaSequencia + 1;
        pesoLimite = lote->pesoLimite;
        pesoProduzidoAntes = lote->pesoProduzido;
        totalAmostraAutomatica = lote->totalAmostraAutomatica;
        // Without boxes, the box itself stands in for the average. For example, a 500 kg limit,
        // 460 kg in the lot, a 20 kg box and an average of 20 gives 500000 < 500000, which is
        // false, so the lot stays open. An average of 21 would make this box the last.
        const double media = lote->mediaPesoLiquido.isNull() ? peso : lote->mediaPesoLiquido.toDouble();
        // No room left for another average box: this one closes the lot.
        ultima = gramas(pesoLimite) < gramas(lote->totalPesoLiquido + peso + media);
        // Adds this box to peso_produzido. The lot closes ('F') only when this box is its last.
        vorna::db::executa(m_db,
                           QStringLiteral("UPDATE vorna_pcp.lote_separacao"
                                          "   SET peso_produzido = coalesce(peso_produzido, 0) + :peso,"
                                          "       situacao = :situacao"
                                          " WHERE id_lote_separacao = :id"),
                           {{QStringLiteral("peso"), peso},
                            {QStringLiteral("situacao"), ultima ? QStringLiteral("F") : QStringLiteral("A")},
                            {QStringLiteral("id"), lote->id}});
    } else {
        // A lot that is full or stale is closed before a new one replaces it, so the day never has
        // two lots of the product taking boxes.
        if (lote)
            vorna::db::executa(m_db,
                               QStringLiteral(" UPDATE VORNA_PCP.LOTE_SEPARACAO SET SITUACAO = 'F'"
                                              " WHERE ID_LOTE_SEPARACAO = :id"),
                               {{QStringLiteral("id"), lote->id}});
        // The new lot's id comes from the sequence, and the box is its first.
        item.idLoteSeparacao = vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_lote_separacao"));
        item.sequenciaEtiqueta = 1;
        // The limit of a new lot is the order's kilograms under per-order control, otherwise the
        // destination's maximum per lot.
        pesoLimite = destino->porOrdem ? destino->quantidadeOrdemKg : destino->qtdeMaximaKgLote;
        // In a new lot, the produced weight compared for a random sample already includes this
        // box. In an existing lot it is the total before this box.
        pesoProduzidoAntes = peso;
        // sequencia_lote follows the day's highest value across all products, which the lock keeps
        // from repeating. total_amostras is first + last + collected boxes, so 1 + 1 + 3 gives 5.
        vorna::db::executa(
            m_db,
            QStringList{
                QStringLiteral("INSERT INTO vorna_pcp.lote_separacao (id_lote_separacao, codigo_empresa, data_lote,"),
                QStringLiteral("       sequencial_produto, sequencia_lote, peso_limite_lote, peso_produzido,"),
                QStringLiteral("       total_amostras, situacao)"),
                QStringLiteral("SELECT :id, :codigo_empresa, CAST(:dia AS date), :sequencial_produto,"),
                QStringLiteral(
                    "       coalesce(max(sequencia_lote), 0) + 1, :peso_limite_lote, :peso, :total_amostras,"),
                QStringLiteral("       'A'"),
                QStringLiteral("  FROM vorna_pcp.lote_separacao WHERE data_lote = CAST(:dia AS date)"),
            }
                .join(u'\n'),
            {{QStringLiteral("id"), item.idLoteSeparacao},
             {QStringLiteral("codigo_empresa"), item.codigoEmpresa},
             {QStringLiteral("dia"), dia},
             {QStringLiteral("sequencial_produto"), item.FSequencialProduto},
             {QStringLiteral("peso_limite_lote"), pesoLimite},
             {QStringLiteral("peso"), peso},
             {QStringLiteral("total_amostras"),
              destino->coletaPrimeira + destino->coletaUltima + destino->qtdeCaixaColeta}});
    }

    // Samples are chosen only when the destination uses lot collection, and only on the first box
    // or the random marks. A new lot never has ultima set.
    bool amostra = false;
    if (destino->coletaLote) {
        amostra =
            (item.sequenciaEtiqueta == 1 && destino->coletaPrimeira == 1) || (ultima && destino->coletaUltima == 1);
        // For example, with marks every 250, a produced weight of 249.5 rounds half-to-even to
        // 250, which is ≥ 250, so this box becomes a sample.
        if (!amostra && destino->coletaAleatoria)
            amostra = arredonda(pesoProduzidoAntes) >=
                      marcaAmostraAleatoria(pesoLimite, destino->qtdeCaixaColeta, destino->coletaPrimeira,
                                            destino->coletaUltima, totalAmostraAutomatica);
    }

    // This update always rewrites the box's weight, lot, sequence, order and data_criacao. amostra
    // becomes 'S' or 'N', but the automatic flag, separation time and user change only for a
    // sample, so earlier values survive. pecas is FPecas read as an integer, and text that is not
    // a number gives 0.
    vorna::db::executa(
        m_db,
        QStringList{
            QStringLiteral("UPDATE vorna_pcp.pre_etiqueta"),
            QStringLiteral("   SET peso_liquido = :peso_liquido, tara = :tara, pecas = :pecas,"),
            QStringLiteral("       id_lote_separacao = :id_lote_separacao, data_criacao = localtimestamp,"),
            QStringLiteral("       sequencia_etiqueta = :sequencia_etiqueta, id_tabela_pcp = :id_tabela_pcp,"),
            QStringLiteral("       ultima_etiqueta_lote = :ultima,"),
            QStringLiteral("       amostra = CASE WHEN :amostra = 1 THEN 'S' ELSE 'N' END,"),
            QStringLiteral("       amostra_automatica = CASE WHEN :amostra = 1 THEN 1 ELSE amostra_automatica END,"),
            QStringLiteral("       data_separacao_amostra = CASE WHEN :amostra = 1 THEN localtimestamp"),
            QStringLiteral("                                     ELSE data_separacao_amostra END,"),
            QStringLiteral("       user_separacao_amostra = CASE WHEN :amostra = 1 THEN vorna.usuario()"),
            QStringLiteral("                                     ELSE user_separacao_amostra END"),
            QStringLiteral(" WHERE id_pre_etiqueta = :id_pre_etiqueta"),
        }
            .join(u'\n'),
        {{QStringLiteral("peso_liquido"), peso},
         {QStringLiteral("tara"), item.p_tara},
         {QStringLiteral("pecas"), item.FPecas.trimmed().toInt()},
         {QStringLiteral("id_lote_separacao"), item.idLoteSeparacao},
         {QStringLiteral("sequencia_etiqueta"), item.sequenciaEtiqueta},
         {QStringLiteral("id_tabela_pcp"), item.numero_op},
         {QStringLiteral("ultima"), ultima ? 1 : 0},
         {QStringLiteral("amostra"), amostra ? 1 : 0},
         {QStringLiteral("id_pre_etiqueta"), item.idPreEtiqueta}});
    // A sample is still written to its lot. It is reported through vERRO with E0020 so the line
    // sets the box aside.
    if (amostra) {
        item.vERRO = erro::E0020;
        return Resultado::Amostra;
    }
    return Resultado::NoLote;
}

} // namespace vorna::automation
