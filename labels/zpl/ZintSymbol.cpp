/*
 * Encodes a label's bar code with libzint and returns its module grid. The symbology is mapped to
 * a zint type, and the data is adapted to what the printer encodes: GS1 elements go in bracketed
 * form, invocation codes are removed, EAN-13 is padded and the QR prefix is read. The encoded rows
 * are then unpacked into one value per module.
 */
#include "labels/zpl/ZintSymbol.h"

#include "labels/zpl/Gs1.h"

#include <zint.h>

#include <memory>

namespace vorna::labels::zpl {

namespace {

struct ApagaSimbolo {
    // Frees the zint symbol on every return path of encode.
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Code 128 data as the printer takes it: ">;" ">:" ">9" choose a start
// set and ">5" ">6" ">7" switch sets (the encoder picks its own), ">>" is '>'.
QString semInvocacoes(const QString& dados)
{
    QString saida;
    for (qsizetype i = 0; i < dados.size(); ++i) {
        if (dados.at(i) == QLatin1Char('>') && i + 1 < dados.size()) {
            const char c = dados.at(i + 1).toLatin1();
            // ">8" is dropped here as well, since data reaching this point is not split into GS1
            // elements.
            if (c == ';' || c == ':' || c == '9' || c == '5' || c == '6' || c == '7' || c == '8') {
                ++i;
                continue;
            }
            if (c == '>') {
                saida += QLatin1Char('>');
                ++i;
                continue;
            }
        }
        saida += dados.at(i);
    }
    return saida;
}

} // namespace

ZintSymbol ZintSymbol::encode(const Barcode& barcode, const QString& data)
{
    ZintSymbol r;
    std::unique_ptr<zint_symbol, ApagaSimbolo> s(ZBarcode_Create());
    if (!s) {
        r.error = QStringLiteral("libzint: out of memory");
        return r;
    }
    s->input_mode = UNICODE_MODE;
    QString entrada = data;
    switch (barcode.symbology) {
    case Symbology::Code128: {
        const Gs1::Result gs1 = Gs1::fromCode128(data, barcode.mode);
        if (gs1.gs1) {
            s->symbology = BARCODE_GS1_128;
            // The check has reported what is wrong; the printer encodes it anyway.
            s->input_mode = GS1_MODE | GS1NOCHECK_MODE;
            // zint's GS1 mode takes the identifiers in square brackets, the form that bracketed
            // builds.
            entrada = Gs1::bracketed(gs1.elements);
        } else {
            s->symbology = BARCODE_CODE128;
            entrada = semInvocacoes(data);
        }
        break;
    }
    case Symbology::Ean13:
        s->symbology = BARCODE_EANX;
        // The printer fills to 12 digits with zeros on the left and adds the check digit.
        entrada = data.left(12);
        // For example, "789123" becomes "000000789123". A 13-digit input loses its last digit, and
        // the encoder adds its own check digit.
        if (entrada.size() < 12)
            entrada = entrada.rightJustified(12, QLatin1Char('0'));
        break;
    case Symbology::Interleaved2of5:
        s->symbology = BARCODE_C25INTER;
        // An option_2 of 1 asks zint to add its check digit, as the field's check-digit flag
        // requests.
        s->option_2 = barcode.checkDigit ? 1 : 0;
        break;
    case Symbology::Code39:
        s->symbology = BARCODE_CODE39;
        s->option_2 = barcode.checkDigit ? 1 : 0;
        break;
    case Symbology::QrCode: {
        s->symbology = BARCODE_QRCODE;
        // "QA,data": error correction, then A(utomatic) or M(anual) input.
        char nivel = barcode.errorCorrection;
        // For example, "MA,ABC" sets level M and encodes "ABC"; the input letter is skipped.
        // Without the prefix, the field's own level is used.
        if (entrada.size() >= 3 && entrada.at(2) == QLatin1Char(',') &&
            QStringLiteral("HQML").contains(entrada.at(0).toUpper())) {
            nivel = entrada.at(0).toUpper().toLatin1();
            entrada = entrada.mid(3);
        }
        // zint's levels 1 to 4 are L, M, Q and H; any level other than L, M or H gives Q.
        s->option_1 = nivel == 'L' ? 1 : nivel == 'M' ? 2 : nivel == 'H' ? 4 : 3;
        break;
    }
    case Symbology::DataMatrix:
        s->symbology = BARCODE_DATAMATRIX;
        break;
    case Symbology::None:
        r.error = QStringLiteral("no bar code");
        return r;
    }
    const QByteArray bytes = entrada.toUtf8();
    const int rc =
        ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    // Codes from ZINT_ERROR up are errors and leave no symbol; lower non-zero codes are warnings
    // that are kept with the result.
    if (rc >= ZINT_ERROR) {
        r.error = QString::fromUtf8(s->errtxt);
        return r;
    }
    if (rc != 0)
        r.warning = QString::fromUtf8(s->errtxt);
    r.rows = s->rows;
    r.columns = s->width;
    r.modules.resize(std::size_t(r.rows) * r.columns);
    for (int y = 0; y < r.rows; ++y)
        for (int x = 0; x < r.columns; ++x)
            r.modules[std::size_t(y) * r.columns + x] = (s->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    r.text = QString::fromUtf8(reinterpret_cast<const char*>(s->text));
    return r;
}

} // namespace vorna::labels::zpl
