#pragma once

#include "labels/MotivoCancelamento.h"
#include "labels/RetomadaCaixa.h"
#include "labels/TEtiqueta.h"
#include "labels/TextoOperador.h"

#include <QString>

#include <functional>

namespace vorna::labels {

class AvisoImpressao;

// Records the box of the current label and what depends on it (reprocessing,
// internal labels, automatic production, slaughter lots, shelf position,
// second copy, slaughter record marks), and undoes it when the label cannot
// be printed. Each statement stands alone on the job's database; the
// cancellation ends with a commit of its own.
//
// Works on the job's record, which the label thread owns; messages go to
// the thread (font size, error sound) and are shown before the call returns.
class GravacaoProducao final {
public:
    // Runs a step on the thread that owns the caller's datasets (the job's
    // blocking call on the user-interface thread); empty: right here.
    using NaTela = std::function<void(const std::function<void()>&)>;

    GravacaoProducao(TEtiqueta& etiqueta, QString dataBaseName, AvisoImpressao& aviso, NaTela naTela = {});

    // A new box number by the company's mask, with the line's factory code
    // when the company prints it; empty when the numbering cannot be read.
    QString GeraNumeroCaixa();

    // Inserts the box (with its key, made here when the label has none) and
    // its dependent rows. An insert whose answer was lost is settled by the
    // key (RetomadaCaixa), never by inserting again; a label that retakes its
    // box (retomaCaixa) goes on with the box recorded under its key. False
    // when recording failed: the operator was told, the box was cancelled
    // ("05-") and the job must stop.
    bool GravaLoteEntrada();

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

private:
    // The box found under the label's key becomes the label's box.
    void segueComCaixa(const RetomadaCaixa::Caixa& caixa);
    void insereLoteEntrada();
    void vinculaEtiquetasInternas();
    void geraProducaoAutomatica();
    // Cancels the box with the Portuguese text and shows the translated one.
    void falha(MotivoCancelamento codigo, const TextoOperador& texto);

    TEtiqueta& m_etiqueta;
    QString m_db;
    AvisoImpressao& m_aviso;
    NaTela m_naTela;
};

} // namespace vorna::labels
