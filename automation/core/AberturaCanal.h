#pragma once

#include "automation/core/CanalAsuan.h"
#include "automation/core/CanalEquipamento.h"
#include "automation/core/TThreadLeitura.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QVariant>

#include <memory>
#include <optional>

namespace vorna::devices {
class AvisoDispositivo;
}

namespace vorna::automation {

// An automated line's settings that choose and open its channel.
struct LinhaAutomatica {
    qint64 idLinhaProducao = 0;
    QVariant codigoEmpresa;
    QString vEsteira; // the conveyor supplier (fornecedor_esteira_automat)
    int imprimeEtiquetaErro = 0;
    QString hostAutomatizacao;
    quint16 portAutomatizacao = 0;
};

// Where a Torfresma line listens and where the OPC library is loaded from;
// the monitor keeps the defaults, tests and the demo choose.
struct OpcoesAbertura {
    quint16 portaTorfresma = 9096;
    QHostAddress enderecoTorfresma = QHostAddress(QHostAddress::Any);
    QString pastaBibliotecaOpc; // empty: the executable's folder
};

// Opening an automated line's channel from the plant's settings, on the
// user-interface thread and the main database.
class AberturaCanal final {
    Q_DECLARE_TR_FUNCTIONS(AberturaCanal)
public:
    // The line by its id, when it is an automated line (active, with conveyor equipment).
    static std::optional<LinhaAutomatica> BuscaLinhaAutomatica(qint64 idLinhaProducao);
    // The station's OPC settings for the company; empty names without a row.
    static ParametrosPlc BuscaParametrosPlc(const QVariant& codigoEmpresa, const QString& nomeEstacao);

    // The channel of the line's kind, opened: Aplipack (the line's host and
    // port), Torfresma (a server), Asuan (the station's OPC settings), any
    // other the station's bar-code reader and default scale. Nothing, after
    // a warning, when the channel cannot work: the station has no scale or
    // no serial port, a port cannot be opened, the OPC server is not there.
    static std::unique_ptr<CanalEquipamento> VerificarPerifericos(const LinhaAutomatica& linha,
                                                                  const QString& nomeEstacao,
                                                                  vorna::devices::AvisoDispositivo& aviso,
                                                                  const OpcoesAbertura& opcoes = {});

    // What the reading thread of the line is started with: the line, its
    // supplier and error-label flag, the station and its first printer port.
    static ConfiguracaoLeitura configuracaoDaLinha(const LinhaAutomatica& linha, const QString& nomeEstacao);
};

} // namespace vorna::automation
