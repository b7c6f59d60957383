/*
 * Keeps the slaughter lots typed for one box in Q_LoteAbate, a list its query never fills, and
 * checks each row against the current order's lots in Q_LoteAbateOrdemProducao. Handlers set in
 * the constructor validate a row before it is posted, report the box's piece total through
 * pecasDaCaixa after each change and remember the current row's pieces in qtdePecaLoteOld.
 * AbreLotesAbate must run first, because it stores the order the post check uses.
 * PreparaLotesAbate refills an empty list from the last entry, and ListaDaCaixa and
 * EspelhaNoResumo pass the rows with pieces on.
 */
#include "station/core/LotesAbateEstacao.h"

#include "platform/db/Abort.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"

#include <QCoreApplication>

#include <memory>

namespace vorna::station {

namespace {

// Same translation context as LoteProducaoEstacao.
QString tr(const char* texto)
{
    return QCoreApplication::translate("vorna::station", texto);
}

// Field names shared by Q_LoteAbate and the other queries, so rows copy between them by name.
const QString kSequencia = QStringLiteral("SEQUENCIA");
const QString kQuantidade = QStringLiteral("QUANTIDADE_PECA");
const QString kIdLoteAbate = QStringLiteral("ID_LOTE_ABATE");
const QString kNumeroLote = QStringLiteral("NUMERO_LOTE");

// The typed pieces: empty and "0" are no pieces.
bool temPecas(const vorna::db::Field& f)
{
    // Compares text, so "0" means no pieces, but "0.0" or "-1" count as pieces and are left to the
    // value checks.
    const QString texto = f.asString().trimmed();
    return !texto.isEmpty() && texto != QLatin1String("0");
}

} // namespace

LotesAbateEstacao::LotesAbateEstacao(vorna::db::Session& sessao)
    : Q_LoteAbate(sessao.databaseName()),
      Q_LoteAbateOrdemProducao(sessao.databaseName()),
      Q_UltimoLoteInformado(sessao.databaseName()),
      Q_ResumoLote(sessao.databaseName()),
      m_base(sessao.databaseName())
{
    Q_LoteAbate.setName(QStringLiteral("Q_LoteAbate"));
    // "where 1 = 2" returns no rows, which gives the columns with an empty set. CAST(null AS
    // integer) adds an integer pieces column whose values come only from what is typed.
    Q_LoteAbate.setSql({QStringLiteral("select lo.numero_lote, lo.id_lote_abate,"),
                        QStringLiteral("       CAST(null AS integer) quantidade_peca, lo.sequencia"),
                        QStringLiteral("  from vorna_pec.lote_abate lo"), QStringLiteral(" where 1 = 2")});
    Q_LoteAbate.setCachedUpdates(true);
    Q_LoteAbateOrdemProducao.setName(QStringLiteral("Q_LoteAbateOrdemProducao"));
    // A :sequencia of 0 matches every lot of the order, and any other value only the lots of that
    // sequence. The GROUP BY leaves one row per lot, with the highest lot number first.
    Q_LoteAbateOrdemProducao.setSql(
        {QStringLiteral("select lo.numero_lote, opl.id_lote_abate"),
         QStringLiteral("  from vorna_pcp.ordem_producao op"),
         QStringLiteral("  join vorna_pcp.ordem_producao_lote opl on opl.id_ordem_producao = op.id_ordem_producao"),
         QStringLiteral("  join vorna_pec.lote_abate lo on lo.id_lote_abate = opl.id_lote_abate"),
         QStringLiteral(" where op.id_tabela_pcp = :id_tabela_pcp"),
         QStringLiteral("   and lo.sequencia = CASE WHEN CAST(:sequencia AS integer) = 0 THEN lo.sequencia"),
         QStringLiteral("                           ELSE CAST(:sequencia AS integer) END"),
         QStringLiteral(" group by lo.numero_lote, opl.id_lote_abate"),
         QStringLiteral(" order by lo.numero_lote desc")});
    Q_UltimoLoteInformado.setName(QStringLiteral("Q_UltimoLoteInformado"));
    // Returns the lots of the order's latest entry (highest id_lote_entrada) for the product found
    // by its code, in the order they were linked.
    Q_UltimoLoteInformado.setSql(
        {QStringLiteral("select l.numero_lote, l.id_lote_abate, l.sequencia, ll.quantidade_peca"),
         QStringLiteral("  from vorna_pcp.lote_entrada_lote_abate ll"),
         QStringLiteral("  join vorna_pec.lote_abate l on l.id_lote_abate = ll.id_lote_abate"),
         QStringLiteral(" where ll.id_lote_entrada = (select max(le.id_lote_entrada)"),
         QStringLiteral("                               from vorna_pcp.lote_entrada le"),
         QStringLiteral("                              where le.id_tabela_pcp = :id_tabela_pcp"),
         QStringLiteral("                                and le.sequencial_produto = (select p.sequencial_produto"),
         QStringLiteral("                                       from vorna_ven.produto p"),
         QStringLiteral("                                      where p.codigo_produto = :codigo_produto))"),
         QStringLiteral(" order by ll.id_lote_entrada_lote_abate")});
    Q_ResumoLote.setName(QStringLiteral("Q_ResumoLote"));
    Q_ResumoLote.setSql({QStringLiteral("select lo.numero_lote, l.quantidade_peca, l.id_lote_entrada_lote_abate,"),
                         QStringLiteral("       l.id_lote_entrada, l.id_lote_abate, lo.sequencia"),
                         QStringLiteral("  from vorna_pcp.lote_entrada_lote_abate l"),
                         QStringLiteral("  join vorna_pec.lote_abate lo on lo.id_lote_abate = l.id_lote_abate"),
                         QStringLiteral(" where l.id_lote_entrada = :id_lote_entrada"),
                         QStringLiteral(" order by l.id_lote_entrada_lote_abate desc")});
    Q_ResumoLote.setCachedUpdates(true); // rows of boxes printed here are shown, never posted

    // Throwing Abort stops the post, after recusou, when set, has been given the refusal.
    Q_LoteAbate.beforePost = [this](vorna::db::Dataset&) {
        if (const auto recusa = ValidaLoteOP(idTabelaPcp)) {
            if (recusou)
                recusou(*recusa);
            throw vorna::db::Abort();
        }
        // The reported total counts this new value in place of the current row's stored one. For
        // example, rows of 5 and 3 with the 3 edited to 7 report 12.
        const int nova = Q_LoteAbate.fieldByName(kQuantidade).value().toInt();
        if (pecasDaCaixa)
            pecasDaCaixa(SomaComQuantidade(nova));
        // Stored only after the check passes, so a refused value never becomes the remembered
        // quantity.
        qtdePecaLoteOld = nova;
    };
    // After a post or delete the rows hold their final values, so a plain recount is reported.
    const auto soma = [this](vorna::db::Dataset&) {
        if (pecasDaCaixa)
            pecasDaCaixa(SomaPecasLoteAbate());
    };
    Q_LoteAbate.afterPost = soma;
    Q_LoteAbate.afterDelete = soma;
    Q_LoteAbate.afterScroll = [this](vorna::db::Dataset&) {
        // Holds the pieces of the row just scrolled to, or 0 on an empty list.
        qtdePecaLoteOld = Q_LoteAbate.isEmpty() ? 0 : Q_LoteAbate.fieldByName(kQuantidade).value().toInt();
    };
}

bool LotesAbateEstacao::LoteAbateTesteiraDestino(const QVariant& idOrdemVenda)
{
    // Goes through trimmed text so that a string id and a numeric id both convert; a non-numeric
    // one gives 0.
    const qint64 ordem = idOrdemVenda.toString().trimmed().toLongLong();
    QVariant valor = vorna::db::valor(m_base,
                                      QStringLiteral(" select d.lote_abate_testeira "
                                                     "   from vorna_ven.ordem_venda o"
                                                     "   join vorna_pec.destino_abate d"
                                                     "     on d.id_destino_abate = o.id_destino_abate"
                                                     "  where o.id_ordem_venda = :id_ordem_venda"),
                                      {{QStringLiteral("id_ordem_venda"), ordem}});
    // The fallback runs only when the first read gives an invalid value and the order has no
    // destination row at all. It then takes the first domestic destination of type 'D' by id.
    if (!valor.isValid() && !vorna::db::existe(m_base,
                                               QStringLiteral("select 1 from vorna_ven.ordem_venda o"
                                                              " join vorna_pec.destino_abate d"
                                                              "   on d.id_destino_abate = o.id_destino_abate"
                                                              " where o.id_ordem_venda = :id_ordem_venda"),
                                               {{QStringLiteral("id_ordem_venda"), ordem}}))
        valor = vorna::db::valor(m_base, QStringLiteral(" select d.lote_abate_testeira "
                                                        "   from vorna_pec.destino_abate d"
                                                        "  where d.mercado_interno = 1  "
                                                        "    and d.tipo_destino = 'D' "
                                                        "  order by d.id_destino_abate"));
    // Only a stored 1 gives true; null or any other value gives false.
    return valor.toInt() == 1;
}

void LotesAbateEstacao::AbreLotesAbate(qint64 ordem)
{
    // Stored even when it is 0, and read by the post handler as the order to validate against.
    idTabelaPcp = ordem;
    if (ordem != 0) {
        Q_LoteAbateOrdemProducao.close();
        Q_LoteAbateOrdemProducao.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ordem);
        // Sequence 0 loads every lot of the order, and first() leaves the highest lot number
        // current.
        Q_LoteAbateOrdemProducao.paramByName(QStringLiteral("sequencia")).setValue(0);
        Q_LoteAbateOrdemProducao.open();
        Q_LoteAbateOrdemProducao.first();
    }
    // Reopening the empty query starts the new order with no typed rows.
    Q_LoteAbate.close();
    Q_LoteAbate.open();
    qtdePecaLoteOld = 0;
}

