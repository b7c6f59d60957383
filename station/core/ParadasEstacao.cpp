/*
 * Records the production stops of one station in VORNA_PCP.CONTROLE_PARADA_PRODUCAO on the
 * database named by kDataBase. aberta reads the station's stop that has no end time. ordemAtiva
 * picks the order from boxes or from deboning weighings, depending on TPrograma. insere, assume
 * and encerra write the row, and insere consults aberta both before and after its INSERT, so a
 * concurrent open by another session ends in the same stop. IntervaloOciosoMs and the category
 * statements feed the idle timer and the stop screen.
 */
#include "station/core/ParadasEstacao.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

namespace vorna::station {

namespace {

// The connection name every query and statement in this file runs on.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// Maps the current row of a query that selected these columns. DATA_HORA_FINAL and
// ID_CATEGORIA_PARADA_MOTIVO, also selected by aberta, are left out.
ParadaProducao lida(vorna::db::Query& q)
{
    ParadaProducao p;
    p.id = q.fieldByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).asLargeInt();
    p.idLinhaProducao = q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asLargeInt();
    p.idTabelaPcp = q.fieldByName(QStringLiteral("ID_TABELA_PCP")).asLargeInt();
    p.estacaoTrabalho = q.fieldByName(QStringLiteral("ESTACAO_TRABALHO")).asString();
    p.dataHoraInicio = q.fieldByName(QStringLiteral("DATA_HORA_INICIO")).asDateTime();
    p.operador = q.fieldByName(QStringLiteral("OPERADOR")).asString();
    p.origemParada = q.fieldByName(QStringLiteral("ORIGEM_PARADA")).asInteger();
    p.descricaoLinhaProducao = q.fieldByName(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString();
    p.descricaoEstacaoTrabalho = q.fieldByName(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).asString();
    return p;
}

// The boxes of the terminal on the line. With an order every row names the
// same order, so the first found is the answer; for the day's work the
// newest box names the order.
QString sqlOrdemAtivaSaida(bool comOrdem)
{
    // The window from current_date to current_date + 1 keeps today's rows only. Ties on
    // DATA_PRODUCAO go to the higher ID_LOTE_ENTRADA, and closed orders (DATA_ENCERRAMENTO set)
    // never match.
    return QStringLiteral("SELECT LE.ID_TABELA_PCP, LE.ID_LINHA_PRODUCAO"
                          "  FROM VORNA_PCP.LOTE_ENTRADA LE"
                          "  JOIN VORNA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP"
                          " WHERE LE.NOME_TERMINAL = :estacao"
                          "   AND LE.ID_LINHA_PRODUCAO = :id_linha_producao"
                          "   AND T.DATA_ENCERRAMENTO IS NULL") +
           (comOrdem ? QStringLiteral("   AND LE.ID_TABELA_PCP = :id_tabela_pcp LIMIT 1")
                     : QStringLiteral("   AND LE.DATA_PRODUCAO >= current_date AND LE.DATA_PRODUCAO < current_date + 1"
                                      " ORDER BY LE.DATA_PRODUCAO DESC, LE.ID_LOTE_ENTRADA DESC LIMIT 1"));
}

// The deboning weighings of the terminal, the same way.
QString sqlOrdemAtivaEntrada(bool comOrdem)
{
    // Unlike the box query, ties on DATA_MOVIMENTO have no second sort key, so which of several
    // equal-time weighings is returned is left to the database.
    return QStringLiteral("SELECT PD.ID_TABELA_PCP, PD.ID_LINHA_PRODUCAO"
                          "  FROM VORNA_PEC.PESAGEM_DESOSSA PD"
                          "  JOIN VORNA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = PD.ID_TABELA_PCP"
                          " WHERE PD.NOME_TERMINAL = :estacao"
                          "   AND PD.ID_LINHA_PRODUCAO = :id_linha_producao"
                          "   AND T.DATA_ENCERRAMENTO IS NULL") +
           (comOrdem
                ? QStringLiteral("   AND PD.ID_TABELA_PCP = :id_tabela_pcp LIMIT 1")
                : QStringLiteral("   AND PD.DATA_MOVIMENTO >= current_date AND PD.DATA_MOVIMENTO < current_date + 1"
                                 " ORDER BY PD.DATA_MOVIMENTO DESC LIMIT 1"));
}

bool violaParadaUnica(const vorna::db::DatabaseError& e)
{
    // 23505 is the SQLSTATE for a unique violation; any other state is rethrown by insere.
    return e.sqlState() == QLatin1String("23505");
}

} // namespace

int IntervaloOciosoMs(const QVariant& tempoMinutos)
{
    bool ok = false;
    // For example, 5 minutes gives 300000 ms. Null, "abc", 0 or -2 all give 30000, because ok
    // stays false or minutes is not above 0.
    const int minutos = tempoMinutos.isNull() ? 0 : tempoMinutos.toInt(&ok);
    return ok && minutos > 0 ? minutos * 60000 : 30000;
}

QStringList sqlCategoriaParada()
{
    return {QStringLiteral("SELECT CP.ID_CATEGORIA_PARADA, CP.DESCRICAO"),
            QStringLiteral("  FROM VORNA_PCP.CATEGORIA_PARADA CP"), QStringLiteral(" ORDER BY CP.DESCRICAO ASC")};
}

QStringList sqlCategoriaParadaMotivo()
{
    // SELECIONADO is a constant 0 column on every reason row, for the caller to mark.
    return {
        QStringLiteral("SELECT 0 SELECIONADO, CPM.ID_CATEGORIA_PARADA_MOTIVO, CPM.ID_CATEGORIA_PARADA, CPM.DESCRICAO"),
        QStringLiteral("  FROM VORNA_PCP.CATEGORIA_PARADA_MOTIVO CPM"),
        QStringLiteral(" WHERE CPM.ID_CATEGORIA_PARADA = :id_categoria_parada"),
        QStringLiteral(" ORDER BY CPM.DESCRICAO ASC")};
}

ParadasEstacao::ParadasEstacao(QString estacao, TPrograma programa)
    : m_estacao(std::move(estacao)), m_programa(programa)
{}

int ParadasEstacao::intervaloOcioso(const QVariant& codigoEmpresa) const
{
    // Any null or non-numeric result from valor falls back to 30000 ms through IntervaloOciosoMs.
    return IntervaloOciosoMs(vorna::db::valor(
        kDataBase,
        QStringLiteral(
            "SELECT TEMPO_OCIOSO_CTRL_PARADAS FROM VORNA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"),
        {{QStringLiteral("codigo_empresa"), codigoEmpresa}}));
}

std::optional<ParadaProducao> ParadasEstacao::aberta() const
{
    vorna::db::Query q(kDataBase);
    // Only rows with a null DATA_HORA_FINAL match. The LEFT JOIN keeps a stop whose line row is
    // missing, leaving its descriptions empty. The station description is the MAX alias among
    // scale parameters of the same station and company, and null when there are none.
    q.setSql(QStringList{
        QStringLiteral("SELECT CPP.ID_CONTROLE_PARADA_PRODUCAO, CPP.ID_LINHA_PRODUCAO, CPP.ID_TABELA_PCP,"),
        QStringLiteral("       CPP.ESTACAO_TRABALHO, CPP.DATA_HORA_INICIO, CPP.OPERADOR, CPP.ORIGEM_PARADA,"),
        QStringLiteral("       CPP.DATA_HORA_FINAL, CPP.ID_CATEGORIA_PARADA_MOTIVO,"),
        QStringLiteral("       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,"),
        QStringLiteral("       (SELECT MAX(PB.NOME_ALIAS) FROM VORNA_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("         WHERE PB.ESTACAO = CPP.ESTACAO_TRABALHO"),
        QStringLiteral("           AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA) DESCRICAO_ESTACAO_TRABALHO"),
        QStringLiteral("  FROM VORNA_PCP.CONTROLE_PARADA_PRODUCAO CPP"),
        QStringLiteral("  LEFT JOIN VORNA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = CPP.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE CPP.ESTACAO_TRABALHO = :ESTACAO_TRABALHO"),
        QStringLiteral("   AND CPP.DATA_HORA_FINAL IS NULL"),
    });
    q.paramByName(QStringLiteral("ESTACAO_TRABALHO")).setValue(m_estacao);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    // Only the first row is read; the header states that at most one exists.
    return lida(q);
}

std::optional<ParadasEstacao::OrdemAtiva> ParadasEstacao::ordemAtiva(qint64 linha, qint64 ordem) const
{
    // Zero or a negative ordem selects the variant for today's newest order.
    const bool comOrdem = ordem > 0;
    vorna::db::Query q(kDataBase);
    // Any program other than SaidaProducao reads the deboning weighings.
    q.setSql(m_programa == TPrograma::SaidaProducao ? sqlOrdemAtivaSaida(comOrdem) : sqlOrdemAtivaEntrada(comOrdem));
    q.paramByName(QStringLiteral("estacao")).setValue(m_estacao);
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(linha);
    // Bound only when comOrdem, because only that SQL variant contains :id_tabela_pcp.
    if (comOrdem)
        q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ordem);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return OrdemAtiva{q.fieldByName(QStringLiteral("ID_TABELA_PCP")).asLargeInt(),
                      q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asLargeInt()};
}

ParadaProducao ParadasEstacao::insere(const OrdemAtiva& ordem, const QDateTime& inicio, const QString& operador) const
{
    // A stop already open is returned untouched, with its stored order, start and operator, rather
    // than inserting a second one.
    if (auto existente = aberta())
        return *existente;
    try {
        // origem_parada is 1 for an output station and 0 otherwise.
        vorna::db::executa(
            kDataBase,
            QStringLiteral("INSERT INTO VORNA_PCP.CONTROLE_PARADA_PRODUCAO"
                           " (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO,"
                           "  DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA)"
                           " VALUES (nextval('vorna_pcp.sq_controle_parada_producao'), :id_linha_producao,"
                           "  :id_tabela_pcp, :estacao_trabalho, :data_hora_inicio, :operador, :origem_parada)"),
            {{QStringLiteral("id_linha_producao"), ordem.idLinhaProducao},
             {QStringLiteral("id_tabela_pcp"), ordem.idTabelaPcp},
             {QStringLiteral("estacao_trabalho"), m_estacao},
             {QStringLiteral("data_hora_inicio"), inicio},
             {QStringLiteral("operador"), operador},
             {QStringLiteral("origem_parada"), m_programa == TPrograma::SaidaProducao ? 1 : 0}});
    } catch (const vorna::db::ConnectionLost&) {
        // A lost connection is rethrown unchanged before the general handler, so it is never
        // tested as a unique violation.
        throw;
    } catch (const vorna::db::DatabaseError& e) {
        // Another session of this station opened one meanwhile: that is the stop.
        if (!violaParadaUnica(e))
            throw;
    }
    // Read back so the caller gets the stored id and the joined descriptions, whether this insert
    // or a concurrent one wrote the row.
    if (auto gravada = aberta())
        return *gravada;
    // Reached only when no open stop is found after the insert, for example because it was closed
    // in between.
    throw std::runtime_error("the stop just stored is not open any more");
}

void ParadasEstacao::assume(qint64 idParada, const QString& operador) const
{
    // Only OPERADOR changes, and the row is matched by its id alone.
    vorna::db::executa(kDataBase,
                       QStringLiteral("UPDATE VORNA_PCP.CONTROLE_PARADA_PRODUCAO SET OPERADOR = :operador"
                                      " WHERE ID_CONTROLE_PARADA_PRODUCAO = :id"),
                       {{QStringLiteral("operador"), operador}, {QStringLiteral("id"), idParada}});
}

void ParadasEstacao::encerra(qint64 idParada, const QDateTime& fim, qint64 idMotivo, const QString& operador) const
{
    // End time, reason and operator are set in one statement. Once DATA_HORA_FINAL is stored,
    // aberta no longer returns this row.
    vorna::db::executa(kDataBase,
                       QStringLiteral("UPDATE VORNA_PCP.CONTROLE_PARADA_PRODUCAO"
                                      "   SET OPERADOR = :operador, DATA_HORA_FINAL = :data_hora_final,"
                                      "       ID_CATEGORIA_PARADA_MOTIVO = :id_categoria_parada_motivo"
                                      " WHERE ID_CONTROLE_PARADA_PRODUCAO = :id"),
                       {{QStringLiteral("operador"), operador},
                        {QStringLiteral("data_hora_final"), fim},
                        {QStringLiteral("id_categoria_parada_motivo"), idMotivo},
                        {QStringLiteral("id"), idParada}});
}

} // namespace vorna::station
