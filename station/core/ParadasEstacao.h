#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::station {

// Which kind of station records the stop: its ORIGEM_PARADA is 0 for an
// input station (deboning weighings), 1 for an output station (boxes).
enum class TPrograma { EntradaProducao, SaidaProducao };

// A row of VORNA_PCP.CONTROLE_PARADA_PRODUCAO with the descriptions the
// stop screen shows.
struct ParadaProducao {
    qint64 id = 0;
    qint64 idLinhaProducao = 0;
    qint64 idTabelaPcp = 0;
    QString estacaoTrabalho;
    QDateTime dataHoraInicio;
    QString operador;
    int origemParada = 1;
    QString descricaoLinhaProducao;
    QString descricaoEstacaoTrabalho; // the station's alias in its scale settings
};

// The company's idle time (TEMPO_OCIOSO_CTRL_PARADAS, minutes) as the idle
// timer's interval; 30 seconds when unset, zero or negative.
int IntervaloOciosoMs(const QVariant& tempoMinutos);

// Q_CategoriaParada: every stop category by description.
QStringList sqlCategoriaParada();
// Q_CategoriaParadaMotivo (:id_categoria_parada): that category's reasons.
QStringList sqlCategoriaParadaMotivo();

// The stops of one station: its open stop, the order it is producing, and
// opening and closing a stop. Statements run on the main database and
// commit by themselves; errors propagate as DatabaseError.
class ParadasEstacao {
public:
    ParadasEstacao(QString estacao, TPrograma programa);

    const QString& estacao() const { return m_estacao; }
    TPrograma programa() const { return m_programa; }

    // The company's idle interval (Q_Parametros).
    int intervaloOcioso(const QVariant& codigoEmpresa) const;
    // The station's open stop (Q_ControleParadaProducao); at most one exists.
    std::optional<ParadaProducao> aberta() const;
    // The order the station is producing on `linha` (one row, newest first):
    // `ordem` itself while it has work of this station and is not closed, or
    // with `ordem` 0 the newest open order it worked on today. No value: none.
    struct OrdemAtiva {
        qint64 idTabelaPcp = 0;
        qint64 idLinhaProducao = 0;
    };
    std::optional<OrdemAtiva> ordemAtiva(qint64 linha, qint64 ordem) const;
    // Inserts a stop of this station and returns it as stored. When the
    // station already has an open stop (a stop whose closing failed, or
    // another session of the same station) that one is returned instead:
    // a station never has two open stops.
    ParadaProducao insere(const OrdemAtiva& ordem, const QDateTime& inicio, const QString& operador) const;
    // The operator who is now at the open stop.
    void assume(qint64 idParada, const QString& operador) const;
    // Closes the stop at `fim` with its reason.
    void encerra(qint64 idParada, const QDateTime& fim, qint64 idMotivo, const QString& operador) const;

private:
    QString m_estacao;
    TPrograma m_programa;
};

} // namespace vorna::station
