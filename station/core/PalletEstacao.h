#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::db {
class Session;
}

namespace vorna::station {

// The station's pallet steps on one database session: the open pallet of an
// order item found or opened, closed (and stored) when full or on request,
// and the previous pallet reopened while the new one is empty. The server
// routines lock the order item for each step, so stations sharing an item
// take turns; the statements of the station's pallet queries live here too.
class PalletEstacao final {
public:
    explicit PalletEstacao(vorna::db::Session& sessao);

    // Q_BuscaPallet (:id_item_tabela_pcp, :nome_terminal): the item's open
    // pallet for the terminal: ID_PALLET, SITUACAO, QUANTIDADE_PROGRAMADA,
    // UNIDADE_PRODUZIDA_PALLET, QUANTIDADE_PRODUZIDA (boxes for 'C', else
    // their weight) and SALDO.
    static QStringList sqlBuscaPallet();
    // Q_BuscaPalletAnterior (:unidade_produzida, :id_pallet,
    // :id_item_tabela_pcp, :pallet_distinto, :nome_terminal): the item's
    // newest pallet below :id_pallet that was not discarded, ID_PALLET and
    // QUANTIDADE_PRODUZIDA.
    static QStringList sqlBuscaPalletAnterior();
    // Q_LayoutPallet (:codigo_empresa): LAYOUT_PALLET_HOMOGENEO, ATIVO_HOMOGENEO.
    static QStringList sqlLayoutPallet();

    // The item's open pallet for the terminal; without one and with a
    // product, a new one is opened for it. 0: none open and none opened.
    qint64 AbrePallet(const QVariant& idItemTabelaPcp, const QString& nomeTerminal, const QString& codigoProduto,
                      const QVariant& codigoAlmoxarifado, const QVariant& desmontarAutomatico);
    // Closes the pallet, stored at the item's address when the item says so.
    // True when this call closed it (the caller prints its label); false when
    // another station had closed it, or, when automatic, it is empty or not
    // full. Closing an empty pallet on request throws the operator's message.
    bool ConcluiPallet(qint64 idPallet, bool automatico);
    // The empty open pallet discarded and the closed previous one open again,
    // in one step; throws the server's reason when either changed meanwhile.
    void ReabrePallet(qint64 idPallet, qint64 idPalletAnterior);

    struct PalletAnterior {
        qint64 idPallet = 0;
        double quantidadeProduzida = 0;
    };
    std::optional<PalletAnterior> BuscaPalletAnterior(const QString& unidade, qint64 idPallet,
                                                      const QVariant& idItemTabelaPcp, const QVariant& palletDistinto,
                                                      const QString& nomeTerminal);

private:
    vorna::db::Session& m_sessao;
};

// Quantities of a pallet as the panel shows them: "0" for boxes ("Cx"),
// ",0.000" for weight (thousands and decimal separators of the station).
QString FormataQuantidadePallet(double quantidade, const QString& unidade);

// A full pallet closes by itself once it holds something.
bool PalletCompleto(double quantidadeProduzida, double saldo);

// The warehouse of a new pallet: the process's when its panel shows one above
// 0, else the line's production warehouse when set, else the item's.
QVariant AlmoxarifadoNovoPallet(bool processoVisivel, const QVariant& almoxarifadoProcesso,
                                const QVariant& almoxarifadoLinha, const QVariant& almoxarifadoItem);

// Pallets on an item need a label layout: the item's own, or the company's
// homogeneous pallet layout while it is active.
bool LayoutPalletDisponivel(const QVariant& layoutItem, const QVariant& layoutHomogeneo,
                            const QVariant& ativoHomogeneo);

} // namespace vorna::station
