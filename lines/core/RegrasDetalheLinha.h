#pragma once

#include "lines/core/Registro.h"

#include <QCoreApplication>
#include <QMap>

namespace vorna::lines {

// What a change of one setting does to the rest of the line detail: columns
// set (a null value clears), controls enabled or shown, captions changed.
// Controls are named by the column they edit, or by these names:
struct EfeitosDependentes {
    static constexpr const char* AbaProcessos = "TAB_PROCESSOS";
    static constexpr const char* PainelPorta = "PAINEL_PORTA";
    static constexpr const char* PainelHost = "PAINEL_HOST";
    static constexpr const char* RotuloTimeout = "LABEL_TIMEOUT";

    QVariantMap campos;
    QMap<QString, bool> habilitado;
    QMap<QString, bool> visivel;
    QMap<QString, QString> textos;

    void junta(const EfeitosDependentes& outros);
};

struct ContextoDetalhe {
    bool editando = false; // the user is changing the record (not the form showing it)
    bool novo = false;
    QString esteiraAbertura; // the conveyor supplier the line had when the form opened
};

// The dependent-setting and conveyor supplier rules of the line detail.
class RegrasDetalheLinha final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::RegrasDetalheLinha)
public:
    // The settings whose change has effects, in the order the form applies them on show.
    static QStringList configuracoes();
    // The effects of `configuracao` (a column name) having its value in `linha`.
    static EfeitosDependentes aplica(const QString& configuracao, const Registro& linha,
                                     const ContextoDetalhe& contexto);
    // Every rule, as the form applies them when it shows a line.
    static EfeitosDependentes aplicaTodas(const Registro& linha, const ContextoDetalhe& contexto);
};

} // namespace vorna::lines
