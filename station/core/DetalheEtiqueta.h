#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// What the station's label lookup (the box to reverse or copy) decides
// without widgets: its statements, the decoding of a reader's bar code into a
// box number, and the checks of its OK.
namespace vorna::station {

// Q_Etiqueta (:PRE_ETIQUETA 0/1, :numero_caixa text): with 0 the box of that
// number, with 1 the newest automatic-production row of that pre-label and its
// box (none when its production failed: ID_LOTE_ENTRADA null, MENSAGEM_ERRO
// says why); only boxes neither shipped nor in a customer order. A value that
// is no number never reaches a numeric comparison: it finds nothing.
QStringList sqlEtiquetaDetalhe();

// Q_Produto of the lookup (:codigo_produto): the product's newest box in
// stock (produced, neither shipped nor in a customer order), with the
// language of the material's label layout.
QStringList sqlProdutoDetalhe();

// LocalizaParametros (:campo_chave, :coluna_relacionada, '' = every item):
// the items of the bar-code layout for codes of that length.
QStringList sqlLocalizaParametros();

// One item of a bar-code layout.
struct ItemCodigoBarras {
    QString coluna;
    int posicao = 0; // 1-based
    int digitos = 0;
};
// The items of the layout for codes of `tamanho` characters (none: no layout).
QList<ItemCodigoBarras> ItensCodigoBarras(int tamanho, const QString& dataBase);

// The box number in a reader's code by its layout: the NUMERO_CAIXA item,
// lengthened by the CODIGO_FABRICA item when the company prints its factory
// code. No number item, or a code that ends early: Invalido ("Código de barra
// inválido !") or Curto (ignored without a message).
struct NumeroDoCodigo {
    enum class Situacao { Numero, Invalido, Curto };
    Situacao situacao = Situacao::Invalido;
    QString numero;
};
NumeroDoCodigo NumeroCaixaDoCodigo(const QString& dados, const QList<ItemCodigoBarras>& itens, bool imprimeEmpresa);

// Whether the company's labels print the factory code (numbering parameters).
bool EmpresaImprimeCodigoFabrica(const QVariant& codigoEmpresa, const QString& dataBase);

// The lookup's checks when its OK is pressed, for a reversal ("ESTORNO_PRODUCAO")
// or a second copy ("NORMAL"): the cancelled box, the reason and its existence.
struct ConfirmacaoDetalhe {
    QString origemChamada;
    bool caixaEncontrada = false;
    int cancelado = 0;
    int pesagemGeradaProcessoAutom = 0;
    QString motivo; // the reversal's or the second copy's reason as typed
};
struct RecusaDetalhe {
    QString texto;
    bool focaMotivo = false;
};
std::optional<RecusaDetalhe> VerificaConfirmacaoDetalhe(const ConfirmacaoDetalhe& c, const QString& dataBase);

// The order of a box is still open ('A'); for the reversal's lookup.
std::optional<QString> RecusaOrdemEncerrada(const QVariant& idTabelaPcp, const QString& dataBase);

} // namespace vorna::station
