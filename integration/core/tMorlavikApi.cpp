/*
 * Sends slaughter schedules, carcass weighings and cattle receipts from the database to the
 * integration service, and logs every call in the database. The public integrar* methods go
 * through integrar. It reads the production line's switch and mode, takes the open contingency and
 * a fresh idempotency key, then runs an enviar* or excluir* method. Those methods call executa,
 * which finds the resource, builds the body from prepared queries, sends it only when online,
 * reads the reply, masks the secrets and writes the log. resolverIntegracao replays a logged entry
 * through the same methods. The mode, contingency, key, resolve flag and current resource are
 * member state, set before each send and read by executa and gravarLog.
 */
#include "integration/core/tMorlavikApi.h"

#include "integration/core/QueryParaJson.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"

#include <QUrl>
#include <QUuid>

namespace vorna::integration {

namespace {

const QString kApi = QStringLiteral("MORLAVIKAPI");
const QString kFormatoChaveData = QStringLiteral("dd/MM/yyyy");
const QString kFormatoDataHora = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// inserir_log's answer to an Offline entry for a contingency that closed.
const QString kContingenciaEncerrada = QStringLiteral("55000");

// The lots of a date whose purchase order is known to the service.
const QString kLotesDaData =
    QStringLiteral("   FROM vorna_pec.lote_abate l\n"
                   "   JOIN vorna_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
                   "  WHERE oc.id_ordem_compra_integracao IS NOT NULL\n"
                   "    AND l.data >= CAST(:data_abate AS date) AND l.data < CAST(:data_abate AS date) + 1\n");

// Gives a random UUID written without braces. A new key is drawn for every attempt in integrar.
// resolverIntegracao instead reuses the key stored with the entry, so the service can recognise a
// repeated call.
QString novaChave()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString textoNumero(qint64 valor)
{
    return QString::number(valor);
}

// Clears a per-call flag whatever way the call ends.
class Restaura final {
public:
    explicit Restaura(bool& flag) : m_flag(flag) {}
    // The destructor runs both on a normal return and when an exception leaves the scope, so
    // FResolve never stays true after resolverIntegracao ends.
    ~Restaura() { m_flag = false; }
    Restaura(const Restaura&) = delete;
    Restaura& operator=(const Restaura&) = delete;

private:
    bool& m_flag;
};

} // namespace

// Binds every prepared query to the same database, sets each query's SQL once, then loads the
// service configuration. carregarConfiguracao throws on a bad port, so such a configuration stops
// construction.
tMorlavikApi::tMorlavikApi(QString dataBase, OpcoesHttp opcoes)
    : FDataBase(std::move(dataBase)),
      m_http(std::move(opcoes)),
      QBuscaRecurso(FDataBase),
      Q_LinhaProducao(FDataBase),
      Q_LinhaProducaoOrdemCompra(FDataBase),
      Q_MorlavikApi_Contingencia(FDataBase),
      Q_OrdemCompraGado(FDataBase),
      q_lote_abate(FDataBase),
      q_lote_abate_curral(FDataBase),
      q_lote_abate_cnpj(FDataBase),
      q_carcaca_pesagem_lote(FDataBase),
      q_carcaca_pesagem(FDataBase),
      Q_recebimento_cnpj(FDataBase),
      q_recebimento_gado(FDataBase),
      q_recebimento_gado_item(FDataBase),
      q_recebimento_curral(FDataBase),
      q_recebimento_balancao(FDataBase),
      q_recebimento_nota_produtor(FDataBase),
      q_recebimento_nota_produtor_item(FDataBase),
      q_log_integracao(FDataBase),
      Q_InsereLog(FDataBase)
{
    // For a date, the mode is offline when any of its lines is, and the
    // contingency is that of an offline line: the highest line id alone may
    // be an online line, whose open contingency there is none.
    Q_LinhaProducao.setSql(QStringLiteral(
        "SELECT MAX(lp.utiliza_integ_api_morlavik) utiliza_integ_api_morlavik,\n"
        "       MAX(lp.modo_operacao_integracao) modo_operacao_integracao,\n"
        "       coalesce(MAX(CASE WHEN lp.modo_operacao_integracao <> 0 THEN lp.id_linha_producao END),\n"
        "                MAX(lp.id_linha_producao)) id_linha_producao\n"
        "  FROM vorna_pcp.linha_producao lp\n"
        "  JOIN vorna_pec.ordem_compra_gado oc ON oc.id_linha_producao = lp.id_linha_producao\n"
        "  JOIN vorna_pec.lote_abate l ON l.id_ordem_compra_gado = oc.id_ordem_compra_gado\n"
        " WHERE oc.id_ordem_compra_integracao IS NOT NULL\n"
        "   AND l.data >= CAST(:data_abate AS date) AND l.data < CAST(:data_abate AS date) + 1"));
    // Gives one order's line together with the order's integration id, which
    // integrarRecebimentoGado checks before sending.
    Q_LinhaProducaoOrdemCompra.setSql(
        QStringLiteral("SELECT lp.utiliza_integ_api_morlavik, lp.modo_operacao_integracao, lp.id_linha_producao,\n"
                       "       oc.id_ordem_compra_integracao\n"
                       "  FROM vorna_pec.ordem_compra_gado oc\n"
                       "  JOIN vorna_pcp.linha_producao lp ON lp.id_linha_producao = oc.id_linha_producao\n"
                       " WHERE oc.id_ordem_compra_gado = :id_ordem_compra_gado"));
    // Finds the newest contingency of the line that has no end yet. MAX always yields one row;
    // when no contingency is open its id is null, and gravarLog turns that into 0.
    Q_MorlavikApi_Contingencia.setSql(
        QStringLiteral("SELECT MAX(c.id_morlavikapi_contingencia) id_morlavikapi_contingencia\n"
                       "  FROM vorna_pcp.morlavikapi_contingencia c\n"
                       " WHERE c.id_linha_producao = :id_linha_producao AND c.data_fim IS NULL"));
    Q_OrdemCompraGado.setSql(QStringLiteral("SELECT o.id_ordem_compra_integracao FROM vorna_pec.ordem_compra_gado o\n"
                                            " WHERE o.id_ordem_compra_gado = :id_ordem_compra_gado"));
    // The lot query and the pen query below both use kLotesDaData, so the schedule's two parts
    // cover the same lots. These are the lots whose order has an integration id, dated from that
    // day's midnight up to, but not including, the next midnight.
    q_lote_abate.setSql(QStringLiteral("SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data, l.sequencia,\n"
                                       "       l.numero_lote, l.id_ordem_compra_gado, l.integral, l.situacao_lote,\n"
                                       "       l.rastreado, l.habilitado_ue, l.qtde_graxa_boi, l.qtde_graxa_vaca,\n"
                                       "       l.data_fechamento, l.usuario_fechamento\n") +
                        kLotesDaData + QStringLiteral(" ORDER BY l.id_lote_abate"));
    q_lote_abate_curral.setSql(
        QStringLiteral("SELECT lc.id_lote_abate_curral, lc.id_lote_abate, lc.id_item_recebimento_gado,\n"
                       "       lc.numero_curral, lc.quantidade, lc.quantidade_morto, lc.quantidade_rejeitado,\n"
                       "       lc.quantidade_emergencia, lc.situacao\n"
                       "  FROM vorna_pec.lote_abate_curral lc\n"
                       " WHERE lc.id_lote_abate IN (SELECT l.id_lote_abate\n") +
        kLotesDaData + QStringLiteral(")\n ORDER BY lc.id_lote_abate, lc.id_lote_abate_curral"));
    // Keeps only the company registration's digits, cut to at most 20 characters. The body gets it
    // as a one-element array.
    q_lote_abate_cnpj.setSql(QStringLiteral("SELECT substr(vorna.so_numero(e.cgc), 1, 20) cnpj\n"
                                            "  FROM vorna_pec.lote_abate l\n"
                                            "  JOIN vorna_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = "
                                            "l.id_ordem_compra_gado\n"
                                            "  JOIN vorna_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa\n"
                                            " WHERE l.id_lote_abate = :id_lote_abate"));
    // Returns one row at most, and none when the lot's order has no integration id. In that case
    // the body's "lote_abate" is "[]".
    q_carcaca_pesagem_lote.setSql(QStringLiteral(
        "SELECT oc.id_ordem_compra_integracao, l.id_lote_abate, l.data_encerramento, l.usuario_encerramento\n"
        "  FROM vorna_pec.lote_abate l\n"
        "  JOIN vorna_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
        " WHERE l.id_lote_abate = :id_lote_abate AND oc.id_ordem_compra_integracao IS NOT NULL"));
    q_carcaca_pesagem.setSql(QStringLiteral(
        "SELECT c.id_carcaca_pesagem, c.id_classificacao_pesagem, c.carcaca1, c.carcaca2, c.peso1, c.peso2,\n"
        "       c.id_qualidade_carcaca, c.id_tipificacao_gado, c.id_lote_abate, c.id_especie_gado,\n"
        "       c.id_tipificacao_carcaca, c.id_endereco_almoxarifado, c.origem, c.modificado, c.tara,\n"
        "       c.id_ocorrencia_abate, c.nome_terminal\n"
        "  FROM vorna_pec.carcaca_pesagem c\n"
        " WHERE c.id_lote_abate = :id_lote_abate\n"
        " ORDER BY c.id_carcaca_pesagem"));
    Q_recebimento_cnpj.setSql(QStringLiteral("SELECT substr(vorna.so_numero(e.cgc), 1, 20) cnpj\n"
                                             "  FROM vorna_pec.ordem_compra_gado oc\n"
                                             "  JOIN vorna_fis.empresa e ON e.codigo_empresa = oc.codigo_empresa\n"
                                             " WHERE oc.id_ordem_compra_gado = :id_ordem_compra_gado"));
    q_recebimento_gado.setSql(QStringLiteral(
        "SELECT r.id_recebimento_gado, r.data_emissao, r.conferente, r.id_propriedade_rural, r.id_ordem_compra_gado,\n"
        "       r.id_entidade_proprietario, r.observacao, r.id_pesagem_gado, r.meio_transporte,\n"
        "       r.pecuarista_principal, r.km_recebimento, r.km_negociado, r.data_embarque, r.data_chegada,\n"
        "       r.placa_caminhao, r.valor_frete, r.km_negociado_terra, r.tempo_viagem, r.cabecas_negociada,\n"
        "       r.uf_placa, r.usuario_fechamento, r.data_fechamento, oc.id_ordem_compra_integracao, oc.data_abate\n"
        "  FROM vorna_pec.recebimento_gado r\n"
        "  JOIN vorna_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = r.id_ordem_compra_gado\n"
        " WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado\n"
        " ORDER BY r.id_recebimento_gado"));
    // The receipt item and pen queries share this subquery, so every part of a receipt body comes
    // from the same order's receipts.
    const QString recebimentos =
        QStringLiteral("(SELECT r.id_recebimento_gado FROM vorna_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = "
                       ":id_ordem_compra_gado)");
    q_recebimento_gado_item.setSql(
        QStringLiteral("SELECT i.id_item_recebimento_gado, i.id_especie_gado, i.id_recebimento_gado, i.quantidade,\n"
                       "       i.id_raca\n"
                       "  FROM vorna_pec.item_recebimento_gado i\n"
                       " WHERE i.id_recebimento_gado IN ") +
        recebimentos + QStringLiteral("\n ORDER BY i.id_item_recebimento_gado"));
    q_recebimento_curral.setSql(
        QStringLiteral("SELECT lc.id_lote_abate_curral, lc.id_lote_abate, lc.quantidade, lc.numero_curral,\n"
                       "       lc.observacao, lc.id_item_recebimento_gado, lc.situacao, lc.quantidade_morto,\n"
                       "       lc.quantidade_rejeitado, lc.rastreado, lc.quantidade_emergencia\n"
                       "  FROM vorna_pec.lote_abate_curral lc\n"
                       " WHERE lc.id_item_recebimento_gado IN (SELECT i.id_item_recebimento_gado\n"
                       "   FROM vorna_pec.item_recebimento_gado i WHERE i.id_recebimento_gado IN ") +
        recebimentos + QStringLiteral(")\n ORDER BY lc.id_lote_abate_curral"));
    // Selects every column, so the body's members follow the table's columns. A column added to
    // the table also appears in the body, in lower case.
    q_recebimento_balancao.setSql(QStringLiteral("SELECT p.* FROM vorna_pec.pesagem_gado p\n"
                                                 " WHERE p.id_pesagem_gado IN (SELECT r.id_pesagem_gado\n"
                                                 "   FROM vorna_pec.recebimento_gado r\n"
                                                 "  WHERE r.id_ordem_compra_gado = :id_ordem_compra_gado)\n"
                                                 " ORDER BY p.id_pesagem_gado"));
    q_recebimento_nota_produtor.setSql(QStringLiteral("SELECT n.* FROM vorna_pec.nota_fiscal_produtor n\n"
                                                      " WHERE n.id_ordem_compra_gado = :id_ordem_compra_gado\n"
                                                      " ORDER BY n.id_nota_fiscal_produtor"));
    q_recebimento_nota_produtor_item.setSql(QStringLiteral(
        "SELECT i.* FROM vorna_pec.item_nota_fiscal_produtor i\n"
        " WHERE i.id_nota_fiscal_produtor IN (SELECT n.id_nota_fiscal_produtor\n"
        "   FROM vorna_pec.nota_fiscal_produtor n WHERE n.id_ordem_compra_gado = :id_ordem_compra_gado)\n"
        " ORDER BY i.id_item_nota_fiscal_produtor"));
    // Prefers the text key to the numeric one. The idempotency key is cast to text so that
    // asString can read it.
    q_log_integracao.setSql(
        QStringLiteral("SELECT l.identificador, a.nome nomeapi, coalesce(l.chave_caracter, l.chave) chave,\n"
                       "       l.id_morlavikapi_contingencia, CAST(l.chave_idempotencia AS text) chave_idempotencia\n"
                       "  FROM vorna_mat.integracao_log l\n"
                       "  JOIN vorna_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso\n"
                       "  JOIN vorna_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api\n"
                       " WHERE l.id_integracao_log = :id_integracao_log"));
    // The logging function is run as a SELECT. gravarLog opens the query to execute it and closes
    // it without reading the row.
    Q_InsereLog.setSql(QStringLiteral(
        "SELECT vorna_mat.pkg_integracao_log_inserir_log(:p_id_integracao_recurso, :p_identificador, :p_chave,\n"
        "       :p_situacao, :p_jsonenvio, :p_jsonretorno, :p_mensagemretorno, :p_resolve_pendencia,\n"
        "       :p_id_morlavikapi_contingencia, :p_chave_idempotencia)"));

    // When no configuration row exists this returns early. Host, port and credentials then keep
    // their initial values, and m_configurado is not set here.
    carregarConfiguracao();
    // The API name is matched without regard to case, but the resource name must match exactly.
    SQLBuscaRecurso =
        QStringLiteral("SELECT r.id_integracao_recurso, a.id_integracao_api, r.nome_recurso, r.stored_procedure\n"
                       "  FROM vorna_mat.integracao_recurso r\n"
                       "  JOIN vorna_mat.integracao_api a ON a.id_integracao_api = r.id_integracao_api\n"
                       " WHERE upper(a.nome) = 'MORLAVIKAPI' AND r.nome_recurso = :nome_recurso");
    QBuscaRecurso.setSql(SQLBuscaRecurso);
    // Only resolverIntegracao sets FResolve to true, and Restaura clears it again when that call
    // ends.
    FResolve = false;
}

// The URL is split at its second colon: "https://host:8443" gives the host
// part "https://host" and the port 8443.
void tMorlavikApi::carregarConfiguracao()
{
    db::Query q(FDataBase);
    q.setSql(QStringLiteral("SELECT i.url, i.usuario, i.senha FROM vorna_mat.integracao_api i WHERE i.nome = "
                            "'MORLAVIKAPI'"));
    q.open();
    // A missing row is not an error here. buscarRecurso then finds no resource and the integration
    // calls do nothing.
    if (q.isEmpty())
        return;
    const QString url = q.fieldByName(QStringLiteral("url")).asString();
    const qsizetype primeiro = url.indexOf(QLatin1Char(':'));
    const qsizetype segundo = primeiro < 0 ? -1 : url.indexOf(QLatin1Char(':'), primeiro + 1);
    FHost = segundo < 0 ? QString() : url.left(segundo);
    const QString textoPorta = segundo < 0 ? url : url.mid(segundo + 1);
    bool ok = false;
    const int porta = textoPorta.toInt(&ok);
    // The range check keeps the port within quint16, so the cast below cannot wrap around.
    if (!ok || porta < 1 || porta > 65535)
        throw std::runtime_error(
            tr("Porta de comunicação não detectada na url MorlavikAPI\" Por favor verifique").toStdString());
    FPorta = quint16(porta);
    FUsuario = q.fieldByName(QStringLiteral("usuario")).asString();
    FSenha = q.fieldByName(QStringLiteral("senha")).asString();
    // The mask is built from the same credentials the requests send, so any form of them echoed in
    // a reply or an error is hidden.
    m_mascara = MascaraSegredos(FUsuario, FSenha);
    m_configurado = true;
}

bool tMorlavikApi::buscarRecurso(const QString& nome)
{
    // The query is closed and its SQL set again before the parameter changes, so each lookup runs
    // afresh for the given name.
    QBuscaRecurso.close();
    QBuscaRecurso.setSql(SQLBuscaRecurso);
    QBuscaRecurso.paramByName(QStringLiteral("nome_recurso")).setAsString(nome);
    QBuscaRecurso.open();
    if (!QBuscaRecurso.isEmpty()) {
        FServicoIdRecurso = QBuscaRecurso.fieldByName(QStringLiteral("id_integracao_recurso")).asInteger();
        FServico = QBuscaRecurso.fieldByName(QStringLiteral("stored_procedure")).asString();
        // The stored_procedure text is appended to the host part as it is, with no separator
        // added.
        FServicoHost = FHost + FServico;
        return true;
    }
    // When the resource is missing but the API row exists, the call throws. When the API row
    // itself is missing, it returns false, and the integration quietly does nothing.
    FServico.clear();
    if (db::existe(FDataBase, QStringLiteral("SELECT a.id_integracao_api FROM vorna_mat.integracao_api a "
                                             "WHERE upper(a.nome) = 'MORLAVIKAPI'")))
        throw std::runtime_error(
            tr("Recurso %1 não parametrizado na MorlavikAPI! Por forvor verifique").arg(nome).toStdString());
    return false;
}

db::Query& tMorlavikApi::consulta(db::Query& q, const QString& parametro, const QVariant& valor)
{
    // The query is closed first, so the new parameter value takes effect on open. It returns the
    // same query so the call can feed queryParaJson directly.
    q.close();
    q.paramByName(parametro).setValue(valor);
    q.open();
    return q;
}

TResultado tMorlavikApi::executa(const QString& recurso, const QByteArray& metodo,
                                 const std::function<ValorJson()>& corpo, const QString& identificador,
                                 const QString& chave)
{
    // The default result has result false and empty texts. It is returned, with nothing sent or
    // logged, when buscarRecurso finds no resource.
    TResultado resultado;
    if (!buscarRecurso(recurso))
        return resultado;
    // The body is built only after the resource is found, because corpo runs the data queries.
    resultado.jsonEnvio = corpo().gerarJson();
    // When offline, no request is made and jsonRetorno stays empty. tratarRetorno then marks the
    // result Offline.
    if (FModoOperacao == tModoOperacao::tonline)
        resultado.jsonRetorno = enviarRequisicao(metodo, resultado.jsonEnvio, resultado.falhaTransporte);
    tratarRetorno(resultado);
    // The log is written before any throw, so a failed call is recorded even though the caller
    // receives an exception.
    gravarLog(resultado, identificador, chave);
    // A failure with an empty message is returned instead of thrown. This happens online when the
    // service answers with an empty body and no error.
    if (!resultado.result && !resultado.mensagemRetorno.isEmpty())
        throw ErroRequisicao(resultado.mensagemRetorno, resultado.falhaTransporte);
    return resultado;
}

QString tMorlavikApi::enviarRequisicao(const QByteArray& metodo, const QString& corpo, bool& falhaTransporte)
{
    QUrl url(FServicoHost);
    // The configured port overrides any port written in the stored URL.
    url.setPort(FPorta);
    const RespostaHttp resposta = m_http.envia(metodo, url, corpo.toUtf8(), FUsuario, FSenha, FChaveIdempotencia);
    // falhaTransporte is true only when no HTTP reply arrived at all. An error status with a body
    // still counts as a reply.
    falhaTransporte = !resposta.respondeu;
    QString texto;
    // Three cases follow. Without an error, the text is the body. With an error and a reply, it is
    // the prefix, the procedure name and the body. With no reply, it is the prefix, the procedure
    // name and the error text. All three are masked.
    if (resposta.erro.isEmpty())
        texto = QString::fromUtf8(resposta.corpo);
    else if (resposta.respondeu)
        texto = tr("Erro na requisição") + FServico + QString::fromUtf8(resposta.corpo);
    else
        texto = tr("Erro na requisição") + FServico + resposta.erro;
    return m_mascara.aplica(texto);
}

void tMorlavikApi::tratarRetorno(TResultado& resultado) const
{
    // The reply is read first and its message masked afterwards. jsonRetorno was already masked in
    // enviarRequisicao.
    avaliaRetorno(resultado, FResolve);
    resultado.mensagemRetorno = m_mascara.aplica(resultado.mensagemRetorno);
    // In offline mode the result is forced to success with the Offline situation, and the reply
    // and message are cleared, so executa never throws offline.
    if (FModoOperacao == tModoOperacao::toffline) {
        resultado.result = true;
        resultado.situacaoIntegracao = SituacaoIntegracao::offline();
        resultado.jsonRetorno.clear();
        resultado.mensagemRetorno.clear();
    }
}

void tMorlavikApi::gravarLog(const TResultado& resultado, const QString& identificador, const QString& chave)
{
    // A null or invalid contingency is logged as 0. This happens when no contingency is open,
    // since the MAX query then returns null.
    if (FidMorlavikAPIContingencia.isNull() || !FidMorlavikAPIContingencia.isValid())
        FidMorlavikAPIContingencia = 0;
    // A failed resolution is an attempt, not a new pending call: it stays
    // outside the contingency, and the entry it retried remains the pending one.
    const bool tentativaFalha = FResolve && !resultado.result;
    Q_InsereLog.close();
    Q_InsereLog.paramByName(QStringLiteral("p_id_integracao_recurso")).setAsInteger(FServicoIdRecurso);
    Q_InsereLog.paramByName(QStringLiteral("p_identificador")).setAsString(identificador);
    Q_InsereLog.paramByName(QStringLiteral("p_chave")).setAsString(chave);
    Q_InsereLog.paramByName(QStringLiteral("p_situacao")).setAsString(resultado.situacaoIntegracao);
    Q_InsereLog.paramByName(QStringLiteral("p_jsonenvio")).setAsMemo(resultado.jsonEnvio);
    Q_InsereLog.paramByName(QStringLiteral("p_jsonretorno")).setAsMemo(resultado.jsonRetorno);
    Q_InsereLog.paramByName(QStringLiteral("p_mensagemretorno")).setAsMemo(resultado.mensagemRetorno);
    // The resolve-pendency parameter is always 0 here. A successful resolution is marked through
    // its Resolvido situation and the entry's own contingency.
    Q_InsereLog.paramByName(QStringLiteral("p_resolve_pendencia")).setAsInteger(0);
    Q_InsereLog.paramByName(QStringLiteral("p_id_morlavikapi_contingencia"))
        .setAsLargeInt(tentativaFalha ? 0 : FidMorlavikAPIContingencia.toLongLong());
    Q_InsereLog.paramByName(QStringLiteral("p_chave_idempotencia")).setAsString(FChaveIdempotencia);
    // Opening the query runs the function. An error raised by the function surfaces here as an
    // exception, which integrar may retry.
    Q_InsereLog.open();
    Q_InsereLog.close();
}

void tMorlavikApi::definirModoOperacao(int modo)
{
    // Any mode other than 0 means offline, so both 1 and 2 give toffline.
    FModoOperacao = modo == 0 ? tModoOperacao::tonline : tModoOperacao::toffline;
}

void tMorlavikApi::buscarContingencia(const db::Query& linha)
{
    // Reads the line id from the line query that integrar has just opened.
    consulta(Q_MorlavikApi_Contingencia, QStringLiteral("id_linha_producao"),
             linha.fieldByName(QStringLiteral("id_linha_producao")).value());
    FidMorlavikAPIContingencia =
        Q_MorlavikApi_Contingencia.fieldByName(QStringLiteral("id_morlavikapi_contingencia")).value();
}

TResultado tMorlavikApi::integrar(db::Query& linha, const std::function<void()>& antes,
                                  const std::function<TResultado()>& envio)
{
    // The loop runs at most twice. The first attempt has tentativa 0, and the retry condition
    // below allows just one retry, at tentativa 0.
    for (int tentativa = 0;; ++tentativa) {
        // The line is reopened on every attempt, so the retry reads the line's new mode after the
        // contingency closed.
        linha.close();
        linha.open();
        // When the line does not use the integration, an empty default result is returned, with
        // nothing sent or logged.
        if (!shell::UtilizaIntegracaoApi(linha))
            return {};
        // antes runs after the switch check but before the mode is read. For receipts it throws
        // when the order has no integration id.
        antes();
        definirModoOperacao(shell::ModoOperacaoIntegracao(linha));
        buscarContingencia(linha);
        // A fresh key is drawn on every attempt, so the retry after a closed contingency is logged
        // under a key of its own.
        FChaveIdempotencia = novaChave();
        try {
            return envio();
        } catch (const db::DatabaseError& e) {
            // The contingency closed between reading the mode and logging; on
            // its own transaction the call is read again and sent online.
            db::Session* sessao = db::Session::find(FDataBase);
            // Without a session, or inside an open transaction, the error is rethrown instead of
            // retried.
            const bool podeRepetir = sessao && !sessao->inTransaction();
            if (e.sqlState() != kContingenciaEncerrada || tentativa > 0 || !podeRepetir)
                throw;
        }
    }
}

TResultado tMorlavikApi::integrarEscalaAbate(const QDate& data_abate, tOperacao operacao)
{
    // The date parameter is set before integrar reopens the line query, so the query selects the
    // lines of that day's lots.
    Q_LinhaProducao.paramByName(QStringLiteral("data_abate")).setAsDate(data_abate);
    return integrar(
        Q_LinhaProducao, [] {},
        [&] {
            // The lambda captures by reference. This holds because integrar calls it before
            // integrarEscalaAbate returns.
            return operacao == tOperacao::tInsere ? enviarEscalaAbate(data_abate) : excluirEscalaAbate(data_abate);
        });
}

TResultado tMorlavikApi::integrarPesagensAbate(qint64 id_lote_abate, const QDate& data_abate, tOperacao operacao)
{
    Q_LinhaProducao.paramByName(QStringLiteral("data_abate")).setAsDate(data_abate);
    return integrar(
        Q_LinhaProducao, [] {},
        [&] {
            return operacao == tOperacao::tInsere ? enviarPesagensAbate(id_lote_abate)
                                                  : excluirPesagensAbate(id_lote_abate);
        });
}

TResultado tMorlavikApi::integrarRecebimentoGado(qint64 id_ordem_compra_gado, tOperacao operacao)
{
    // Sets the parameter that selects one order's line before integrar opens the query.
    Q_LinhaProducaoOrdemCompra.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsLargeInt(id_ordem_compra_gado);
    return integrar(
        Q_LinhaProducaoOrdemCompra,
        [this] {
            // An order without an integration id stops here, before any send or log, with a
            // message the caller can show.
            if (Q_LinhaProducaoOrdemCompra.fieldByName(QStringLiteral("id_ordem_compra_integracao")).isNull())
                throw std::runtime_error(tr("Ordem de Compra Integração não Informada!").toStdString());
        },
        [&] {
            return operacao == tOperacao::tInsere ? enviarRecebimento(id_ordem_compra_gado)
                                                  : excluirRecebimento(id_ordem_compra_gado);
        });
}

TResultado tMorlavikApi::resolverIntegracao(qint64 id_log)
{
    // Restaura is created before the first early return, so FResolve is cleared on every path out
    // of this method.
    const Restaura fimResolucao(FResolve);
    consulta(q_log_integracao, QStringLiteral("id_integracao_log"), id_log);
    // An unknown log id gives an empty result, with nothing sent.
    if (q_log_integracao.isEmpty())
        return {};
    // The contingency is taken from the entry itself, not from the line, so a successful
    // resolution is logged under the same contingency.
    FidMorlavikAPIContingencia = q_log_integracao.fieldByName(QStringLiteral("id_morlavikapi_contingencia")).value();
    // The mode is forced to online without reading the line, because a resolution must reach the
    // service.
    FModoOperacao = tModoOperacao::tonline;
    FResolve = true;
    // The service knows the call by the entry's key; an entry written before
    // keys existed gets one now.
    FChaveIdempotencia = q_log_integracao.fieldByName(QStringLiteral("chave_idempotencia")).asString();
    if (FChaveIdempotencia.isEmpty())
        FChaveIdempotencia = novaChave();

    if (q_log_integracao.fieldByName(QStringLiteral("nomeapi")).asString().toUpper() != kApi)
        return {};
    const QString identificador = q_log_integracao.fieldByName(QStringLiteral("identificador")).asString();
    const QString chave = q_log_integracao.fieldByName(QStringLiteral("chave")).asString();
    // The key is tried both as a number and as a dd/MM/yyyy date, and the identifier decides which
    // reading is used. A date key fails the number test, and a plain number does not parse as a
    // date.
    bool numero = false;
    const qint64 id = chave.toLongLong(&numero);
    const QDate data = QDate::fromString(chave, kFormatoChaveData);
    // The identifiers must match the texts the enviar and excluir methods log, character for
    // character.
    if (identificador == QLatin1String("enviarRecebimento (Ordem Compra Gado)") && numero)
        return enviarRecebimento(id);
    if (identificador == QLatin1String("excluirRecebimento (Ordem Compra Gado)") && numero)
        return excluirRecebimento(id);
    if (identificador == QLatin1String("enviarPesagensAbate (id_lote_abate)") && numero)
        return enviarPesagensAbate(id);
    if (identificador == QLatin1String("excluirPesagensAbate (id_lote_abate)") && numero)
        return excluirPesagensAbate(id);
    if (identificador == QLatin1String("enviarEscalaAbate (Data Abate)") && data.isValid())
        return enviarEscalaAbate(data);
    if (identificador == QLatin1String("excluirEscalaAbate (Data Abate)") && data.isValid())
        return excluirEscalaAbate(data);
    // An unrecognised identifier, or a key that does not parse for it, gives an empty result with
    // nothing sent.
    return {};
}

TResultado tMorlavikApi::enviarEscalaAbate(const QDate& data_abate)
{
    return executa(
        QStringLiteral("EscalaAbate"), QByteArrayLiteral("PUT"),
        [&] {
            // The body's members are written in this order: "lote_abate", then
            // "lote_abate_curral".
            ValorJson corpo = ValorJson::objeto();
            corpo.membro(QStringLiteral("lote_abate"),
                         queryParaJson(consulta(q_lote_abate, QStringLiteral("data_abate"), data_abate)));
            corpo.membro(QStringLiteral("lote_abate_curral"),
                         queryParaJson(consulta(q_lote_abate_curral, QStringLiteral("data_abate"), data_abate)));
            return corpo;
        },
        QStringLiteral("enviarEscalaAbate (Data Abate)"), data_abate.toString(kFormatoChaveData));
}

TResultado tMorlavikApi::excluirEscalaAbate(const QDate& data_abate)
{
    return executa(
        QStringLiteral("EscalaAbate"), QByteArrayLiteral("POST"),
        [&] {
            ValorJson corpo = ValorJson::objeto();
            corpo.membro(QStringLiteral("data_abate"),
                         ValorJson::texto(data_abate.startOfDay().toString(kFormatoDataHora)));
            return corpo;
        },
        QStringLiteral("excluirEscalaAbate (Data Abate)"), data_abate.toString(kFormatoChaveData));
}

TResultado tMorlavikApi::enviarPesagensAbate(qint64 id_lote_abate)
{
    return executa(
        QStringLiteral("PesagemAbate"), QByteArrayLiteral("PUT"),
        [&] {
            const QString p = QStringLiteral("id_lote_abate");
            ValorJson corpo = ValorJson::objeto();
            // Each member is an array of row objects, so "cnpj" is written as an array holding at
            // most one object.
            corpo.membro(QStringLiteral("cnpj"), queryParaJson(consulta(q_lote_abate_cnpj, p, id_lote_abate)));
            corpo.membro(QStringLiteral("lote_abate"),
                         queryParaJson(consulta(q_carcaca_pesagem_lote, p, id_lote_abate)));
            corpo.membro(QStringLiteral("carcaca_pesagem"),
                         queryParaJson(consulta(q_carcaca_pesagem, p, id_lote_abate)));
            return corpo;
        },
        QStringLiteral("enviarPesagensAbate (id_lote_abate)"), textoNumero(id_lote_abate));
}

TResultado tMorlavikApi::excluirPesagensAbate(qint64 id_lote_abate)
{
    return executa(
        QStringLiteral("PesagemAbate"), QByteArrayLiteral("POST"),
        [&] {
            ValorJson corpo = ValorJson::objeto();
            // Written as a JSON integer, not as a string.
            corpo.membro(QStringLiteral("id_lote_abate"), ValorJson::inteiro(id_lote_abate));
            return corpo;
        },
        QStringLiteral("excluirPesagensAbate (id_lote_abate)"), textoNumero(id_lote_abate));
}

TResultado tMorlavikApi::enviarRecebimento(qint64 id_ordem_compra_gado)
{
    return executa(
        QStringLiteral("Recebimento"), QByteArrayLiteral("PUT"),
        [&] {
            const QString p = QStringLiteral("id_ordem_compra_gado");
            ValorJson corpo = ValorJson::objeto();
            // Pairs each member name with its query. The array's order is the order of the members
            // in the body.
            const std::pair<const char*, db::Query*> partes[] = {
                {"cnpj", &Q_recebimento_cnpj},
                {"recebimento", &q_recebimento_gado},
                {"recebimento_item", &q_recebimento_gado_item},
                {"recebimento_curral", &q_recebimento_curral},
                {"recebimento_pesagens", &q_recebimento_balancao},
                {"recebimento_npr", &q_recebimento_nota_produtor},
                {"recebimento_npr_item", &q_recebimento_nota_produtor_item},
            };
            for (const auto& [nome, q] : partes)
                corpo.membro(QString::fromLatin1(nome), queryParaJson(consulta(*q, p, id_ordem_compra_gado)));
            return corpo;
        },
        QStringLiteral("enviarRecebimento (Ordem Compra Gado)"), textoNumero(id_ordem_compra_gado));
}

TResultado tMorlavikApi::excluirRecebimento(qint64 id_ordem_compra_gado)
{
    return executa(
        QStringLiteral("Recebimento"), QByteArrayLiteral("POST"),
        [&] {
            // The body carries the order's integration id, while the log key is the local order
            // id. A replay by resolverIntegracao therefore reads the integration id again.
            consulta(Q_OrdemCompraGado, QStringLiteral("id_ordem_compra_gado"), id_ordem_compra_gado);
            const db::Field& integracao = Q_OrdemCompraGado.fieldByName(QStringLiteral("id_ordem_compra_integracao"));
            ValorJson corpo = ValorJson::objeto();
            corpo.membro(QStringLiteral("id_ordem_compra_gado"), ValorJson::inteiro(integracao.asLargeInt()));
            return corpo;
        },
        QStringLiteral("excluirRecebimento (Ordem Compra Gado)"), textoNumero(id_ordem_compra_gado));
}

} // namespace vorna::integration
