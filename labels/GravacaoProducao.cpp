/*
 * Records a weighed box and what hangs on it in the production database, and takes it back when
 * its label cannot go out. IniciaCaixa opens a transaction that GravaLoteEntrada's insert and its
 * follow-up statements run in; ConfirmaCaixa commits it, and DesfazCaixa or CancelaLoteGerado undo
 * it. Without that transaction each statement commits alone, and a box whose answer was lost is
 * found again by its key through RetomadaCaixa. The label's gravacaoAtual carries the shared state
 * between these calls: the transaction, whether the box is recorded or cancelled, the
 * internal-label ids read, and ids reused on a second write. Failures become a cancellation plus
 * an operator message, except those linhaCaiuNaCaixa selects, which are rethrown to the job.
 */
#include "labels/GravacaoProducao.h"

#include "labels/AvisoImpressao.h"
#include "labels/RetomadaCaixa.h"
#include "labels/TamanhoFonte.h"
#include "platform/db/OneShot.h"
#include "platform/sys/DayNumber.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/FailureNotRefusal.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "platform/sys/NumberConversion.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>

#include <exception>

namespace vorna::labels {

namespace {

using vorna::db::Parametros;

// The texts shown to the operator, translated when shown.
struct Textos {
    // Gives Textos a static tr under the same context string that falhaGravacao passes, so every
    // text here comes from one translation context.
    Q_DECLARE_TR_FUNCTIONS(vorna::labels::GravacaoProducao)
};

// A box that could not be recorded, with the database's reason.
TextoOperador falhaGravacao(const std::exception& e)
{
    // The source text marked with QT_TRANSLATE_NOOP goes with its context, and the database's
    // what() fills %1. falha later shows the result's mensagem and hands its registro to the
    // cancellation as the reason.
    return TextoOperador::de(
        "vorna::labels::GravacaoProducao",
        QT_TRANSLATE_NOOP("vorna::labels::GravacaoProducao", "Problemas ao gerar Etiqueta Testeira! \r%1"),
        QString::fromUtf8(e.what()));
}

// what() is decoded as UTF-8, the same way falhaGravacao decodes it.
QString textoDoErro(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// NULL for an absent value or zero.
QVariant nuloSeZero(double valor)
{
    // The comparison is exact: 0.0 and -0.0 give NULL, and any other value, however small, is
    // kept.
    return valor == 0 ? QVariant() : QVariant(valor);
}

// A variant whose number equals zero becomes NULL. One that does not convert, such as text "abc",
// is kept as it is, and so is any non-zero number. Example: QVariant("0") gives NULL, and
// QVariant(12) stays 12.
QVariant nuloSeZero(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    return ok && numero == 0 ? QVariant() : valor;
}

// The packaging type as a number (texts under the process format settings).
QVariant numeroOuNulo(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QString)
        return valor.toString().trimmed().isEmpty() ? QVariant() : QVariant(vorna::sys::strToFloat(valor.toString()));
    return valor.toDouble();
}

QVariant dataOuNulo(const QDateTime& data)
{
    // A date-time that was never set is bound as NULL, never as an invalid date-time value.
    return data.isValid() ? QVariant(data) : QVariant();
}

} // namespace

// etiqueta and aviso are held by reference, so both must outlive this object. Every statement runs
// on the database named by dataBaseName.
GravacaoProducao::GravacaoProducao(TEtiqueta& etiqueta, QString dataBaseName, AvisoImpressao& aviso, NaTela naTela)
    : m_etiqueta(etiqueta), m_db(std::move(dataBaseName)), m_aviso(aviso), m_naTela(std::move(naTela))
{
    // Without a callback, each step on the caller's dataset runs directly on the calling thread.
    if (!m_naTela)
        m_naTela = [](const std::function<void()>& passo) { passo(); };
}

// Any transaction left from an earlier box is rolled back first, so statements of the new box
// never join it. The internal-label ids are read before the transaction exists, because inside a
// transaction vinculaEtiquetasInternas does not read them again.
void GravacaoProducao::IniciaCaixa()
{
    DesfazCaixa();
    if (m_etiqueta.Q_EtiquetaInterna)
        leEtiquetasInternas();
    // The presence of this transaction is what makes GravaLoteEntrada insert inside it and makes
    // CancelaLoteGerado roll back instead of cancelling with server functions.
    m_etiqueta.gravacaoAtual.transacao = std::make_shared<vorna::db::Transaction>(vorna::db::Session::byName(m_db));
}

// The transaction is moved out before its commit, so gravacaoAtual holds none afterwards even if
// the commit throws. The internal-label dataset is reopened only after the commit, when the new
// links are visible.
void GravacaoProducao::ConfirmaCaixa()
{
    auto& gravado = m_etiqueta.gravacaoAtual;
    if (auto transacao = std::move(gravado.transacao))
        transacao->commit();
    if (gravado.reabreEtiquetasInternas)
        reabreEtiquetasInternas();
}

// Does nothing when no transaction is open. Because the transaction is moved out, a second call
// never rolls back twice.
void GravacaoProducao::DesfazCaixa()
{
    if (auto transacao = std::move(m_etiqueta.gravacaoAtual.transacao))
        transacao->rollback();
}

// The box number is the sequence value laid out by the company's mask, or by eight zeros when none
// is set. When imprime_empresa is 1, the line's factory code formatted with 000 is appended.
QString GravacaoProducao::GeraNumeroCaixa()
{
    // The previous factory code stays when the line cannot be read.
    vorna::db::unlessDatabaseFails("factory code of the line", [&] {
        // The factory code is read outside the try below because it is also what gets appended to
        // the number.
        const auto fabrica = vorna::db::valor(
            m_db,
            QStringLiteral(" select /*PRG #8214*/         lp.codigo_fabrica    from vorna_pcp.linha_producao lp"
                           "   where lp.id_linha_producao = :id_linha_producao "),
            {{QStringLiteral("id_linha_producao"), vorna::db::keyValue(m_etiqueta.idLinhaProducao)}});
        m_etiqueta.codigoFabricaCodBar = fabrica.toString();
    });

    try {
        // The line's company selects the numbering parameters. With no parameter row, the mask
        // stays empty and imprimeEmpresa stays 0.
        const auto empresa = vorna::shell::EmpresaDaLinha(m_etiqueta.idLinhaProducao);
        vorna::db::Query q(m_db);
        q.setSql(QStringLiteral(
            " select /*PRG #8214*/ p.*,         e.sif,         p.imprime_empresa"
            "    from vorna_pcp.parametro_numero_etiqueta p,         vorna_fis.empresa e"
            "   where p.codigo_empresa = e.codigo_empresa      and e.codigo_empresa = :codigo_empresa "));
        q.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
        q.open();
        QString mascara;
        int imprimeEmpresa = 0;
        if (!q.isEmpty()) {
            mascara = q.fieldByName(QStringLiteral("formato_numero_caixa")).asString();
            const auto& imprime = q.fieldByName(QStringLiteral("imprime_empresa"));
            // A NULL imprime_empresa counts as 0, so the factory code is not appended.
            imprimeEmpresa = imprime.isNull() ? 0 : imprime.asInteger();
        }
        q.close();

        // Each call that reaches this point consumes one value of the sequence, whether or not a
        // number is returned in the end.
        const qint64 numero = vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_numero_caixa"));
        if (mascara.isEmpty())
            mascara = QStringLiteral("00000000");
        QString caixa = vorna::sys::formatFloat(mascara, static_cast<double>(numero));
        // Only the value 1 appends the code. A code that is not a number ends in the catch below,
        // which returns no number.
        if (imprimeEmpresa == 1)
            caixa +=
                vorna::sys::formatFloat(QStringLiteral("000"), vorna::sys::strToFloat(m_etiqueta.codigoFabricaCodBar));
        return caixa;
    } catch (const vorna::db::ConnectionLost&) {
        throw; // nothing of this label is recorded yet: the job stops and says why
    } catch (const std::exception&) {
        // A factory code that is no number, numbering that cannot be read:
        // no number, and the box is refused only if the database refuses it.
        return {};
    }
}

// A new key is made when the label has none, or when its key already produced a box and this label
// does not resume that box. A resuming label keeps its key so that RetomadaCaixa can find the box
// recorded under it.
void GravacaoProducao::PreparaChave()
{
    const bool chaveUsada = m_etiqueta.idLoteEntradaGerado.isValid() && !m_etiqueta.idLoteEntradaGerado.isNull();
    if (m_etiqueta.chaveCaixa.isNull() || (chaveUsada && !m_etiqueta.retomaCaixa))
        m_etiqueta.chaveCaixa = RetomadaCaixa::novaChave();
}

// Only a resuming label looks its key up. When a box is found, SegueComCaixa takes it over and
// true tells the caller that nothing new is recorded.
bool GravacaoProducao::RetomaCaixaGravada()
{
    if (!m_etiqueta.retomaCaixa)
        return false;
    const auto caixa = RetomadaCaixa(m_db).procura(m_etiqueta.chaveCaixa);
    if (caixa)
        SegueComCaixa(*caixa);
    return caixa.has_value();
}

// Adopts a box already in the database as this label's box. Its id and number come from that box,
// and etiquetaJaEnviada tells the caller whether its label already went out.
void GravacaoProducao::SegueComCaixa(const RetomadaCaixa::Caixa& caixa)
{
    auto& gravado = m_etiqueta.gravacaoAtual;
    m_etiqueta.idLoteEntradaGerado = caixa.idLoteEntrada;
    m_etiqueta.numeroCaixa = caixa.numeroCaixa;
    gravado.caixaGravada = true;
    gravado.caixaCancelada = false;
    gravado.etiquetaJaEnviada = caixa.etiquetaEnviada;
    // Committed: what the box's transaction left open after its commit runs now.
    gravado.transacao.reset();
    if (gravado.reabreEtiquetasInternas)
        reabreEtiquetasInternas();
}

// Nothing is cancelled, since whether the insert landed is unknown. emDuvida records that state,
// and the operator gets the box number to confirm again.
void GravacaoProducao::AvisaCaixaEmDuvida(const std::exception& e)
{
    m_etiqueta.gravacaoAtual.emDuvida = true;
    m_aviso.mostraMensagem(Textos::tr("O banco de dados não respondeu: a caixa %1 ficou sem etiqueta e pode não "
                                      "ter sido gravada.\rConfirme a pesagem desta caixa novamente quando o "
                                      "banco voltar.\r%2")
                               .arg(m_etiqueta.numeroCaixa, textoDoErro(e)),
                           fonte::kErro, true);
}

// True only inside a box transaction whose attempts the job repeats. There, a lost connection or a
// clash on the chave_caixa unique key is rethrown for the job to settle by the key. Every other
// failure is handled by the method that caught it.
bool GravacaoProducao::linhaCaiuNaCaixa(const std::exception& e) const
{
    const auto& gravado = m_etiqueta.gravacaoAtual;
    if (!gravado.repeteSeALinhaCair || !gravado.transacao)
        return false;
    if (dynamic_cast<const vorna::db::ConnectionLost*>(&e))
        return true;
    // Another attempt under this key got there first: the job finds its box.
    const auto* violacao = dynamic_cast<const vorna::db::ConstraintViolation*>(&e);
    // Any other constraint violation counts as an ordinary failure of the box.
    return violacao && violacao->constraintName() == QLatin1String("uk_lote_entrada_chave_caixa");
}

// Returns true when the box is recorded, or found already recorded, and its follow-up statements
// ran. Returns false after the box was cancelled or left in doubt, with the operator told.
bool GravacaoProducao::GravaLoteEntrada()
{
    auto& gravado = m_etiqueta.gravacaoAtual;
    // The job made the key once for all its attempts at this box.
    if (!gravado.repeteSeALinhaCair)
        PreparaChave();
    // A failure before the new id exists must never cancel the box of an
    // earlier label of the job.
    m_etiqueta.idLoteEntradaGerado = QVariant();
    // All outcome flags are cleared first, so nothing set for an earlier label of the job
    // describes this box. Clearing idProducaoAutomatica makes geraProducaoAutomatica draw a fresh
    // id for this box.
    gravado.caixaGravada = gravado.caixaCancelada = gravado.etiquetaJaEnviada = gravado.emDuvida = false;
    gravado.idMovimentoAnterior = gravado.idProducaoAutomatica = QVariant();
    try {
        if (gravado.transacao) {
            // The box's id comes back from its insert: one round trip for
            // both. Its commit point is ConfirmaCaixa.
            m_etiqueta.idLoteEntradaGerado = insereLoteEntrada();
        } else {
            // A confirmation repeated after a lost answer: its box may be in.
            if (RetomaCaixaGravada())
                return true;
            // Alone the insert commits by itself: a lost answer is settled by the key.
            const auto desfecho = RetomadaCaixa(m_db).grava(
                m_etiqueta.chaveCaixa, [this] { m_etiqueta.idLoteEntradaGerado = insereLoteEntrada(); });
            // A found box means the insert happened under this key on an earlier, unanswered try.
            if (desfecho.encontrada) {
                // Its insert landed though the answer was lost: what follows it
                // never ran, and runs now.
                SegueComCaixa(*desfecho.encontrada);
                // The found box's label already went out, so nothing more runs for it here.
                if (gravado.etiquetaJaEnviada)
                    return true;
            }
        }
        // From here on a failure cancels the box instead of leaving it in doubt, because the catch
        // below tests this flag.
        gravado.caixaGravada = true;
        // For a reprocessing, the id of the earlier box's movement is kept so that a later
        // cancellation can restore it through pkg_lote_entrada_restaura_anterior.
        if (m_etiqueta.reprocessamento == 1)
            gravado.idMovimentoAnterior = vorna::db::valor(
                m_db, QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_reprocessa_anterior(:id_lote_anterior)"),
                {{QStringLiteral("id_lote_anterior"), m_etiqueta.idLoteAnteriorRep}});
        vinculaEtiquetasInternas();
        // Writes the automatic-production row with the new box id.
        if (m_etiqueta.geraProducaoAutomatica)
            geraProducaoAutomatica(m_etiqueta.idLoteEntradaGerado);
        return true;
    } catch (const vorna::db::ConnectionLost& e) {
        if (linhaCaiuNaCaixa(e))
            throw; // rolled back with its transaction: the job settles the box by its key
        // When the box is recorded, or sits inside a transaction that can be rolled back, it is
        // cancelled. falha does that before it shows the reason.
        if (gravado.caixaGravada || gravado.transacao) {
            falha(MotivoCancelamento::FalhaGravacao, falhaGravacao(e));
            return false;
        }
        // No server answered within the wait: whether the box is in only its
        // key can tell, once one does. Nothing else was done for it and no
        // label goes out; confirming the same box again settles it.
        AvisaCaixaEmDuvida(e);
        return false;
    } catch (const std::exception& e) {
        if (linhaCaiuNaCaixa(e))
            throw;
        // Any other failure cancels whatever this label recorded and tells the operator.
        falha(MotivoCancelamento::FalhaGravacao, falhaGravacao(e));
        return false;
    }
}

// Inserts one lote_entrada row from the label's fields and returns the new id. The server draws
// the id with nextval inside the insert and truncates the production, validity and printed dates
// to the day; a NULL date stays NULL through date_trunc.
QVariant GravacaoProducao::insereLoteEntrada()
{
    const auto& e = m_etiqueta;
    vorna::db::Query q(m_db);
    q.setSql(QStringList{
        QStringLiteral(" INSERT INTO /*PRG #8214*/ vorna_pcp.lote_entrada "),
        QStringLiteral("  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,"),
        QStringLiteral(
            "   especie_movimento, id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total,"),
        QStringLiteral(
            "   reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma,"),
        QStringLiteral("   id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,"),
        QStringLiteral(
            "   codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, id_pallet, nome_terminal,"),
        QStringLiteral("   peso_padrao_real, ID_PROCESSO, AGRUPARPROCESSO, UTILIZA_PROCESSO_PRODUCAO, QTDE_VARA,"),
        QStringLiteral("   ID_RECIPIENTE_INDUSTRIAL, TARA_TOTAL_VARA, PESO_RECIPIENTE, ID_RECEPCAO_ORIGEM,"),
        QStringLiteral("   ID_RASTREIO_ORIGEM, CHAVE_CAIXA)"),
        QStringLiteral(" values ("),
        QStringLiteral("   nextval('vorna_pcp.sq_lote_entrada'), :numero_caixa,"),
        QStringLiteral("   date_trunc('day', CAST(:data_producao AS timestamp)), "),
        QStringLiteral("   :sequencial_produto, :peso, :tipo_movimento, :especie_movimento, :id_parametro_lote,"),
        QStringLiteral("   date_trunc('day', CAST(:data_validade AS timestamp)), "),
        QStringLiteral("   :quantidade, :tipo_embalagem, :tara_total, :reimpressao, :producao, :reprocessamento,"),
        QStringLiteral("   :tara_embalagem, :tara_caixa, :id_tabela_pcp, :id_idioma, :id_item_tabela_pcp,"),
        QStringLiteral("   date_trunc('day', CAST(:data_impressa AS timestamp)), "),
        QStringLiteral("   :data_abate, :id_lote_anterior, :data_congelamento, :sexo, :codigo_sif,"),
        QStringLiteral("   :id_local_producao, :id_linha_producao, :id_ordem_venda, :id_pallet, :nome_terminal,"),
        QStringLiteral("   :peso_padrao_real, :id_processo, :agruparprocesso, :utiliza_processo_producao, :qtde_vara,"),
        QStringLiteral("   :id_recipiente_industrial, :tara_total_vara, :peso_recipiente, :id_recepcao_origem,"),
        QStringLiteral("   :id_rastreio_origem, CAST(:chave_caixa AS uuid))"),
        QStringLiteral(" RETURNING id_lote_entrada, id_pallet"),
    });
    // Each name here must match a parameter of the text above. Ids and weights that may be zero go
    // through nuloSeZero and are stored as NULL, and the key is bound as text for the uuid cast.
    const Parametros valores{
        {QStringLiteral("numero_caixa"), e.numeroCaixa},
        {QStringLiteral("data_producao"), dataOuNulo(e.dataProducao)},
        {QStringLiteral("sequencial_produto"), e.sequencialProduto},
        {QStringLiteral("peso"), e.pesoLiquido},
        {QStringLiteral("tipo_movimento"), e.tipoMovimento},
        {QStringLiteral("especie_movimento"), e.especieMovimento},
        {QStringLiteral("id_parametro_lote"), e.idParametroLote},
        {QStringLiteral("data_validade"), dataOuNulo(e.dataValidade)},
        {QStringLiteral("quantidade"), e.qtdPC},
        {QStringLiteral("tipo_embalagem"), numeroOuNulo(e.tipoEmbalagem)},
        {QStringLiteral("tara_total"), e.tara},
        {QStringLiteral("reimpressao"), e.reimpressao},
        {QStringLiteral("producao"), e.producao},
        {QStringLiteral("reprocessamento"), e.reprocessamento},
        {QStringLiteral("tara_embalagem"), e.taraEmbalagem},
        {QStringLiteral("tara_caixa"), e.taraCaixa},
        {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp},
        {QStringLiteral("id_idioma"), e.idIdioma},
        {QStringLiteral("id_item_tabela_pcp"), e.idItemTabelaPcp},
        {QStringLiteral("data_impressa"), dataOuNulo(e.dataImpressa)},
        {QStringLiteral("data_abate"), vorna::sys::dateTimeOrNull(e.dataAbate)},
        {QStringLiteral("id_lote_anterior"), e.idLoteAnteriorRep},
        {QStringLiteral("data_congelamento"), vorna::sys::dateTimeOrNull(e.dataCongelamento)},
        {QStringLiteral("sexo"), e.sexo.isNull() ? QVariant() : QVariant(e.sexo.toString())},
        {QStringLiteral("codigo_sif"), e.codigoSif},
        {QStringLiteral("id_local_producao"), e.idLocalProducao},
        {QStringLiteral("id_linha_producao"), e.idLinhaProducao},
        {QStringLiteral("id_ordem_venda"), e.idOrdemVenda},
        {QStringLiteral("id_pallet"), e.idPallet},
        {QStringLiteral("nome_terminal"), e.nomeTerminal},
        {QStringLiteral("peso_padrao_real"), nuloSeZero(e.pesoPadraoReal)},
        {QStringLiteral("id_processo"), nuloSeZero(e.idProcesso)},
        {QStringLiteral("agruparprocesso"), e.agruparProcesso},
        {QStringLiteral("utiliza_processo_producao"), e.utilizaProcessoProducao ? 1 : 0},
        {QStringLiteral("qtde_vara"), e.qtdeVara},
        {QStringLiteral("id_recipiente_industrial"), nuloSeZero(e.idRecipienteIndustrial)},
        {QStringLiteral("tara_total_vara"), e.taraTotalVara},
        {QStringLiteral("peso_recipiente"), e.pesoRecipiente},
        {QStringLiteral("id_recepcao_origem"), nuloSeZero(e.idRecepcaoOrigem)},
        {QStringLiteral("id_rastreio_origem"), nuloSeZero(e.idRastreioOrigem)},
        {QStringLiteral("chave_caixa"),
         e.chaveCaixa.isNull() ? QVariant() : QVariant(RetomadaCaixa::texto(e.chaveCaixa))},
    };
    for (const auto& [nome, valor] : valores)
        q.paramByName(nome).setValue(valor);
    q.open();
    // The server moves a box bound for a pallet that filled up onto its item's open pallet.
    if (!e.idPallet.isNull())
        m_etiqueta.idPallet = q.field(1).value();
    return q.field(0).value();
}

// Collects the ID of every row of the caller's internal-label dataset, from first to end, into
// gravacaoAtual. etiquetasInternasLidas stays true only when the dataset was open, and
// vinculaEtiquetasInternas links nothing without it.
void GravacaoProducao::leEtiquetasInternas()
{
    auto* internas = m_etiqueta.Q_EtiquetaInterna;
    auto& gravado = m_etiqueta.gravacaoAtual;
    gravado.etiquetasInternas.clear();
    gravado.etiquetasInternasLidas = true;
    bool aberta = false;
    // The dataset is the caller's, maybe shown in a grid: it is read on its own thread.
    m_naTela([&] {
        // A null dataset is treated like a closed one.
        aberta = internas && internas->isActive();
        if (!aberta)
            return;
        for (internas->first(); !internas->eof(); internas->next())
            gravado.etiquetasInternas.append(vorna::db::keyValue(internas->fieldByName(QStringLiteral("ID")).value()));
    });
    // A closed dataset links nothing and is not reopened.
    if (!aberta)
        gravado.etiquetasInternasLidas = false;
}

// Points each read internal label at the new box. Inside a box transaction, IniciaCaixa read the
// ids and ConfirmaCaixa reopens the dataset after the commit. Without a transaction, the ids are
// read now and the dataset is reopened at once.
void GravacaoProducao::vinculaEtiquetasInternas()
{
    auto& gravado = m_etiqueta.gravacaoAtual;
    if (!m_etiqueta.Q_EtiquetaInterna)
        return;
    if (!gravado.transacao)
        leEtiquetasInternas();
    if (!gravado.etiquetasInternasLidas)
        return;
    // One UPDATE runs per id. With an open but empty dataset, no UPDATE runs but the reopen is
    // still asked for.
    for (const QVariant& id : std::as_const(gravado.etiquetasInternas))
        vorna::db::executa(m_db,
                           QStringLiteral("UPDATE VORNA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = :id_lote_entrada"
                                          " WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA"),
                           {{QStringLiteral("id_lote_entrada"), m_etiqueta.idLoteEntradaGerado},
                            {QStringLiteral("ID_ETIQUETA_INTERNA"), id}});
    // Inside the box transaction the screen reads it again after the commit.
    gravado.reabreEtiquetasInternas = true;
    if (!gravado.transacao)
        reabreEtiquetasInternas();
}

// Refreshes the rows the screen shows by closing and opening the dataset on its own thread. The
// flag is cleared first, so a later commit does not reopen the dataset again.
void GravacaoProducao::reabreEtiquetasInternas()
{
    auto* internas = m_etiqueta.Q_EtiquetaInterna;
    m_etiqueta.gravacaoAtual.reabreEtiquetasInternas = false;
    if (!internas)
        return;
    m_naTela([internas] {
        internas->close();
        internas->open();
    });
}

// Writes the automatic-production row for the pre-label. It is called with the new box id after
// recording, and with a null id from registraCancelamento so the row remains without a box.
// Example: a net weight of 1.25 is written as 1250 before the trailing g.
void GravacaoProducao::geraProducaoAutomatica(const QVariant& idLoteEntrada)
{
    const auto& e = m_etiqueta;
    auto& gravado = m_etiqueta.gravacaoAtual;
    // Written again without its box after a rollback: the same row under the same id.
    const QVariant id =
        gravado.idProducaoAutomatica.isValid()
            ? gravado.idProducaoAutomatica
            : QVariant(vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_producao_automatica")));
    // The pre-label reading, its pieces and the net weight in grams.
    const QString stringPlc = e.PreEtiquetasLeitura + QLatin1Char('%') +
                              vorna::sys::formatFloat(QStringLiteral("00"), e.PreEtiquetaQtdePecas) + QLatin1Char('%') +
                              vorna::sys::floatToStr(e.pesoLiquido * 1000) + QLatin1Char('g');
    vorna::db::executa(
        m_db,
        QStringLiteral(" insert into vorna_pcp.producao_automatica "
                       " (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao,"
                       "  data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)"
                       " values (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada,"
                       "  :data_producao, localtimestamp, vorna.usuario(), :string_plc, :mensagem_erro, :id_tabela_pcp,"
                       "  :origem_automatica)"),
        {{QStringLiteral("id_producao_automatica"), id},
         {QStringLiteral("id_linha_producao"), e.idLinhaProducao},
         {QStringLiteral("id_pre_etiqueta"), e.PreEtiquetaID},
         {QStringLiteral("id_lote_entrada"), idLoteEntrada},
         {QStringLiteral("data_producao"), dataOuNulo(e.dataProducao)},
         {QStringLiteral("string_plc"), stringPlc},
         {QStringLiteral("mensagem_erro"), QStringLiteral("Gerado Lote Entrada (Saída de Produção)")},
         {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp},
         {QStringLiteral("origem_automatica"), 0}});
    // The id is kept only after the insert succeeds, so a failed insert draws a new id on the next
    // call.
    gravado.idProducaoAutomatica = id;
}

// Returns true without doing anything when validation failed or the list is empty. Otherwise it
// links the box to each slaughter lot in listaLoteAbate with a fresh link id per lot, and each
// entry leaves the list only once its link ran.
bool GravacaoProducao::VinculaLoteAbate(bool validouEtq)
{
    if (!validouEtq || m_etiqueta.listaLoteAbate.isEmpty())
        return true;
    try {
        while (!m_etiqueta.listaLoteAbate.isEmpty()) {
            // A null lot binds NULL for both the quantity and the lot id.
            const auto lote = m_etiqueta.listaLoteAbate.first().second;
            const qint64 idVinculo =
                vorna::db::proximoValor(m_db, QStringLiteral("vorna_pcp.sq_lote_entrada_lote_abate"));
            vorna::db::valor(m_db,
                             QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_vincula_lote_abate(:QUANTIDADE_PECA,"
                                            " :ID_LOTE_ENTRADA_LOTE_ABATE, :ID_LOTE_ENTRADA, :ID_LOTE_ABATE)"),
                             {{QStringLiteral("QUANTIDADE_PECA"), lote ? lote->quantidadePeca : QVariant()},
                              {QStringLiteral("ID_LOTE_ENTRADA_LOTE_ABATE"), idVinculo},
                              {QStringLiteral("ID_LOTE_ENTRADA"), m_etiqueta.idLoteEntradaGerado},
                              {QStringLiteral("ID_LOTE_ABATE"), lote ? lote->idLoteAbate : QVariant()}});
            m_etiqueta.listaLoteAbate.removeFirst();
        }
        return true;
    } catch (const std::exception& e) {
        if (linhaCaiuNaCaixa(e))
            throw;
        // On an ordinary failure the rest of the list is dropped and the box is cancelled with the
        // FalhaLoteAbate reason.
        m_etiqueta.listaLoteAbate.clear();
        falha(MotivoCancelamento::FalhaLoteAbate, falhaGravacao(e));
        return false;
    }
}

// Asks the server to place the box on a shelf of tipoPrateleira. A refusal cancels the box with
// the Prateleira reason and the database's text as detail, and no message about the refusal itself
// is shown here.
bool GravacaoProducao::AlocaPrateleira()
{
    try {
        vorna::db::valor(m_db,
                         QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_aloca_prateleira(:tipo_prateleira,"
                                        " :sequencial_produto, :numero_caixa)"),
                         {{QStringLiteral("tipo_prateleira"), m_etiqueta.tipoPrateleira},
                          {QStringLiteral("sequencial_produto"), m_etiqueta.sequencialProduto},
                          {QStringLiteral("numero_caixa"), m_etiqueta.numeroCaixa}});
        return true;
    } catch (const std::exception& e) {
        if (linhaCaiuNaCaixa(e))
            throw;
        CancelaLoteGerado(MotivoCancelamento::Prateleira, textoDoErro(e));
        return false;
    }
}

// Takes one of two paths. Inside a box transaction, the rollback undoes the box and all that
// followed it, and registraCancelamento then records the unprinted box. Without a transaction, the
// committed box and reprocessing movement are undone by server functions.
void GravacaoProducao::CancelaLoteGerado(MotivoCancelamento codigo, const QString& detalhe)
{
    const QString motivo = textoMotivo(codigo, detalhe);
    const auto& e = m_etiqueta;
    auto& gravado = m_etiqueta.gravacaoAtual;
    const bool movimento = gravado.idMovimentoAnterior.isValid() && !gravado.idMovimentoAnterior.isNull();
    // Only what this label recorded is taken back, and only once: a box of
    // an earlier label, or a stock movement someone else posted, stays.
    if (gravado.transacao) {
        // Nothing of the box was committed: rolling back takes it all.
        DesfazCaixa();
        // The links were rolled back, so the internal-label dataset is not reopened for them.
        gravado.reabreEtiquetasInternas = false;
        // The failure came before the insert or in it: the rollback alone suffices and nothing is
        // recorded.
        if (!gravado.caixaGravada)
            return;
        gravado.caixaGravada = false;
        gravado.caixaCancelada = true;
        registraCancelamento(motivo, movimento);
        gravado.idMovimentoAnterior = QVariant();
        return;
    }
    // With both flags cleared by an earlier successful cancellation, a second call returns here
    // and undoes nothing twice.
    if (!gravado.caixaGravada && !movimento)
        return;
    try {
        if (gravado.caixaGravada) {
            // The shelf slot is freed before the box is cancelled, and only for labels that update
            // shelves.
            if (e.atualizaPrateleira)
                vorna::db::executa(m_db,
                                   QStringLiteral(" UPDATE /*PRG #8214*/ vorna_pcp.item_prateleira "
                                                  "    SET id_lote_entrada = null "
                                                  "  WHERE id_lote_entrada = :id_lote_entrada "),
                                   {{QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado}});
            vorna::db::valor(
                m_db, QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_cancela_impressao(:id_lote_entrada, :motivo)"),
                {{QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado}, {QStringLiteral("motivo"), motivo}});
            gravado.caixaGravada = false;
            // The flags change only after the server function succeeded, so a failure keeps
            // caixaGravada set and the message below names the box.
            gravado.caixaCancelada = true;
        }
        if (movimento) {
            vorna::db::valor(
                m_db,
                QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_restaura_anterior(:id_lote_anterior, :id_movimento)"),
                {{QStringLiteral("id_lote_anterior"), e.idLoteAnteriorRep},
                 {QStringLiteral("id_movimento"), gravado.idMovimentoAnterior}});
            gravado.idMovimentoAnterior = QVariant();
        }
        // Each statement above committed by itself unless the caller holds a
        // transaction on this database; the cancellation is final either way.
        auto* sessao = vorna::db::Session::find(m_db);
        if (sessao && sessao->inTransaction())
            sessao->commit();
    } catch (const std::exception& erro) {
        // The box may be left recorded without a label: the operator must
        // know its number to take it back.
        if (gravado.caixaGravada)
            m_aviso.mostraMensagem(Textos::tr("Não foi possível cancelar a caixa %1, que ficou gravada sem "
                                              "etiqueta!\rMotivo do cancelamento: %2\r%3")
                                       .arg(e.numeroCaixa, motivo, textoDoErro(erro)),
                                   fonte::kErro, true);
        // Rethrown after the message, so the caller also learns that the cancellation failed.
        throw;
    }
}

// Runs in a short transaction of its own, opened after DesfazCaixa rolled back the box's
// transaction and committed only at the end. If any statement throws, the commit is never reached.
void GravacaoProducao::registraCancelamento(const QString& motivo, bool reprocessou)
{
    const auto& e = m_etiqueta;
    auto& gravado = m_etiqueta.gravacaoAtual;
    vorna::db::Transaction curta(vorna::db::Session::byName(m_db));
    vorna::db::valor(m_db,
                     QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_registra_nao_impresso(:id_lote_entrada,"
                                    " :numero_caixa, :sequencial_produto, :peso, :id_tabela_pcp, :id_linha_producao,"
                                    " :nome_terminal, :motivo)"),
                     {{QStringLiteral("id_lote_entrada"), e.idLoteEntradaGerado},
                      {QStringLiteral("numero_caixa"), e.numeroCaixa},
                      {QStringLiteral("sequencial_produto"), e.sequencialProduto},
                      {QStringLiteral("peso"), e.pesoLiquido},
                      {QStringLiteral("id_tabela_pcp"), e.idTabelaPcp},
                      {QStringLiteral("id_linha_producao"), e.idLinhaProducao},
                      {QStringLiteral("nome_terminal"), e.nomeTerminal},
                      {QStringLiteral("motivo"), motivo}});
    // Only when an automatic-production row was written for this box. The rollback removed it, so
    // it is written again without a box, under its kept id.
    if (gravado.idProducaoAutomatica.isValid())
        geraProducaoAutomatica(QVariant());
    // The replaced box ends as a cancelled reprocessing leaves it: back in
    // stock, its flags down (the exit itself was never committed).
    if (reprocessou)
        vorna::db::valor(m_db,
                         QStringLiteral("SELECT vorna_pcp.pkg_lote_entrada_restaura_anterior(:id_lote_anterior, NULL)"),
                         {{QStringLiteral("id_lote_anterior"), e.idLoteAnteriorRep}});
    curta.commit();
}

void GravacaoProducao::falha(MotivoCancelamento codigo, const TextoOperador& texto)
{
    // Taken back before the operator is told, so the box never waits on a
    // dialog; a cancellation that fails has told which box stayed.
    CancelaLoteGerado(codigo, texto.registro);
    m_aviso.mostraMensagem(texto.mensagem, fonte::kErro, true);
}

// Marks the slaughter record as printed. A second-print label goes through the server function.
// Otherwise every record on the same slaughter date and company whose badge shares the first four
// characters gets IMPRIMIU = 1, so badge 1234-05 also marks 1234-99.
void GravacaoProducao::AtualizaRegistroAbate()
{
    const auto& e = m_etiqueta;
    const Parametros parametros{{QStringLiteral("CRACHA"), e.cracha},
                                {QStringLiteral("DATA_ABATE"), vorna::sys::dateTimeOrNull(e.dataAbate)},
                                {QStringLiteral("CODIGO_EMPRESA"), vorna::db::keyValue(e.codigoEmpresa)}};
    if (e.seta2ViaImpressa) {
        vorna::db::valor(
            m_db,
            QStringLiteral(
                "SELECT vorna_pec.pkg_registro_abate_marca_segunda_via(:CRACHA, :DATA_ABATE, :CODIGO_EMPRESA)"),
            parametros);
    } else {
        vorna::db::executa(m_db,
                           QStringLiteral("UPDATE VORNA_PEC.REGISTRO_ABATE SET IMPRIMIU = 1"
                                          " WHERE SUBSTR(CRACHA,1,4) = SUBSTR(:CRACHA,1,4)"
                                          "   AND DATA_ABATE = :DATA_ABATE"
                                          "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                           parametros);
    }
}

// Flags every lote_entrada row that carries this box number, then logs one second-print row. The
// ids are bound as doubles, and a null id or reason stays NULL.
void GravacaoProducao::MarcaSegundaVia()
{
    const auto& e = m_etiqueta;
    vorna::db::executa(m_db,
                       QStringLiteral(" update /*PRG #8214*/ vorna_pcp.lote_entrada "
                                      "    set segunda_via = 1 "
                                      "  where numero_caixa = :numero_caixa "),
                       {{QStringLiteral("numero_caixa"), e.numeroCaixa}});
    vorna::db::executa(
        m_db,
        QStringLiteral(" INSERT INTO VORNA_PCP.SEGUNDA_VIA ( ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO ) "
                       " values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"),
        {{QStringLiteral("ID_LOTE_ENTRADA"),
          e.idLoteEntrada.isNull() ? QVariant() : QVariant(e.idLoteEntrada.toDouble())},
         {QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"),
          e.idMotivoSegundaVia.isNull() ? QVariant() : QVariant(e.idMotivoSegundaVia.toDouble())},
         {QStringLiteral("ESTACAO"), e.nomeTerminal}});
}

// Clears the flag on every row that carries the box number and leaves the logged SEGUNDA_VIA rows
// as they are.
void GravacaoProducao::DesmarcaSegundaVia()
{
    vorna::db::executa(m_db,
                       QStringLiteral(" update /*PRG #8214*/ vorna_pcp.lote_entrada "
                                      "    set segunda_via = 0 "
                                      "  where numero_caixa = :numero_caixa "),
                       {{QStringLiteral("numero_caixa"), m_etiqueta.numeroCaixa}});
}

// Counts and weighs the boxes of this order item and product already in lote_entrada, and lets the
// three-argument overload decide. A database failure anywhere in the read leaves the item as it
// is.
void GravacaoProducao::FechaItemOrdemGenerica(const TEtiqueta& etiqueta, const QString& dataBaseName)
{
    // Closing the item is housekeeping: the label is valid regardless.
    vorna::db::unlessDatabaseFails("closing of the generic order item", [&] {
        vorna::db::Query q(dataBaseName);
        q.setSql(QStringList{
            QStringLiteral(" SELECT /*PRG #8214*/ COUNT(1) quantidade, "),
            QStringLiteral("        SUM(l.peso) peso, "),
            QStringLiteral("        i.situacao, "),
            QStringLiteral("        i.quantidade_produzir + ((i.quantidade_produzir * coalesce(i.tolerancia,0))/100)"
                           " quantidade_produzir "),
            QStringLiteral("   FROM vorna_pcp.lote_entrada l, vorna_pcp.item_tabela_pcp i, vorna_ven.produto p"),
            QStringLiteral("  WHERE l.id_tabela_pcp = :id_tabela_pcp"),
            QStringLiteral("    AND l.id_item_tabela_pcp = :id_item_tabela_pcp"),
            QStringLiteral("    AND i.id_item_tabela_pcp = l.id_item_tabela_pcp"),
            QStringLiteral("    AND p.sequencial_produto = l.sequencial_produto"),
            QStringLiteral("    AND p.codigo_produto = :codigo_produto"),
            QStringLiteral("  GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia"),
        });
        q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(vorna::db::keyValue(etiqueta.idTabelaPcp));
        q.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(vorna::db::keyValue(etiqueta.idItemTabelaPcp));
        q.paramByName(QStringLiteral("codigo_produto")).setAsString(etiqueta.codigoProduto);
        q.open();
        // No box of the item yet: the overload receives nothing and returns.
        if (q.isEmpty()) {
            FechaItemOrdemGenerica(etiqueta, dataBaseName, std::nullopt);
            return;
        }
        FechaItemOrdemGenerica(etiqueta, dataBaseName,
                               ProducaoItem{q.fieldByName(QStringLiteral("quantidade")).asFloat(),
                                            q.fieldByName(QStringLiteral("peso")).asFloat(),
                                            q.fieldByName(QStringLiteral("situacao")).asString(),
                                            q.fieldByName(QStringLiteral("quantidade_produzir")).asFloat()});
    });
}

// Closes the item (situacao C) only when it is open (A) and this box takes production past the
// target plus tolerance. Example: a target of 100 with 10% tolerance gives 110; for unit U, 110
// boxes counted make 111 and close the item, while 109 make 110 and do not.
void GravacaoProducao::FechaItemOrdemGenerica(const TEtiqueta& etiqueta, const QString& dataBaseName,
                                              const std::optional<ProducaoItem>& producao)
{
    if (!producao || producao->situacao != QLatin1String("A"))
        return;
    // For any unit other than U, the weight counted so far plus this label's net weight is
    // compared instead.
    const double produzido = etiqueta.unidadeMedidaProduto == QLatin1String("U")
                                 ? producao->quantidade + 1
                                 : producao->peso + etiqueta.pesoLiquido;
    if (produzido <= producao->quantidadeProduzir)
        return;
    vorna::db::unlessDatabaseFails("closing of the generic order item", [&] {
        vorna::db::executa(dataBaseName,
                           QStringLiteral(" update /*PRG #8214*/ vorna_pcp.item_tabela_pcp "
                                          "    set situacao = 'C' "
                                          "  where id_item_tabela_pcp = :id_item_tabela_pcp"
                                          "    and sequencial_produto = :sequencial_produto"),
                           {{QStringLiteral("id_item_tabela_pcp"), vorna::db::keyValue(etiqueta.idItemTabelaPcp)},
                            {QStringLiteral("sequencial_produto"), vorna::db::keyValue(etiqueta.sequencialProduto)}});
    });
}

} // namespace vorna::labels
