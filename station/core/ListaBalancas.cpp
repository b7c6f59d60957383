/*
 * Keeps one scale device per connection point of the station's scale list, indexed by INDICE, and
 * hands them out by that index. cria builds them once, each a PortaSerial or SocketCliente
 * parented to m_dono. libera closes and deletes them, which allows cria to run again. Entries are
 * QPointers, so a device destroyed elsewhere reads as null.
 */
#include "station/core/ListaBalancas.h"

#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPeriferico.h"
#include "devices/SocketCliente.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace vorna::station {

void ListaBalancas::cria(int codigoEmpresa, const QString& nomeEstacao)
{
    // A second cria, even for another company, is ignored until libera runs.
    if (m_criada)
        return;
    // The station's scale list itself: its INDICE (one per connection point,
    // a serial port or an address) is what the station looks devices up by.
    vorna::db::Query itens;
    itens.setSql(vorna::devices::sqlListaBalancasEstacao());
    itens.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoEmpresa);
    itens.paramByName(QStringLiteral("NOME_ESTACAO")).setValue(nomeEstacao);
    itens.open();
    std::vector<bool> feito;
    for (itens.first(); !itens.eof(); itens.next()) {
        const int indice = itens.fieldByName(QStringLiteral("INDICE")).asInteger();
        if (indice < 0)
            continue;
        // Both vectors grow together; indices skipped in between stay null.
        if (feito.size() <= size_t(indice)) {
            feito.resize(size_t(indice) + 1, false);
            m_dispositivos.resize(size_t(indice) + 1);
        }
        if (feito[size_t(indice)])
            continue; // a further item on the same port shares its device
        feito[size_t(indice)] = true;
        // The first item at an index decides the device kind: "S" gives a serial port and "I" a
        // socket. Anything else leaves the entry null, though the index still counts as done.
        const auto p = vorna::devices::BuscaParametrizacaoPeriferico(
            codigoEmpresa, nomeEstacao, itens.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
        if (p.balancaComunicacao == QLatin1String("S"))
            m_dispositivos[size_t(indice)] = new vorna::devices::PortaSerial(m_dono);
        else if (p.balancaComunicacao == QLatin1String("I"))
            m_dispositivos[size_t(indice)] = new vorna::devices::SocketCliente(m_dono);
    }
    m_criada = true;
    m_empresa = codigoEmpresa;
}

QObject* ListaBalancas::dispositivo(int indice) const
{
    if (indice < 0 || size_t(indice) >= m_dispositivos.size())
        return nullptr;
    return m_dispositivos[size_t(indice)].data();
}

vorna::devices::PortaSerial* ListaBalancas::portaSerial(int indice) const
{
    // Null for an unknown index, an empty entry or a device of the other kind.
    return qobject_cast<vorna::devices::PortaSerial*>(dispositivo(indice));
}

vorna::devices::SocketCliente* ListaBalancas::socket(int indice) const
{
    return qobject_cast<vorna::devices::SocketCliente*>(dispositivo(indice));
}

void ListaBalancas::libera()
{
    for (QPointer<QObject>& d : m_dispositivos) {
        // Each device is closed before it is deleted; entries already destroyed are skipped.
        if (d) {
            vorna::devices::FecharDispositivo(d.data());
            delete d.data();
        }
    }
    m_dispositivos.clear();
    m_criada = false;
    m_empresa = 0;
}

} // namespace vorna::station
