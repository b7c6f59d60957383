/*
 * Reads a service reply with Qt's JSON parser and fills a TResultado from it. Success comes from
 * the "result" member, the message from "status", and the logged situation from both. comoTexto
 * and eUm turn the loosely typed members into the text and the truth value the log needs.
 */
#include "integration/core/TResultado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace vorna::integration {

namespace {

// A JSON value as the log's message shows it.
QString comoTexto(const QJsonValue& valor)
{
    switch (valor.type()) {
    case QJsonValue::String:
        return valor.toString();
    case QJsonValue::Bool:
        return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Seventeen significant digits keep a double as it was read: 0.1 shows as
        // 0.10000000000000001 instead of being rounded.
        return QString::number(valor.toDouble(), 'g', 17);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact));
    // Null and undefined values give an empty string.
    default:
        return {};
    }
}

// "result" counts as true for the number 1, for the string "1" after trimming, or for true. So 2,
// "01" and "yes" all fail.
bool eUm(const QJsonValue& valor)
{
    if (valor.isDouble())
        return valor.toDouble() == 1;
    if (valor.isString())
        return valor.toString().trimmed() == QLatin1String("1");
    if (valor.isBool())
        return valor.toBool();
    return false;
}

} // namespace

void avaliaRetorno(TResultado& resultado, bool resolvendo)
{
    const QString& texto = resultado.jsonRetorno;
    QJsonObject objeto;
    bool lido = false;
    // A blank reply is never parsed. It falls to the unreadable branch, with its own text,
    // possibly empty, as the message.
    if (!texto.trimmed().isEmpty()) {
        QJsonParseError erro{};
        const QJsonDocument documento = QJsonDocument::fromJson(texto.toUtf8(), &erro);
        if (erro.error == QJsonParseError::NoError && documento.isObject()) {
            objeto = documento.object();
            // A top-level array, or an object without "result" or with a null "result", is treated
            // as unreadable.
            lido = objeto.contains(QLatin1String("result")) && !objeto.value(QLatin1String("result")).isNull();
        }
    }
    if (lido) {
        resultado.result = eUm(objeto.value(QLatin1String("result")));
        const QJsonValue status = objeto.value(QLatin1String("status"));
        // When "status" is missing, mensagemRetorno keeps whatever it already held, which is empty
        // for a fresh result.
        if (!status.isUndefined() && !status.isNull())
            resultado.mensagemRetorno = comoTexto(status);
    } else {
        resultado.result = false;
        resultado.mensagemRetorno = texto;
    }
    // The situation depends only on result. The resolvendo flag picks between the two success
    // labels.
    if (resultado.result)
        resultado.situacaoIntegracao = resolvendo ? SituacaoIntegracao::resolvido() : SituacaoIntegracao::executada();
    else
        resultado.situacaoIntegracao = SituacaoIntegracao::falha();
}

} // namespace vorna::integration