std::optional<RecusaLinhaLote> LotesAbateEstacao::ValidaLoteOP(qint64 ordem)
{
    // Put into edit when needed so the id and number can be written into the row at the end.
    if (Q_LoteAbate.state() != vorna::db::DatasetState::Edit && Q_LoteAbate.state() != vorna::db::DatasetState::Insert)
        Q_LoteAbate.edit();
    const vorna::db::Field& sequencia = Q_LoteAbate.fieldByName(kSequencia);
    const vorna::db::Field& pecas = Q_LoteAbate.fieldByName(kQuantidade);
    const QString numero = sequencia.isNull() ? QString() : sequencia.asString().trimmed();
    const QString textoPecas = pecas.isNull() ? QString() : pecas.asString().trimmed();
    // Rows with no pieces typed, or with pieces "0" and no number, pass unchecked.
    if (textoPecas.isEmpty() || (numero.isEmpty() && !temPecas(pecas)))
        return std::nullopt; // no pieces: the row goes when the box is confirmed
    if (temPecas(pecas)) {
        // 0 would match every lot of the order (the look-up's "every lot"),
        // and no number names none: pieces need a lot the operator typed.
        if (numero.isEmpty() || sequencia.asLargeInt() == 0)
            return RecusaLinhaLote{Recusa{MensagemLoteForaDaOrdem(numero), 15, false}, RecusaLinhaLote::Campo::Numero};
        Q_LoteAbateOrdemProducao.close();
        Q_LoteAbateOrdemProducao.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ordem);
        // Re-runs the order-lot query for that one sequence; no row means the lot is not among the
        // order's lots.
        Q_LoteAbateOrdemProducao.paramByName(QStringLiteral("sequencia")).setValue(sequencia.asLargeInt());
        Q_LoteAbateOrdemProducao.open();
        if (Q_LoteAbateOrdemProducao.isEmpty())
            return RecusaLinhaLote{Recusa{MensagemLoteForaDaOrdem(numero), 15, false}, RecusaLinhaLote::Campo::Numero};
    }
    // Also reached with a number and with pieces "0" or negative, which are refused on the pieces
    // field.
    if (pecas.asFloat() <= 0)
        return RecusaLinhaLote{Recusa{MensagemQuantidadePecas(), 15, false}, RecusaLinhaLote::Campo::Pecas};
    // A positive piece count means the look-up above has just run and found the lot, so its
    // current row is the typed lot whose id and number are copied.
    Q_LoteAbate.fieldByName(kIdLoteAbate).setValue(Q_LoteAbateOrdemProducao.fieldByName(kIdLoteAbate).value());
    Q_LoteAbate.fieldByName(kNumeroLote).setValue(Q_LoteAbateOrdemProducao.fieldByName(kNumeroLote).value());
    return std::nullopt;
}

