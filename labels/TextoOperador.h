#pragma once

#include <QCoreApplication>
#include <QString>

namespace vorna::labels {

// An operator's text both ways: in Portuguese, as the server keeps it with a
// cancelled box, and in the active language, as the operator reads it. The
// source is marked with QT_TRANSLATE_NOOP in its translation context; the
// values fill its %1, %2... in one pass.
struct TextoOperador {
    QString registro;
    QString mensagem;

    template <typename... Valores>
    static TextoOperador de(const char* contexto, const char* fonte, const Valores&... valores)
    {
        const QString portugues = QString::fromUtf8(fonte);
        const QString traduzido = QCoreApplication::translate(contexto, fonte);
        if constexpr (sizeof...(Valores) == 0)
            return {portugues, traduzido};
        else
            return {portugues.arg(valores...), traduzido.arg(valores...)};
    }
};

} // namespace vorna::labels
