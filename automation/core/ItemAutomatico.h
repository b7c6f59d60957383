#pragma once

#include "station/core/TaraEstacao.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace vorna::automation {

// One item of an automated line as the reading thread works on it, under the
// names the line's routines use. Cleared for every item.
struct ItemAutomatico {
    QString FRetorno;
    QString FCodigoProduto;
    QString FNumeroCaixa;
    QString FTemperatura;
    QString FTipoLinha;
    QString FPecas;
    QString FPeso;
    double Peso_Gravar = 0;
    qint64 idPreEtiqueta = 0; // the box number as a number; 0: none read
    QString vERRO;

    // The pre-label's line and company, once the box is known.
    qint64 vLinhaProducao = 0;
    QVariant codigoEmpresa;

    // Order and product (order lookup and product loading).
    QString Operacao;
    QString Origem;
    qint64 numero_op = 0; // the order (id_tabela_pcp)
    qint64 idItemTabelaPcp = 0;
    qint64 FSequencialProduto = 0;
    QString codigoProduto;
    QString unidadeMedidaProduto;
    QVariant idParametroLote;
    QVariant idIdioma;
    QVariant idProcesso;
    QVariant idOrdemVenda;
    QVariant sexo;
    int peca_minima = 0;
    int peca_maxima = 0;
    double peso_minimo = 0;
    double peso_maximo = 0;
    double p_tara = 0;
    double tara_embalagem = 0;
    double peso_embalagem_externa = 0;
    QDateTime data_producao;
    QDateTime data_impressa;
    QDateTime data_Validade;
    QVariant data_abate;
    double tipo_movimento = 0;
    QString v_especieMovimento;
    QString codigoSif;
    qint64 idLayoutImpressao = 0;

    // The production day (the company's day start, at the server's time of
    // this item) and the stock location the box goes to.
    QDate diaProducao;
    QVariant codigo_almoxarifado;
    int generica = 0;
    qint64 vIdTabelaPcP = -1;
    bool data_etiqueta_informada_op = false;
    QString operacaoItem; // the order item's OPERACAO
    bool utilizaControlePC = false;
    bool DataProducaoDataAbate = false;

    // The company's parameters and the line's, as this item read them.
    double taraCarretilhaEmpresa = 0;
    double taraGancheiraEmpresa = 0;
    int informarLayoutReprocesso = 0;
    int desativarControlePcProduz = 0;

    // Tare and standard weight: the product as weighed, its standard weight's tolerance.
    vorna::station::ProdutoPesagem produto;
    double variacaoPesoPadraoMinimo = 0;
    double variacaoPesoPadraoMaximo = 0;
    int vUtilizaEmbalagemPlastica = 0;
    double peso_embalagem_agregado = 0;
    double taraAgregada = 0;
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double vTaraTotalRecipiente = 0; // no industrial recipient on a line
    double vPesoPadraoReal = 0;
    double pesopadraoMinimo = 0;
    double pesopadraoMaximo = 0;

    // The separation lot the box joined (0: none) and its place in it.
    qint64 idLoteSeparacao = 0;
    int sequenciaEtiqueta = 0;

    // What was recorded for it.
    qint64 vIdLoteEntrada = 0;
    QString numeroCaixa;
};

} // namespace vorna::automation
