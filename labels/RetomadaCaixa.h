#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace vorna::labels {

// Makes recording a box safe to repeat when the database's answer is lost
// (the primary died or handed over to its standby mid-box). Every box carries
// a key made on the station and written with its row under a unique index:
// after a lost connection or a commit in doubt, the job connects again (the
// session waits for the server under its reconnect policy), looks the key up
// and either goes on with the box found or records it then. Never twice: a
// second row for the key is refused by the database itself.
//
// The label goes out only once the box is known recorded, and its sending is
// noted with the key, so that a box labelled once is never labelled again.
class RetomadaCaixa final {
public:
    // A fresh random key for a box.
    static QUuid novaChave() { return QUuid::createUuid(); }
    // The key as bound to a statement (":chave_caixa" of the box's insert).
    static QString texto(const QUuid& chave) { return chave.toString(QUuid::WithoutBraces); }

    explicit RetomadaCaixa(QString dataBaseName);

    struct Caixa {
        qint64 idLoteEntrada = 0;
        QString numeroCaixa;
        bool etiquetaEnviada = false;
    };

    // The box recorded under the key on the server that answers now.
    std::optional<Caixa> procura(const QUuid& chave) const;

    struct Desfecho {
        // The box was found under its key after the answer was lost (grava's
        // work landed, or an earlier attempt's did): it must not be recorded
        // again, and caixa says which it is.
        std::optional<Caixa> encontrada;
        int tentativas = 0; // times grava ran
    };

    // Runs grava (the statements that write the box with its key: one
    // insert, or the box's whole transaction) and settles a lost answer by
    // the key. A lost connection that outlasts the session's reconnect bound
    // goes on to the caller, the box's fate then unknown to it.
    Desfecho grava(const QUuid& chave, const std::function<void()>& grava) const;

    // Notes that the box's label went out; false when it was noted before
    // (or no box has the key).
    bool marcaEtiquetaEnviada(const QUuid& chave) const;

    // Attempts of grava after which a lost connection is no longer retried.
    static constexpr int kTentativas = 3;

private:
    QString m_db;
};

} // namespace vorna::labels
