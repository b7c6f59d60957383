// Frames parsed per second for each scale protocol: serial packets through
// the packet splitter and the protocol's reader, and the TCP path through
// geraStringLeitura.

#include "devices/LeitoresBalanca.h"
#include "devices/PacketSplitter.h"
#include "devices/RotinasTexto.h"
#include "devices/TBalanca.h"
#include "platform/sys/FormatSettings.h"
#include "tools/scale-sim/ScaleFrames.h"

#include <benchmark/benchmark.h>

using namespace vorna::devices;
using vorna::tools::ScaleFrames;
using vorna::tools::ScaleProtocol;

namespace {

// Each benchmark iteration feeds a whole batch of this many frames.
constexpr int FramesPorLote = 256;

// Reader settings common to every protocol are start character 2, stable mark "S" and three
// decimals; each case then sets the end character and any overrides. Lider, LibraTek and Digitron
// end on 3; Toledo and any other protocol end on 13.
TParametrizacaoPeriferico parametros(ScaleProtocol protocolo)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = 2;
    p.CaracterEstab = "S";
    p.NumeroDecimais = 3;
    switch (protocolo) {
    case ScaleProtocol::Lider:
        p.CaracterFim = 3;
        p.CaracterOsc = "I";
        break;
    case ScaleProtocol::Toledo:
        p.CaracterFim = 13;
        p.CaracterEstab = "E";
        p.CaracterOsc = "M";
        break;
    case ScaleProtocol::LibraTek:
        p.CaracterFim = 3;
        break;
    case ScaleProtocol::Digitron:
        p.CaracterFim = 3;
        // Digitron alone reads the stability mark and the weight at fixed positions within a
        // six-character string.
        p.PosicoesInicioEstab = 2;
        p.PosicoesInicioPeso = 3;
        p.TamanhoString = 6;
        break;
    default:
        p.CaracterFim = 13;
        break;
    }
    return p;
}

// Settings for the protocols that have no dedicated reader and go through TBalanca in the default
// branch of BM_SerialPackets.
void configurarGenerico(TBalanca& b, ScaleProtocol protocolo)
{
    b.PosicaoInicioPeso = 4;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.PosicaoCaracterEstabilizacao = 2;
    b.CaracterPesoEstavel = "S";
    if (protocolo == ScaleProtocol::Bracketed)
        b.ProtocoloCapturaPeso = 2;
    if (protocolo == ScaleProtocol::Sequence) {
        b.FormaEnvioPeso = 1;
        b.PosicaoInicioIndicadorPesagem = 1;
    }
}

// Weight cycles through seven values in steps of 0.125: for i = 9, 9 % 7 = 2 gives 10.25. Every
// third frame (i % 3 == 0) is sent unstable. The last argument runs 1 to 16: i = 255 gives 1 + 15
// = 16.
QString fluxo(ScaleProtocol protocolo)
{
    QByteArray bytes;
    for (int i = 0; i < FramesPorLote; ++i)
        bytes += ScaleFrames::frame(protocolo, 10.0 + (i % 7) * 0.125, i % 3 != 0, 1 + i / 16);
    return QString::fromLatin1(bytes);
}

void BM_SerialPackets(benchmark::State& state)
{
    // DenseRange below supplies the arguments 0 to 6, which are taken as ScaleProtocol values.
    const auto protocolo = ScaleProtocol(state.range(0));
    state.SetLabel(ScaleFrames::name(protocolo).toStdString());
    vorna::sys::setDecimalSeparator(u'.');
    const TParametrizacaoPeriferico p = parametros(protocolo);
    const QString dados = fluxo(protocolo);
    PacketSplitter splitter;
    // Bracketed frames run from '[' to CR, and Sequence frames are cut only at CR. Every other
    // protocol is cut between the parameters' start and end characters.
    if (protocolo == ScaleProtocol::Bracketed) {
        splitter.setStartString("[");
        splitter.setStopString("\r");
    } else if (protocolo == ScaleProtocol::Sequence) {
        splitter.setStopString("\r");
    } else {
        splitter.setStartString(caracter(p.CaracterInicio));
        splitter.setStopString(caracter(p.CaracterFim));
    }
    TBalanca balanca;
    configurarGenerico(balanca, protocolo);
    // The Digitron reader is passed the line its previous call returned, so this state carries
    // from packet to packet and across iterations.
    QString linhaDigitron;
    int64_t frames = 0;
    for (auto _ : state) {
        for (const QString& pacote : splitter.feed(dados)) {
            switch (protocolo) {
            case ScaleProtocol::Lider:
                benchmark::DoNotOptimize(LeituraLider(pacote, p));
                break;
            case ScaleProtocol::Toledo:
                benchmark::DoNotOptimize(LeituraToledo(pacote, p));
                break;
            case ScaleProtocol::LibraTek:
                benchmark::DoNotOptimize(LeituraLibraTek(pacote, p));
                break;
            case ScaleProtocol::Digitron:
                linhaDigitron = LeituraDigitron(pacote, p, linhaDigitron).linha;
                break;
            default:
                balanca.processarString(pacote);
                benchmark::DoNotOptimize(balanca.Peso());
                break;
            }
            // Counts every packet the splitter returns, for every protocol.
            ++frames;
        }
    }
    // kIsRate divides the count by the measured time, giving frames per second.
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void BM_TcpStream(benchmark::State& state)
{
    vorna::sys::setDecimalSeparator(u'.');
    // STX + the 25 characters of a TCP frame, delivered in reads of 10 characters.
    QString dados;
    // With i = 5 the text is "S 010005 kg 0000000000000": 2 + 6 + 4 + 13 = 25 characters. left and
    // leftJustified hold each frame at 25 characters, so 256 frames make 256 × 26 = 6656
    // characters.
    for (int i = 0; i < FramesPorLote; ++i)
        dados +=
            QChar(2) +
            QStringLiteral("S %1 kg 0000000000000").arg(10000 + i, 6, 10, QChar(u'0')).left(25).leftJustified(25, u' ');
    TBalanca balanca;
    configurarGenerico(balanca, ScaleProtocol::Generic);
    // STX marks the start, and the positions fit this frame: "S" first, then a space, then the six
    // digits.
    balanca.CaracterInicioString = 2;
    balanca.PosicaoInicioPeso = 3;
    balanca.PosicaoCaracterEstabilizacao = 1;
    int64_t frames = 0;
    for (auto _ : state) {
        // 6656 characters give 665 reads of 10 characters and a last read of 6; mid returns the
        // shorter tail.
        for (qsizetype i = 0; i < dados.size(); i += 10) {
            // Each read is fed once. Empty calls then drain every frame it completed, and the loop
            // ends on the first empty result.
            for (QString f = balanca.geraStringLeitura(dados.mid(i, 10)); !f.isEmpty();
                 f = balanca.geraStringLeitura(QString())) {
                balanca.processarString(f);
                ++frames;
            }
        }
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_SerialPackets)->DenseRange(0, 6);
BENCHMARK(BM_TcpStream);
