#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace vorna::labels {

// A printer port opened for one label: open, write the label's bytes, close.
// Each step reports failure separately because the operator is told which one
// failed; errorString() keeps the technical reason.
class PortaImpressora {
public:
    virtual ~PortaImpressora() = default;

    virtual bool abre() = 0;
    // All bytes reach the port (or its driver) before this returns true.
    virtual bool escreve(const QByteArray& dados) = 0;
    virtual bool fecha() = 0;
    virtual QString errorString() const = 0;

    // The port of that name: "host:port" is a network label printer (raw
    // TCP), on the run's kept connection while a run holds it
    // (ConexoesImpressora); any other name goes through the port map ("LPT1", "COM2") and
    // must then be a character device ("/dev/usb/lp0") or a file of the
    // label spool folder (a name relative to it, or a path inside it). A
    // port that is none of these fails to open, errorString() saying why.
    static std::unique_ptr<PortaImpressora> cria(const QString& nome);

    // The label spool folder; empty: ports are never files. Until set, the
    // folder named by VORNA_LABEL_SPOOL.
    static void setPastaSpool(const QString& pasta);
    static QString pastaSpool();

    // True when the name is "host:port" with a port number from 1 to 65535.
    static bool enderecoRede(const QString& nome, QString* host = nullptr, quint16* porta = nullptr);
};

} // namespace vorna::labels
