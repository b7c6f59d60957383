#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Rules of the weighing station that depend on no screen.
namespace vorna::station {

// The production day. Work done before the plant's day start (the company's
// hora_inicio_dia) still belongs to the previous day, so that a night shift
// running past midnight keeps the orders scheduled for the day it began.
// Both times are the 'HH24:MI' texts the company parameters give; an empty
// day start means midnight.
QDate DiaProducao(const QDate& dataServidor, const QString& horaTransacao, const QString& horaInicioDia);

// What a line's process type (TIPO_PROCESSO) makes of the station: the
// station's origin letter and the name shown for it.
struct OrigemEstacao {
    QString origem;
    QString nome;
};
// None for a letter the station does not know.
std::optional<OrigemEstacao> OrigemDaLinha(const QString& tipoProcesso);

// The reversal buttons a user's reversal right (TIPO_PERMISSAO_ESTORNO)
// enables: "T" every label, "U" the last label only, anything else none.
struct DireitosEstorno {
    bool estorno = false;               // B_Estorno
    bool estornaUltimaEtiqueta = false; // b_EstornaUltimaEtiqueta
};
DireitosEstorno DireitosEstornoDoTipo(const QString& tipoPermissaoEstorno);

} // namespace vorna::station
