#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vorna::labels {

// The default printer used as a text device ("TSPRN", "PRN"): the text is
// printed as plain lines on a page through the printer driver, not passed raw.
// The implementation needs the GUI printing library, so the label engine only
// knows this interface; the module registers the real one at start-up.
class ImpressoraTexto {
public:
    virtual ~ImpressoraTexto() = default;

    // Starts a document on the default printer; false when there is none.
    virtual bool abre() = 0;
    // Adds text; line ends in it start new lines.
    virtual bool escreve(const QString& texto) = 0;
    // Ends the document and hands it to the print queue.
    virtual bool fecha() = 0;

    using Fabrica = std::function<std::unique_ptr<ImpressoraTexto>()>;
    static void registra(Fabrica fabrica);
    // Null when no implementation was registered.
    static std::unique_ptr<ImpressoraTexto> cria();
};

} // namespace vorna::labels
