#pragma once

#include <QDateTime>
#include <QString>

namespace vorna::devices {

// Turns the text frames of a scale into a weight and decides whether it is
// stable. Driven by the station's scale settings: the weight field's position,
// length and implied decimals, and either a stability character or a number of
// equal consecutive readings. Also cuts fixed-length frames out of a TCP stream.
// One instance per reader; not shared between threads.
class TBalanca final {
public:
    TBalanca() = default;

    // Parses one frame and updates Peso, PesoEstavel and StringProcessada. A
    // frame that cannot be read leaves the previous weight and stability.
    void processarString(const QString& stringBalanca);

    // Appends received TCP text to the internal buffer and returns the next
    // complete frame (the TamanhoBuffer characters after the start character,
    // 25 when TamanhoBuffer is 0), or empty while none is complete. With a
    // TamanhoBuffer, a frame holding another start character was cut short:
    // it is never returned, and reading goes on from that later start (with 0
    // the length is unknown and the 25 characters are returned as they are).
    // The buffer never keeps more than 200 characters.
    QString geraStringLeitura(const QString& str);

    // Configuration.
    int PosicaoCaracterEstabilizacao = 0;
    QString CaracterPesoEstavel;
    int PosicaoInicioPeso = 0; // rewritten from the frame in sequence-indicator mode
    int TamanhoPeso = 0;
    int CasasDecimaisPeso = 0;
    int UtilizaEstabilizacaoBalanca = 0;
    int QuantidadeVerificacoesPeso = 0;
    bool UtilizaProtocoloPrt1 = false;
    int ProtocoloCapturaPeso = 0;
    int CaracterInicioString = 0;
    QDateTime UltimaLeituraBalanca;
    int TamanhoBuffer = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0; // set by the parser in sequence-indicator mode

    bool StringProcessada = false;

    double Peso() const { return m_peso; }
    // Whether the last frame given to processarString carried a weight that
    // reads (a frame whose weight field is garbled keeps the previous weight).
    bool PesoLidoDoFrame() const { return m_pesoLido; }
    bool PesoEstavel() const { return m_pesoEstavel; }

    // Longest TCP buffer kept between receptions.
    static constexpr int TamanhoMaximoBuffer = 200;
    qsizetype tamanhoBufferRecepcao() const { return m_stringSerial.size(); }

private:
    void restaurar();
    double lerPesoMascara(const QString& s);
    QString caracterEstabilizacao(const QString& s) const;
    double lerIndicadorPesagem(const QString& s);
    double lerPesoColchetes(const QString& s);
    double fatorDecimal() const;

    double m_peso = 0;
    bool m_pesoEstavel = false;
    double m_pesoAnterior = 0;
    double m_pesoAnteriorChecagem = 0;
    bool m_pesoEstavelAnterior = false;
    QString m_stringSerial;
    int m_quantidadeVezesPesoVerificado = 0;
    int m_quantidadeChecagemPeso = 0;
    double m_seqPesagemAnterior = 0;
    bool m_pesoLido = false;
};

} // namespace vorna::devices
