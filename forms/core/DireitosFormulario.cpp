/*
 * Reads the user's insert, update and delete rights on one form with two queries on the same
 * database name. The first names the form, and only after that are the three flags read and turned
 * into a DireitosFormulario.
 */
#include "forms/core/DireitosFormulario.h"

#include "platform/db/Query.h"

namespace vorna::forms {

DireitosFormulario DireitosFormulario::le(const QString& databaseName, const QString& formulario)
{
    db::Query form(databaseName);
    form.sql() << QStringLiteral("SELECT vorna.pkg_vorna_set_formulario(:FORMULARIO)");
    form.paramByName(QStringLiteral("FORMULARIO")).setAsString(formulario);
    form.open();
    // Opened and closed at once: only its effect on the server session matters, not its result.
    form.close();

    db::Query q(databaseName);
    // coalesce turns a null answer into 1, which counts as a missing right.
    q.sql() << QStringLiteral("SELECT coalesce(vorna.pkg_vorna_get_no_insert(),1) NO_INSERT,")
            << QStringLiteral("       coalesce(vorna.pkg_vorna_get_no_update(),1) NO_UPDATE,")
            << QStringLiteral("       coalesce(vorna.pkg_vorna_get_no_delete(),1) NO_DELETE");
    q.open();
    // Only an explicit 0 grants a right; no answer, 1 or any other value denies it.
    const auto falta = [&q](const char* coluna) { return q.fieldByName(QLatin1String(coluna)).asInteger() != 0; };
    DireitosFormulario d;
    // For example, NO_UPDATE answered as 0 gives false (update allowed); 1 or 2 give true.
    d.NO_Insert = falta("NO_INSERT");
    d.NO_Update = falta("NO_UPDATE");
    d.NO_Delete = falta("NO_DELETE");
    return d;
}

} // namespace vorna::forms
