/*
 * Turns scale readings (serial packets, TCP text, scale-file lines) into the weights the station
 * shows and into whether a box may be confirmed. configura picks the reader. pacoteSerial and
 * dadosRede pass frames through le to the Lider, paired (Toledo, LibraTek, Digitron) or generic
 * reader, while linhaArquivo parses file lines by model itself. All readers share the public
 * readings nPeso1 to npeso4, their counters, the arming flag Nova_Pesagem and the switch-on flag
 * ligou. Until configura runs, the reader is Nenhum and frames read nothing.
 */
#include "station/core/LeituraPesagem.h"

#include "devices/RotinasTexto.h"
#include "platform/sys/NumberConversion.h"

namespace vorna::station {

using vorna::devices::LeituraModelo;

namespace {

const QString kMascaraLider = QStringLiteral("#000.000");
const QString kMascara = QStringLiteral("###0.000");

} // namespace

void LeituraPesagem::configura(const vorna::devices::TParametrizacaoPeriferico& p, const QString& nomeModelo)
{
    m_p = p;
    m_modelo = vorna::devices::modeloDoNome(nomeModelo);
    m_linhaDigitron.clear();
    // Every reader needs the TCP framing (frame length and start character)
    // of the parser; only the generic one parses with it.
    m_balanca = vorna::devices::TBalanca();
    vorna::devices::configurarBalancaGenerica(m_balanca, p);
    // Routine "G" wins over the model and is compared trimmed and uppercased. m_modelo is still
    // set, because linhaArquivo reads by model whatever the routine.
    if (p.TipoRotinaBalanca.trimmed().toUpper() == u"G") {
        m_leitor = Leitor::Generico;
        return;
    }
    switch (m_modelo) {
    case vorna::devices::ModeloBalanca::Lider:
        m_leitor = Leitor::Lider;
        break;
    case vorna::devices::ModeloBalanca::Toledo:
        m_leitor = Leitor::Toledo;
        break;
    case vorna::devices::ModeloBalanca::LibraTek:
        m_leitor = Leitor::LibraTek;
        break;
    case vorna::devices::ModeloBalanca::Digitron:
        m_leitor = Leitor::Digitron;
        break;
    case vorna::devices::ModeloBalanca::Nenhum:
        m_leitor = Leitor::Nenhum;
        break;
    }
}

void LeituraPesagem::reiniciaLeituras()
{
    contador = contador1 = contador2 = 0;
    // The slots are seeded with distinct positive values, so no reader's equality test can pass
    // until real readings overwrite them.
    nPeso1 = 1;
    nPeso2 = 2;
    nPeso3 = 3;
    npeso4 = 4;
}

void LeituraPesagem::liga()
{
    ligou = 1;
    reiniciaLeituras();
}

void LeituraPesagem::esquece()
{
    // Unlike liga, this leaves ligou and Nova_Pesagem as they are; only the readings, counters and
    // partial Digitron line are cleared.
    reiniciaLeituras();
    m_linhaDigitron.clear();
}

ResultadoLeitura LeituraPesagem::pacoteSerial(const QString& pacote, const ContextoPesagem& c)
{
    // With a standard weight or the scale file in use, the packet is dropped and the result
    // changes nothing on screen.
    if (c.pesoPadrao || c.modoArquivo)
        return {};
    ResultadoLeitura r = le(pacote, c);
    r.confirmaPedido = m_p.protocoloBalancaPrix == 1;
    return r;
}

ResultadoLeitura LeituraPesagem::dadosRede(const QString& texto, const ContextoPesagem& c)
{
    if (c.pesoPadrao || c.modoArquivo)
        return {};
    const QString frame = m_balanca.geraStringLeitura(texto);
    if (frame.trimmed().isEmpty())
        return {};
    return le(frame, c);
}

ResultadoLeitura LeituraPesagem::le(const QString& frame, const ContextoPesagem& c)
{
    if (!c.pesagemAtiva)
        return {};
    switch (m_leitor) {
    case Leitor::Generico:
        return leituraGenerica(frame, c);
    case Leitor::Lider:
        return leituraLider(frame, c);
    case Leitor::Toledo:
    case Leitor::LibraTek:
    case Leitor::Digitron:
        if (!c.produtoInformado) {
            // Without a product the paired slots go to 0, which leituraPar's nPeso1 > 0 test never
            // confirms; npeso4 is not used by these readers.
            nPeso1 = nPeso2 = nPeso3 = 0;
            return {};
        }
        if (m_leitor == Leitor::Toledo)
            return leituraPar(vorna::devices::LeituraToledo(frame, m_p), c);
        if (m_leitor == Leitor::LibraTek)
            return leituraPar(vorna::devices::LeituraLibraTek(frame, m_p), c);
        {
            const LeituraModelo l = vorna::devices::LeituraDigitron(frame, m_p, m_linhaDigitron);
            m_linhaDigitron = l.linha;
            return leituraPar(l, c);
        }
    case Leitor::Nenhum:
        break;
    }
    return {};
}

bool LeituraPesagem::abaixoDoMinimo(double peso, const ContextoPesagem& c) const
{
    // A weight equal to the limit is not below it: with a limit of 2.0, a weight of 2.0 passes.
    // With validation off, nothing is below.
    return c.validaPesoMinimoMaximo && peso < c.limitePeso;
}

double LeituraPesagem::pesoConsiderado(double peso, const ContextoPesagem& c)
{
    // Example: switched on with a 12 kg box and a minimum of 2, readings of 12 count as 0. The
    // first reading of 2 or less clears ligou and counts as itself.
    if (ligou != 1)
        return peso;
    if (peso <= c.limitePeso) {
        ligou = 0;
        return peso;
    }
    return 0;
}

void LeituraPesagem::mostra(ResultadoLeitura& r, double peso, const ContextoPesagem& c, bool comTaraAgregada,
                            const QString& mascara)
{
    // Peso_Gravar takes every shown reading, stable or not. With plastic packaging, a weight of
    // 10.5, a tare of 0.5 and an added tare of 0.2, gross shows 10.2 with the added tare and 10.0
    // without.
    const double liquido = peso - c.p_tara;
    Peso_Gravar = liquido;
    double bruto = peso;
    if (c.vUtilizaEmbalagemPlastica == 1)
        bruto = comTaraAgregada ? peso - c.p_tara + c.taraAgregada : peso - c.p_tara;
    r.lida = true;
    r.pesoBruto = vorna::sys::formatFloat(mascara, bruto);
    r.pesoLiquido = vorna::sys::formatFloat(mascara, liquido);
    r.tara = vorna::sys::formatFloat(kMascara, c.p_tara);
}

void LeituraPesagem::confirma(ResultadoLeitura& r, bool confirmado, const ContextoPesagem& c)
{
    r.confirma = confirmado;
    // Callers put Nova_Pesagem into `confirmado` themselves. Clearing it here lets a box confirm
    // automatically only once; on the next reading the Lider, paired and generic tests turn the
    // LED off.
    if (confirmado && c.pesagemAutomatica) {
        Nova_Pesagem = false;
        r.confirmacaoAutomatica = true;
    }
}

ResultadoLeitura LeituraPesagem::leituraLider(const QString& frame, const ContextoPesagem& c)
{
    ResultadoLeitura r;
    const LeituraModelo l = vorna::devices::LeituraLider(frame, m_p);
    if (!l.campoValido)
        return r;
    double peso = l.peso;
    mostra(r, peso, c, true, kMascaraLider);
    if (!Nova_Pesagem && (peso == 0 || abaixoDoMinimo(peso, c)))
        Nova_Pesagem = true;
    if (l.instavel()) {
        r.confirma = false;
        return r;
    }
    // Without product details the weight is shown, but the LED is left as it is and the ring is
    // not fed.
    if (!c.detalhesCarregados)
        return r;
    peso = pesoConsiderado(peso, c);
    if (abaixoDoMinimo(peso, c)) {
        r.confirma = false;
        contador1 = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
        npeso4 = 4;
        return r;
    }
    // contador1 cycles 1, 2, 3, 4, 1, so each reading overwrites the oldest of four slots. Four
    // readings of 5.2 in a row confirm on the fourth; one 5.3 among them blocks confirmation until
    // it is overwritten.
    contador1 = contador1 % 4 + 1;
    double* leituras[] = {&nPeso1, &nPeso2, &nPeso3, &npeso4};
    *leituras[contador1 - 1] = peso;
    confirma(r, Nova_Pesagem && nPeso1 > 0 && nPeso1 == nPeso2 && nPeso2 == nPeso3 && nPeso3 == npeso4, c);
    return r;
}

// TOLEDO, LIBRATEK and DIGITRON: two equal stable readings make a steady weight.
ResultadoLeitura LeituraPesagem::leituraPar(const LeituraModelo& l, const ContextoPesagem& c)
{
    ResultadoLeitura r;
    if (l.estado == LeituraModelo::Estado::Nenhum || !l.campoValido)
        return r;
    const double lido = l.peso;
    mostra(r, lido, c, false, kMascara);
    const double peso = pesoConsiderado(lido, c);
    if (l.instavel()) {
        // LibraTek does not arm on an unstable reading; the other paired readers arm on an
        // unstable reading that is zero or below the minimum.
        if (m_leitor != Leitor::LibraTek && !Nova_Pesagem && (peso == 0 || abaixoDoMinimo(peso, c)))
            Nova_Pesagem = true;
        r.confirma = false;
        return r;
    }
    if (peso == 0 || abaixoDoMinimo(peso, c)) {
        // The platform was emptied or holds less than a box: a new box may
        // come, and nothing read so far can make it steady. This reading
        // itself is no box either.
        Nova_Pesagem = true;
        contador2 = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
        if (lido > 0 || m_leitor == Leitor::LibraTek)
            r.confirma = false;
        return r;
    }
    if (peso < 0) {
        if (m_leitor == Leitor::LibraTek)
            r.confirma = false;
        return r;
    }
    if (!l.campoCompleto)
        return r;
    // Readings land alternately in nPeso1 and nPeso2, so the test below always compares the latest
    // reading with the one before. For example, 8.4 followed by 8.4 confirms on the second.
    contador2 += 1;
    if (contador2 == 1) {
        nPeso1 = peso;
    } else if (contador2 == 2) {
        nPeso2 = peso;
        contador2 = 0;
    }
    const double liquido = peso - c.p_tara;
    // With validation on, the net weight must exceed 1: a tare of 0.4 and a weight of 1.3 give 0.9
    // and no confirmation.
    confirma(r, Nova_Pesagem && !(liquido <= 1 && c.validaPesoMinimoMaximo) && nPeso1 > 0 && nPeso1 == nPeso2, c);
    return r;
}

ResultadoLeitura LeituraPesagem::leituraGenerica(const QString& frame, const ContextoPesagem& c)
{
    ResultadoLeitura r;
    m_balanca.processarString(frame);
    const double lido = m_balanca.Peso();
    mostra(r, lido, c, true, kMascara);
    if (!m_balanca.PesoEstavel()) {
        r.confirma = false;
        // Unlike the other readers, arming here compares with limitePeso even when the minimum
        // check is off, and also arms while product details are not loaded.
        if (!Nova_Pesagem && (lido == 0 || !c.detalhesCarregados || c.limitePeso >= lido))
            Nova_Pesagem = true;
        return r;
    }
    const double peso = pesoConsiderado(lido, c);
    if (peso == 0 || abaixoDoMinimo(peso, c)) {
        // An emptied platform read as steady arms as an unsteady one does:
        // a scale may go from one box to none without an unsteady frame.
        Nova_Pesagem = true;
        if (lido > 0)
            r.confirma = false;
        return r;
    }
    // A non-positive raw reading leaves the LED as it is. With validation on, the net weight must
    // be above 0.
    if (lido > 0) {
        const double liquido = peso - c.p_tara;
        confirma(r, Nova_Pesagem && !(liquido <= 0 && c.validaPesoMinimoMaximo), c);
    }
    return r;
}

ResultadoLeitura LeituraPesagem::linhaArquivo(const QString& linha, const ContextoPesagem& c)
{
    ResultadoLeitura r;
    const auto numero = [&](int inicio, int tamanho, double divisor) {
        return vorna::sys::strToFloat(vorna::devices::copia(linha, inicio, tamanho)) / divisor;
    };
    switch (m_modelo) {
    case vorna::devices::ModeloBalanca::Toledo:
        // Example: the digits "012345" give 1234.5 for origin "T" and 123.45 otherwise.
        nPeso = numero(4, 6, c.origem == u"T" ? 10.0 : 100.0);
        break;
    case vorna::devices::ModeloBalanca::Lider:
    case vorna::devices::ModeloBalanca::Digitron:
        nPeso = numero(1, 8, 1.0);
        break;
    case vorna::devices::ModeloBalanca::LibraTek:
    case vorna::devices::ModeloBalanca::Nenhum:
        break; // the last weight stays
    }
    const double lido = nPeso;
    double peso = lido;
    if (c.detalhesCarregados)
        peso = pesoConsiderado(lido, c);
    if (peso == 0 || abaixoDoMinimo(peso, c))
        Nova_Pesagem = true;
    if (abaixoDoMinimo(peso, c)) {
        r.confirma = false;
        contador = 0;
        nPeso1 = 1;
        nPeso2 = 2;
        nPeso3 = 3;
    } else {
        // The three slots are written in turn as contador goes 0, 1, 2, 0. Readings 7.0, 7.1, 7.0
        // make slots 1 and 3 equal, which counts as steady.
        double* leituras[] = {&nPeso1, &nPeso2, &nPeso3};
        *leituras[contador] = peso;
        contador = (contador + 1) % 3;
    }
    r.lida = true;
    r.pesoBruto = vorna::sys::formatFloat(kMascara, lido);
    // A zero or negative reading counts as 0, so the net weight is minus the tare: a reading of
    // -0.2 with a tare of 0.5 gives -0.5.
    const double liquido = lido <= 0 ? 0 - c.p_tara : lido - c.p_tara;
    r.pesoLiquido = vorna::sys::formatFloat(kMascara, liquido);
    r.tara = vorna::sys::formatFloat(kMascara, c.p_tara);
    Peso_Gravar = liquido;
    if (r.confirma.has_value())
        return r;
    // Steady: readings 1 and 3 equal, with something on the platform.
    const bool firme = nPeso1 == nPeso3 && peso > 0;
    r.confirma = firme;
    // Here Nova_Pesagem gates only the automatic confirmation, not the LED itself.
    if (firme && Nova_Pesagem && c.pesagemAutomatica) {
        Nova_Pesagem = false;
        r.confirmacaoAutomatica = true;
    }
    return r;
}

} // namespace vorna::station
