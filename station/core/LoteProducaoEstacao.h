#pragma once

#include "platform/db/Query.h"
#include "station/core/Recusa.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::db {
class Session;
}

// The station's production lot without widgets: which lot applies now, the
// loading of a lot by its number, the rights to change it and the definitive
// change of the order item's lot. Every statement runs on the session given,
// so two stations can be driven side by side.
namespace vorna::station {

// The lot a look-up found (Q_BuscaLote's first row).
struct LoteEncontrado {
    QString numero;
    QString descricao;
    QString operacao; // upper case
};

// What the station keeps of a loaded lot (Q_ParametroLote).
struct ParametroLoteCarregado {
    QVariant idParametroLote;
    QString descricao;
    QString operacao; // upper case
    int validaQtdePeca = 0;
    bool validaPesoMinimoMaximo = false;
    int sobraProducao = 0;
    bool reclassifica = false; // operation "RC"
};

// The employee's lot rights (Q_Funcionario); none when the user is no employee.
struct DireitosLote {
    bool permiteAlterarLote = false;
    bool solicitaSenha = false;
};

// Where the lot that applies now is looked for.
struct PedidoBuscaLote {
    bool daOrdem = false; // the order's item lot (sqlBuscaLoteOP), else the operation's lots
    int codigoEmpresa = 0;
    QString origem;
    QString operacao; // "PR" while producing (operation's lots only)
    QVariant idTabelaPcp, idItemTabelaPcp;
    QString usuario;
};

class LoteProducaoEstacao final {
public:
    explicit LoteProducaoEstacao(vorna::db::Session& sessao);

    // The two texts Q_BuscaLote takes, kept as built.
    const QStringList sqlBuscaLote;
    const QStringList sqlBuscaLoteOP;

    vorna::db::Query Q_BuscaLote;
    vorna::db::Query Q_ParametroLote;
    vorna::db::Query Q_ValidaLote;
    vorna::db::Query Q_Funcionario;

    // The lot that applies now; none when the user may use none.
    std::optional<LoteEncontrado> BuscaLote(const PedidoBuscaLote& pedido);
    // The lot of that number in the company; none for an empty or "0" number
    // (nothing to load) and for an unknown one (see ehNumeroCarregavel).
    std::optional<ParametroLoteCarregado> CarregaParametroLote(int codigoEmpresa, const QString& numero);
    static bool ehNumeroCarregavel(const QString& numero);
    // The connected user's rights; none when not an employee.
    std::optional<DireitosLote> Funcionario();
    // A second user (who logged in to authorise) may change lots.
    bool PermiteAlterarLote(const QString& usuario);
    // The user may use that lot (Q_ValidaLote).
    bool ValidaLote(const QString& usuario, const QVariant& idParametroLote);
    // The order item's lot replaced for good; the rows changed.
    int AlteraDefinitivo(const QVariant& idParametroLote, const QVariant& idTabelaPcp,
                         const QVariant& sequencialProduto);

    // The station's messages of these steps.
    static QString MensagemLoteNaoCadastrado();
    static QString MensagemLoteInvalido();
    static QString MensagemSemPermissao(const QString& usuario);
    static QString MensagemLoteNaoPermitido();
    static QString MensagemDefinitivoSemOrdem();

private:
    QString m_base;
};

} // namespace vorna::station
