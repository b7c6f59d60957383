/*
 * Holds the station's reversal, second-copy and reprint logic apart from any widgets: statement
 * texts returned as lines for the caller's queries, employee right checks, reading a found label
 * into EtiquetaEstorno, the pure checks that decide whether and how a reversal is refused, and
 * Estorna, which writes the reversal. Callers first find the label with BuscaEtiquetaEstorno, or
 * with LeEtiquetaEstorno on a query already open, then run VerificaEstorno and the limit checks,
 * and finally call Estorna with the id the lookup found. Estorna reads and locks the box again
 * inside its own transaction, so checks made earlier may have gone stale by then without harm.
 */
#include "station/core/EstornoEtiqueta.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("vorna::station", texto);
}

const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// Only the user is bound as a parameter; the column name is pasted into the SQL. A user without a
// row, a null column and any value other than 1 all count as no permission.
bool permissaoFuncionario(const char* coluna, const QString& usuario)
{
    // The column is one of two names of this file, never typed by anyone.
    const QVariant v = vorna::db::valor(kDataBase,
                                        QStringLiteral("SELECT /*PRG #6312*/ ") + QLatin1String(coluna) +
                                            QStringLiteral("  FROM VORNA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"),
                                        {{QStringLiteral("USUARIO"), usuario}});
    // A non-numeric value converts to 0, so only a stored 1 grants the right.
    return !v.isNull() && v.toInt() == 1;
}

} // namespace

