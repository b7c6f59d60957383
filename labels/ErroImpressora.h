#pragma once

#include <QString>

#include <stdexcept>

namespace vorna::labels {

// A failed write of a label to its printer; the message is the one the
// operator sees.
class ErroImpressora final : public std::runtime_error {
public:
    explicit ErroImpressora(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}

    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

} // namespace vorna::labels
