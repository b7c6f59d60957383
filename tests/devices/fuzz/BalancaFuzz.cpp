// libFuzzer target for the scale frame parsing: the generic parser, the TCP
// frame cutter, the framed-text extraction and the model readers. The first
// bytes of an input choose the settings, the rest is the received text.
// Besides not crashing it checks one property of the frame cutting: a stream
// of fixed-length frames, some of them cut short, never yields a frame that
// no whole frame carried (the corpus beside this file starts from such streams).

#include "devices/LeitoresBalanca.h"
#include "devices/PacketSplitter.h"
#include "devices/RotinasTexto.h"
#include "devices/TBalanca.h"
#include "platform/sys/FormatSettings.h"

#include <cstddef>
#include <cstdint>

using namespace vorna::devices;

namespace {

struct Leitor {
    const uint8_t* dados;
    size_t tamanho;
    size_t pos = 0;
    int byte() { return pos < tamanho ? dados[pos++] : 0; }
    // Small positions and lengths, now and then out of range.
    int pequeno() { return byte() % 40 - 4; }
    QString resto()
    {
        const QString s = QString::fromLatin1(reinterpret_cast<const char*>(dados + pos), qsizetype(tamanho - pos));
        pos = tamanho;
        return s;
    }
};

// The text read as a stream of frames of `tamanho` characters after the start
// character, where some are cut short; every frame the cutter returns must be
// one of the whole frames, and the scale's splitter must do the same.
void cortadosNuncaViramFrames(const QString& texto, int tamanho, QChar inicio, const QString& fim)
{
    QString corpo = texto;
    corpo.remove(inicio);
    if (!fim.isEmpty())
        corpo.remove(fim);
    QString fluxo;
    QStringList inteiros;
    QStringList pacotesInteiros;
    for (qsizetype i = 0; i < corpo.size();) {
        // The character that opens a frame's text decides whether the scale cut it.
        const int decisao = corpo.at(i).unicode();
        const bool cortado = decisao % 3 == 0;
        const qsizetype n = cortado ? decisao % tamanho : tamanho;
        const QString frame = corpo.mid(i, n);
        i += qMax<qsizetype>(1, n);
        fluxo += inicio + frame;
        if (!cortado && frame.size() == tamanho) {
            inteiros << frame;
            pacotesInteiros << inicio + frame + fim;
            fluxo += fim;
        }
    }

    const qsizetype pedaco = 1 + tamanho % 7;
    TBalanca b;
    b.CaracterInicioString = inicio.unicode();
    b.TamanhoBuffer = tamanho;
    PacketSplitter splitter(1024);
    splitter.setStartString(inicio);
    splitter.setStopString(fim);
    splitter.setDescartaCortados(true);
    for (qsizetype i = 0; i < fluxo.size(); i += pedaco) {
        const QString parte = fluxo.mid(i, pedaco);
        for (QString f = b.geraStringLeitura(parte); !f.isEmpty(); f = b.geraStringLeitura({})) {
            if (!inteiros.contains(f))
                __builtin_trap();
        }
        if (fim.isEmpty())
            continue;
        for (const QString& pacote : splitter.feed(parte)) {
            if (!pacotesInteiros.contains(pacote))
                __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leitor l{data, size};
    vorna::sys::setDecimalSeparator(l.byte() & 1 ? u'.' : u',');

    TBalanca b;
    b.PosicaoCaracterEstabilizacao = l.pequeno();
    b.CaracterPesoEstavel = QString(QChar(l.byte()));
    b.PosicaoInicioPeso = l.pequeno();
    b.TamanhoPeso = l.pequeno();
    b.CasasDecimaisPeso = l.byte() % 8;
    b.UtilizaEstabilizacaoBalanca = l.byte() % 3;
    b.QuantidadeVerificacoesPeso = l.byte() % 4;
    b.UtilizaProtocoloPrt1 = l.byte() & 1;
    b.ProtocoloCapturaPeso = l.byte() % 3;
    b.CaracterInicioString = l.byte();
    b.TamanhoBuffer = l.pequeno();
    b.FormaEnvioPeso = l.byte() % 2;
    b.PosicaoInicioIndicadorPesagem = l.pequeno();

    TParametrizacaoPeriferico p;
    p.Parametrizado = l.byte() & 1;
    p.CaracterInicio = l.byte();
    p.CaracterFim = l.byte();
    p.CaracterEstab = QString(QChar(l.byte()));
    p.CaracterOsc = QString(QChar(l.byte()));
    p.NumeroDecimais = l.byte() % 8;
    p.PosicoesInicioEstab = l.pequeno();
    p.PosicoesInicioPeso = l.pequeno();
    p.TamanhoString = l.pequeno();

    const QString texto = l.resto();
    // The text as frames, as a stream in pieces, and through the model readers.
    const qsizetype meio = texto.size() / 2;
    for (const QString& parte : {texto.left(meio), texto.mid(meio)}) {
        b.processarString(parte);
        const QString frame = b.geraStringLeitura(parte);
        if (!frame.isEmpty())
            b.processarString(frame);
    }
    if (b.tamanhoBufferRecepcao() > TBalanca::TamanhoMaximoBuffer)
        __builtin_trap();

    RetornaValor(p.CaracterEstab, p.CaracterOsc, texto);
    TestaReal(texto);
    LeituraLider(texto, p);
    LeituraToledo(texto, p);
    LeituraLibraTek(texto, p);
    LeituraDigitron(texto, p, texto.left(10));

    if (b.TamanhoBuffer > 0 && b.CaracterInicioString > 0)
        // A stop equal to the start cannot tell a cut frame: the splitter part needs them apart.
        cortadosNuncaViramFrames(texto, b.TamanhoBuffer, QChar(char16_t(b.CaracterInicioString)),
                                 p.CaracterFim > 0 && p.CaracterFim != b.CaracterInicioString
                                     ? QString(QChar(char16_t(p.CaracterFim)))
                                     : QString());

    PacketSplitter splitter(64);
    splitter.setStartString(p.CaracterEstab);
    splitter.setStopString(p.CaracterOsc);
    splitter.feed(texto);
    if (splitter.pendente() > splitter.capacidade())
        __builtin_trap();
    return 0;
}
