#pragma once

#include <QString>

namespace vorna::integration {

// The outcome of one call of the integration client.
struct TResultado {
    bool result = false;        // succeeded (always true when logged Offline)
    QString jsonEnvio;          // the body built for the call
    QString jsonRetorno;        // the reply, or the request's error text; empty when nothing was sent
    QString mensagemRetorno;    // the reply's "status", or the whole reply when it could not be read
    QString situacaoIntegracao; // "Executada", "Resolvido", "Falha na Execução" or "Offline"
    // The request never got a reply (connection, TLS, time-out): the service
    // may be down, so a pass over pending calls stops here.
    bool falhaTransporte = false;
};

// Situations written to the log.
struct SituacaoIntegracao {
    static QString executada() { return QStringLiteral("Executada"); }
    static QString resolvido() { return QStringLiteral("Resolvido"); }
    static QString falha() { return QStringLiteral("Falha na Execução"); }
    static QString offline() { return QStringLiteral("Offline"); }
};

// Reads the service's reply into the result: "result" 1 succeeds, "status"
// is the message; a reply that is blank, not an object, or without a
// non-null "result" fails with the whole text as message. Then the
// situation: Executada, or Resolvido while resolving, or Falha na Execução.
void avaliaRetorno(TResultado& resultado, bool resolvendo);

} // namespace vorna::integration
