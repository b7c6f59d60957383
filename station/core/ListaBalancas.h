#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace vorna::devices {
class PortaSerial;
class SocketCliente;
} // namespace vorna::devices

namespace vorna::station {

// The station's scale connections: one device per distinct connection point
// of the terminal's scale items (a serial port for items communicating by
// "S", a client socket for "I"), at the point's INDICE in the station's
// scale list (devices' sqlListaBalancasEstacao). Built once for a company; the devices
// belong to the owner given (the login) and are closed and released by
// libera() or the list's end.
class ListaBalancas final {
public:
    explicit ListaBalancas(QObject* dono) : m_dono(dono) {}
    ~ListaBalancas() { libera(); }
    ListaBalancas(const ListaBalancas&) = delete;
    ListaBalancas& operator=(const ListaBalancas&) = delete;

    bool criada() const { return m_criada; }
    int empresa() const { return m_empresa; }
    int quantidade() const { return int(m_dispositivos.size()); }

    // Reads the terminal's ports for the company and makes their devices;
    // does nothing when the list exists. Database errors propagate.
    void cria(int codigoEmpresa, const QString& nomeEstacao);
    // The device at a port's INDICE; nullptr for an index without one (a
    // port whose item is no serial or network scale, or a list made before
    // the settings changed).
    QObject* dispositivo(int indice) const;
    vorna::devices::PortaSerial* portaSerial(int indice) const;
    vorna::devices::SocketCliente* socket(int indice) const;
    // Closes and releases every device.
    void libera();

private:
    QObject* m_dono;
    bool m_criada = false;
    int m_empresa = 0;
    std::vector<QPointer<QObject>> m_dispositivos;
};

} // namespace vorna::station
