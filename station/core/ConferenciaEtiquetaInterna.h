#pragma once

#include "station/core/Recusa.h"

#include <QChar>
#include <QList>
#include <QString>

namespace vorna::station {

// An internal label read for a box: its 22-character code (order item id in
// characters 1-10, product code in 11-18, a sequence in 19-22), its row in
// VORNA_PCP.ETIQUETA_INTERNA and its product.
struct EtiquetaInternaLida {
    QString codigo;
    qint64 id = 0;
    qint64 produto = 0;
};

// The code a serial reader's packet carries: the reader's start and stop
// texts (`inicio`, `fim`) and NULs dropped; a QR packet's
// code is what follows its first "=" up to "&"; any other packet is the code
// as it stands (an over-long one is refused as such, never cut into another
// label's code).
QString CodigoDoPacoteLeitor(const QString& pacote, const QString& inicio = {}, const QString& fim = {});

// The checks of a code read for the box, in order, the first failure
// refusing it: its length, digits only, a repeat in `lidas`, the product of
// the labels already read (`produtoAtual`, 0: none yet), the order item,
// and the label's row (unknown, or already in a box). Accepted, it returns
// the label to append. A database failure refuses the code with a message:
// nothing is appended and the operator reads it again.
struct ConferenciaEtiqueta {
    Verificacao recusa;
    EtiquetaInternaLida etiqueta;
};
ConferenciaEtiqueta ConfereEtiquetaInterna(const QString& codigo, const QList<EtiquetaInternaLida>& lidas,
                                           qint64 produtoAtual, qint64 idItemTabelaPcp);

// A keyboard-type reader's keys in the code edit: "=" (when no QR code is
// being collected) starts collecting a QR code and clears the edit, "&" ends
// it, digits in between are collected; once 22 digits are collected every
// key but Enter is swallowed and the edit shows them.
class LeitorTecladoEtiqueta final {
public:
    // One typed character; `texto` is the edit's text, which it may replace.
    // Returns whether the key is swallowed.
    bool tecla(QChar c, QString& texto);
    void limpa();
    const QString& qrCode() const { return m_qrCode; }
    bool lendoQrCode() const { return m_lerQrCode; }

private:
    QString m_qrCode;
    bool m_lerQrCode = false;
};

} // namespace vorna::station
