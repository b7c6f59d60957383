#pragma once

#include "devices/LeitoresBalanca.h"
#include "devices/TBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QString>

#include <optional>

namespace vorna::station {

// What the station knows about the box being weighed when a reading arrives.
struct ContextoPesagem {
    bool pesagemAtiva = false;       // weighing switched on (F1)
    bool pesoPadrao = false;         // "Peso Padrão" ticked: the scale is not read
    bool modoArquivo = false;        // the scale is read from the scale file
    bool produtoInformado = false;   // the product caption names a product
    bool detalhesCarregados = false; // the product's details are open
    double limitePeso = 0;           // the product's minimum weight (limite_peso)
    bool validaPesoMinimoMaximo = false;
    bool pesagemAutomatica = false; // "&Pesagem Automática"
    double p_tara = 0;
    double taraAgregada = 0;
    int vUtilizaEmbalagemPlastica = 0;
    QString origem; // the line's origin: "T" reads scale files with one decimal
};

// What one reading asks the station to show and do.
struct ResultadoLeitura {
    bool lida = false; // a weight was read: the texts below are to be shown
    QString pesoBruto; // lblPesoBruto
    QString tara;      // lblTara
    QString pesoLiquido;
    // LedConfirma on and BitBtn3 enabled (true), both off (false), or left as they are.
    std::optional<bool> confirma;
    // Automatic weighing confirms this box now (once: the next box must arm again).
    bool confirmacaoAutomatica = false;
    // A weight-on-demand scale answered: every answer is a confirmed weighing.
    bool confirmaPedido = false;
};

// The station's reading rules, fed frame by frame from the scale's serial
// packets or TCP text, or reading by reading from the scale file. Chooses the
// reader by the scale's routine and model, keeps the readings and counters
// that judge a weight steady, and arms a new weighing only after the platform
// was emptied (or went below the product's minimum weight), so automatic
// weighing labels each box once.
class LeituraPesagem final {
public:
    enum class Leitor { Nenhum, Generico, Lider, Toledo, LibraTek, Digitron };

    // The reader for the scale item: the generic parser for routine "G",
    // else the one of `nomeModelo` (the item's NOME_MODELO_BALANCA).
    void configura(const vorna::devices::TParametrizacaoPeriferico& p, const QString& nomeModelo);
    Leitor leitor() const { return m_leitor; }

    // The scale switch turned on: what is on the platform now is taken as 0
    // until the platform has been at or below the product's minimum once,
    // and no earlier reading can make a steady weight.
    void liga();
    // The scale is gone (port error, socket closed): nothing read before
    // may confirm a box.
    void esquece();

    ResultadoLeitura pacoteSerial(const QString& pacote, const ContextoPesagem& c);
    ResultadoLeitura dadosRede(const QString& texto, const ContextoPesagem& c);
    // The first line of the scale file, read by the scale's model (whatever
    // its routine). Throws vorna::sys::ConvertError when the weight's
    // characters are no number.
    ResultadoLeitura linhaArquivo(const QString& linha, const ContextoPesagem& c);

    // Net weight to record (weight minus tare) of the last reading.
    double Peso_Gravar = 0;
    bool Nova_Pesagem = false;
    int ligou = 0;
    // Readings that judge steadiness: two for TOLEDO, LIBRATEK and DIGITRON,
    // four for LIDER, readings 1 and 3 of the scale file.
    double nPeso1 = 0, nPeso2 = 0, nPeso3 = 0, npeso4 = 0;
    int contador = 0, contador1 = 0, contador2 = 0;
    // The scale-file reading that the station shows when the model is unknown.
    double nPeso = 0;

    vorna::devices::TBalanca& objBalanca() { return m_balanca; }

private:
    ResultadoLeitura le(const QString& frame, const ContextoPesagem& c);
    ResultadoLeitura leituraLider(const QString& frame, const ContextoPesagem& c);
    ResultadoLeitura leituraPar(const vorna::devices::LeituraModelo& l, const ContextoPesagem& c);
    ResultadoLeitura leituraGenerica(const QString& frame, const ContextoPesagem& c);
    // The weight judged: the weight itself, or 0 while the box that was on
    // the platform at switch-on is still there.
    double pesoConsiderado(double peso, const ContextoPesagem& c);
    bool abaixoDoMinimo(double peso, const ContextoPesagem& c) const;
    void mostra(ResultadoLeitura& r, double peso, const ContextoPesagem& c, bool comTaraAgregada,
                const QString& mascara);
    void confirma(ResultadoLeitura& r, bool confirmado, const ContextoPesagem& c);
    void reiniciaLeituras();

    vorna::devices::TParametrizacaoPeriferico m_p;
    Leitor m_leitor = Leitor::Nenhum;
    vorna::devices::ModeloBalanca m_modelo = vorna::devices::ModeloBalanca::Nenhum;
    vorna::devices::TBalanca m_balanca;
    QString m_linhaDigitron;
};

} // namespace vorna::station
