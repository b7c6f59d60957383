/*
 * Builds the starting values of a line's process, maps weighing texts to codes, checks a process
 * before it is saved and checks a line's processes before the line detail closes. novoProcesso and
 * verificaGravacao work on Registro records and report refusals with the FalhaVerificacao type of
 * the line rules. verificaGravacao recomputes both weighing codes from their description texts, so
 * the codes always follow the texts on save. verificaFechamento works on ProcessoLinha copies
 * sorted by sequence.
 */
#include "lines/core/RegrasProcesso.h"

#include <algorithm>

namespace vorna::lines {

// The new process takes the next sequence: a maiorSequencia of 7 gives 8, and an empty maximum (no
// process yet) gives 1. Weighing starts manual, matching the "Manual" texts.
Registro RegrasProcesso::novoProcesso(const QVariant& idLinhaProducao, const QVariant& almoxarifadoLinha,
                                      const QVariant& nomeAlmoxarifado, const QVariant& maiorSequencia)
{
    return Registro{{QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao},
                    {QStringLiteral("IMPRIMIR_ETIQUETA"), 0},
                    {QStringLiteral("AGRUPAR"), QStringLiteral("A")},
                    {QStringLiteral("DESCRICAO_ENTRADA"), QStringLiteral("Manual")},
                    {QStringLiteral("DESCRICAO_SAIDA"), QStringLiteral("Manual")},
                    {QStringLiteral("PESAGEM_ENTRADA"), QStringLiteral("M")},
                    {QStringLiteral("PESAGEM_SAIDA"), QStringLiteral("M")},
                    {QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifadoLinha},
                    {QStringLiteral("DESCRICAO_ALMOXARIFADO"), nomeAlmoxarifado},
                    {QStringLiteral("GERAR_RESULTADO_CUSTO"), 1},
                    {QStringLiteral("SEQUENCIA"), vazio(maiorSequencia) ? 1 : maiorSequencia.toInt() + 1}};
}

QString RegrasProcesso::codigoPesagem(const QString& textoPesagem)
{
    // Example: "  automática " is trimmed and upper-cased to "AUTOMÁTICA", whose first five
    // characters "AUTOM" give "A". "Manual" or an empty text give "M".
    return textoPesagem.trimmed().toUpper().left(5) == QLatin1String("AUTOM") ? QStringLiteral("A")
                                                                              : QStringLiteral("M");
}

std::optional<FalhaVerificacao>
RegrasProcesso::verificaGravacao(Registro& processo, bool novo, const QVariant& idProcessoAnterior,
                                 const std::function<bool(const QVariant&)>& processoNaLinha)
{
    if (vazio(processo, QStringLiteral("SEQUENCIA")))
        return FalhaVerificacao{1,
                                tr("Atenção! É obrigatório informar uma sequência!"),
                                TipoMensagem::Aviso,
                                QStringLiteral("SEQUENCIA"),
                                {}};
    if (vazio(processo, QStringLiteral("ID_PROCESSO")))
        return FalhaVerificacao{2, tr("Atenção! É obrigatório informar um Processo!"), TipoMensagem::Aviso, {}, {}};
    if (vazio(processo, QStringLiteral("AGRUPAR")))
        return FalhaVerificacao{3, tr("Atenção! O campo Agrupar deve ser preenchido!"), TipoMensagem::Aviso, {}, {}};
    // The codes are recomputed before the duplicate check, so the description shown in the grid
    // decides what is saved, not any code already in the record.
    processo.insert(QStringLiteral("PESAGEM_ENTRADA"),
                    codigoPesagem(texto(processo, QStringLiteral("DESCRICAO_ENTRADA"))));
    processo.insert(QStringLiteral("PESAGEM_SAIDA"), codigoPesagem(texto(processo, QStringLiteral("DESCRICAO_SAIDA"))));
    const QVariant idProcesso = processo.value(QStringLiteral("ID_PROCESSO"));
    // Ids are compared as strings. Editing a row and keeping process "12" skips the query, so the
    // row is not flagged as its own duplicate; changing it to "13" asks the query.
    const bool mudou = novo || idProcesso.toString() != idProcessoAnterior.toString();
    if (mudou && processoNaLinha(idProcesso))
        return FalhaVerificacao{5,
                                tr("Atenção! Este processo já está cadastrado para esta linha de produção!"),
                                TipoMensagem::Aviso,
                                {},
                                {}};
    return std::nullopt;
}

QString RegrasProcesso::verificaFechamento(std::vector<ProcessoLinha> processos)
{
    // stable_sort keeps processes with equal sequences in the caller's order, and the first-match
    // searches below depend on that order.
    std::stable_sort(processos.begin(), processos.end(),
                     [](const ProcessoLinha& a, const ProcessoLinha& b) { return a.sequencia < b.sequencia; });
    const auto automatica = [](const QString& pesagem) { return pesagem == QLatin1String("A"); };

    // The first process weighing manually in and automatically out may close the line only if it
    // is last. For example, a single process 1 (M→A) gives an empty result, while processes 1
    // (M→A) and 2 go on to the next check.
    const auto manualParaAutomatica = std::find_if(processos.begin(), processos.end(), [&](const ProcessoLinha& p) {
        return !automatica(p.pesagemEntrada) && automatica(p.pesagemSaida);
    });
    if (manualParaAutomatica != processos.end()) {
        const bool seguido = std::any_of(processos.begin(), processos.end(), [&](const ProcessoLinha& p) {
            return p.sequencia > manualParaAutomatica->sequencia;
        });
        if (!seguido)
            return {};
    }

    // Otherwise the first automatic exit in sequence order must be followed, in the same group, by
    // a process whose entry is automatic. Only the nearest later process of that group counts. For
    // example, group "A" with 1 (out A), 2 (in M) and 3 (in A) finds 2 and warns.
    const auto saidaAutomatica = std::find_if(processos.begin(), processos.end(),
                                              [&](const ProcessoLinha& p) { return automatica(p.pesagemSaida); });
    if (saidaAutomatica == processos.end())
        return {};
    const auto seguinte = std::find_if(processos.begin(), processos.end(), [&](const ProcessoLinha& p) {
        return p.agrupar == saidaAutomatica->agrupar && p.sequencia > saidaAutomatica->sequencia;
    });
    if (seguinte != processos.end() && automatica(seguinte->pesagemEntrada))
        return {};
    // Returned when that follower is missing or weighs in manually.
    return tr("Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo "
              "seguinte agrupado, cuja a Pesagem de Entrada seja Automática.");
}

} // namespace vorna::lines
