// Labels and bytes per second from the output routes to a network label
// printer: the raw printer sink on loopback, one connection per label, as the
// label job writes them. Run from the build tree (the sink is found there).
#include "labels/AvisoImpressao.h"
#include "labels/ErroImpressora.h"
#include "labels/SaidaImpressora.h"
#include "tests/support/PrinterSinkProcess.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vorna::labels;

namespace {

class AvisoIgnorado final : public AvisoImpressao {
public:
    void mostraMensagem(const QString&, int, bool) override { ++falhas; }
    int falhas = 0;
};

// A 1 KB ZPL label: fields, a bar code and filler comments up to the size.
QString etiquetaZpl()
{
    QString zpl = QStringLiteral("^XA^CI28^PW800^LL600^FO40,40^A0N,40,40^FDCOXAO MOLE BOVINO^FS"
                                 "^FO40,100^A0N,30,30^FDPESO LIQ: 18,350 Kg^FS^FO40,150^A0N,30,30^FDLOTE 4711 "
                                 "VALIDADE 12/03/2027^FS^FO40,220^BY3^BCN,120,Y,N,N^FD01078912345678901320001835^FS");
    while (zpl.size() < 1024 - 3)
        zpl += QStringLiteral("^FX filler^FS");
    zpl.truncate(1024 - 3);
    return zpl + QStringLiteral("^XZ");
}

vorna::test::PrinterSinkProcess& sink()
{
    static vorna::test::PrinterSinkProcess process;
    return process;
}

void BM_EnviaTextoPortaRede(benchmark::State& state)
{
    AvisoIgnorado aviso;
    SaidaImpressora saida(aviso);
    const QString zpl = etiquetaZpl();
    const QString porta = sink().address();
    try {
        for (auto _ : state)
            saida.EnviaTextoPorta(zpl, porta);
    } catch (const ErroImpressora& e) {
        state.SkipWithError(e.what());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * (zpl.toUtf8().size() + 2));
}
BENCHMARK(BM_EnviaTextoPortaRede)->UseRealTime();

void BM_EnviaArquivoPortaRede(benchmark::State& state)
{
    AvisoIgnorado aviso;
    SaidaImpressora saida(aviso);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("etiqueta_1"));
    QFile file(arquivo);
    file.open(QIODevice::WriteOnly);
    const QByteArray zpl = etiquetaZpl().toLatin1();
    // The field-based file route: one field command a line.
    file.write(QByteArray(zpl).replace("^FS", "^FS\r\n"));
    file.close();
    const QString porta = sink().address();
    for (auto _ : state)
        benchmark::DoNotOptimize(saida.EnviaArquivoPorta(arquivo, porta));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * (zpl.size() + 2));
    if (aviso.falhas > 0)
        state.SkipWithError("the printer sink refused labels");
}
BENCHMARK(BM_EnviaArquivoPortaRede)->UseRealTime();

} // namespace
