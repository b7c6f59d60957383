#pragma once

#include "automation/core/ItemAutomatico.h"
#include "labels/TEtiqueta.h"

#include <QString>

#include <optional>

namespace vorna::db {
class Query;
}

namespace vorna::automation {

// The plant database's side of an automated line's item: the box and
// pre-label checks of the cycle, the order and product rules, and the
// recording of an accepted or rejected item. Every statement runs on the
// database name given, the reading thread's own session, so that a
// transaction here never takes in statements of the user-interface thread.
class RegrasItemAutomatico final {
public:
    static const QString kMensagemAceito; // "Gerado Lote Entrada"

    RegrasItemAutomatico(QString databaseName, QString vEsteira, QString nomeEstacao);

    struct PreEtiqueta {
        qint64 idLinhaProducao = 0;
        QString amostra;
        bool amostraColetada = false;
        QVariant codigoEmpresa;
    };
    // The automated line as the monitor lists it for the signed-in user: an
    // active line with conveyor equipment, of a company the user works for,
    // that the user is assigned to.
    struct Linha {
        qint64 idLinhaProducao = 0;
        QVariant codigoEmpresa;
        QString tipoProcesso;
        int imprimeEtiquetaErro = 0;
        int timeoutPesagem = 0;
        qint64 idLayoutErro = 0;
        QVariant codigoAlmoxarifadoProducao;
        int desativarControlePcProduz = 0;
        int permiteSelecionarOp = 0;
    };
    // The process chosen on the monitor (its first process of manual output):
    // the orders are looked up for it and its stock location comes first.
    struct Processo {
        qint64 idProcesso = 0;
        int codigoAlmoxarifado = 0;
    };
    void defineProcesso(const Processo& processo) { m_processo = processo; }

    bool CaixaJaUtilizada(qint64 idPreEtiqueta) const;
    std::optional<PreEtiqueta> BuscaPreEtiqueta(qint64 idPreEtiqueta) const;
    std::optional<Linha> LinhaProducao(qint64 idLinhaProducao) const;
    std::optional<qint64> idPreEtiquetaDoAlfa(const QString& idAlfa) const;

    // The checks of the record's box against the plant: box already used
    // (ERROR_0005), pre-label (ERROR_0004), its line (ERROR_0014), sample not
    // taken (ERROR_0018). Fills the item's line and company; the line, when
    // found (also for a sample not taken).
    std::optional<Linha> ValidaCaixa(ItemAutomatico& item) const;

    // The item rules in their order; each failing rule leaves its error in
    // item.vERRO and stops the others.
    void Aplica(ItemAutomatico& item, const Linha& linha) const;
    void BuscaOrdemProducao(ItemAutomatico& item, const Linha& linha) const;
    void CarregaDadosProduto(ItemAutomatico& item) const;
    void DataProducaoAutomatica(ItemAutomatico& item) const;
    void CalculaTara(ItemAutomatico& item) const;
    void LayoutEtiquetaAutomatica(ItemAutomatico& item) const;
    // Pieces against the order item's limits (ERROR_0011, ERROR_0012).
    void VerificaPecas(ItemAutomatico& item) const;
    // The net weight (the tare taken off) against the limits, or the
    // product's standard weight (ERROR_0008, ERROR_0009, ERROR_0015).
    void VerificaPeso(ItemAutomatico& item) const;
    // Pieces against those the raw material still allows (ERROR_0017).
    void VerificaPecasRestantes(ItemAutomatico& item) const;

    // Records an accepted item in one transaction: its box (numbered here;
    // an item that gets no number is rejected with the cause, nothing
    // recorded), its pre-label, the order item's completion and its row.
    // A commit whose outcome is unknown is settled by looking for the row.
    // Returns the row's id; 0 with item.vERRO set when the item was rejected.
    qint64 GravaItemAceito(ItemAutomatico& item, const Linha& linha) const;
    // The row of a rejected item (its own statement); returns its id.
    qint64 GravaItemRejeitado(const ItemAutomatico& item) const;
    // Closes the order item once what was produced reaches what was planned.
    void VerificaQuantidadeProduzida(const ItemAutomatico& item) const;

    // The label job of an accepted item (its box already recorded).
    labels::TEtiqueta GeraEtiquetaAutomatica(const ItemAutomatico& item, const QString& portaImpressora) const;

private:
    QString GeraNumeroCaixa(const ItemAutomatico& item) const;
    bool linhaExiste(qint64 idProducaoAutomatica) const;
    // The company's parameters the item rules read, at the server's time now.
    void ParametrosEmpresa(ItemAutomatico& item) const;
    void LocalEstoque(ItemAutomatico& item, const Linha& linha) const;
    // The candidate orders of a statement into the thread's IN-list key 9.
    void gravaOrdensCandidatas(vorna::db::Query& ordens) const;
    void DestinoControlePecas(ItemAutomatico& item) const;

    QString m_db;
    QString m_vEsteira;
    QString m_nomeEstacao;
    Processo m_processo;
};

} // namespace vorna::automation
