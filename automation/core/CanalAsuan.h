#pragma once

#include "automation/core/BibliotecaOpc.h"
#include "automation/core/CanalEquipamento.h"

#include <QMutex>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>

namespace vorna::automation {

// The station's OPC settings (plc_… columns of its parameter row): the
// library's file name and the tags.
struct ParametrosPlc {
    QString plc_comunicacao; // the OPC library's file name (empty: WTClient.DLL)
    QString TagServer;
    QString TagIdent;
    QString TagRead; // data tags are TagRead + "[0]" … "[31]"
    QString TagWrite;
};

// An OPC (Asuan) line: the controller holds each item in 32 data tags of one
// character code each (code 0 ends the record) and raises its identifier tag
// to "1"; the line's write tag says "1" when the line is free and "0" once it
// took the item, which lets the controller clear the identifier and load the
// next one. The tags are polled on the reading thread; every library call,
// the stop's included, goes through one lock. One handle per tag.
//
// A read or write that fails gives one item with its error (ERROR_9996 for
// the identifier, ERROR_9997 for the data tags, ERROR_9998 for the write tag)
// per outage; the channel then connects again after a pause, quietly, until
// the controller answers. An item equal to the last one taken (an identifier
// that stays at "1") is a resend and is not handed on again.
class CanalAsuan final : public CanalEquipamento {
    Q_OBJECT
public:
    static constexpr int QtdeTagLeitura = 31; // data tags 0 to QtdeTagLeitura
    static constexpr std::chrono::milliseconds kIntervaloLeitura{10};

    // pastaBiblioteca: where the library is loaded from (empty: the
    // executable's folder).
    explicit CanalAsuan(ParametrosPlc plc, QString pastaBiblioteca = {}, QObject* parent = nullptr);
    ~CanalAsuan() override;

    // Loads the library and adds the tags. A missing library or tag name, or
    // a data tag the controller lacks, is left in falhaAbertura() for the run
    // to record (and true is returned); a server that cannot be reached is a
    // warning (ERROR_9995) and false.
    bool abrir(vorna::devices::AvisoDispositivo& aviso) override;
    // Writes "0" to the write tag, removes the tags and the group, disconnects.
    void fechar() override;
    std::optional<LeituraEquipamento> proximoRegistro(ConsultasCanal& consultas, PassosStatus& status) override;
    void interromper() override;
    void retomar() override;
    QString falhaAbertura() const override;

    bool conectado() const;
    int reenvios() const { return m_reenvios.load(); }
    void setPausaAposFalha(std::chrono::milliseconds pausa) { m_pausaAposFalha = pausa; }

private:
    static constexpr int kIndiceEscrita = 98;
    static constexpr int kIndiceIdentificador = 99;

    // Library calls; each takes the lock.
    bool ConectarOPC(const QString& tagServidor);
    bool AdicionarItemOPC(const QString& tag, int indice);
    bool EscreverItemOPC(int indice, const QString& valor);
    bool LerItemOPC(int indice, QString& valor);
    bool escreveSemLock(int indice, const QString& valor);
    void desconectaSemLock();
    // Connects and adds every tag again after an outage.
    bool conectaETags();
    std::int32_t& handle(int indice);

    // A failed call: the item of the outage's first failure, else nothing.
    std::optional<LeituraEquipamento> falha(const QString& vERRO);
    void dorme(std::chrono::milliseconds tempo);

    ParametrosPlc m_plc;
    QString m_pasta;
    QString m_falhaAbertura;
    std::unique_ptr<BibliotecaOpc> m_lib;
    mutable QMutex m_chamadas;
    std::int32_t myconnectionhandle = -1;
    std::int32_t mygrouphandle = 0;
    std::array<std::int32_t, QtdeTagLeitura + 1> myitemhandle{};
    std::int32_t myitemhandle98 = -1;
    std::int32_t myitemhandle99 = -1;
    QStringList m_itensServidor;
    CaixaMensagens<int> m_sono; // the polls' pauses, cut short by a stop
    std::chrono::milliseconds m_pausaAposFalha{1000};
    // Reading thread only.
    bool m_livre = false;
    bool m_emFalha = false;
    bool m_reconectar = false;
    QString m_ultimo;
    std::atomic<int> m_reenvios{0};
};

} // namespace vorna::automation