// The layout and its active flag fall back to the material's layout when the item has no layout or
// the box has no item. The origin falls back from the order to the lot parameter.
// possui_pre_etiqueta is 1 when an automatic-production row points at the box, and null otherwise,
// because max over no rows is null.
QStringList sqlProdutoEtiqueta()
{
    return {
        QStringLiteral("SELECT /*PRG #6312*/ l.id_lote_entrada, l.id_lote_anterior, l.id_tabela_pcp,"),
        QStringLiteral("       l.id_item_tabela_pcp, l.id_item_pedido_lote, l.id_pallet, l.segunda_via, l.estorno,"),
        QStringLiteral("       l.reprocessamento, l.numero_caixa,"),
        QStringLiteral("       coalesce(i.id_layout_exp, m.id_layout_exp) id_layout_exp, i.id_layout_exp_secundario,"),
        QStringLiteral("       l.id_idioma, coalesce(t.origem, pl.origem) origem, p.codigo_produto,"),
        QStringLiteral("       p.quantidade_minima_pecas qtde_min_pecas, p.quantidade_maxima_pecas qtde_max_pecas,"),
        QStringLiteral("       l.expedido, coalesce(le.ativo, lem.ativo) ativo,"),
        QStringLiteral("       (SELECT max(1) FROM vorna_pcp.producao_automatica pa"),
        QStringLiteral("         WHERE pa.id_lote_entrada = l.id_lote_entrada) possui_pre_etiqueta,"),
        QStringLiteral("       p.utiliza_pre_pesagem"), QStringLiteral("  FROM vorna_pcp.lote_entrada l"),
        QStringLiteral("  JOIN vorna_ven.produto p ON p.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("  JOIN vorna_mat.material m ON m.codigo_material = p.codigo_material"),
        QStringLiteral("  LEFT JOIN vorna_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp"),
        QStringLiteral("  LEFT JOIN vorna_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp"),
        QStringLiteral("  LEFT JOIN vorna_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote"),
        QStringLiteral("  LEFT JOIN vorna_ven.layout_exp le ON le.id_layout_exp = i.id_layout_exp"),
        QStringLiteral("  LEFT JOIN vorna_ven.layout_exp lem ON lem.id_layout_exp = m.id_layout_exp"),
        QStringLiteral(" WHERE l.numero_caixa = :numero_caixa"),
        QStringLiteral("   AND (CAST(:id_lote_entrada AS bigint) = 0 OR l.id_lote_entrada = :id_lote_entrada)"),
        // A number may repeat ('ISENTO'): the newest box with it.
        QStringLiteral(" ORDER BY l.id_lote_entrada DESC")};
}

// When :ID_TABELA_PCP is 0 the order column is compared with itself, so 0 means any order. A box
// with no number is reported as '0'. When two boxes share the same DATA_ETIQUETA the higher id
// wins, and LIMIT 1 keeps only the newest box.
QStringList sqlUltimaEtiqueta()
{
    return {QStringLiteral("SELECT L.ID_LOTE_ENTRADA, coalesce(L.NUMERO_CAIXA, '0') ULTIMA_ETIQUETA,"),
            QStringLiteral("       L.ID_ITEM_TABELA_PCP, L.ID_TABELA_PCP, L.DATA_ETIQUETA"),
            QStringLiteral("  FROM VORNA_PCP.LOTE_ENTRADA L"),
            QStringLiteral("  JOIN VORNA_PCP.LINHA_PRODUCAO LI ON LI.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"),
            QStringLiteral("  JOIN VORNA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = L.ID_TABELA_PCP"),
            QStringLiteral(" WHERE LI.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("   AND L.ID_TABELA_PCP = CASE WHEN CAST(:ID_TABELA_PCP AS bigint) = 0"),
            QStringLiteral("                              THEN L.ID_TABELA_PCP ELSE :ID_TABELA_PCP END"),
            QStringLiteral("   AND L.PRODUCAO = 1"),
            QStringLiteral("   AND T.ORIGEM = :ORIGEM"),
            QStringLiteral("   AND L.NOME_TERMINAL = :NOME_TERMINAL"),
            QStringLiteral(" ORDER BY L.DATA_ETIQUETA DESC, L.ID_LOTE_ENTRADA DESC"),
            QStringLiteral(" LIMIT 1")};
}

// Returns one row for each box with this number that sits on a pallet, and no row for a box
// without a pallet. qtde counts every box on that pallet, not just the box asked for.
QStringList sqlPalletDaCaixa()
{
    return {
        QStringLiteral("select p.situacao, p.id_pallet,"),
        QStringLiteral("       (select count(1) from vorna_pcp.lote_entrada l where l.id_pallet = p.id_pallet) qtde"),
        QStringLiteral("  from vorna_pcp.pallet p"),
        QStringLiteral("  join vorna_pcp.lote_entrada le on le.id_pallet = p.id_pallet"),
        QStringLiteral(" where le.numero_caixa = :numero_caixa")};
}

// count returns 0 rather than no row when the box has no second copies.
QStringList sqlQuantidadeSegundaVia()
{
    return {QStringLiteral(" select count(id_lote_entrada) qtd_segunda_via"),
            QStringLiteral("   from vorna_pcp.segunda_via "),
            QStringLiteral("  WHERE id_lote_entrada =  :id_lote_entrada")};
}

bool PermiteSegundaVia(const QString& usuario)
{
    return permissaoFuncionario("PERMITE_IMPRESSAO_2_VIA", usuario);
}

bool PermiteReimpressao(const QString& usuario)
{
    return permissaoFuncionario("PERMITE_REIMPRESSAO_ETIQUETAS", usuario);
}

// Reads the dataset's current row, so the caller positions q before calling. Returns none for a
// closed or empty dataset. Null integer flags read as 0, and the two pre-label flags are true only
// for a stored 1. The number is trimmed, so trailing blanks never reach the checks.
std::optional<EtiquetaEstorno> LeEtiquetaEstorno(const vorna::db::Dataset& q)
{
    if (!q.isActive() || q.isEmpty())
        return std::nullopt;
    const auto campo = [&q](const char* nome) -> const vorna::db::Field& {
        return q.fieldByName(QString::fromLatin1(nome));
    };
    EtiquetaEstorno e;
    // A null id becomes 0.
    e.idLoteEntrada = campo("id_lote_entrada").value().toLongLong();
    e.numeroCaixa = campo("numero_caixa").asString().trimmed();
    e.codigoProduto = campo("codigo_produto").asString();
    e.origem = campo("origem").asString();
    e.idLayoutExp = campo("id_layout_exp").value();
    e.idLayoutExpSecundario = campo("id_layout_exp_secundario").value();
    e.idIdioma = campo("id_idioma").value();
    e.ativo = campo("ativo").isNull() ? 0 : campo("ativo").asInteger();
    e.estorno = campo("estorno").isNull() ? 0 : campo("estorno").asInteger();
    e.expedido = campo("expedido").isNull() ? 0 : campo("expedido").asInteger();
    e.segundaVia = campo("segunda_via").isNull() ? 0 : campo("segunda_via").asInteger();
    e.possuiPreEtiqueta = !campo("possui_pre_etiqueta").isNull() && campo("possui_pre_etiqueta").asInteger() == 1;
    e.utilizaPrePesagem = !campo("utiliza_pre_pesagem").isNull() && campo("utiliza_pre_pesagem").asInteger() == 1;
    return e;
}

// Trims the number before binding it. An idLoteEntrada of 0 turns off the id filter, and the
// descending order then makes the newest box with that number the row that is read.
std::optional<EtiquetaEstorno> BuscaEtiquetaEstorno(const QString& numeroCaixa, qint64 idLoteEntrada)
{
    vorna::db::Query q(kDataBase);
    q.setSql(sqlProdutoEtiqueta());
    q.paramByName(QStringLiteral("numero_caixa")).setValue(numeroCaixa.trimmed());
    q.paramByName(QStringLiteral("id_lote_entrada")).setValue(idLoteEntrada);
    q.open();
    return LeEtiquetaEstorno(q);
}

// Worked cases: "L" disables typing and enables and chooses the reader. "M" enables and chooses
// typing and disables the reader. Any other value, including empty, enables both, chooses the
// reader and clears the manual choice.
ModosLeitura ModosLeituraEstorno(const QString& formaLeitura)
{
    ModosLeitura m;
    m.manualHabilitado = m.manualEscolhido = formaLeitura != QLatin1String("L");
    m.leitorHabilitado = formaLeitura != QLatin1String("M");
    // With both allowed the reader ends up chosen.
    m.leitorEscolhido = m.leitorHabilitado;
    if (m.leitorEscolhido)
        m.manualEscolhido = false;
    return m;
}

// Any other origin, including an empty one, gives an empty string, which VerificaEstorno turns
// into a silent refusal.
QString TextoOrigemEstorno(const QString& numeroCaixa, const QString& origem)
{
    QString area;
    if (origem == QLatin1String("M"))
        area = tr(" deverá ser estornada pelo Miúdos!");
    else if (origem == QLatin1String("P"))
        area = tr(" deverá ser estornada pela Desossa!");
    else if (origem == QLatin1String("E"))
        area = tr(" deverá ser estornada pelo Embutidos!");
    else if (origem == QLatin1String("I"))
        area = tr(" deverá ser estornada pelo Industrializados!");
    else if (origem == QLatin1String("T"))
        area = tr(" deverá ser estornada pelo Tendal!");
    return area.isEmpty() ? QString() : tr("A Etiqueta ") + numeroCaixa + area;
}

// The checks run in a fixed order and the first one that fails decides the result. For example, a
// chosen label with ativo 0 and a different origin is refused with the layout warning. A label of
// another origin is refused before its reversed or shipped state is ever looked at.
std::optional<RecusaEstorno> VerificaEstorno(const EtiquetaEstorno& e, const QString& origemEstacao,
                                             bool ultimaEtiqueta)
{
    using Forma = RecusaEstorno::Forma;
    if (!ultimaEtiqueta && e.ativo == 0)
        return RecusaEstorno{Forma::Aviso, tr("Layout (") + e.idLayoutExp.toString() +
                                               tr(") encontra-se Inativo! Alterar o layout do Produto Origem para "
                                                  "prosseguir com a cópia! [") +
                                               e.numeroCaixa + QLatin1Char(']')};
    // The comparison is exact, so any difference in case or spacing counts as another origin.
    if (e.origem != origemEstacao) {
        const QString texto = TextoOrigemEstorno(e.numeroCaixa, e.origem);
        return RecusaEstorno{texto.isEmpty() ? Forma::Silenciosa : Forma::Mensagem, texto};
    }
    if (e.estorno != 0)
        return RecusaEstorno{Forma::Mensagem, tr("A Etiqueta ") + e.numeroCaixa + tr(" já passou pelo Estorno!")};
    if (e.expedido != 0)
        return RecusaEstorno{Forma::Mensagem, tr("A Etiqueta ") + e.numeroCaixa + tr(" já foi Expedida!")};
    return std::nullopt;
}

// With limite 3: copias 2 returns nothing, while copias 3 shows the message and refuses only if
// the label's segunda_via flag is set. limite 0 always shows the message, even with copias 0.
LimiteSegundaVia VerificaLimiteSegundaVia(const QString& numeroCaixa, int limite, int copias, int segundaVia)
{
    LimiteSegundaVia r;
    if (limite > copias)
        return r;
    r.avisa = true;
    r.recusa = segundaVia != 0;
    r.texto = tr("A quantidade permitida de 2° Via para etiqueta \"") + numeroCaixa + tr("\" foi atingida. Limite: ") +
              QString::number(limite);
    return r;
}

// The comparison is strict. With a limit of 30, an age of 30 passes and 31 fails. A non-numeric
// limit converts to 0, so any positive age fails.
bool UltrapassouLimiteEstorno(const QVariant& limiteSegundos, qint64 idadeSegundos)
{
    // An unset limit is the company parameters' default of 5 seconds.
    const qint64 limite = limiteSegundos.isNull() ? 5 : limiteSegundos.toLongLong();
    return limite < idadeSegundos;
}

// Every outcome is returned as a Situacao rather than thrown. Each refusal inside the try returns
// before commit, so a refusal never commits anything.
ResultadoEstorno Estorna(const PedidoEstorno& pedido, const QString& dataBase)
{
    using Situacao = ResultadoEstorno::Situacao;
    // Converted once, so every statement binds the same id value.
    const QVariant id = pedido.idLoteEntrada;
    // Builds a new Query for each statement, binds each listed name and runs it without reading
    // rows.
    const auto executa = [&](const QString& sql, const vorna::db::Parametros& parametros) {
        vorna::db::Query q(dataBase);
        q.setSql(sql);
        for (const auto& [nome, valor] : parametros)
            q.paramByName(nome).setValue(valor);
        q.execSql();
    };
    try {
        // Checked before the transaction starts, so an id of 0 or below is refused without
        // touching the database.
        if (pedido.idLoteEntrada <= 0)
            return {Situacao::Recusado,
                    tr("Número de Etiqueta inexistente! [") + pedido.numeroCaixa + QLatin1Char(']')};
        vorna::db::Transaction transacao(vorna::db::Session::byName(dataBase));
        {
            // The box first: a second station waits here, then finds it reversed.
            vorna::db::Query caixa(dataBase);
            // FOR UPDATE holds the row until the transaction ends. A station that gets here second
            // blocks, then sees estorno set and is refused. coalesce makes null flags read as 0.
            caixa.setSql(QStringLiteral("SELECT numero_caixa, coalesce(estorno, 0) estorno, coalesce(expedido, 0) "
                                        "expedido FROM vorna_pcp.lote_entrada WHERE id_lote_entrada = :id FOR UPDATE"));
            caixa.paramByName(QStringLiteral("id")).setValue(id);
            caixa.open();
            // The id must still carry the number the operator read, compared after trimming both
            // sides; otherwise the label is treated as nonexistent.
            if (caixa.isEmpty() ||
                caixa.fieldByName(QStringLiteral("numero_caixa")).asString().trimmed() != pedido.numeroCaixa.trimmed())
                return {Situacao::Recusado,
                        tr("Número de Etiqueta inexistente! [") + pedido.numeroCaixa + QLatin1Char(']')};
            if (caixa.fieldByName(QStringLiteral("estorno")).asInteger() != 0)
                return {Situacao::Recusado, tr("A Etiqueta ") + pedido.numeroCaixa + tr(" já passou pelo Estorno!")};
            if (caixa.fieldByName(QStringLiteral("expedido")).asInteger() != 0)
                return {Situacao::Recusado, tr("A Etiqueta ") + pedido.numeroCaixa + tr(" já foi Expedida!")};
        }
        executa(QStringLiteral(" UPDATE /*PRG# 4902*/ vorna_pcp.item_prateleira     SET id_lote_entrada = null "
                               "  WHERE id_lote_entrada =  :id_lote_entrada"),
                {{QStringLiteral("id_lote_entrada"), id}});
        // Server functions are called through SELECT, and their results are not read.
        executa(QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_apagar_processos_fabricacao(:ID_LOTE_ENTRADA)"),
                {{QStringLiteral("ID_LOTE_ENTRADA"), id}});
        // The reason text is looked up only when a reason is given. Without one, the message
        // becomes "REGISTRO ESTORNADO - <  > " with an empty reason.
        if (pedido.desvinculaProducaoAutomatica) {
            const QVariant motivo =
                pedido.idMotivoEstorno.isNull()
                    ? QVariant()
                    : vorna::db::valor(dataBase,
                                       QStringLiteral("SELECT DESCRICAO FROM VORNA_PCP.MOTIVO_ESTORNO_PRODUCAO"
                                                      " WHERE ID_MOTIVO_ESTORNO = :id"),
                                       {{QStringLiteral("id"), vorna::db::keyValue(pedido.idMotivoEstorno)}});
            executa(QStringLiteral(" UPDATE vorna_pcp.producao_automatica     SET id_lote_entrada = null, "
                                   "        mensagem_erro   =  :mensagem  WHERE id_lote_entrada =  :id_lote_entrada"),
                    {{QStringLiteral("mensagem"),
                      QStringLiteral("REGISTRO ESTORNADO - < ") + motivo.toString() + QStringLiteral(" > ")},
                     {QStringLiteral("id_lote_entrada"), id}});
        }
        executa(QStringLiteral("UPDATE VORNA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = NULL"
                               " WHERE ID_LOTE_ENTRADA = :id_lote_entrada"),
                {{QStringLiteral("id_lote_entrada"), id}});
        // A null reason is bound as a null parameter, not as 0.
        executa(QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(:id_lote_entrada, "
                               ":id_motivo_estorno)"),
                {{QStringLiteral("id_lote_entrada"), id},
                 {QStringLiteral("id_motivo_estorno"),
                  pedido.idMotivoEstorno.isNull() ? QVariant() : vorna::db::keyValue(pedido.idMotivoEstorno)}});
        // Reached only after every step has succeeded. An exception from any statement skips the
        // commit and is handled by the catches below.
        transacao.commit();
        return {Situacao::Estornado, {}};
    } catch (const vorna::db::CommitInDoubt&) {
        // Reported as EmDuvida rather than retried, because the box may already be reversed. The
        // operator has to look the label up again.
        return {Situacao::EmDuvida,
                tr("A conexão com o banco de dados caiu durante a gravação do estorno da Etiqueta ") +
                    pedido.numeroCaixa +
                    tr(": não se sabe se o estorno foi gravado. Localize a etiqueta novamente antes de repetir.")};
    } catch (const vorna::db::ConnectionLost&) {
        return {Situacao::ConexaoPerdida, tr("A conexão com o banco de dados foi perdida: o estorno da Etiqueta ") +
                                              pedido.numeroCaixa + tr(" não foi gravado.")};
    } catch (const vorna::db::RaisedError& e) {
        // An error raised by the server's own checks is shown with the server's text, as a plain
        // refusal.
        return {Situacao::Recusado, e.serverMessage()};
    } catch (const vorna::db::DatabaseError& e) {
        // Any other database error ends here, with its text appended to the message.
        return {Situacao::Falhou, tr("O estorno da Etiqueta ") + pedido.numeroCaixa + tr(" não foi gravado: ") +
                                      QString::fromUtf8(e.what())};
    }
}

} // namespace vorna::station
