#pragma once

#include <QString>
#include <QStringList>

namespace vorna::lines {

// The statements of the line register, its detail and sub-forms. Values
// always travel as parameters.
class SqlLinhaProducao final {
public:
    // Columns of the line the detail form writes, besides ID_LINHA_PRODUCAO and
    // CODIGO_EMPRESA (set once, when the line is added) and
    // MODO_OPERACAO_INTEGRACAO (changed only by the contingency switch).
    static QStringList colunasGravadas();

    // Every line with its display texts, of :ativa; the browse form's filter
    // and ordering go around it.
    static QStringList registro();
    static QStringList insereLinha();
    static QStringList alteraLinha();
    static QStringList excluiLinha();

    static QStringList usuarios();
    static QStringList insereUsuario();
    static QStringList alteraUsuario();
    static QStringList excluiUsuario();
    static QStringList tiposUsuario();
    static QStringList turnosExistentes();
    // Lookup: employees of :empresa not yet on :linha.
    static QString pesquisaUsuarios();

    static QStringList processos();
    static QStringList insereProcesso();
    static QStringList alteraProcesso();
    static QStringList excluiProcesso();
    // Whether process :processo (its code as typed) is on line :linha.
    static QString processoNaLinha();
    static QString maiorSequencia();
    static QStringList fechamentoProcessos();

    static QStringList terminais();
    static QStringList insereTerminal();
    static QStringList alteraTerminal();
    static QStringList excluiTerminal();
    // Name and computer of station :estacao (its code as typed) when it is not
    // yet on process :processo with direction :tipo.
    static QString estacaoLivre();
    static QString pesquisaEstacoes();

    static QStringList produtosTerminal();
    static QStringList insereProdutoTerminal();
    static QStringList excluiProdutoTerminal();
    static QString pesquisaProdutos();

    // Accounts (alias c) kept to those company :empresa may use: its own and
    // those of a company it is linked with as head company or branch.
    static QString contasDaEmpresa();
    // Lookup: the active accounts of :empresa.
    static QString pesquisaContas();
    // Id and description of the active account :codigo of :empresa.
    static QString contaAtiva();

    static QStringList insumos();
    static QStringList insereInsumo();
    static QStringList alteraInsumo();
    static QStringList excluiInsumo();

    static QStringList indicadores();
    static QStringList insereIndicador();
    static QStringList alteraIndicador();
    static QStringList excluiIndicador();
    static QStringList indicadoresLivres();

    static QStringList itensIndicador();
    static QStringList insereItem();
    static QStringList alteraItem();
    static QStringList excluiItem();
};

} // namespace vorna::lines
