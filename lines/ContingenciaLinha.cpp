/*
 * Keeps the one registered contingency dialog in a function-local static; registering replaces it,
 * and reading returns it, empty until set.
 */
#include "lines/ContingenciaLinha.h"

#include <utility>

namespace vorna::lines {

namespace {

DialogoContingencia& registrado()
{
    static DialogoContingencia dialogo;
    return dialogo;
}

} // namespace

void registraDialogoContingencia(DialogoContingencia dialogo)
{
    registrado() = std::move(dialogo);
}

const DialogoContingencia& dialogoContingencia()
{
    return registrado();
}

} // namespace vorna::lines
