/*
 * Checks the internal labels read for a box and extracts the code from what the readers deliver.
 * ConfereEtiquetaInterna runs string checks before one database lookup and returns either a
 * refusal or the label to append. CodigoDoPacoteLeitor strips a serial packet down to its code.
 * LeitorTecladoEtiqueta keeps the QR state of a keyboard-type reader across the keystrokes the
 * code edit receives.
 */
#include "station/core/ConferenciaEtiquetaInterna.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"
#include "station/core/CodigoProduto.h"

#include <QCoreApplication>

#include <algorithm>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

// Messages of the label check dialog: font 20, no error sound.
Recusa recusa(const QString& texto)
{
    // Every refusal of this check uses the same font and no sound, so callers only vary the text.
    return Recusa{texto, 20, false};
}

bool soDigitos(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// Example: with inicio "<" and fim ">", the packet "<=123&>" gives "123", and "<456>" gives "456".
QString CodigoDoPacoteLeitor(const QString& pacote, const QString& inicio, const QString& fim)
{
    QString texto = pacote;
    if (!inicio.isEmpty() && texto.startsWith(inicio))
        texto.remove(0, inicio.size());
    if (!fim.isEmpty() && texto.endsWith(fim))
        texto.chop(fim.size());
    // NULs are removed only after the start and stop texts, so those texts must sit at the very
    // ends of the raw packet to be stripped.
    texto.remove(QChar(0));
    const qsizetype igual = texto.indexOf(QLatin1Char('='));
    if (igual >= 0) {
        texto = texto.mid(igual + 1);
        // This local fim shadows the parameter and holds the position of "&". Without an "&",
        // everything after "=" stays.
        const qsizetype fim = texto.indexOf(QLatin1Char('&'));
        if (fim >= 0)
            texto.truncate(fim);
    }
    return texto.trimmed();
}

ConferenciaEtiqueta ConfereEtiquetaInterna(const QString& codigo, const QList<EtiquetaInternaLida>& lidas,
                                           qint64 produtoAtual, qint64 idItemTabelaPcp)
{
    ConferenciaEtiqueta r;
    // Runs any predicate over the labels already read, so repeats are checked both by code text
    // and by row id.
    const auto lida = [&lidas](const auto& igual) { return std::any_of(lidas.begin(), lidas.end(), igual); };
    // 1.
    if (codigo.size() != kDigitosEtiquetaInterna) {
        r.recusa = recusa(tr("Código de Barras Inválido, deverá possuir 22 posições!"));
        return r;
    }
    if (!soDigitos(codigo)) {
        r.recusa = recusa(tr("Código de Barras Inválido, deverá possuir somente números!"));
        return r;
    }
    // 2.
    if (lida([&](const EtiquetaInternaLida& e) { return e.codigo == codigo; })) {
        r.recusa = recusa(tr("Etiqueta já Lida!"));
        return r;
    }
    // 3.
    const qint64 produto = codigo.mid(10, 8).toLongLong();
    // produtoAtual 0 means no label has been read yet, so any product is taken.
    if (produtoAtual > 0 && produto != produtoAtual) {
        r.recusa = recusa(tr("Etiqueta pertence ao produto (") + QString::number(produto) +
                          tr("), diferente do produto da produção!"));
        return r;
    }
    // 4.
    if (codigo.left(10).toLongLong() != idItemTabelaPcp) {
        r.recusa = recusa(tr("Etiqueta Lida não pertence a ordem de Produção Selecionada !"));
        return r;
    }
    // 5.
    vorna::db::Query q(QString::fromLatin1(vorna::shell::kDataBase));
    // A database failure turns into a refusal, so the operator can read the label again instead of
    // the confirmation breaking.
    try {
        q.setSql(QStringList{
            QStringLiteral("SELECT EI.ID_ETIQUETA_INTERNA, EI.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA"),
            QStringLiteral("  FROM VORNA_PCP.ETIQUETA_INTERNA EI"),
            QStringLiteral("  LEFT JOIN VORNA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = EI.ID_LOTE_ENTRADA"),
            QStringLiteral(" WHERE EI.CODIGO_BARRA = :codigo_barra"),
        });
        q.paramByName(QStringLiteral("codigo_barra")).setValue(codigo);
        q.open();
    } catch (const vorna::db::DatabaseError& e) {
        qWarning("Internal label %s not checked: %s", qPrintable(codigo), e.what());
        r.recusa = recusa(tr("Não foi possível consultar a etiqueta interna. Leia-a novamente."));
        return r;
    }
    if (q.isEmpty()) {
        r.recusa = recusa(tr("Etiqueta Interna não encontrada!"));
        return r;
    }
    // A label in no box is free: its box id is null (or 0 as older rows have it).
    if (q.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asLargeInt() != 0) {
        r.recusa = recusa(tr("Etiqueta interna já foi lida já na montagem da caixa ( ") +
                          q.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString() + tr(")!"));
        return r;
    }
    const qint64 id = q.fieldByName(QStringLiteral("ID_ETIQUETA_INTERNA")).asLargeInt();
    // Checks the database row as well, catching a different code text that points to a row already
    // in the list.
    if (lida([id](const EtiquetaInternaLida& e) { return e.id == id; })) {
        r.recusa = recusa(tr("Etiqueta já Lida!"));
        return r;
    }
    // 6.
    r.etiqueta = EtiquetaInternaLida{codigo, id, produto};
    return r;
}

bool LeitorTecladoEtiqueta::tecla(QChar c, QString& texto)
{
    // Once 22 digits are collected, every call swallows the key and puts the collected code back
    // into the edit, until limpa.
    if (m_qrCode.size() == kDigitosEtiquetaInterna) {
        texto = m_qrCode;
        return true;
    }
    if (!m_lerQrCode) {
        // Outside a QR reading, only "=" is taken; every other key reaches the edit.
        if (c != u'=')
            return false;
        m_lerQrCode = true;
        m_qrCode.clear();
        // Clears the edit so the QR prefix and the digits that follow do not mix with what was
        // typed before.
        texto.clear();
        return true;
    }
    if (c == u'&') {
        m_lerQrCode = false;
        texto = m_qrCode;
        return true;
    }
    // Inside a reading, non-digits are swallowed without being collected.
    if (c.isDigit()) {
        m_qrCode += c;
        texto = m_qrCode;
    }
    return true;
}

void LeitorTecladoEtiqueta::limpa()
{
    m_qrCode.clear();
    m_lerQrCode = false;
}

} // namespace vorna::station
