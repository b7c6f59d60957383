#pragma once

#include <QDate>
#include <QString>

#include <optional>

// How the station reads a product out of what its channels deliver: a typed
// code, a keyboard-wedge GTIN-13, a serial reader's packet, a 22-digit
// internal label (typed or read as a "="…"&" QR code) and a portioned
// product's "F" label.
namespace vorna::station {

// The data a portioned product's label carries.
struct TEtiquetaPorcionado {
    int codigoProduto = 0;
    double pesoBruto = 0;   // kg
    double pesoLiquido = 0; // kg
    int quantidadePeca = 0;
    QDate dataProducao;
};

// A code that starts with "F" comes from a portioned product's label.
bool CodigoPorcionado(const QString& codigo);

// The label's fields by position: product 2–9, gross 10–15 and net 16–21 in
// grams, pieces 22–24, production date 25–32 as ddmmyyyy. None when the code
// is shorter than 32 characters, a field holds anything but digits, or the
// date does not exist: the operator is told the code is invalid.
std::optional<TEtiquetaPorcionado> LeEtiquetaPorcionado(const QString& codigo);

// The length of an internal label's code.
constexpr int kDigitosEtiquetaInterna = 22;

// The product of a complete internal label code: the number in characters 11
// to 18, without leading zeros.
QString ProdutoDaEtiquetaInterna(const QString& digitos);

// Collects what the keys typed into the product edit make of internal label
// codes and GTIN-13s: every digit, with "=" starting a QR reading (only while
// nothing is collected) and "&" ending it.
class ColetorCodigoProduto final {
public:
    // One typed character; returns whether the product edit takes it.
    // With `somenteDigitos` (lines taking products by bar code only) the edit
    // takes digits only.
    bool tecla(QChar c, bool somenteDigitos);

    // The collected internal code and whether it is complete.
    const QString& etiquetaInterna() const { return m_etiquetaInterna; }
    bool etiquetaInternaCompleta() const { return m_etiquetaInterna.size() == kDigitosEtiquetaInterna; }
    bool lendoQRCode() const { return m_lerQRCODE; }
    bool utilizaQRCode() const { return m_utilizaQRCODE; }
    // The digits a keyboard-wedge reader typed.
    const QString& ean13() const { return m_ean13; }

    void limpaEtiquetaInterna();
    void limpaEan13() { m_ean13.clear(); }
    // The product edit was entered: the GTIN and QR readings start again.
    void entrou();

private:
    QString m_etiquetaInterna;
    QString m_ean13;
    bool m_lerQRCODE = false;
    bool m_utilizaQRCODE = false;
};

} // namespace vorna::station
