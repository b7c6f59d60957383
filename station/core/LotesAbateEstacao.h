#pragma once

#include "labels/TLoteAbate.h"
#include "platform/db/Query.h"
#include "station/core/Recusa.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vorna::db {
class Session;
}

// The slaughter lots of the box being prepared, without widgets: the rows the
// operator types (held only here, never written back), their check against
// the order's raw material, the piece sum, the prefill from the newest box of
// the product and what the label job and the lot summary take of them. Every
// statement runs on the session given.
namespace vorna::station {

// A row refused before its post, and the field that must take the focus.
struct RecusaLinhaLote {
    enum class Campo { Numero, Pecas };
    Recusa recusa;
    Campo campo = Campo::Numero;
};

class LotesAbateEstacao final {
public:
    explicit LotesAbateEstacao(vorna::db::Session& sessao);

    // The rows of the box: NUMERO_LOTE, ID_LOTE_ABATE, QUANTIDADE_PECA,
    // SEQUENCIA (the number the operator types is the lot's sequence).
    vorna::db::Query Q_LoteAbate;
    // The slaughter lots of an order's raw material (:id_tabela_pcp,
    // :sequencia; 0 lists every lot).
    vorna::db::Query Q_LoteAbateOrdemProducao;
    // The lots and pieces of the newest box of a product in an order.
    vorna::db::Query Q_UltimoLoteInformado;
    // The lots recorded for one box, with the rows of boxes printed here added locally.
    vorna::db::Query Q_ResumoLote;
    // Pieces of the current row before it was edited.
    int qtdePecaLoteOld = 0;
    // The order whose raw material every post of a row is checked against.
    qint64 idTabelaPcp = 0;
    // A refused row: told before its post is abandoned (the row stays in editing).
    std::function<void(const RecusaLinhaLote&)> recusou;
    // The box's pieces: before a post (with the row's new pieces) and after a post or delete.
    std::function<void(int)> pecasDaCaixa;

    // Whether the sales order's slaughter destination prints slaughter lots
    // (without a destination: the first home-market destination's setting).
    bool LoteAbateTesteiraDestino(const QVariant& idOrdemVenda);
    // The order's lots reopened (when there is an order) and the rows emptied.
    void AbreLotesAbate(qint64 ordem);
    // The current row against the order's raw material; sets its lot id.
    // A row with pieces must name a lot of the order: 0 or no number is no lot.
    std::optional<RecusaLinhaLote> ValidaLoteOP(qint64 ordem);
    // The rows' pieces.
    int SomaPecasLoteAbate() const;
    // The pieces with the current row at `quantidade` (never below 0).
    int SomaComQuantidade(int quantidade) const;
    // An empty current row goes; without rows, the newest box's lots of the
    // product in the order are copied (each row checked as a post would).
    void PreparaLotesAbate(const QString& codigoProduto, qint64 ordem);
    // Rows without pieces go (at confirmation).
    void RemoveLinhasSemPecas();
    // The rows with a lot and pieces, as the label job takes them.
    vorna::labels::ListaLoteAbate ListaDaCaixa() const;
    // Those rows shown at the top of the lot summary (never written back).
    void EspelhaNoResumo();
    // The lots recorded for a box.
    void AbreResumoLote(const QVariant& idLoteEntrada);

    static QString MensagemLoteForaDaOrdem(const QString& sequencia);
    static QString MensagemQuantidadePecas();
    static QString MensagemSemLotes();

private:
    QString m_base;
};

} // namespace vorna::station
