/*
 * Keeps the shift columns TURNO1 to TURNO4 of a line's users consistent and decides which
 * user-grid columns show. A user of type "G" has every shift cleared, and for another user,
 * ticking one shift clears the other three.
 */
#include "lines/core/RegrasTurno.h"

namespace vorna::lines {

QString RegrasTurno::colunaTurno(int turno)
{
    // For example, 2 gives "TURNO2"; the number is not range-checked.
    return QStringLiteral("TURNO%1").arg(turno);
}

void RegrasTurno::aplicaTipo(Registro& usuario)
{
    if (texto(usuario, QStringLiteral("TIPO_USUARIO")) != QLatin1String("G"))
        return;
    for (int turno = 1; turno <= 4; ++turno)
        usuario.insert(colunaTurno(turno), 0);
}

void RegrasTurno::marcaTurno(Registro& usuario, int turno)
{
    if (texto(usuario, QStringLiteral("TIPO_USUARIO")) == QLatin1String("G")) {
        usuario.insert(colunaTurno(turno), 0);
        return;
    }
    // Unticking a shift leaves the other shifts as they were.
    if (flag(usuario, colunaTurno(turno)) != 1)
        return;
    for (int outro = 1; outro <= 4; ++outro) {
        if (outro != turno)
            usuario.insert(colunaTurno(outro), 0);
    }
}

RegrasTurno::ColunasVisiveis RegrasTurno::colunasVisiveis(bool utilizaTurno, const QSet<int>& turnosExistentes)
{
    ColunasVisiveis colunas;
    colunas.tipo = utilizaTurno;
    // For example, with shifts in use and existing shifts {1,3}, only TURNO1 and TURNO3 show.
    for (int turno = 1; turno <= 4; ++turno)
        colunas.turno[turno - 1] = utilizaTurno && turnosExistentes.contains(turno);
    return colunas;
}

} // namespace vorna::lines
