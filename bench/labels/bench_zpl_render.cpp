// A typical box label (20 fields, two bar codes) parsed and drawn at
// 8 dots/mm, each figure also given as a ratio to references measured in
// the same run on the same machine:
//   BM_ZplParse: the parse alone.
//   BM_ZplFillReference: a plain QPainter fill of a label-sized picture with
//     20 rectangles, converted to one bit a dot as the drawing is.
//   BM_ZplParseAndRender: median ms per label (target under 5 ms), and
//     x_parse, x_fill: that median over the references' medians.
//   BM_ZplBatch1000: 1,000 labels in one batch against the time a printer
//     at 6 inches a second takes for 10 of them (printer_ratio under 1).
#include "labels/zpl/ZplParser.h"
#include "labels/zpl/ZplRenderer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace vorna::labels::zpl;

namespace {

const QByteArray kCaixa = QByteArrayLiteral(
    "^XA^CI28^PW812^LL1218^LH0,0\r\n"
    "^FO20,20^GB772,1178,4^FS\r\n"
    "^FO40,40^A0N,28,28^FDFrigorífico Vorna Demonstração Ltda - SIF 1234^FS\r\n"
    "^FO40,80^A0N,24,24^FDRodovia BR-101, km 42 - Itajaí - SC^FS\r\n"
    "^FO20,120^GB772,0,3^FS\r\n"
    "^FO40,140^A0N,50,50^FDContrafilé Bovino Resfriado^FS\r\n"
    "^FO40,200^A0N,30,30^FDProduto: 1001^FS\r\n"
    "^FO420,200^A0N,30,30^FDEmbalagem: Caixa 20 kg^FS\r\n"
    "^FO40,250^A0N,34,34^FDPeso Líquido: 20.500 Kg^FS\r\n"
    "^FO420,250^A0N,34,34^FDPeso Bruto: 21.300 Kg^FS\r\n"
    "^FO40,300^A0N,30,30^FDProdução: 07/03/2026^FS\r\n"
    "^FO420,300^A0N,30,30^FDValidade: 05/06/2026^FS\r\n"
    "^FO40,350^A0N,30,30^FDLote: 4711   Peças: 5^FS\r\n"
    "^FO40,400^FB732,3,4,L^A0N,24,24^FDConservar resfriado entre 0 °C e 4 °C. Depois de aberto, consumir em até "
    "três dias. Produto sujeito a inspeção federal.^FS\r\n"
    "^FO20,500^GB772,0,3^FS\r\n"
    "^FO40,520^A0N,26,26^FDCaixa^FS\r\n"
    "^FO40,560^BY3^BCN,120,Y,N,N^FD00000042001^FS\r\n"
    "^FO40,740^A0N,26,26^FDGS1-128^FS\r\n"
    "^FO40,780^BY2^BCN,140,Y,N,N,D^FD(01)07891234567895(3103)020500(17)260605(10)4711^FS\r\n"
    "^FO600,1000^GC120,6^FS\r\n"
    "^FO630,1045^A0N,30,30^FDSIF^FS\r\n"
    "^FO40,1100^A0N,22,22^FDIndústria Brasileira^FS\r\n"
    "^XZ\r\n");

// 6 inches (152.4 mm) a second: a common speed of plant label printers.
constexpr double kMmPorSegundo = 152.4;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The median in ms of n runs of what.
double medianaMs(int n, const std::function<void()>& what)
{
    std::vector<double> tempos;
    tempos.reserve(std::size_t(n));
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        t.start();
        what();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return mediana(std::move(tempos));
}

void parse()
{
    benchmark::DoNotOptimize(ZplParser::parse(kCaixa));
}

void preenchimento()
{
    QImage img(812, 1218, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int i = 0; i < 20; ++i)
        p.fillRect(40, 40 + i * 55, 700, 30, Qt::black);
    p.end();
    benchmark::DoNotOptimize(img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::AvoidDither));
}

void parseEDesenha()
{
    const Document doc = ZplParser::parse(kCaixa);
    benchmark::DoNotOptimize(ZplRenderer(8).render(doc.labels.first(), doc));
}

void BM_ZplParse(benchmark::State& state)
{
    for (auto _ : state)
        parse();
}
BENCHMARK(BM_ZplParse)->Unit(benchmark::kMicrosecond);

void BM_ZplFillReference(benchmark::State& state)
{
    for (auto _ : state)
        preenchimento();
}
BENCHMARK(BM_ZplFillReference)->Unit(benchmark::kMillisecond);

void BM_ZplParseAndRender(benchmark::State& state)
{
    parseEDesenha(); // fonts and libzint loaded before timing
    std::vector<double> tempos;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        parseEDesenha();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double ms = mediana(tempos);
    state.counters["median_ms"] = ms;
    state.counters["x_parse"] = ms / medianaMs(200, parse);
    state.counters["x_fill"] = ms / medianaMs(50, preenchimento);
}
BENCHMARK(BM_ZplParseAndRender)->Unit(benchmark::kMillisecond);

void BM_ZplBatch1000(benchmark::State& state)
{
    const Document um = ZplParser::parse(kCaixa);
    const double segundosImpressora = 10 * (um.labels.first().labelLength / 8.0) / kMmPorSegundo;
    QByteArray lote;
    for (int i = 0; i < 1000; ++i)
        lote += kCaixa;
    double segundos = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        const Document doc = ZplParser::parse(lote);
        benchmark::DoNotOptimize(ZplRenderer(8).renderAll(doc));
        segundos = double(t.nsecsElapsed()) / 1e9;
    }
    state.counters["batch_s"] = segundos;
    state.counters["printer_s_10"] = segundosImpressora;
    state.counters["printer_ratio"] = segundos / segundosImpressora;
}
BENCHMARK(BM_ZplBatch1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
