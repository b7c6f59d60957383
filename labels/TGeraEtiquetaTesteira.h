#pragma once

#include "labels/AvisoImpressao.h"
#include "labels/CatalogoParametros.h"
#include "labels/GravacaoProducao.h"
#include "labels/ImpressaoZPL.h"
#include "labels/MotivoCancelamento.h"
#include "labels/TEtiqueta.h"
#include "labels/TLoteAbate.h"
#include "labels/TextoOperador.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <stdexcept>

namespace vorna::db {
class Session;
}

namespace vorna::labels {

class TarefaEtiqueta;
class TelaEtiqueta;

// The label generation thread: works through the labels of one job, one
// after another (box number, checks, recording, primary and secondary
// layout, the caller's screen), then frees itself. Jobs that write to
// printer ports and print several labels or layouts hold the port lock from
// their first to their last label; a job of one label on one layout holds it
// only while its label goes out, so labels of two jobs never interleave.
//
// Database work of the job runs on the job's own database name (a private
// session cloned from "Data_Base" when no session has that name); template
// layouts and the shared routines run on "Data_Base". Every touch of the
// caller's controls and datasets, and every message, is a blocking call on
// the user-interface thread, so the caller's thread must keep its event
// loop running and must never wait for the job on that thread.
class TGeraEtiquetaTesteira final : public QThread, private AvisoImpressao {
    Q_OBJECT
public:
    // Copies the job and starts it at once. An internal-label job prints
    // one label carrying the number of internal labels asked for; other
    // jobs drop any additional parameters. tela defaults to the registered
    // screen steps.
    static std::shared_ptr<TarefaEtiqueta> CriarEtq(const TEtiqueta& etiqueta, bool etiquetaInterna,
                                                    std::shared_ptr<TelaEtiqueta> tela = {});

    ~TGeraEtiquetaTesteira() override;

    // For the module's exit: asks every job still running to stop and waits
    // for them, serving their screen steps, at most limiteMs. Returns how
    // many were still running then and had to be abandoned (each is logged).
    static int EncerraTarefas(int limiteMs);

    // How long the issued-label panel stays visible.
    static constexpr int kConfirmacaoMs = 800;

protected:
    void run() override;

private:
    // Thrown by a step that ends the whole job (layout missing, recording failed).
    class Parada final : public std::runtime_error {
    public:
        Parada() : std::runtime_error("label job stopped") {}
    };

    // The connection broke while the label's data was read, before anything
    // went to the printer: the label may be made again once the database
    // answers (the box stays as recorded).
    class LinhaCaiu final : public std::runtime_error {
    public:
        explicit LinhaCaiu(const std::exception& causa) : std::runtime_error(causa.what()) {}
    };

    TGeraEtiquetaTesteira(const TEtiqueta& etiqueta, bool etiquetaInterna, std::shared_ptr<TelaEtiqueta> tela);

    void Execute();
    bool ImprimeLayout(bool secundaria);
    // ImprimeLayout, made again while the line broke before the label went out.
    bool imprimeRetomando(bool secundaria);
    // Whether a broken line makes the label again: nothing went out, the box
    // stands and attempts remain.
    bool refazEtiqueta(bool algoSaiu) const;
    // The layout's row as ImprimeLayout read it: the job reads it once a label.
    bool imprimeModelo(double idLayout, const ImpressaoZPL::Modelo& modelo);
    bool imprimePorCampos(double idLayout, const QString& descricao, bool ativo, const QString& sqlLayout);
    static TextoOperador mensagemSemDados(const QString& id, const QList<QPair<QString, QString>>& parametros);

    // Screen steps: each a blocking call on the user-interface thread.
    void Synchronize(const std::function<void()>& passo);
    // The same for the caller's datasets, whose errors reach the job.
    void NaTela(const std::function<void()>& passo);
    CatalogoParametros::Adicionais ParametrosAdicionais();
    void IniciaStatus();
    void AjustaBarraProgressao();
    void AvancaBarraProgressao();
    void AtualizaStatus();
    void MostraMensagem();
    void AtualizaRastreabilidade();
    void AtualizaResumo();
    void AtualizaPallet();
    void AtualizaSaldoProducao();
    void MostraConfirmacaoPesagem();
    void OcultaConfirmacaoPesagem();
    void mostra(const QString& mensagem, int tamanhoFonte, bool somErro);
    void mostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) override;

    // Production steps (checks, recording, box numbers): see
    // TGeraEtiquetaTesteiraProducao.cpp for what each does today.
    void ValidaEtiqueta();
    QString GeraNumeroCaixa();
    // The box of the current label and its dependent rows, in the box
    // transaction: the one place they are written and the one commit point.
    // A new box is settled by its key when the line breaks (RetomadaCaixa):
    // recorded again when it was not committed, found when it was.
    void GravaCaixa();
    void GravaLoteEntrada();
    void VinculaLoteAbate();
    bool AlocaPrateleira();
    void CancelaLoteGerado(MotivoCancelamento motivo, const QString& detalhe = {});
    void AtualizaRegistroAbate();
    void MarcaSegundaVia();
    void DesmarcaSegundaVia();
    void MarcaEtiquetaEnviada();

    void abreBancoThread();
    GravacaoProducao gravacao();

    bool validouEtq = false;
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    int quantidadeEtiquetasInternas = 0;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    bool FprocessoTerminado = false;
    bool m_podeRefazerEtiqueta = false;

    std::shared_ptr<TarefaEtiqueta> m_tarefa;
    std::shared_ptr<TelaEtiqueta> m_tela;
    std::unique_ptr<vorna::db::Session> m_sessaoPropria;
};

} // namespace vorna::labels
