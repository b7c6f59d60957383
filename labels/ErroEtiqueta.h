#pragma once

#include "labels/TextoOperador.h"

#include <QString>

#include <stdexcept>

namespace vorna::labels {

// A failure of a label whose message is the one the operator sees.
class ErroOperador : public std::runtime_error {
public:
    explicit ErroOperador(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_registro(mensagem)
    {}
    explicit ErroOperador(const TextoOperador& texto)
        : std::runtime_error(texto.mensagem.toStdString()), m_mensagem(texto.mensagem), m_registro(texto.registro)
    {}

    // In the active language.
    const QString& mensagem() const { return m_mensagem; }
    // In Portuguese, as kept with a box the failure cancels.
    const QString& registro() const { return m_registro; }

private:
    QString m_mensagem;
    QString m_registro;
};

// A label that cannot be rendered (layout missing or incomplete, a data
// query parameter the engine does not know).
class ErroEtiqueta final : public ErroOperador {
public:
    using ErroOperador::ErroOperador;
};

} // namespace vorna::labels