int LotesAbateEstacao::SomaPecasLoteAbate() const
{
    // A closed list counts as 0 pieces.
    if (!Q_LoteAbate.isActive())
        return 0;
    const int coluna = Q_LoteAbate.fieldByName(kQuantidade).index();
    const bool editando =
        Q_LoteAbate.state() == vorna::db::DatasetState::Edit || Q_LoteAbate.state() == vorna::db::DatasetState::Insert;
    int soma = 0;
    for (int linha = 0; linha < Q_LoteAbate.recordCount(); ++linha) {
        // While the current row is being edited, its live field value replaces the stored one, so
        // an unposted change is counted.
        if (editando && linha == Q_LoteAbate.currentRow())
            soma += Q_LoteAbate.fieldByName(kQuantidade).value().toInt();
        else
            soma += Q_LoteAbate.rowValue(linha, coluna).toInt();
    }
    return soma;
}

int LotesAbateEstacao::SomaComQuantidade(int quantidade) const
{
    // Clamped at 0, so -4 with no list gives 0.
    if (!Q_LoteAbate.isActive())
        return qMax(0, quantidade);
    const int coluna = Q_LoteAbate.fieldByName(kQuantidade).index();
    // Starts from the given value and skips the current row's stored pieces, so the value replaces
    // them rather than adding to them.
    int soma = quantidade;
    for (int linha = 0; linha < Q_LoteAbate.recordCount(); ++linha)
        if (linha != Q_LoteAbate.currentRow())
            soma += Q_LoteAbate.rowValue(linha, coluna).toInt();
    return qMax(0, soma);
}

