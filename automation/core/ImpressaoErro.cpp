/*
 * Prints the label of a rejected item. ImpressaoErro fills a front-label description with every
 * validation, lot and shelf update switched off, and takes the printer, error layout, company and
 * station from the line's destination. imprimeAguardando hands that description to the label
 * generator and blocks until the job ends or the time limit passes. Any std::exception raised
 * while preparing or running the job becomes false and a warning.
 */
#include "automation/core/ImpressaoErro.h"

#include "labels/TEtiqueta.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"

#include <QtDebug>

#include <exception>

namespace vorna::automation {

bool imprimeAguardando(const labels::TEtiqueta& etiqueta, std::shared_ptr<labels::TelaEtiqueta> tela,
                       std::chrono::milliseconds limite)
{
    const auto tarefa = labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false, std::move(tela));
    // A job that ends in time reports whether its label went out. A job still running at the limit
    // is told to terminate and counts as not printed.
    if (tarefa->aguardaTermino(limite))
        return tarefa->impressa();
    tarefa->Terminate();
    return false;
}

bool ImpressaoErro(int qtd, int idioma, const QString& NumeroCaixa, const DestinoEtiquetaErro& destino,
                   std::shared_ptr<labels::TelaEtiqueta> tela, std::chrono::milliseconds limite)
{
    try {
        labels::TEtiqueta e;
        e.imprimeTesteira = true;
        e.geraLoteEntrada = false;
        e.validaTesteira = false;
        e.atualizaPrateleira = false;
        e.validaPeso = false;
        e.validaPcPrdRastreabilidade = false;
        e.atualizaLoteAbate = 0;
        e.sqlFixaImpressao.clear();
        // The port is trimmed because it is used as given.
        e.portaImpressora = destino.portaImpressora.trimmed();
        e.idLayoutImpressao = double(destino.idLayoutErro);
        e.codigoEmpresa = destino.codigoEmpresa;
        // An idioma of 0 means the caller gave no language, and 14 is used instead. Any other
        // value passes through unchanged.
        e.idIdioma = idioma == 0 ? 14 : idioma;
        e.qtdEtiquetas = qtd;
        e.usaSpoolImpressora = destino.usaSpoolImpressora;
        e.numeroCaixa = NumeroCaixa;
        e.dataBaseName = QStringLiteral("data_base");
        e.nomeTerminal = destino.nomeEstacao;
        return imprimeAguardando(e, std::move(tela), limite);
    } catch (const std::exception& erro) {
        qWarning("automated line: error label %s not printed: %s", qPrintable(NumeroCaixa), erro.what());
        return false;
    }
}

} // namespace vorna::automation
