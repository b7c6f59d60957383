/*
 * Decodes scale frames in one of two forms chosen by ProtocoloCapturaPeso: 2 selects a bracketed
 * decimal such as "[12.5]", and any other value selects a fixed-position field with implied
 * decimals. processarString checks the frame, reads the weight and then decides stability; for
 * TCP, geraStringLeitura comes first and cuts frames out of the stream. The previous weight and
 * stability are state shared across calls: a rejected frame restores them, and stability by
 * counting compares each reading with the earlier ones.
 */
#include "devices/TBalanca.h"

#include "devices/RotinasTexto.h"
#include "platform/sys/NumberConversion.h"

#include <cmath>
#include <exception>

namespace vorna::devices {

namespace {

QString semQuebrasDeLinha(QString s)
{
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

// Only the first occurrence is removed, so callers can detect a second one that remains.
void removePrimeiro(QString& s, QChar c)
{
    const qsizetype i = s.indexOf(c);
    if (i >= 0)
        s.remove(i, 1);
}

// A field is a number when it holds only digits, at most one '.' and spaces.
bool somenteDigitos(const QString& campo)
{
    QString semPonto = campo;
    removePrimeiro(semPonto, u'.');
    semPonto.remove(u' ');
    // For example, "1 2.3" loses its spaces and one '.' to become "123", which equals its digits,
    // so it is a number. "1.2.3" becomes "12.3", which differs from "123", so it is not.
    return SomenteNumeros(campo) == semPonto;
}

} // namespace

void TBalanca::restaurar()
{
    m_peso = m_pesoAnterior;
    m_pesoEstavel = m_pesoEstavelAnterior;
}

double TBalanca::fatorDecimal() const
{
    // For example, CasasDecimaisPeso 2 gives a divisor of 100.
    return std::pow(10.0, CasasDecimaisPeso);
}

double TBalanca::lerPesoMascara(const QString& s)
{
    // For example, with PosicaoInicioPeso 3 and TamanhoPeso 6, the field "0012.5" loses its '.' to
    // become "00125", which reads as 125 and is divided by 100 to give 1.25. One ',' and one '.'
    // are stripped before the digit check.
    QString campo = copia(semQuebrasDeLinha(s), PosicaoInicioPeso, TamanhoPeso);
    removePrimeiro(campo, u',');
    removePrimeiro(campo, u'.');
    // An unreadable field returns the previous weight and leaves m_pesoLido false.
    if (!somenteDigitos(campo))
        return m_pesoAnterior;
    double valor = 0;
    if (!sys::tryStrToFloat(campo, valor))
        return m_pesoAnterior;
    m_pesoLido = true;
    return valor / fatorDecimal();
}

QString TBalanca::caracterEstabilizacao(const QString& s) const
{
    return copia(s, PosicaoCaracterEstabilizacao, 1);
}

double TBalanca::lerIndicadorPesagem(const QString& s)
{
    const QString limpo = semQuebrasDeLinha(s);
    const QString resto = copia(limpo, PosicaoInicioIndicadorPesagem, int(limpo.size()));
    // The indicator runs from its start up to and including the first space. For example, with a
    // frame "07 001250" and a start of 1, posicao gives 3, so the indicator is "07 " and the
    // weight starts at position 4. With no space, the length is 0 and the indicator is empty.
    TamanhoIndicadorPesagem = posicao(QStringLiteral(" "), resto);
    PosicaoInicioPeso = PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem;
    const QString indicador = copia(limpo, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem);
    double valor = 0;
    // An unreadable indicator returns the previous sequence value, so processarString treats the
    // frame as part of the same weighing.
    if (!somenteDigitos(indicador) || !sys::tryStrToFloat(indicador, valor))
        return m_seqPesagemAnterior;
    return valor;
}

double TBalanca::lerPesoColchetes(const QString& s)
{
    QString texto = semQuebrasDeLinha(s);
    removePrimeiro(texto, u'[');
    removePrimeiro(texto, u']');
    // The '.' is turned into the current decimal separator because tryStrToFloat reads numbers
    // under the current format settings.
    texto.replace(u'.', sys::currentFormatSettings().decimalSeparator);
    const QChar primeiro = texto.isEmpty() ? QChar() : texto.at(0);
    // A leading sign or digit marks the reading stable, and any other leading character marks it
    // unstable. A leading 'U' is then dropped so the number can be converted.
    m_pesoEstavel = primeiro == u'-' || (primeiro >= u'0' && primeiro <= u'9');
    if (primeiro == u'U')
        texto.remove(0, 1);
    double valor = 0;
    if (!sys::tryStrToFloat(texto, valor))
        return m_pesoAnterior;
    m_pesoLido = true;
    if (valor == m_pesoAnterior)
        ++m_quantidadeVezesPesoVerificado;
    else
        m_quantidadeVezesPesoVerificado = 0;
    if (UtilizaEstabilizacaoBalanca == 0 && m_quantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso)
        m_pesoEstavel = false;
    if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVerificacoesPeso == 0)
        m_pesoEstavel = false;
    // m_peso still holds the weight from before this frame, because the caller assigns the return
    // value only after this method returns.
    m_pesoAnterior = m_peso;
    return valor;
}

void TBalanca::processarString(const QString& stringBalanca)
{
    StringProcessada = false;
    m_pesoLido = false;
    // With TamanhoBuffer set, a frame of any other length is rejected and the previous state is
    // kept.
    if (TamanhoBuffer > 0 && stringBalanca.size() != TamanhoBuffer) {
        restaurar();
        return;
    }

    // In sequence-indicator mode, a change of indicator starts a new weighing. That frame sets the
    // weight to 0 and marks it stable without reading a weight.
    if (FormaEnvioPeso == 1) {
        const double indicador = lerIndicadorPesagem(stringBalanca);
        if (indicador != m_seqPesagemAnterior) {
            // A new weighing: its first frame only announces it.
            m_pesoAnterior = m_peso;
            m_pesoEstavel = true;
            m_peso = 0;
            m_quantidadeVezesPesoVerificado = 0;
            StringProcessada = true;
            m_seqPesagemAnterior = indicador;
            return;
        }
    }

    const bool colchetes = ProtocoloCapturaPeso == 2;
    if (colchetes) {
        QString teste = stringBalanca;
        removePrimeiro(teste, u'[');
        removePrimeiro(teste, u']');
        if (teste.contains(u'[') || teste.contains(u']')) {
            restaurar();
            return;
        }
        removePrimeiro(teste, u'.');
        if (teste.contains(u'.')) {
            restaurar();
            return;
        }
        // A 'U' may appear only as the first character once the brackets are removed.
        if (teste.indexOf(u'U', 1) >= 0) {
            restaurar();
            return;
        }
        removePrimeiro(teste, u'U');
        if (teste.contains(u'U')) {
            restaurar();
            return;
        }
        // This can still be reset to false by the three-reading check further down.
        StringProcessada = true;
    }

    try {
        if (colchetes) {
            m_peso = lerPesoColchetes(stringBalanca);
        } else {
            m_peso = lerPesoMascara(stringBalanca);
            // The counter counts consecutive equal readings and restarts at 0 when the weight
            // changes.
            if (m_peso == m_pesoAnterior)
                ++m_quantidadeVezesPesoVerificado;
            else
                m_quantidadeVezesPesoVerificado = 0;

            // Worked case in counting mode with QuantidadeVerificacoesPeso 3: four equal frames in
            // a row drive the counter 0, 1, 2, 3, and only the fourth is stable.
            if (FormaEnvioPeso == 1)
                m_pesoEstavel = true;
            else if (UtilizaEstabilizacaoBalanca == 1)
                m_pesoEstavel = caracterEstabilizacao(stringBalanca) == CaracterPesoEstavel;
            else if (UtilizaEstabilizacaoBalanca == 0)
                m_pesoEstavel = m_quantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso;
            else
                m_pesoEstavel = false;

            // Without a stability character and without a count, a scale is never stable.
            if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0)
                m_pesoEstavel = false;
            // The Prt1 protocol marks every reading stable, overriding the decision above.
            if (UtilizaProtocoloPrt1)
                m_pesoEstavel = true;

            // These saved values feed the next comparison and are what restaurar brings back.
            m_pesoAnterior = m_peso;
            m_pesoEstavelAnterior = m_pesoEstavel;
        }
    } catch (const std::exception&) {
        // Any exception while parsing keeps the previous weight and stability.
        restaurar();
        return;
    }

