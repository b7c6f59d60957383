// Production steps of the label job: the label checks, the box number and
// the recording of the box with what depends on it. The work itself lives
// in ValidacaoEtiqueta and GravacaoProducao; here each step reports to the
// operator through the job and stops the job where a failure must.
#include "labels/GravacaoProducao.h"
#include "labels/RetomadaCaixa.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/ValidacaoEtiqueta.h"

#include "platform/db/DatabaseError.h"

#include <QtDebug>

namespace vorna::labels {

GravacaoProducao TGeraEtiquetaTesteira::gravacao()
{
    return GravacaoProducao(etiqueta, dataBaseNameThread, *this,
                            [this](const std::function<void()>& passo) { NaTela(passo); });
}

// A failed check has shown its message; a traced reception that cannot be
// read stops the job (the error reaches the operator from run()).
void TGeraEtiquetaTesteira::ValidaEtiqueta()
{
    validouEtq = ValidacaoEtiqueta(etiqueta, dataBaseNameThread, *this).ValidaEtiqueta();
}

QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    return gravacao().GeraNumeroCaixa();
}

// A box that cannot be recorded was cancelled and the operator told: the job ends.
void TGeraEtiquetaTesteira::GravaLoteEntrada()
{
    if (!gravacao().GravaLoteEntrada()) {
        if (etiqueta.gravacaoAtual.emDuvida)
            m_tarefa->marcaChaveEmDuvida(etiqueta.chaveCaixa);
        throw Parada();
    }
}

void TGeraEtiquetaTesteira::VinculaLoteAbate()
{
    if (!gravacao().VinculaLoteAbate(validouEtq))
        throw Parada();
}

// A box without a shelf is cancelled, and with it its label.
bool TGeraEtiquetaTesteira::AlocaPrateleira()
{
    return gravacao().AlocaPrateleira();
}

void TGeraEtiquetaTesteira::CancelaLoteGerado(MotivoCancelamento motivo, const QString& detalhe)
{
    try {
        gravacao().CancelaLoteGerado(motivo, detalhe);
    } catch (const vorna::db::DatabaseError&) {
        // The operator already knows which box stayed recorded without a label.
        if (etiqueta.gravacaoAtual.caixaGravada)
            throw Parada();
        throw;
    }
}

void TGeraEtiquetaTesteira::AtualizaRegistroAbate()
{
    gravacao().AtualizaRegistroAbate();
}

void TGeraEtiquetaTesteira::MarcaSegundaVia()
{
    gravacao().MarcaSegundaVia();
}

// The label is out and its box recorded: a mark that cannot be written is
// logged, and only a repeated confirmation of the same box would miss it.
void TGeraEtiquetaTesteira::MarcaEtiquetaEnviada()
{
    try {
        RetomadaCaixa(dataBaseNameThread).marcaEtiquetaEnviada(etiqueta.chaveCaixa);
    } catch (const std::exception& e) {
        qWarning("label job: the label of box %s went out but could not be noted: %s",
                 qUtf8Printable(etiqueta.numeroCaixa), e.what());
    }
}

void TGeraEtiquetaTesteira::DesmarcaSegundaVia()
{
    gravacao().DesmarcaSegundaVia();
}

} // namespace vorna::labels