void LotesAbateEstacao::PreparaLotesAbate(const QString& codigoProduto, qint64 ordem)
{
    if (!Q_LoteAbate.isActive())
        Q_LoteAbate.open();
    // A current row with no sequence is a blank row: any pending edit is cancelled and the row
    // deleted.
    if (!Q_LoteAbate.isEmpty() && Q_LoteAbate.fieldByName(kSequencia).isNull()) {
        if (Q_LoteAbate.state() != vorna::db::DatasetState::Browse)
            Q_LoteAbate.cancel();
        // Re-tested after the cancel so that deleteRecord runs only on a row that is still there
        // and still blank.
        if (!Q_LoteAbate.isEmpty() && Q_LoteAbate.fieldByName(kSequencia).isNull())
            Q_LoteAbate.deleteRecord();
    }
    // Rows the operator kept are never replaced; only an empty list is filled from the last entry.
    if (!Q_LoteAbate.isEmpty())
        return;
    Q_UltimoLoteInformado.close();
    Q_UltimoLoteInformado.paramByName(QStringLiteral("codigo_produto")).setValue(codigoProduto);
    Q_UltimoLoteInformado.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ordem);
    Q_UltimoLoteInformado.open();
    // Copies only the sequence and the pieces; the lot id and number are written by the validation
    // during post.
    for (Q_UltimoLoteInformado.first(); !Q_UltimoLoteInformado.eof(); Q_UltimoLoteInformado.next()) {
        Q_LoteAbate.append();
        Q_LoteAbate.fieldByName(kSequencia).setValue(Q_UltimoLoteInformado.fieldByName(kSequencia).value());
        Q_LoteAbate.fieldByName(kQuantidade).setValue(Q_UltimoLoteInformado.fieldByName(kQuantidade).value());
        Q_LoteAbate.post(); // checked by the dataset's post handler, as a typed row
    }
}

void LotesAbateEstacao::RemoveLinhasSemPecas()
{
    if (!Q_LoteAbate.isActive())
        return;
    // A pending edit is dropped first so that only stored values are judged.
    if (Q_LoteAbate.state() != vorna::db::DatasetState::Browse)
        Q_LoteAbate.cancel();
    Q_LoteAbate.first();
    // The loop advances only past rows it keeps and deletes those with pieces of 0 or less.
    while (!Q_LoteAbate.isEmpty() && !Q_LoteAbate.eof()) {
        if (Q_LoteAbate.fieldByName(kQuantidade).asFloat() <= 0)
            Q_LoteAbate.deleteRecord();
        else
            Q_LoteAbate.next();
    }
}

