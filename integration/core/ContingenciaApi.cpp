/*
 * Database side of a production line's contingency: opening it, ending it, and the SQL the dialog
 * reads. ativaOffline inserts the contingency record and sets the line's modo_operacao_integracao
 * to 1 in one transaction. ativaOnline takes a per-contingency advisory lock, lists the pending
 * log entries and asks tMorlavikApi to resolve each one still pending, reporting progress. It then
 * calls fecha, which closes the record under a row lock and sets the mode back to 0, refusing
 * while pending entries remain. An entry counts as pending while its situacao contains OFFLINE or
 * FALHA, in any letter case.
 */
#include "integration/core/ContingenciaApi.h"

#include "integration/core/tMorlavikApi.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/Transaction.h"
#include "shell/core/U_VORNA.h"

#include <stdexcept>
#include <vector>

namespace vorna::integration {

namespace {

// One pending filter shared by the logs query, the re-check before each resolve and the pending
// count, so all three agree on what is pending.
const QString kPendente =
    QStringLiteral("((upper(i.situacao) LIKE '%OFFLINE%') OR (upper(i.situacao) LIKE '%FALHA%'))");

// qAtualizaLinhaProducao
const QString kAtualizaLinha = QStringLiteral("UPDATE vorna_pcp.linha_producao\n"
                                              "   SET modo_operacao_integracao = :modo_operacao_integracao\n"
                                              " WHERE id_linha_producao = :id_linha_producao");

// Held by one screen while it ends a contingency, across the commits of the
// pass; a second screen is refused instead of sending the same entries.
class TravaEncerramento final {
public:
    // pg_try_advisory_lock returns at once; false means another session holds the lock for this
    // id. The key pairs the hash of the table name with the id cast to integer.
    TravaEncerramento(QString dataBase, qint64 idContingencia) : m_dataBase(std::move(dataBase)), m_id(idContingencia)
    {
        m_obtida =
            db::valor(m_dataBase,
                      QStringLiteral("SELECT pg_try_advisory_lock(hashtext('vorna_pcp.morlavikapi_contingencia'), "
                                     "CAST(:id AS integer))"),
                      {{QStringLiteral("id"), m_id}})
                .toBool();
    }
    // Releases only a lock it actually got. A failure is logged rather than thrown, since this
    // runs in a destructor.
    ~TravaEncerramento()
    {
        if (!m_obtida)
            return;
        try {
            db::valor(m_dataBase,
                      QStringLiteral("SELECT pg_advisory_unlock(hashtext('vorna_pcp.morlavikapi_contingencia'), "
                                     "CAST(:id AS integer))"),
                      {{QStringLiteral("id"), m_id}});
        } catch (const std::exception& e) {
            // A lost connection drops the lock with it.
            qWarning("contingency lock not released: %s", e.what());
        }
    }
    TravaEncerramento(const TravaEncerramento&) = delete;
    TravaEncerramento& operator=(const TravaEncerramento&) = delete;
    bool obtida() const { return m_obtida; }

private:
    QString m_dataBase;
    qint64 m_id;
    bool m_obtida = false;
};

} // namespace

ContingenciaApi::ContingenciaApi(QString dataBase) : m_dataBase(std::move(dataBase))
{}

// Selects only the line's latest contingency (highest id), joined to the line to build the
// "id-description" text. An empty result means the line never had one.
QString ContingenciaApi::sqlContingencia()
{
    return QStringLiteral("SELECT lp.id_linha_producao || '-' || lp.descricao descricao_linha,\n"
                          "       c.id_morlavikapi_contingencia, c.data_inicio, c.motivo, c.usuario_contingencia,\n"
                          "       c.data_fim, c.usuario_online, c.id_linha_producao\n"
                          "  FROM vorna_pcp.morlavikapi_contingencia c\n"
                          "  JOIN vorna_pcp.linha_producao lp ON lp.id_linha_producao = c.id_linha_producao\n"
                          " WHERE c.id_linha_producao = :id_linha_producao\n"
                          "   AND c.id_morlavikapi_contingencia = (SELECT MAX(m.id_morlavikapi_contingencia)\n"
                          "          FROM vorna_pcp.morlavikapi_contingencia m\n"
                          "         WHERE m.id_linha_producao = :id_linha_producao)");
}

// Pending entries of one contingency, ordered by the text timestamp parsed as DD/MM/YYYY
// HH24:MI:SS, with the log id breaking ties.
QString ContingenciaApi::sqlLogsContingencia()
{
    return QStringLiteral(
               "SELECT i.id_integracao_log, i.id_integracao_recurso, i.timestamp_log, i.identificador,\n"
               "       coalesce(i.chave_caracter, i.chave) chave, i.situacao, i.json_envio, i.json_retorno,\n"
               "       i.mensagem_retorno, 0 selecionado, i.resolve_integracao, i.id_resolve_integracao,\n"
               "       r.stored_procedure || '_RESOLVE' stored_procedure\n"
               "  FROM vorna_mat.integracao_log i\n"
               "  JOIN vorna_mat.integracao_recurso r ON r.id_integracao_recurso = i.id_integracao_recurso\n"
               " WHERE i.id_morlavikapi_contingencia = :id_morlavikapi_contingencia\n"
               "   AND ") +
           kPendente +
           QStringLiteral("\n ORDER BY to_timestamp(i.timestamp_log, 'DD/MM/YYYY HH24:MI:SS'), i.id_integracao_log");
}

// The commit is reached only after both the insert and the mode update succeed. The start time
// comes from the server and the user is the database user.
void ContingenciaApi::ativaOffline(qint64 idContingencia, qint64 idLinha, const QString& motivo) const
{
    db::Transaction transacao(db::Session::byName(m_dataBase));
    db::executa(m_dataBase,
                QStringLiteral("INSERT INTO vorna_pcp.morlavikapi_contingencia (id_morlavikapi_contingencia,\n"
                               "       id_linha_producao, data_inicio, motivo, usuario_contingencia)\n"
                               "VALUES (:id, :linha, :inicio, :motivo, :usuario)"),
                {{QStringLiteral("id"), idContingencia},
                 {QStringLiteral("linha"), idLinha},
                 {QStringLiteral("inicio"), db::dataHoraServidor(m_dataBase)},
                 {QStringLiteral("motivo"), motivo},
                 {QStringLiteral("usuario"), shell::UsuarioBanco()}});
    db::executa(m_dataBase, kAtualizaLinha,
                {{QStringLiteral("modo_operacao_integracao"), 1}, {QStringLiteral("id_linha_producao"), idLinha}});
    transacao.commit();
}

ContingenciaApi::Passagem ContingenciaApi::ativaOnline(tMorlavikApi& api, qint64 idContingencia, qint64 idLinha,
                                                       const Progresso& progresso) const
{
    // The lock is held until ativaOnline returns or throws, so it covers both the resolution pass
    // and fecha.
    const TravaEncerramento trava(m_dataBase, idContingencia);
    if (!trava.obtida())
        throw std::runtime_error(
            tr("A contingência desta linha está sendo encerrada em outra estação; aguarde e tente novamente.")
                .toStdString());

    // The ids are collected first, and the query is closed before any API call is made.
    std::vector<qint64> entradas;
    {
        db::Query q(m_dataBase);
        q.setSql(sqlLogsContingencia());
        q.paramByName(QStringLiteral("id_morlavikapi_contingencia")).setAsLargeInt(idContingencia);
        q.open();
        for (q.first(); !q.eof(); q.next())
            entradas.push_back(q.fieldByName(QStringLiteral("id_integracao_log")).asLargeInt());
    }
    Passagem passagem;
    passagem.total = int(entradas.size());
    if (progresso)
        progresso(0, passagem.total);
    const QString aindaPendente = QStringLiteral("SELECT 1 FROM vorna_mat.integracao_log i\n"
                                                 " WHERE i.id_integracao_log = :id\n"
                                                 "   AND coalesce(i.resolve_integracao, 0) = 0 AND ") +
                                  kPendente;
    int feitas = 0;
    for (const qint64 id : entradas) {
        // Re-checked for each entry, since it may have been resolved after the list was read.
        // Entries with resolve_integracao set are skipped here.
        if (db::existe(m_dataBase, aindaPendente, {{QStringLiteral("id"), id}})) {
            try {
                // Only a true result counts as resolved. A false result leaves the entry pending.
                if (api.resolverIntegracao(id).result)
                    ++passagem.resolvidas;
            } catch (const ErroRequisicao& e) {
                // A transport error ends the pass, and the remaining entries are not tried. fecha
                // still runs and throws if anything is still pending.
                if (e.transporte()) {
                    passagem.interrompida = true;
                    break;
                }
            } catch (const db::ConnectionLost&) {
                // A lost connection propagates at once, without reaching fecha.
                throw;
            } catch (const std::exception& e) {
                // The entry stays pending and is counted below.
                qWarning("pending integration entry %lld not resolved: %s", static_cast<long long>(id), e.what());
            }
        }
        // Progress advances for every listed entry, whether it was sent, skipped or failed. With 5
        // entries the calls are (0,5), (1,5) through (5,5), unless the pass breaks early.
        if (progresso)
            progresso(++feitas, passagem.total);
    }
    // fecha throws while entries remain, so a pass with failures ends in an exception and the
    // record stays open.
    fecha(idContingencia, idLinha);
    return passagem;
}

// Counts with the pending filter alone. Unlike the per-entry re-check, it does not look at
// resolve_integracao.
int ContingenciaApi::pendentes(qint64 idContingencia) const
{
    return db::valor(m_dataBase,
                     QStringLiteral("SELECT count(*) FROM vorna_mat.integracao_log i\n"
                                    " WHERE i.id_morlavikapi_contingencia = :id AND ") +
                         kPendente,
                     {{QStringLiteral("id"), idContingencia}})
        .toInt();
}

void ContingenciaApi::fecha(qint64 idContingencia, qint64 idLinha) const
{
    db::Transaction transacao(db::Session::byName(m_dataBase));
    // The row lock makes an Offline entry logged meanwhile either counted
    // here or refused by the log routine once the contingency is closed.
    const QVariant fim =
        db::valor(m_dataBase,
                  QStringLiteral("SELECT CAST(c.data_fim AS text) FROM vorna_pcp.morlavikapi_contingencia c\n"
                                 " WHERE c.id_morlavikapi_contingencia = :id FOR UPDATE"),
                  {{QStringLiteral("id"), idContingencia}});
    // A null data_fim means the record is still open. The pending count is checked inside the same
    // transaction, under the row lock, before the record is closed.
    if (fim.isNull()) {
        const int restantes = pendentes(idContingencia);
        if (restantes > 0)
            throw std::runtime_error(mensagemPendentes(restantes).toStdString());
        db::executa(m_dataBase,
                    QStringLiteral("UPDATE vorna_pcp.morlavikapi_contingencia\n"
                                   "   SET data_fim = :fim, usuario_online = :usuario\n"
                                   " WHERE id_morlavikapi_contingencia = :id"),
                    {{QStringLiteral("fim"), db::dataHoraServidor(m_dataBase)},
                     {QStringLiteral("usuario"), shell::UsuarioBanco()},
                     {QStringLiteral("id"), idContingencia}});
    }
    // Closed by another screen already: the line is put online all the same.
    db::executa(m_dataBase, kAtualizaLinha,
                {{QStringLiteral("modo_operacao_integracao"), 0}, {QStringLiteral("id_linha_producao"), idLinha}});
    transacao.commit();
}

// Singular for exactly 1, plural otherwise. For example, 3 gives "...existem 3 logs pendentes".
QString ContingenciaApi::mensagemPendentes(int pendentes)
{
    if (pendentes == 1)
        return tr("Não foi possível ativar o modo Online, existe ") + QString::number(pendentes) + tr(" log pendente");
    return tr("Não foi possível ativar o modo Online, existem ") + QString::number(pendentes) + tr(" logs pendentes");
}

} // namespace vorna::integration
