#pragma once

#include "lines/core/Registro.h"

#include <QSet>

namespace vorna::lines {

// Shifts of a line's users: a managerial user ('G') has none, an operator one.
class RegrasTurno final {
public:
    // Columns TURNO1 … TURNO4.
    static QString colunaTurno(int turno);
    // After the type changed.
    static void aplicaTipo(Registro& usuario);
    // After the user ticked or unticked shift `turno` (1 to 4).
    static void marcaTurno(Registro& usuario, int turno);

    struct ColunasVisiveis {
        bool tipo = false;
        bool turno[4] = {false, false, false, false};
    };
    // Which columns of the users' grid show: the type only when the line uses
    // shifts, a shift only when it also exists.
    static ColunasVisiveis colunasVisiveis(bool utilizaTurno, const QSet<int>& turnosExistentes);
};

} // namespace vorna::lines
