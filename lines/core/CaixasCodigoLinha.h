#pragma once

#include "lines/core/RegrasLinhaProducao.h"

#include <QStringList>

#include <vector>

namespace vorna::lines {

// A box of the line detail where a code is typed or chosen in a lookup, and
// what leaving it checks.
struct CaixaCodigo {
    QString coluna;          // what the box shows and the user types
    QString colunaId;        // set from the row found (empty: the box's own column)
    QString colunaDescricao; // the text shown beside it
    QString pesquisa;        // the lookup's statement (:empresa, :almoxarifado bound)
    int resultadoPesquisa = 1;
    // Returns the id and the description of the row the code names;
    // :codigo (text), :empresa and :almoxarifado are bound.
    QString verificacao;
    QString mensagem; // empty: no message when nothing is found
    TipoMensagem tipo = TipoMensagem::Aviso;
    bool limpaCodigo = false; // a failure clears the code too
    bool voltaFoco = false;   // a failure keeps the focus in the box
    bool zeroVazio = false;   // "0" counts as empty
    bool numerico = true;     // codes are whole numbers
};

struct ResultadoCaixa {
    bool vazio = false; // nothing typed: the description (and id) are cleared
    bool encontrado = false;
    QVariant id;
    QVariant descricao;
    // Set when the box needs another box filled first.
    QString mensagemPrevia;
    QString focoPrevio;
};

// The code boxes of the line detail and their checks.
class CaixasCodigoLinha final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::CaixasCodigoLinha)
public:
    static const std::vector<CaixaCodigo>& caixas();
    static const CaixaCodigo* caixa(const QString& coluna);

    // Runs the box's check against the record on the named database.
    static ResultadoCaixa verifica(const CaixaCodigo& caixa, const Registro& linha, const QString& databaseName);
};

} // namespace vorna::lines
