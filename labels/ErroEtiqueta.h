#pragma once

#include <QString>

#include <stdexcept>

namespace vorna::labels {

// A failure of a label whose message is the one the operator sees.
class ErroOperador : public std::runtime_error {
public:
    explicit ErroOperador(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}

    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A label that cannot be rendered (layout missing or incomplete, a data
// query parameter the engine does not know).
class ErroEtiqueta final : public ErroOperador {
public:
    using ErroOperador::ErroOperador;
};

} // namespace vorna::labels
