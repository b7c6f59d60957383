// Production steps of the label job: the label checks, the box number and
// the recording of the box with what depends on it. The work itself lives
// in ValidacaoEtiqueta and GravacaoProducao; here each step reports to the
// operator through the job and stops the job where a failure must.
#include "labels/GravacaoProducao.h"
#include "labels/TGeraEtiquetaTesteira.h"
#include "labels/ValidacaoEtiqueta.h"

#include "platform/db/DatabaseError.h"

namespace vorna::labels {

namespace {

GravacaoProducao gravacao(TEtiqueta& etiqueta, const QString& dataBaseName, AvisoImpressao& aviso)
{
    return GravacaoProducao(etiqueta, dataBaseName, aviso);
}

} // namespace

// A failed check has shown its message; a traced reception that cannot be
// read stops the job (the error reaches the operator from run()).
void TGeraEtiquetaTesteira::ValidaEtiqueta()
{
    validouEtq = ValidacaoEtiqueta(etiqueta, dataBaseNameThread, *this).ValidaEtiqueta();
}

QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    return gravacao(etiqueta, dataBaseNameThread, *this).GeraNumeroCaixa();
}

// A box that cannot be recorded was cancelled and the operator told: the job ends.
void TGeraEtiquetaTesteira::GravaLoteEntrada()
{
    if (!gravacao(etiqueta, dataBaseNameThread, *this).GravaLoteEntrada())
        throw Parada();
}

void TGeraEtiquetaTesteira::VinculaLoteAbate()
{
    if (!gravacao(etiqueta, dataBaseNameThread, *this).VinculaLoteAbate(validouEtq))
        throw Parada();
}

// A box without a shelf is cancelled; the label still goes on.
bool TGeraEtiquetaTesteira::AlocaPrateleira()
{
    return gravacao(etiqueta, dataBaseNameThread, *this).AlocaPrateleira();
}

void TGeraEtiquetaTesteira::CancelaLoteGerado(const QString& motivo)
{
    const bool caixaGravada =
        etiqueta.geraLoteEntrada && etiqueta.idLoteEntradaGerado.isValid() && !etiqueta.idLoteEntradaGerado.isNull();
    try {
        gravacao(etiqueta, dataBaseNameThread, *this).CancelaLoteGerado(motivo);
    } catch (const vorna::db::DatabaseError&) {
        // The operator already knows which box stayed recorded without a label.
        if (caixaGravada)
            throw Parada();
        throw;
    }
}

void TGeraEtiquetaTesteira::AtualizaRegistroAbate()
{
    gravacao(etiqueta, dataBaseNameThread, *this).AtualizaRegistroAbate();
}

void TGeraEtiquetaTesteira::MarcaSegundaVia()
{
    gravacao(etiqueta, dataBaseNameThread, *this).MarcaSegundaVia();
}

void TGeraEtiquetaTesteira::DesmarcaSegundaVia()
{
    gravacao(etiqueta, dataBaseNameThread, *this).DesmarcaSegundaVia();
}

} // namespace vorna::labels
