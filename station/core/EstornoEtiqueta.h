#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// What the station's reversal, second copy and reprint of a printed label
// decide without widgets: their statements, the checks of the label found,
// the reading modes a user's reversal right allows, the second-copy limit,
// the reversal's time limit and the reversal itself, in one transaction.
namespace vorna::db {
class Dataset;
}

namespace vorna::station {

// Q_Produto of the station (:numero_caixa text, :id_lote_entrada, 0 = the
// newest box with that number): the box and what the checks read (layout,
// origin, reversed, shipped, pre-label, pre-weighing, language).
QStringList sqlProdutoEtiqueta();

// Q_UltimaEtiqueta (:CODIGO_EMPRESA, :ID_TABELA_PCP (0 = any order),
// :ORIGEM, :NOME_TERMINAL): the terminal's produced boxes, newest first.
QStringList sqlUltimaEtiqueta();

// The pallet of a box (:numero_caixa): SITUACAO, ID_PALLET and QTDE, the
// boxes on it.
QStringList sqlPalletDaCaixa();

// The second copies recorded for a box (:id_lote_entrada): QTD_SEGUNDA_VIA.
QStringList sqlQuantidadeSegundaVia();

// The employee record of `usuario` lets them authorise a second copy /
// a reprint of the last label (column 1; no row or null: no).
bool PermiteSegundaVia(const QString& usuario);
bool PermiteReimpressao(const QString& usuario);

// The row of Q_Produto the handlers read.
struct EtiquetaEstorno {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QString codigoProduto;
    QString origem;
    QVariant idLayoutExp;
    QVariant idLayoutExpSecundario;
    QVariant idIdioma;
    int ativo = 0; // layout active; 0 also when the label has no layout
    int estorno = 0;
    int expedido = 0;
    int segundaVia = 0;
    bool possuiPreEtiqueta = false;
    bool utilizaPrePesagem = false;
};
// The current row of an open Q_Produto; none when it is empty.
std::optional<EtiquetaEstorno> LeEtiquetaEstorno(const vorna::db::Dataset& q);
// Opens Q_Produto for a number (and the id the lookup found, 0 for none).
std::optional<EtiquetaEstorno> BuscaEtiquetaEstorno(const QString& numeroCaixa, qint64 idLoteEntrada = 0);

// The reading modes of the reversal's lookup for the user's FORMA_LEITURA:
// "L" reader only, "M" typing only, anything else both, the reader chosen.
struct ModosLeitura {
    bool leitorHabilitado = false;
    bool leitorEscolhido = false;
    bool manualHabilitado = false;
    bool manualEscolhido = false;
};
ModosLeitura ModosLeituraEstorno(const QString& formaLeitura);

// Why a label may not be reversed here, and how the station says it.
struct RecusaEstorno {
    enum class Forma {
        Mensagem,   // station message, then the usual ending
        Aviso,      // warning box; the date is not set again
        Silenciosa, // nothing shown (a label without origin)
    };
    Forma forma = Forma::Mensagem;
    QString texto;
    bool operator==(const RecusaEstorno&) const = default;
};
// The checks of a found label before a reversal: layout (only for a chosen
// label, not the last one), origin against the station's, reversed, shipped.
std::optional<RecusaEstorno> VerificaEstorno(const EtiquetaEstorno& e, const QString& origemEstacao,
                                             bool ultimaEtiqueta);
// "A Etiqueta N deverá ser estornada pelo …" for a label of another origin;
// empty for an origin the station does not name.
QString TextoOrigemEstorno(const QString& numeroCaixa, const QString& origem);

// The second-copy limit: with `copias` already recorded and the company's
// `limite`, whether the limit message shows and whether printing is refused
// (only for a label already marked as copied).
struct LimiteSegundaVia {
    bool avisa = false;
    bool recusa = false;
    QString texto;
};
LimiteSegundaVia VerificaLimiteSegundaVia(const QString& numeroCaixa, int limite, int copias, int segundaVia);

// The last label may be reversed only within the company's limit
// (LIMITE_TEMPO_ESTORNO_ETIQUETA, seconds): its age in whole seconds, so a
// label exactly at the limit still passes. Unset, the limit is 5 seconds.
bool UltrapassouLimiteEstorno(const QVariant& limiteSegundos, qint64 idadeSegundos);

// One reversal: the box as the lookup found it, the reason, and whether the
// box's automatic-production row is detached (automated line or pre-weighing).
struct PedidoEstorno {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QVariant idMotivoEstorno; // null: no reason
    bool desvinculaProducaoAutomatica = false;
};

struct ResultadoEstorno {
    enum class Situacao {
        Estornado,      // committed
        Recusado,       // the box may not be reversed (any more); nothing changed
        Falhou,         // a database error; rolled back, nothing changed
        ConexaoPerdida, // the connection broke before COMMIT; nothing changed
        EmDuvida,       // the connection broke during COMMIT; the outcome is unknown
    };
    Situacao situacao = Situacao::Falhou;
    QString texto; // for the operator; empty after success
};

// Frees the box's shelf position, removes its manufacturing process rows,
// detaches its automatic-production row ("REGISTRO ESTORNADO - < reason >
// "), frees its internal labels and reverses it on the server: all in one
// transaction on `dataBase`, the box row locked first and checked again
// (same number, not reversed, not shipped), so two stations never both
// reverse one box and a failure at any step leaves the box as it was. A
// commit in doubt is never retried.
ResultadoEstorno Estorna(const PedidoEstorno& pedido, const QString& dataBase);

} // namespace vorna::station