vorna::labels::ListaLoteAbate LotesAbateEstacao::ListaDaCaixa() const
{
    vorna::labels::ListaLoteAbate lista;
    if (!Q_LoteAbate.isActive())
        return lista;
    // Reads stored row values only, so, unlike SomaPecasLoteAbate, an unposted edit of the current
    // row is not included.
    const int id = Q_LoteAbate.fieldByName(kIdLoteAbate).index();
    const int pecas = Q_LoteAbate.fieldByName(kQuantidade).index();
    const int numero = Q_LoteAbate.fieldByName(kNumeroLote).index();
    for (int linha = 0; linha < Q_LoteAbate.recordCount(); ++linha) {
        const QVariant lote = Q_LoteAbate.rowValue(linha, id);
        const QVariant quantidade = Q_LoteAbate.rowValue(linha, pecas);
        // Pieces of no lot never reach the box.
        if (!lote.isValid() || lote.isNull() || quantidade.toInt() <= 0)
            continue;
        // Each entry gets its own lot object, paired with the lot number as text.
        auto item = std::make_shared<vorna::labels::TLoteAbate>();
        item->idLoteAbate = lote;
        item->quantidadePeca = quantidade;
        lista.append({Q_LoteAbate.rowValue(linha, numero).toString(), item});
    }
    return lista;
}

void LotesAbateEstacao::EspelhaNoResumo()
{
    // Does nothing unless AbreResumoLote has opened the summary.
    if (!Q_ResumoLote.isActive())
        return;
    const int id = Q_LoteAbate.fieldByName(kIdLoteAbate).index();
    const int pecas = Q_LoteAbate.fieldByName(kQuantidade).index();
    const int numero = Q_LoteAbate.fieldByName(kNumeroLote).index();
    const int sequencia = Q_LoteAbate.fieldByName(kSequencia).index();
    for (int linha = 0; linha < Q_LoteAbate.recordCount(); ++linha) {
        // Copies the same rows ListaDaCaixa takes: positive pieces and a lot id.
        if (Q_LoteAbate.rowValue(linha, pecas).toInt() <= 0 || Q_LoteAbate.rowValue(linha, id).isNull())
            continue;
        // Inserting at the first row keeps each copied lot at the top of a summary ordered by
        // highest id first.
        Q_ResumoLote.first();
        Q_ResumoLote.insert();
        Q_ResumoLote.fieldByName(kIdLoteAbate).setValue(Q_LoteAbate.rowValue(linha, id));
        Q_ResumoLote.fieldByName(kNumeroLote).setValue(Q_LoteAbate.rowValue(linha, numero));
        Q_ResumoLote.fieldByName(kSequencia).setValue(Q_LoteAbate.rowValue(linha, sequencia));
        Q_ResumoLote.fieldByName(kQuantidade).setValue(Q_LoteAbate.rowValue(linha, pecas));
        Q_ResumoLote.post();
    }
}

void LotesAbateEstacao::AbreResumoLote(const QVariant& idLoteEntrada)
{
    Q_ResumoLote.close();
    // Converted through text, so a value that is not a number binds 0.
    Q_ResumoLote.paramByName(QStringLiteral("id_lote_entrada")).setValue(idLoteEntrada.toString().toLongLong());
    Q_ResumoLote.open();
}

QString LotesAbateEstacao::MensagemLoteForaDaOrdem(const QString& sequencia)
{
    // An empty sequence gives the message with nothing between its two parts.
    return tr("Lote de Abate ") + sequencia + tr(" não informado na Matéria-Prima da OP!");
}

QString LotesAbateEstacao::MensagemQuantidadePecas()
{
    return tr("É necessário Informar a Quantidade de Peças!");
}

QString LotesAbateEstacao::MensagemSemLotes()
{
    return tr("É necessário Informar Lote Abate e a Quantidade de Peças!");
}

} // namespace vorna::station
