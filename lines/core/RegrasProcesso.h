#pragma once

#include "lines/core/RegrasLinhaProducao.h"

#include <functional>
#include <vector>

namespace vorna::lines {

// One process of a line as the closing check reads it.
struct ProcessoLinha {
    int sequencia = 0;
    QString agrupar;
    QString pesagemEntrada; // 'A' automatic, 'M' manual
    QString pesagemSaida;
};

// The processes (stages) of a line: a new one's values, its save checks and
// the check made before the line detail closes.
class RegrasProcesso final {
    Q_DECLARE_TR_FUNCTIONS(vorna::lines::RegrasProcesso)
public:
    static Registro novoProcesso(const QVariant& idLinhaProducao, const QVariant& almoxarifadoLinha,
                                 const QVariant& nomeAlmoxarifado, const QVariant& maiorSequencia);

    // 'A' when the text starts, upper-cased, with "AUTOM"; else 'M'.
    static QString codigoPesagem(const QString& textoPesagem);

    // The save checks in order; the weighing codes are set from the texts
    // DESCRICAO_ENTRADA / DESCRICAO_SAIDA. `processoNaLinha` tells whether the
    // line already has a process; it is asked only for a new row or a changed process.
    static std::optional<FalhaVerificacao>
    verificaGravacao(Registro& processo, bool novo, const QVariant& idProcessoAnterior,
                     const std::function<bool(const QVariant&)>& processoNaLinha);

    // Empty when the line may close; else the warning.
    static QString verificaFechamento(std::vector<ProcessoLinha> processos);
};

} // namespace vorna::lines
