/*
 * Works out, without touching any form, what a line setting's value does to the rest of the line
 * detail: columns to set or clear, controls to enable or show, and captions. aplica handles one
 * setting and returns an EfeitosDependentes. Some rules call aplica again for a dependent setting,
 * using the record as changed so far, and junta merges the results with the later entries winning.
 * aplicaTodas runs every rule in the configuracoes order, and each rule sees the columns the
 * earlier ones set. ContextoDetalhe decides whether values may change (editando) or only the
 * controls are adjusted.
 */
#include "lines/core/RegrasDetalheLinha.h"

namespace vorna::lines {

namespace {

QString s(const char* texto)
{
    return QString::fromLatin1(texto);
}

// The record as it stands after the effects so far.
Registro comEfeitos(Registro linha, const EfeitosDependentes& efeitos)
{
    // Only campos change the record; enabling, visibility and captions are not values a later rule
    // reads.
    for (auto it = efeitos.campos.begin(); it != efeitos.campos.end(); ++it)
        linha.insert(it.key(), it.value());
    return linha;
}

} // namespace

void EfeitosDependentes::junta(const EfeitosDependentes& outros)
{
    // insert replaces, so where both sides hold a key, the value from outros wins.
    for (auto it = outros.campos.begin(); it != outros.campos.end(); ++it)
        campos.insert(it.key(), it.value());
    for (auto it = outros.habilitado.begin(); it != outros.habilitado.end(); ++it)
        habilitado.insert(it.key(), it.value());
    for (auto it = outros.visivel.begin(); it != outros.visivel.end(); ++it)
        visivel.insert(it.key(), it.value());
    for (auto it = outros.textos.begin(); it != outros.textos.end(); ++it)
        textos.insert(it.key(), it.value());
}

QStringList RegrasDetalheLinha::configuracoes()
{
    // The order matters for aplicaTodas: a later rule that writes the same control or column
    // overrides an earlier one.
    return {s("TIPO_PROCESSO"),
            s("UTILIZA_MIX_CORTE"),
            s("LOTE_ABATE_ETIQUETA"),
            s("LOTE_ABATE_ETIQUETA_OP"),
            s("UTILIZA_RETORNO_MATERIA_PRIMA"),
            s("POSSUI_ETAPAS_PRODUCAO"),
            s("PERMITE_SELECIONAR_OP"),
            s("OPERACAO_PRODUCAO"),
            s("OPERACAO_REPROCESSO"),
            s("OPERACAO_RECLASSIFICACAO"),
            s("LOCALIZA_OP_SAID_PROD_CODBARRA"),
            s("GERA_MATERIA_PRIMA_PRODUTO"),
            s("PRODUCAO_CONJUNTA"),
            s("PERMITE_FECHAR_OP_ELABORACAO"),
            s("UTILIZA_INTEG_API_MORLAVIK"),
            s("UTILIZA_ESTEIRA_AUTOMATIZADA"),
            s("IMPRIME_ETIQUETA_ERRO"),
            s("PRE_ETIQUETA_QTD_PRODUTOS"),
            s("UTILIZA_PRE_ETQ_QUANTIDADE"),
            s("FORNECEDOR_ESTEIRA_AUTOMAT")};
}

EfeitosDependentes RegrasDetalheLinha::aplica(const QString& configuracao, const Registro& linha,
                                              const ContextoDetalhe& contexto)
{
    EfeitosDependentes e;
    // Only a flag of exactly 1 counts as on; empty, 0 or any other number counts as off.
    const bool ligado = flag(linha, configuracao) == 1;
    // A null value in campos means the column is to be cleared.
    auto limpa = [&e](std::initializer_list<const char*> colunas) {
        for (const char* coluna : colunas)
            e.campos.insert(s(coluna), QVariant());
    };

    if (configuracao == QLatin1String("TIPO_PROCESSO")) {
        const QString tipo = texto(linha, configuracao);
        // Each process type letter drives its own controls. For "T", only DIAS_LIMITE_DATA_ABATE
        // is shown, and DATA_PRODUCAO_IGUAL_PROGRAM and UTILIZA_MIX_CORTE are disabled.
        e.visivel.insert(s("FORMA_ENTRADA_PADRAO"), tipo == QLatin1String("D") || tipo == QLatin1String("I"));
        const bool abate = tipo == QLatin1String("M");
        e.habilitado.insert(s("DATA_PRODUCAO_IGUAL_PROGRAM"), abate);
        // The reset to 0 happens even when the form is only showing the line, and only when the
        // value is not already 0, so an unchanged 0 is not written.
        if (!abate && flag(linha, s("DATA_PRODUCAO_IGUAL_PROGRAM")) != 0)
            e.campos.insert(s("DATA_PRODUCAO_IGUAL_PROGRAM"), 0);
        e.visivel.insert(s("DIAS_LIMITE_DATA_ABATE"), tipo == QLatin1String("T"));
        e.visivel.insert(s("TIPO_ABATE"), abate);
        e.habilitado.insert(s("UTILIZA_MIX_CORTE"), tipo == QLatin1String("D"));
    } else if (configuracao == QLatin1String("UTILIZA_MIX_CORTE")) {
        if (contexto.editando && ligado) {
            // Turning the mix on forces process type D, then reruns that rule on the record with D
            // so its controls follow. The TIPO_PROCESSO rule never calls back, so this cannot
            // loop.
            e.campos.insert(s("TIPO_PROCESSO"), s("D"));
            e.junta(aplica(s("TIPO_PROCESSO"), comEfeitos(linha, e), contexto));
        }
    } else if (configuracao == QLatin1String("LOTE_ABATE_ETIQUETA")) {
        for (const char* coluna :
             {"LOTE_ABATE_ETIQUETA_OP", "LOTE_ABATE_ETIQUETA_OP_DEFAULT", "LOTE_ABATE_ETIQUETA_OP_DESTINO"})
            e.habilitado.insert(s(coluna), ligado);
        // A stored line keeps its choice; a change starts the user's control over.
        if (contexto.editando && flag(linha, s("LOTE_ABATE_ETIQUETA_OP")) != 0)
            e.campos.insert(s("LOTE_ABATE_ETIQUETA_OP"), 0);
        const Registro depois = comEfeitos(linha, e);
        // This replaces the enabling set above. While editing, OP was just reset to 0, so the
        // default stays disabled; when showing, the stored OP flag decides. Example: with ETIQUETA
        // 1 and OP 1, showing leaves the default enabled, while editing sets OP to 0 and disables
        // it.
        e.habilitado.insert(s("LOTE_ABATE_ETIQUETA_OP_DEFAULT"),
                            ligado && flag(depois, s("LOTE_ABATE_ETIQUETA_OP")) == 1);
    } else if (configuracao == QLatin1String("LOTE_ABATE_ETIQUETA_OP")) {
        e.habilitado.insert(s("LOTE_ABATE_ETIQUETA_OP_DEFAULT"), ligado);
    } else if (configuracao == QLatin1String("UTILIZA_RETORNO_MATERIA_PRIMA")) {
        e.habilitado.insert(s("TP_MOV_ENTRADA_RETORNO_DES"), ligado);
        if (contexto.editando && !ligado)
            limpa({"TP_MOV_ENTRADA_RETORNO_DES", "DESC_MOV_ENTRADA_RETORNO_DES"});
    } else if (configuracao == QLatin1String("POSSUI_ETAPAS_PRODUCAO")) {
        e.visivel.insert(s(EfeitosDependentes::AbaProcessos), ligado);
    } else if (configuracao == QLatin1String("PERMITE_SELECIONAR_OP") ||
               configuracao == QLatin1String("OPERACAO_PRODUCAO") ||
               configuracao == QLatin1String("OPERACAO_REPROCESSO") ||
               configuracao == QLatin1String("OPERACAO_RECLASSIFICACAO")) {
        // All four settings run the same rule, which reads PERMITE_SELECIONAR_OP whichever setting
        // changed.
        const bool seleciona = flag(linha, s("PERMITE_SELECIONAR_OP")) == 1;
        e.habilitado.insert(s("LOCALIZA_OP_SAID_PROD_CODBARRA"), seleciona);
        if (!seleciona && contexto.editando && flag(linha, s("LOCALIZA_OP_SAID_PROD_CODBARRA")) != 0)
            e.campos.insert(s("LOCALIZA_OP_SAID_PROD_CODBARRA"), 0);
        // Cascades with LOCALIZA_OP_SAID_PROD_CODBARRA as just reset, so while editing its label
        // layout is disabled and cleared as well.
        e.junta(aplica(s("LOCALIZA_OP_SAID_PROD_CODBARRA"), comEfeitos(linha, e), contexto));
    } else if (configuracao == QLatin1String("LOCALIZA_OP_SAID_PROD_CODBARRA")) {
        e.habilitado.insert(s("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"), ligado);
        // Clears only when a layout is set, so an empty one records no change.
        if (contexto.editando && !ligado && !vazio(linha, s("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")))
            limpa({"ID_LAYOUT_ETQ_ENTRADA_DESOSSA", "DESCRICAO_ETIQUETA"});
    } else if (configuracao == QLatin1String("GERA_MATERIA_PRIMA_PRODUTO")) {
        e.habilitado.insert(s("NUMERO_LOTE"), ligado);
        e.habilitado.insert(s("ID_PROCEDENCIA"), ligado);
        if (contexto.editando && !ligado)
            limpa({"NUMERO_LOTE", "DESCRICAO_LOTE", "ID_PROCEDENCIA", "DESCRICAO_PROCEDENCIA"});
    } else if (configuracao == QLatin1String("PRODUCAO_CONJUNTA")) {
        e.habilitado.insert(s("INICIO_PRODUCAO_CONJUNTA"), ligado);
    } else if (configuracao == QLatin1String("PERMITE_FECHAR_OP_ELABORACAO")) {
        for (const char* coluna : {"CONTA_DEBITO_ELABORA", "CONTA_CREDITO_ELABORA", "CODIGO_HISTORICO_ELABORA"})
            e.habilitado.insert(s(coluna), ligado);
    } else if (configuracao == QLatin1String("UTILIZA_INTEG_API_MORLAVIK")) {
        e.habilitado.insert(s("ID_INTEGRACAO_API"), ligado);
        e.habilitado.insert(s("MODO_OPERACAO_INTEGRACAO"), ligado);
    } else if (configuracao == QLatin1String("UTILIZA_ESTEIRA_AUTOMATIZADA")) {
        e.habilitado.insert(s("UTILIZA_PRE_ETQ_QUANTIDADE"), ligado);
    } else if (configuracao == QLatin1String("IMPRIME_ETIQUETA_ERRO")) {
        const bool esteira = flag(linha, s("UTILIZA_ESTEIRA_AUTOMATIZADA")) == 1;
        // While editing, the error label layout follows this flag only on a line that uses the
        // conveyor, and it is cleared when the flag goes off. Without the conveyor, nothing
        // changes.
        if (contexto.editando && esteira) {
            e.habilitado.insert(s("ID_LAYOUT_PRE_ETQ_ERRO"), ligado);
            if (!ligado)
                limpa({"ID_LAYOUT_PRE_ETQ_ERRO", "DESCRICAO_ETQERRO"});
        } else if (!contexto.editando) {
            // Showing: a new line waits for the click; a stored one shows its setting.
            e.habilitado.insert(s("ID_LAYOUT_PRE_ETQ_ERRO"), !contexto.novo && esteira && ligado);
        }
    } else if (configuracao == QLatin1String("PRE_ETIQUETA_QTD_PRODUTOS") ||
               configuracao == QLatin1String("UTILIZA_PRE_ETQ_QUANTIDADE")) {
        // The two pre-label flags exclude each other. Turning one on zeros and disables the other;
        // turning one off while editing zeros the other and enables it. Example: setting
        // PRE_ETIQUETA_QTD_PRODUTOS to 1 zeros UTILIZA_PRE_ETQ_QUANTIDADE and locks it. Turning
        // one off while only showing changes nothing.
        const QString outra = configuracao == QLatin1String("PRE_ETIQUETA_QTD_PRODUTOS")
                                  ? s("UTILIZA_PRE_ETQ_QUANTIDADE")
                                  : s("PRE_ETIQUETA_QTD_PRODUTOS");
        if (ligado) {
            if (flag(linha, outra) != 0)
                e.campos.insert(outra, 0);
            e.habilitado.insert(outra, false);
        } else if (contexto.editando) {
            if (flag(linha, outra) != 0)
                e.campos.insert(outra, 0);
            e.habilitado.insert(outra, true);
        }
    } else if (configuracao == QLatin1String("FORNECEDOR_ESTEIRA_AUTOMAT")) {
        const QString fornecedor = texto(linha, configuracao);
        const bool aplipack = fornecedor == QLatin1String("Aplipack");
        // Supplier names are compared exactly, case included. While editing a conveyor line, the
        // weighing timeout is enabled only for "Serial" and is cleared otherwise.
        if (contexto.editando && flag(linha, s("UTILIZA_ESTEIRA_AUTOMATIZADA")) == 1) {
            const bool serial = fornecedor == QLatin1String("Serial");
            e.habilitado.insert(s("TIMEOUT_PESAGEM"), serial);
            if (!serial)
                limpa({"TIMEOUT_PESAGEM"});
        }
        e.visivel.insert(s(EfeitosDependentes::PainelPorta), aplipack || fornecedor == QLatin1String("Torfresma"));
        e.visivel.insert(s(EfeitosDependentes::PainelHost), aplipack);
        e.textos.insert(s(EfeitosDependentes::RotuloTimeout), aplipack ? tr("Timeout Ping") : tr("Timeout Pesagem"));
        // For Aplipack this overrides the disabling above, so the timeout box ends up enabled,
        // although while editing its value was still cleared.
        if (aplipack)
            e.habilitado.insert(s("TIMEOUT_PESAGEM"), true);
        e.habilitado.insert(s("PRE_ETIQUETA_IDALFANUMERICO"), !aplipack);
        // Changing the supplier away from the one the form opened with, while editing, clears the
        // connection and pre-label settings, zeros their flags and unlocks both pre-label flags.
        // It also sets the alphanumeric id to 1 for Aplipack and to 0 otherwise. Going back to the
        // opening supplier restores none of these values.
        if (contexto.editando && fornecedor != contexto.esteiraAbertura) {
            limpa({"HOST_AUTOMATIZACAO", "PORT_AUTOMATIZACAO", "TIMEOUT_PESAGEM", "ID_LAYOUT_PRE_ETQ_PRODUTO",
                   "DESCRICAO_ETQPROD", "ID_LAYOUT_PRE_ETQ_QUANTIDADE", "DESCRICAO_ETQQTD", "ID_LAYOUT_PRE_ETQ_ERRO",
                   "DESCRICAO_ETQERRO", "PRE_ETIQUETA_LINHAPRODUCAO"});
            for (const char* coluna : {"IMPRIME_ETIQUETA_ERRO", "PRE_ETIQUETA_SAIDA_PRODUCAO",
                                       "UTILIZA_PRE_ETQ_QUANTIDADE", "PRE_ETIQUETA_QTD_PRODUTOS"})
                e.campos.insert(s(coluna), 0);
            e.habilitado.insert(s("UTILIZA_PRE_ETQ_QUANTIDADE"), true);
            e.habilitado.insert(s("PRE_ETIQUETA_QTD_PRODUTOS"), true);
            e.campos.insert(s("PRE_ETIQUETA_IDALFANUMERICO"), aplipack ? 1 : 0);
        }
    }
    return e;
}

EfeitosDependentes RegrasDetalheLinha::aplicaTodas(const Registro& linha, const ContextoDetalhe& contexto)
{
    // Each rule reads the record with all earlier columns applied. Example:
    // UTILIZA_ESTEIRA_AUTOMATIZADA on enables UTILIZA_PRE_ETQ_QUANTIDADE, but if
    // PRE_ETIQUETA_QTD_PRODUTOS is also 1, its later rule disables and zeros it, and that wins.
    EfeitosDependentes todos;
    for (const QString& configuracao : configuracoes())
        todos.junta(aplica(configuracao, comEfeitos(linha, todos), contexto));
    return todos;
}

} // namespace vorna::lines
