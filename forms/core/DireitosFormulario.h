#pragma once

#include <QString>

namespace vorna::forms {

// The signed-in user's rights on one form, as the server answers them
// (true = the right is missing). Fails closed: a right is there only when the
// server answers 0 for it.
struct DireitosFormulario {
    bool NO_Insert = true;
    bool NO_Update = true;
    bool NO_Delete = true;

    // Names the form on the server's session and reads its three rights.
    // A failing statement raises to the caller.
    static DireitosFormulario le(const QString& databaseName, const QString& formulario);
};

} // namespace vorna::forms
