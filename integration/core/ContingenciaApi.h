#pragma once

#include "platform/db/MainDatabase.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace vorna::integration {

class tMorlavikApi;

// The contingency switch of a production line without widgets: its
// statements, going offline, and going back online (the pending calls sent
// again, then the contingency closed).
class ContingenciaApi final {
    Q_DECLARE_TR_FUNCTIONS(vorna::integration::ContingenciaApi)
public:
    explicit ContingenciaApi(QString dataBase = QString::fromLatin1(db::kMainDatabase));

    // The line's last contingency with the line's "id-description".
    static QString sqlContingencia();
    // The pending entries of a contingency, oldest first (ties by id).
    static QString sqlLogsContingencia();

    // Opens a contingency under the id drawn for it and puts the line in
    // mode 1, in one transaction.
    void ativaOffline(qint64 idContingencia, qint64 idLinha, const QString& motivo) const;

    struct Passagem {
        int total = 0;             // pending when the pass began
        int resolvidas = 0;        // answered and logged "Resolvido"
        bool interrompida = false; // the service stopped answering
    };
    using Progresso = std::function<void(int feitas, int total)>;

    // Sends each pending entry again, oldest first, each logged and committed
    // as soon as its reply is read, so an entry the service applied never
    // goes back to pending. An entry an earlier reply of the same pass
    // already ended is skipped. A reply that says no leaves its entry pending
    // and goes on; no reply at all ends the pass (the rest stay pending).
    // Then, in one transaction holding the contingency row, counts what is
    // pending and, when nothing is, closes the contingency and puts the line
    // in mode 0; otherwise throws the pending-entries message and the line
    // stays offline. Another screen ending the same contingency meanwhile is
    // refused, so no entry is sent by two at once.
    Passagem ativaOnline(tMorlavikApi& api, qint64 idContingencia, qint64 idLinha, const Progresso& progresso) const;

    // "…existe 1 log pendente" / "…existem N logs pendentes".
    static QString mensagemPendentes(int pendentes);

private:
    void fecha(qint64 idContingencia, qint64 idLinha) const;
    int pendentes(qint64 idContingencia) const;

    QString m_dataBase;
};

} // namespace vorna::integration