    if (colchetes) {
        // The same value three times in a row before it counts.
        if (m_peso == m_pesoAnteriorChecagem)
            ++m_quantidadeChecagemPeso;
        else
            m_quantidadeChecagemPeso = 0;
        m_pesoAnteriorChecagem = m_peso;
        // Worked example: the readings 5.0, 5.0 and 5.0 move the counter to 0, then 1, then 2, so
        // only the third reading is accepted. Until then, m_peso falls back to the previous
        // weight.
        if (m_quantidadeChecagemPeso >= 2) {
            StringProcessada = true;
        } else {
            m_peso = m_pesoAnterior;
            m_pesoEstavelAnterior = m_pesoEstavel;
            StringProcessada = false;
        }
    } else {
        StringProcessada = true;
    }
}

QString TBalanca::geraStringLeitura(const QString& str)
{
    try {
        m_stringSerial.append(str);
        // Without a configured length, frames are taken as 25 characters.
        const int tamanho = TamanhoBuffer > 0 ? TamanhoBuffer : 25;
        // The start character's code comes from the settings, and only its low 16 bits are used.
        const QChar inicioFrame(char16_t(CaracterInicioString & 0xFFFF));
        // Nothing is parsed until the buffer holds at least one frame's length.
        if (m_stringSerial.size() < tamanho)
            return {};
        QString frame;
        while (m_stringSerial.size() >= tamanho) {
            const qsizetype inicio = m_stringSerial.indexOf(inicioFrame);
            // With no start character in the buffer, the text is kept, and the size cap below
            // limits how much piles up.
            if (inicio < 0)
                break;
            // This case needs tamanho characters after the start character. Leading text before
            // the start is dropped, and the partial frame waits for the next reception.
            if (m_stringSerial.size() - inicio - 1 < tamanho) {
                m_stringSerial.remove(0, inicio); // wait for the rest of this frame
                break;
            }
            const QString candidato = m_stringSerial.mid(inicio + 1, tamanho);
            // With a fixed length, a start character inside the frame means the
            // frame was cut short (a lost byte, a reconnect) and the next one
            // began: reading it would splice two frames. It is dropped and
            // reading resumes at the later start.
            const qsizetype outroInicio = TamanhoBuffer > 0 ? candidato.indexOf(inicioFrame) : -1;
            if (outroInicio >= 0) {
                // Example with tamanho 10 and the buffer "#abc#0123456789": the candidate
                // "abc#012345" holds a '#' at index 3, so 4 characters are removed. The next pass
                // then returns "0123456789".
                m_stringSerial.remove(0, inicio + 1 + outroInicio);
                continue;
            }
            frame = candidato;
            // Removes the start character together with the frame, so the next call begins after
            // it.
            m_stringSerial.remove(0, inicio + 1 + tamanho);
            break;
        }
        // Text without a start character must not pile up.
        if (m_stringSerial.size() > TamanhoMaximoBuffer)
            m_stringSerial = m_stringSerial.right(TamanhoMaximoBuffer);
        return frame;
    } catch (const std::exception&) {
        // After any exception the buffer is discarded, so a bad state does not carry into the next
        // reception.
        m_stringSerial.clear();
        return {};
    }
}

} // namespace vorna::devices
