#include "forms/core/DireitosFormulario.h"

#include "platform/db/Query.h"

namespace vorna::forms {

DireitosFormulario DireitosFormulario::le(const QString& databaseName, const QString& formulario)
{
    db::Query form(databaseName);
    form.sql() << QStringLiteral("SELECT vorna.pkg_vorna_set_formulario(:FORMULARIO)");
    form.paramByName(QStringLiteral("FORMULARIO")).setAsString(formulario);
    form.open();
    form.close();

    db::Query q(databaseName);
    q.sql() << QStringLiteral("SELECT coalesce(vorna.pkg_vorna_get_no_insert(),0) NO_INSERT,")
            << QStringLiteral("       coalesce(vorna.pkg_vorna_get_no_update(),0) NO_UPDATE,")
            << QStringLiteral("       coalesce(vorna.pkg_vorna_get_no_delete(),0) NO_DELETE");
    q.open();
    DireitosFormulario d;
    d.NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    d.NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    d.NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return d;
}

} // namespace vorna::forms
