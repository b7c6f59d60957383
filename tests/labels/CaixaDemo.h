/*
 * Builds the sample box that the label tests start from: a fully filled TEtiqueta for product 1001
 * with its weights, dates, order, line, company and terminal, which each test copies and then
 * changes only where it needs to.
 */
#pragma once

#include "labels/TEtiqueta.h"

#include <QDate>
#include <QDateTime>

namespace vorna::labels::test {

// The striploin of order 1 on line 1 of the demo plant: 20.5 kg, 5 pieces,
// made today.
inline TEtiqueta caixaDemo()
{
    TEtiqueta e;
    e.geraLoteEntrada = true;
    e.validaTesteira = true;
    e.origemProcessoLinha = QStringLiteral("D");
    e.operacaoProcessoTela = QStringLiteral("PR");
    e.sequencialProduto = 1;
    e.codigoProduto = QStringLiteral("1001");
    e.unidadeMedidaProduto = QStringLiteral("P");
    e.qtdPC = 5;
    e.tara = 0.8;
    e.taraEmbalagem = 0.3;
    e.taraCaixa = 0.5;
    e.pesoLiquido = 20.5;
    // Gross is net plus tara: 20.5 + 0.8 = 21.3, and tara is packaging plus box, 0.3 + 0.5.
    e.pesoBruto = 21.3;
    // The dates follow the day of the run, so tests compare them through these fields, not fixed
    // values.
    const QDate hoje = QDate::currentDate();
    e.dataProducao = QDateTime(hoje, QTime(10, 30));
    e.dataImpressa = QDateTime(hoje, QTime(10, 30));
    e.dataValidade = QDateTime(hoje.addDays(90), QTime(0, 0));
    e.tipoMovimento = 1;
    e.especieMovimento = QStringLiteral("E");
    e.numeroCaixa = QStringLiteral("00001001001");
    e.codigoSif = QStringLiteral("1234");
    e.numeroLote = 1;
    e.idParametroLote = 1;
    e.tipoEmbalagem = 1;
    e.idTabelaPcp = 1;
    e.idItemTabelaPcp = 1;
    e.idLinhaProducao = 1;
    e.codigoEmpresa = 1;
    e.idIdioma = 1;
    e.nomeTerminal = QStringLiteral("ESTACAO01");
    e.tipoPrateleira = QStringLiteral("P");
    return e;
}

} // namespace vorna::labels::test
