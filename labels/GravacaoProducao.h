#pragma once

#include "labels/MotivoCancelamento.h"
#include "labels/RetomadaCaixa.h"
#include "labels/TEtiqueta.h"
#include "labels/TextoOperador.h"

#include <QString>

#include <functional>
#include <optional>

namespace vorna::labels {

class AvisoImpressao;

// Records the box of the current label and what depends on it (reprocessing,
// internal labels, automatic production, slaughter lots, shelf position,
// second copy, slaughter record marks), and undoes it when the label cannot
// be printed.
//
// Between IniciaCaixa and ConfirmaCaixa the box and every row that depends
// on it are written in one transaction on the job's database, committed once
// before the label goes out; a failure in between rolls it all back and the
// reason is kept in a short transaction of its own. Outside that bracket
// each statement stands alone and the cancellation deletes the committed
// box, ending with a commit of its own.
//
// Works on the job's record, which the label thread owns; messages go to
// the thread (font size, error sound) and are shown before the call returns.
class GravacaoProducao final {
public:
    // Runs a step on the thread that owns the caller's datasets (the job's
    // blocking call on the user-interface thread); empty: right here.
    using NaTela = std::function<void(const std::function<void()>&)>;

    GravacaoProducao(TEtiqueta& etiqueta, QString dataBaseName, AvisoImpressao& aviso, NaTela naTela = {});

    // Opens the box transaction. What the box needs from the caller's
    // screen is read first: while the transaction is open the job never
    // waits for the screen, whose own statements may wait for it.
    void IniciaCaixa();
    // The commit point of the box: everything recorded since IniciaCaixa
    // commits at once (nothing when a failure already rolled it back). Then
    // the caller's internal-label dataset is read again.
    void ConfirmaCaixa();
    // Rolls the box transaction back when it is still open (a step threw).
    void DesfazCaixa();

    // A new box number by the company's mask, with the line's factory code
    // when the company prints it; empty when the numbering cannot be read.
    QString GeraNumeroCaixa();

    // Inserts the box (with its key, made here when the label has none) and
    // its dependent rows. Outside the box transaction an insert whose answer
    // was lost is settled by the key (RetomadaCaixa), never by inserting
    // again; a label that retakes its box (retomaCaixa) goes on with the box
    // recorded under its key. Inside it, with repeteSeALinhaCair, a lost
    // connection goes up to the job, which records the box again. False
    // when recording failed: the operator was told, the box was cancelled
    // ("05-") and the job must stop.
    bool GravaLoteEntrada();

    // The box's key, made once per box: a label without one, or whose key
    // already served a recorded box it does not retake, gets a new one.
    void PreparaChave();
    // A label that retakes its box: true when the box is recorded under its
    // key, which becomes the label's box (nothing is recorded again).
    bool RetomaCaixaGravada();
    // The box found under the label's key (its commit landed though the
    // answer was lost) becomes the label's box, recorded.
    void SegueComCaixa(const RetomadaCaixa::Caixa& caixa);
    // No server answered within the wait: the operator is told the box may
    // not be recorded and has no label (confirming it again settles it).
    void AvisaCaixaEmDuvida(const std::exception& e);

    // Links the box to the job's slaughter lots once (later labels of the
    // job record none). False when that failed: told, cancelled ("06-"),
    // the job must stop.
    bool VinculaLoteAbate(bool validouEtq);

    // Puts the box on a free shelf position. False when that failed: the
    // box was cancelled ("01-"), so its label must not go out.
    bool AlocaPrateleira();

    // Takes back what GravaLoteEntrada recorded for the current label, once:
    // the box (its shelf position freed, the reason kept with the deleted
    // box) and the stock exit posted for the box it replaced. Does nothing
    // when this label recorded nothing. When it cannot run, the operator is
    // told which box stayed recorded without a label and the error goes on.
    void CancelaLoteGerado(MotivoCancelamento motivo, const QString& detalhe = {});

    // Marks the slaughter records of the carcass badge as printed (or as a
    // second copy).
    void AtualizaRegistroAbate();

    // Second copy of an existing box: marked before printing, the mark taken
    // back when the label failed (the second-copy row stays).
    void MarcaSegundaVia();
    void DesmarcaSegundaVia();

    // Closes a generic order's item once the label would take it past its
    // planned quantity plus tolerance. Never fails the label.
    static void FechaItemOrdemGenerica(const TEtiqueta& etiqueta, const QString& dataBaseName);
    // The same with the item's production already read (the label checks
    // read it with the others); nullopt: the item has no boxes yet.
    struct ProducaoItem {
        double quantidade = 0;
        double peso = 0;
        QString situacao;
        double quantidadeProduzir = 0;
    };
    static void FechaItemOrdemGenerica(const TEtiqueta& etiqueta, const QString& dataBaseName,
                                       const std::optional<ProducaoItem>& producao);

private:
    QVariant insereLoteEntrada(); // the new box's id
    void leEtiquetasInternas();
    // A lost connection the job settles by recording the box again under
    // its key (inside its transaction, repeteSeALinhaCair set).
    bool linhaCaiuNaCaixa(const std::exception& e) const;
    void vinculaEtiquetasInternas();
    void reabreEtiquetasInternas();
    void geraProducaoAutomatica(const QVariant& idLoteEntrada);
    // The box transaction was rolled back: what a cancellation of the
    // committed box would have left (the box kept with its reason, the
    // automatic-production row without its box, the replaced box's flags
    // down), in a short transaction.
    void registraCancelamento(const QString& motivo, bool reprocessou);
    // Cancels the box with the Portuguese text and shows the translated one.
    void falha(MotivoCancelamento codigo, const TextoOperador& texto);

    TEtiqueta& m_etiqueta;
    QString m_db;
    AvisoImpressao& m_aviso;
    NaTela m_naTela;
};

} // namespace vorna::labels
