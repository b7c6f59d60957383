/*
 * Station rules that need neither database nor screen. They derive the production day from the
 * server date and two time texts, the origin letter and translated name from a process type, and
 * the reversal buttons from a permission letter.
 */
#include "station/core/RegrasEstacao.h"

#include <QCoreApplication>

namespace vorna::station {

QDate DiaProducao(const QDate& dataServidor, const QString& horaTransacao, const QString& horaInicioDia)
{
    // Both are fixed-width 'HH24:MI' texts, so their text order is the order of the times.
    if (!horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return dataServidor.addDays(-1);
    return dataServidor;
}

std::optional<OrigemEstacao> OrigemDaLinha(const QString& tipoProcesso)
{
    struct Linha {
        const char* tipo;
        const char* origem;
        const char* nome;
    };
    // Only "D" maps to a different origin letter ("P"); the others keep their own. Names are
    // marked for translation here and translated at lookup.
    static const Linha tabela[] = {
        {"D", "P", QT_TRANSLATE_NOOP("vorna::station::Origem", "Desossa")},
        {"E", "E", QT_TRANSLATE_NOOP("vorna::station::Origem", "Embutidos")},
        {"M", "M", QT_TRANSLATE_NOOP("vorna::station::Origem", "Miúdos")},
        {"I", "I", QT_TRANSLATE_NOOP("vorna::station::Origem", "Industrializados")},
        {"T", "T", QT_TRANSLATE_NOOP("vorna::station::Origem", "Tendal")},
    };
    for (const Linha& l : tabela)
        if (tipoProcesso == QLatin1String(l.tipo))
            return OrigemEstacao{QString::fromLatin1(l.origem),
                                 QCoreApplication::translate("vorna::station::Origem", l.nome)};
    return std::nullopt;
}

DireitosEstorno DireitosEstornoDoTipo(const QString& tipoPermissaoEstorno)
{
    const bool todas = tipoPermissaoEstorno == QLatin1String("T");
    // "T" enables both buttons; "U" enables only the last-label one.
    return {todas, todas || tipoPermissaoEstorno == QLatin1String("U")};
}

} // namespace vorna::station
