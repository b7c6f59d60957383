#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The reading record of an automated line: one text per item, whatever the
// equipment. Positions are 1-based:
//   1–9 product code, 10–19 box number (the pre-label id), 20 temperature
//   class, 21 line type, 22–24 pieces (23–24 are read), 25 "%",
//   26 to the last but one the net weight in grams, last "g".
// Decoding and composing are pure functions: no database, no device.
namespace vorna::automation {

// Product code and box number, read before the box is looked up.
struct CabecaRegistro {
    QString FCodigoProduto;   // without leading zeros
    QString FNumeroCaixa;     // the ten characters as read
    qint64 idPreEtiqueta = 0; // the box number as a number; 0 when none was read
    QString vERRO;
};
// A missing, all-zero or non-numeric product code or box number is ERROR_0001;
// the box is not read after a bad product code.
CabecaRegistro decodificaCabeca(const QString& FRetorno);

// Weight and pieces, read once the box is known.
struct CorpoRegistro {
    QString FTemperatura;
    QString FTipoLinha;
    QString FPecas;
    QString FPeso;          // grams as text
    double Peso_Gravar = 0; // kilograms
    QString vERRO;
};
// A weight that is missing, not a number or not above zero is ERROR_0002; on
// an OPC line, pieces empty or "00" are ERROR_0010.
CorpoRegistro decodificaCorpo(const QString& FRetorno, bool asuan);

// What a channel hands the reading thread: the record, or the text that came
// with the error that rejects it (the item still gets its row).
struct RegistroComposto {
    QString FRetorno;
    QString vERRO;
};

// Grams of a weight in kilograms as the record writes them (whole grams).
QString textoGramas(double quilos);

// An Aplipack message: characters 3–9 the box's pre-label key (id_alfa),
// 11–16 the product code, 17–19 the pieces, 21–25 the weight in kilograms
// with "." or "," as decimal separator. The box number of the record is the
// pre-label the key names, found by idPreEtiquetaDoAlfa (nothing: ERROR_0004).
// A rejected message keeps the message itself as its record text.
using BuscaPreEtiquetaAlfa = std::function<std::optional<qint64>(const QString& idAlfa)>;
RegistroComposto composicaoAplipack(const QString& mensagem, const BuscaPreEtiquetaAlfa& idPreEtiquetaDoAlfa);

// A bar-code reader's message: 25 characters are the record's head; any other
// length gives the fixed error head and ERROR_0019 with the message.
struct CabecaLeitor {
    QString cabeca;
    QString vERRO;
    bool valida() const { return vERRO.isEmpty(); }
};
inline constexpr int kTamanhoMensagemLeitor = 25;
CabecaLeitor cabecaLeitor(const QString& mensagem);

// The head with the weight the window kept; no weight is ERROR_0002.
RegistroComposto registroLeitorBalanca(const QString& cabeca, std::optional<double> quilos);

// The OPC data tags' character codes in order; code 0 ends the record. A code
// that is no character (below 0 or above 255) makes the tags unreadable (ERROR_9997).
RegistroComposto registroAsuan(const QList<int>& codigos);

// The text with characters up to the space removed at both ends (control
// characters of a reader's frame included).
QString aparaControle(const QString& texto);

} // namespace vorna::automation
