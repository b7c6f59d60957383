/*
 * Parses weight frames from four named scale models into a LeituraModelo holding the line, the
 * weight field, its stability and validity, and decides whether captured text looks like frames
 * from the configured scale. Settings with Parametrizado false fall back to built-in framing or
 * defaults for some models. ReconheceFrameBalanca splits the text into packets on the settings'
 * start and stop characters, then runs each through the generic TBalanca parser or dispatches it
 * by model name, returning true on the first packet that yields a usable reading.
 */
#include "devices/LeitoresBalanca.h"

#include "devices/PacketSplitter.h"
#include "devices/RotinasTexto.h"
#include "devices/TBalanca.h"
#include "platform/sys/NumberConversion.h"

#include <cmath>

namespace vorna::devices {

namespace {

const QString STX = caracter(2);
const QString ETX = caracter(3);

// Reads the trimmed field when it is a number.
void lerCampo(LeituraModelo& l, double divisor)
{
    const QString t = l.campo.trimmed();
    double valor = 0;
    // Both TestaReal and the conversion must accept the text; otherwise campoValido stays false
    // and peso keeps its default.
    if (!TestaReal(t) || !sys::tryStrToFloat(t, valor))
        return;
    l.campoValido = true;
    l.peso = valor / divisor;
}

double divisorDecimais(const TParametrizacaoPeriferico& p)
{
    // Unconfigured settings assume two decimals: a field of 001234 reads as 1234 / 100 = 12.34,
    // and with NumeroDecimais 3 it would read 1.234.
    return p.Parametrizado ? std::pow(10.0, p.NumeroDecimais) : 100.0;
}

} // namespace

LeituraModelo LeituraLider(const QString& vString, const TParametrizacaoPeriferico& p)
{
    LeituraModelo l;
    // Unconfigured settings frame on STX/ETX, with 'I' marking an unstable weight.
    const QString inicio = p.Parametrizado ? caracter(p.CaracterInicio) : STX;
    const QString fim = p.Parametrizado ? caracter(p.CaracterFim) : ETX;
    const QString oscilando = p.Parametrizado ? p.CaracterOsc : QStringLiteral("I");
    l.linha = RetornaValor(inicio, fim, vString);
    // The line's last character is the status and the field is everything before it: '12.50I'
    // gives status 'I', field '12.50' and weight 12.5. Any other status, even on an empty line,
    // counts as stable.
    const QString status = copia(l.linha, int(l.linha.size()), 1);
    l.estado = status == oscilando ? LeituraModelo::Estado::Instavel : LeituraModelo::Estado::Estavel;
    l.campo = l.linha.left(qMax<qsizetype>(0, l.linha.size() - 1));
    l.campoCompleto = true;
    lerCampo(l, 1.0);
    return l;
}

LeituraModelo LeituraToledo(const QString& vString, const TParametrizacaoPeriferico& p)
{
    LeituraModelo l;
    const int b = posicao(caracter(p.CaracterInicio), vString);
    const int a = posicao(caracter(p.CaracterFim), vString);
    // The line is taken only when the start marker's position lies before the end marker's;
    // otherwise it stays empty and no state can be found.
    if (b < a)
        l.linha = copia(vString, b + 2, a - b - 2);

    int achado = posicao(p.CaracterOsc, l.linha);
    if (achado > 0) {
        l.estado = LeituraModelo::Estado::Instavel;
    } else {
        achado = posicao(p.CaracterEstab, l.linha);
        if (achado > 0)
            l.estado = LeituraModelo::Estado::Estavel;
    }
    // Neither the unstable nor the stable character was found: estado stays Nenhum, which
    // ReconheceFrameBalanca rejects.
    if (achado == 0)
        return l;
    // Six characters starting two past the status character; a shorter tail marks the field
    // incomplete.
    l.campo = copia(l.linha, achado + 2, 6);
    l.campoCompleto = l.campo.size() == 6;
    lerCampo(l, divisorDecimais(p));
    return l;
}

LeituraModelo LeituraLibraTek(const QString& vString, const TParametrizacaoPeriferico& p)
{
    LeituraModelo l;
    const int inicio = posicao(caracter(p.CaracterInicio), vString);
    const int b = posicao(caracter(p.CaracterFim), vString);
    if (inicio < b)
        l.linha = copia(vString, inicio + 1, b - 2);

    // Stable only for a line of exactly 25 characters containing the stable character; the weight
    // is the 7 characters from position 19.
    const bool estavel = l.linha.size() == 25 && posicao(p.CaracterEstab, l.linha) > 0;
    l.estado = estavel ? LeituraModelo::Estado::Estavel : LeituraModelo::Estado::Instavel;
    l.campo = copia(l.linha, 19, 7);
    l.campoCompleto = l.campo.size() == 7;
    lerCampo(l, 1.0);
    // Unconfigured, the flags are kept but the weight is reported as 0.
    if (!p.Parametrizado && l.campoValido)
        l.peso = 0;
    return l;
}

LeituraModelo LeituraDigitron(const QString& vString, const TParametrizacaoPeriferico& p, const QString& linhaAnterior)
{
    LeituraModelo l;
    const int inicio = posicao(caracter(p.CaracterInicio), vString);
    const int b = posicao(caracter(p.CaracterFim), vString);
    // Without a complete frame the previous line is reused, so state and weight repeat the last
    // reading.
    l.linha = inicio < b ? copia(vString, inicio, b - 1) : linhaAnterior;

    // The stable character must sit exactly at PosicoesInicioEstab; anywhere else the reading is
    // unstable.
    if (copia(l.linha, p.PosicoesInicioEstab, 1) != p.CaracterEstab)
        l.estado = LeituraModelo::Estado::Instavel;
    else if (posicao(p.CaracterEstab, l.linha) > 0)
        l.estado = LeituraModelo::Estado::Estavel;
    l.campo = SomenteNumeros(copia(l.linha, p.PosicoesInicioPeso, p.TamanhoString));
    l.campoCompleto = l.campo.size() == p.TamanhoString;
    lerCampo(l, divisorDecimais(p));
    return l;
}

ModeloBalanca modeloDoNome(const QString& nomeModelo)
{
    const QString nome = nomeModelo.trimmed().toUpper();
    // Matching is on the trimmed, upper-cased name; any other name maps to Nenhum.
    if (nome == u"LIDER")
        return ModeloBalanca::Lider;
    if (nome == u"TOLEDO")
        return ModeloBalanca::Toledo;
    if (nome == u"LIBRATEK")
        return ModeloBalanca::LibraTek;
    if (nome == u"DIGITRON")
        return ModeloBalanca::Digitron;
    return ModeloBalanca::Nenhum;
}

void configurarBalancaGenerica(TBalanca& b, const TParametrizacaoPeriferico& p)
{
    b.PosicaoCaracterEstabilizacao = p.PosicoesInicioEstab;
    b.CaracterPesoEstavel = p.CaracterEstab;
    b.PosicaoInicioPeso = p.PosicoesInicioPeso;
    b.TamanhoPeso = p.TamanhoString;
    b.CasasDecimaisPeso = p.NumeroDecimais;
    b.UtilizaEstabilizacaoBalanca = p.UtilizaEstabilizacaoBalanca;
    b.QuantidadeVerificacoesPeso = p.QuantidadeVerificacaoPeso;
    b.UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
    b.TamanhoBuffer = p.TamanhoBuffer;
    b.CaracterInicioString = p.CaracterInicio;
}

bool ReconheceFrameBalanca(const QString& texto, const TParametrizacaoPeriferico& p)
{
    PacketSplitter splitter(4096);
    // A zero code means no delimiter and is passed to the splitter as an empty string.
    splitter.setStartString(p.CaracterInicio != 0 ? caracter(p.CaracterInicio) : QString());
    splitter.setStopString(p.CaracterFim != 0 ? caracter(p.CaracterFim) : QString());
    splitter.setDescartaCortados(true);
    const QStringList pacotes = splitter.feed(texto);

    // TipoRotinaBalanca 'G', also the query's default when no model row exists, selects the
    // generic parser instead of the model readers.
    const bool generico = p.TipoRotinaBalanca.trimmed().toUpper() == u"G";
    TBalanca generica;
    configurarBalancaGenerica(generica, p);
    for (const QString& pacote : pacotes) {
        LeituraModelo l;
        if (generico) {
            generica.processarString(pacote);
            // Packets the generic parser cannot process or take a weight from are skipped rather
            // than rejecting the whole text.
            if (!generica.StringProcessada || !generica.PesoLidoDoFrame())
                continue;
            // A stability character, when the scale has one, stands where the settings say.
            if (p.UtilizaEstabilizacaoBalanca != 1)
                return true;
            const QString estado = copia(pacote, p.PosicoesInicioEstab, 1);
            if (!estado.isEmpty() && (estado == p.CaracterEstab || estado == p.CaracterOsc))
                return true;
            continue;
        }
        switch (modeloDoNome(p.Balanca)) {
        case ModeloBalanca::Lider:
            l = LeituraLider(pacote, p);
            break;
        case ModeloBalanca::Toledo:
            l = LeituraToledo(pacote, p);
            break;
        case ModeloBalanca::LibraTek:
            l = LeituraLibraTek(pacote, p);
            break;
        case ModeloBalanca::Digitron:
            l = LeituraDigitron(pacote, p, QString());
            break;
        case ModeloBalanca::Nenhum:
            return false; // the station reads nothing from such a scale
        }
        // A packet counts only with a stability state and a complete, numeric weight field; the
        // first such packet ends the search.
        if (l.estado != LeituraModelo::Estado::Nenhum && l.campoValido && l.campoCompleto)
            return true;
    }
    return false;
}

} // namespace vorna::devices
