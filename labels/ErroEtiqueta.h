#pragma once

#include <QString>

#include <stdexcept>

namespace vorna::labels {

// A label that cannot be rendered (layout missing or incomplete, a data
// query parameter the engine does not know); the message is the one the
// operator sees.
class ErroEtiqueta final : public std::runtime_error {
public:
    explicit ErroEtiqueta(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}

    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

} // namespace vorna::labels
