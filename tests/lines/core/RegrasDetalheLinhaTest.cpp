// The line detail's dependent settings: a record and the changed setting in,
// fields set or cleared and controls enabled or shown out.
#include "lines/core/RegrasDetalheLinha.h"
#include "lines/core/RegrasLinhaProducao.h"

#include <gtest/gtest.h>

using namespace vorna::lines;

namespace {

// Builds the starting record that every case edits: an empty Registro filled by aplicaPadroes, so
// each case starts from the new-line defaults and not from values left by an earlier case.
Registro linhaNova()
{
    Registro linha;
    RegrasLinhaProducao::aplicaPadroes(linha);
    return linha;
}

// Expected effects written as "COLUNA=valor" (campos, "~" for cleared),
// "+CONTROLE"/"-CONTROLE" (enabled/disabled), "vCONTROLE"/"hCONTROLE" (shown/hidden).
struct Caso {
    // Label printed with every failed assertion so the failing row of the table can be found.
    const char* nome;
    // Name of the setting that changed, passed as aplica's first argument; it selects which
    // dependent rule is evaluated.
    const char* configuracao;
    // Columns inserted over the defaults before aplica runs; a key here replaces the default value
    // for that column.
    Registro mudancas;
    // Becomes the first member of ContextoDetalhe; several pairs of cases differ only here. For
    // example, with LOTE_ABATE_ETIQUETA and LOTE_ABATE_ETIQUETA_OP both 1, true expects
    // LOTE_ABATE_ETIQUETA_OP reset to 0, while false expects the column left out of campos.
    bool editando;
    // Besides the prefixes listed above, an entry "!COLUNA" asserts that the column is absent from
    // campos, meaning aplica did not write it at all.
    QStringList esperados;
    // Third member of ContextoDetalhe; it is empty by default and set only by the
    // conveyor-supplier cases. In one case it holds "Serial" while the record holds another
    // supplier, and the test then expects PRE_ETIQUETA_IDALFANUMERICO forced to 1 and disabled.
    QString esteiraAbertura = {};
};

// Checks only the listed effects; anything else aplica returns is ignored, so an empty list would
// pass any result. Each entry is dispatched on its first character, case-sensitively, so lowercase
// 'v' and 'h' never collide with the uppercase column names of the "COLUNA=valor" form.
void confere(const Caso& caso, const EfeitosDependentes& e)
{
    for (const QString& esperado : caso.esperados) {
        // For the column form the first character is part of the column name; alvo goes unused
        // there and the column is taken from the text before '='.
        const QString alvo = esperado.mid(1);
        if (esperado.startsWith('+') || esperado.startsWith('-')) {
            // ASSERT_TRUE inside this void helper returns from confere on failure, which skips the
            // rest of this case's entries; the loop in the test still goes on to the next case.
            ASSERT_TRUE(e.habilitado.contains(alvo)) << caso.nome << ": " << esperado.toStdString();
            // The stored flag is compared with whether the entry starts with '+', so "+X" expects
            // true and "-X" expects false.
            EXPECT_EQ(e.habilitado.value(alvo), esperado.startsWith('+'))
                << caso.nome << ": " << esperado.toStdString();
        } else if (esperado.startsWith('v') || esperado.startsWith('h')) {
            // Same check as for enablement, applied to the visibility map: 'v' expects true and
            // 'h' expects false.
            ASSERT_TRUE(e.visivel.contains(alvo)) << caso.nome << ": " << esperado.toStdString();
            EXPECT_EQ(e.visivel.value(alvo), esperado.startsWith('v')) << caso.nome << ": " << esperado.toStdString();
        } else if (esperado.startsWith('!')) {
            // "!" requires that the column was not touched at all, not merely that it kept its
            // value.
            EXPECT_FALSE(e.campos.contains(alvo)) << caso.nome << ": " << esperado.toStdString();
        } else {
            // section('=', 0, 0) takes the text before the first '='; section('=', 1) keeps
            // everything after it, so a value that itself contains '=' stays whole.
            const QString coluna = esperado.section('=', 0, 0);
            const QString valor = esperado.section('=', 1);
            ASSERT_TRUE(e.campos.contains(coluna)) << caso.nome << ": " << esperado.toStdString();
            // "~" expects a null QVariant, i.e. a cleared column; other values are compared as
            // strings, so an int 0 and a string "0" both match "=0".
            if (valor == "~")
                EXPECT_TRUE(e.campos.value(coluna).isNull()) << caso.nome << ": " << esperado.toStdString();
            else
                EXPECT_EQ(e.campos.value(coluna).toString(), valor) << caso.nome << ": " << esperado.toStdString();
        }
    }
}

// One test runs every dependent-setting case, so a failure message names the case through
// caso.nome, not through the test name.
TEST(RegrasDetalheLinhaTest, DependentSettings)
{
    // Rows are independent. For example, with TIPO_PROCESSO "T" and DATA_PRODUCAO_IGUAL_PROGRAM 1
    // while editing, the row expects that column set to 0 and disabled. With "M" the control is
    // enabled and the column is left unwritten.
    const Caso casos[] = {
        {"desossa",
         "TIPO_PROCESSO",
         {{"TIPO_PROCESSO", "D"}},
         false,
         {"vFORMA_ENTRADA_PADRAO", "-DATA_PRODUCAO_IGUAL_PROGRAM", "hDIAS_LIMITE_DATA_ABATE", "hTIPO_ABATE",
          "+UTILIZA_MIX_CORTE"}},
        {"abate",
         "TIPO_PROCESSO",
         {{"TIPO_PROCESSO", "M"}, {"DATA_PRODUCAO_IGUAL_PROGRAM", 1}},
         true,
         {"hFORMA_ENTRADA_PADRAO", "+DATA_PRODUCAO_IGUAL_PROGRAM", "vTIPO_ABATE", "-UTILIZA_MIX_CORTE",
          "!DATA_PRODUCAO_IGUAL_PROGRAM"}},
        {"tendal desmarca data programação",
         "TIPO_PROCESSO",
         {{"TIPO_PROCESSO", "T"}, {"DATA_PRODUCAO_IGUAL_PROGRAM", 1}},
         true,
         {"DATA_PRODUCAO_IGUAL_PROGRAM=0", "-DATA_PRODUCAO_IGUAL_PROGRAM", "vDIAS_LIMITE_DATA_ABATE"}},
        {"industrializado", "TIPO_PROCESSO", {{"TIPO_PROCESSO", "I"}}, false, {"vFORMA_ENTRADA_PADRAO"}},
        {"mix corte força desossa",
         "UTILIZA_MIX_CORTE",
         {{"TIPO_PROCESSO", "T"}, {"UTILIZA_MIX_CORTE", 1}},
         true,
         {"TIPO_PROCESSO=D", "vFORMA_ENTRADA_PADRAO", "hDIAS_LIMITE_DATA_ABATE"}},
        {"mix corte ao mostrar não muda",
         "UTILIZA_MIX_CORTE",
         {{"TIPO_PROCESSO", "T"}, {"UTILIZA_MIX_CORTE", 1}},
         false,
         {"!TIPO_PROCESSO"}},
        {"ativa lote abate",
         "LOTE_ABATE_ETIQUETA",
         {{"LOTE_ABATE_ETIQUETA", 1}, {"LOTE_ABATE_ETIQUETA_OP", 1}},
         true,
         {"+LOTE_ABATE_ETIQUETA_OP", "+LOTE_ABATE_ETIQUETA_OP_DESTINO", "LOTE_ABATE_ETIQUETA_OP=0",
          "-LOTE_ABATE_ETIQUETA_OP_DEFAULT"}},
        {"lote abate guardado ao mostrar",
         "LOTE_ABATE_ETIQUETA",
         {{"LOTE_ABATE_ETIQUETA", 1}, {"LOTE_ABATE_ETIQUETA_OP", 1}},
         false,
         {"!LOTE_ABATE_ETIQUETA_OP", "+LOTE_ABATE_ETIQUETA_OP_DEFAULT"}},
        {"desativa lote abate",
         "LOTE_ABATE_ETIQUETA",
         {{"LOTE_ABATE_ETIQUETA", 0}},
         true,
         {"-LOTE_ABATE_ETIQUETA_OP", "-LOTE_ABATE_ETIQUETA_OP_DEFAULT", "-LOTE_ABATE_ETIQUETA_OP_DESTINO"}},
        {"usuário controla",
         "LOTE_ABATE_ETIQUETA_OP",
         {{"LOTE_ABATE_ETIQUETA_OP", 1}},
         true,
         {"+LOTE_ABATE_ETIQUETA_OP_DEFAULT"}},
        {"retorno desmarcado limpa",
         "UTILIZA_RETORNO_MATERIA_PRIMA",
         {{"UTILIZA_RETORNO_MATERIA_PRIMA", 0}, {"TP_MOV_ENTRADA_RETORNO_DES", 5}},
         true,
         {"-TP_MOV_ENTRADA_RETORNO_DES", "TP_MOV_ENTRADA_RETORNO_DES=~", "DESC_MOV_ENTRADA_RETORNO_DES=~"}},
        {"retorno ao mostrar mantém",
         "UTILIZA_RETORNO_MATERIA_PRIMA",
         {{"UTILIZA_RETORNO_MATERIA_PRIMA", 0}, {"TP_MOV_ENTRADA_RETORNO_DES", 5}},
         false,
         {"-TP_MOV_ENTRADA_RETORNO_DES", "!TP_MOV_ENTRADA_RETORNO_DES"}},
        {"etapas", "POSSUI_ETAPAS_PRODUCAO", {{"POSSUI_ETAPAS_PRODUCAO", 1}}, true, {"vTAB_PROCESSOS"}},
        {"sem etapas", "POSSUI_ETAPAS_PRODUCAO", {{"POSSUI_ETAPAS_PRODUCAO", 0}}, false, {"hTAB_PROCESSOS"}},
        {"não seleciona OP",
         "OPERACAO_PRODUCAO",
         {{"PERMITE_SELECIONAR_OP", 0}, {"LOCALIZA_OP_SAID_PROD_CODBARRA", 1}, {"ID_LAYOUT_ETQ_ENTRADA_DESOSSA", 1}},
         true,
         {"LOCALIZA_OP_SAID_PROD_CODBARRA=0", "-LOCALIZA_OP_SAID_PROD_CODBARRA", "-ID_LAYOUT_ETQ_ENTRADA_DESOSSA",
          "ID_LAYOUT_ETQ_ENTRADA_DESOSSA=~", "DESCRICAO_ETIQUETA=~"}},
        {"seleciona OP",
         "PERMITE_SELECIONAR_OP",
         {{"PERMITE_SELECIONAR_OP", 1}},
         true,
         {"+LOCALIZA_OP_SAID_PROD_CODBARRA", "-ID_LAYOUT_ETQ_ENTRADA_DESOSSA"}},
        {"localiza por código",
         "LOCALIZA_OP_SAID_PROD_CODBARRA",
         {{"LOCALIZA_OP_SAID_PROD_CODBARRA", 1}},
         true,
         {"+ID_LAYOUT_ETQ_ENTRADA_DESOSSA"}},
        {"gera matéria-prima desmarcado",
         "GERA_MATERIA_PRIMA_PRODUTO",
         {{"GERA_MATERIA_PRIMA_PRODUTO", 0}},
         true,
         {"-NUMERO_LOTE", "-ID_PROCEDENCIA", "NUMERO_LOTE=~", "DESCRICAO_LOTE=~", "ID_PROCEDENCIA=~",
          "DESCRICAO_PROCEDENCIA=~"}},
        {"gera matéria-prima",
         "GERA_MATERIA_PRIMA_PRODUTO",
         {{"GERA_MATERIA_PRIMA_PRODUTO", 1}},
         true,
         {"+NUMERO_LOTE", "+ID_PROCEDENCIA", "!NUMERO_LOTE"}},
        {"produção conjunta", "PRODUCAO_CONJUNTA", {{"PRODUCAO_CONJUNTA", 1}}, true, {"+INICIO_PRODUCAO_CONJUNTA"}},
        {"fechamento parcial",
         "PERMITE_FECHAR_OP_ELABORACAO",
         {{"PERMITE_FECHAR_OP_ELABORACAO", 0}},
         false,
         {"-CONTA_DEBITO_ELABORA", "-CONTA_CREDITO_ELABORA", "-CODIGO_HISTORICO_ELABORA"}},
        {"api",
         "UTILIZA_INTEG_API_MORLAVIK",
         {{"UTILIZA_INTEG_API_MORLAVIK", 1}},
         true,
         {"+ID_INTEGRACAO_API", "+MODO_OPERACAO_INTEGRACAO"}},
        {"esteira",
         "UTILIZA_ESTEIRA_AUTOMATIZADA",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 0}},
         true,
         {"-UTILIZA_PRE_ETQ_QUANTIDADE"}},
        {"etiqueta de erro desmarcada",
         "IMPRIME_ETIQUETA_ERRO",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1}, {"IMPRIME_ETIQUETA_ERRO", 0}, {"ID_LAYOUT_PRE_ETQ_ERRO", 1}},
         true,
         {"-ID_LAYOUT_PRE_ETQ_ERRO", "ID_LAYOUT_PRE_ETQ_ERRO=~", "DESCRICAO_ETQERRO=~"}},
        {"etiqueta de erro marcada",
         "IMPRIME_ETIQUETA_ERRO",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1}, {"IMPRIME_ETIQUETA_ERRO", 1}},
         true,
         {"+ID_LAYOUT_PRE_ETQ_ERRO"}},
        {"etiqueta de erro sem esteira",
         "IMPRIME_ETIQUETA_ERRO",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 0}, {"IMPRIME_ETIQUETA_ERRO", 0}, {"ID_LAYOUT_PRE_ETQ_ERRO", 1}},
         true,
         {"!ID_LAYOUT_PRE_ETQ_ERRO"}},
        {"quantidade de peças exclui etiqueta de quantidade",
         "PRE_ETIQUETA_QTD_PRODUTOS",
         {{"PRE_ETIQUETA_QTD_PRODUTOS", 1}, {"UTILIZA_PRE_ETQ_QUANTIDADE", 1}},
         true,
         {"UTILIZA_PRE_ETQ_QUANTIDADE=0", "-UTILIZA_PRE_ETQ_QUANTIDADE"}},
        {"etiqueta de quantidade desmarcada libera a outra",
         "UTILIZA_PRE_ETQ_QUANTIDADE",
         {{"UTILIZA_PRE_ETQ_QUANTIDADE", 0}},
         true,
         {"+PRE_ETIQUETA_QTD_PRODUTOS"}},
        {"aplipack ao mostrar",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack"}},
         false,
         {"vPAINEL_PORTA", "vPAINEL_HOST", "+TIMEOUT_PESAGEM", "-PRE_ETIQUETA_IDALFANUMERICO", "!HOST_AUTOMATIZACAO"},
         "Aplipack"},
        {"torfresma",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"FORNECEDOR_ESTEIRA_AUTOMAT", "Torfresma"}},
         false,
         {"vPAINEL_PORTA", "hPAINEL_HOST", "+PRE_ETIQUETA_IDALFANUMERICO"},
         "Torfresma"},
        {"aplipack para serial",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1},
          {"FORNECEDOR_ESTEIRA_AUTOMAT", "Serial"},
          {"HOST_AUTOMATIZACAO", "10.0.0.1"},
          {"PORT_AUTOMATIZACAO", 9000},
          {"TIMEOUT_PESAGEM", 500},
          {"ID_LAYOUT_PRE_ETQ_PRODUTO", 1},
          {"PRE_ETIQUETA_IDALFANUMERICO", 1}},
         true,
         {"hPAINEL_PORTA", "hPAINEL_HOST", "HOST_AUTOMATIZACAO=~", "PORT_AUTOMATIZACAO=~", "TIMEOUT_PESAGEM=~",
          "ID_LAYOUT_PRE_ETQ_PRODUTO=~", "DESCRICAO_ETQPROD=~", "ID_LAYOUT_PRE_ETQ_QUANTIDADE=~",
          "ID_LAYOUT_PRE_ETQ_ERRO=~", "PRE_ETIQUETA_LINHAPRODUCAO=~", "IMPRIME_ETIQUETA_ERRO=0",
          "PRE_ETIQUETA_SAIDA_PRODUCAO=0", "UTILIZA_PRE_ETQ_QUANTIDADE=0", "PRE_ETIQUETA_QTD_PRODUTOS=0",
          "+UTILIZA_PRE_ETQ_QUANTIDADE", "+PRE_ETIQUETA_QTD_PRODUTOS", "PRE_ETIQUETA_IDALFANUMERICO=0",
          "+PRE_ETIQUETA_IDALFANUMERICO", "+TIMEOUT_PESAGEM"},
         "Aplipack"},
        {"volta ao fornecedor da linha",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1},
          {"FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack"},
          {"HOST_AUTOMATIZACAO", "10.0.0.1"}},
         true,
         {"!HOST_AUTOMATIZACAO", "!PRE_ETIQUETA_IDALFANUMERICO", "vPAINEL_HOST"},
         "Aplipack"},
        {"serial para aplipack",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1}, {"FORNECEDOR_ESTEIRA_AUTOMAT", "Aplipack"}},
         true,
         {"PRE_ETIQUETA_IDALFANUMERICO=1", "-PRE_ETIQUETA_IDALFANUMERICO", "+TIMEOUT_PESAGEM"},
         "Serial"},
        {"asuan desliga o timeout",
         "FORNECEDOR_ESTEIRA_AUTOMAT",
         {{"UTILIZA_ESTEIRA_AUTOMATIZADA", 1}, {"FORNECEDOR_ESTEIRA_AUTOMAT", "Asuan"}, {"TIMEOUT_PESAGEM", 300}},
         true,
         {"-TIMEOUT_PESAGEM", "TIMEOUT_PESAGEM=~"},
         "Asuan"},
    };
    // Each case gets a fresh record, so changes made by one row never leak into the next.
    for (const Caso& caso : casos) {
        Registro linha = linhaNova();
        // insert overwrites existing default keys; for example, TIPO_PROCESSO "T" replaces the
        // default "D".
        for (auto it = caso.mudancas.begin(); it != caso.mudancas.end(); ++it)
            linha.insert(it.key(), it.value());
        // Members in order: the editing flag, a second flag left false for every row here, and the
        // case's conveyor value.
        ContextoDetalhe contexto{caso.editando, false, caso.esteiraAbertura};
        // Only the returned effects are checked; linha itself is not inspected after aplica.
        confere(caso, RegrasDetalheLinha::aplica(caso.configuracao, linha, contexto));
    }
}

// The caption lives in textos, a map separate from campos, habilitado and visivel. With a default
// context it follows the supplier column alone: one supplier gives "Timeout Ping" and "Serial"
// gives "Timeout Pesagem".
TEST(RegrasDetalheLinhaTest, TimeoutCaptionFollowsTheSupplier)
{
    Registro linha = linhaNova();
    linha["FORNECEDOR_ESTEIRA_AUTOMAT"] = "Aplipack";
    // {} value-initialises the context: not editing, the second flag false, and an empty previous
    // supplier.
    EXPECT_EQ(RegrasDetalheLinha::aplica("FORNECEDOR_ESTEIRA_AUTOMAT", linha, {}).textos.value("LABEL_TIMEOUT"),
              "Timeout Ping");
    // The same record is reused with only the supplier changed, so the different caption can come
    // only from that column.
    linha["FORNECEDOR_ESTEIRA_AUTOMAT"] = "Serial";
    EXPECT_EQ(RegrasDetalheLinha::aplica("FORNECEDOR_ESTEIRA_AUTOMAT", linha, {}).textos.value("LABEL_TIMEOUT"),
              "Timeout Pesagem");
}

// aplicaTodas evaluates every rule at once instead of a single changed setting.
TEST(RegrasDetalheLinhaTest, ShowingANewLineChangesNoColumnAndKeepsTheErrorLayoutOff)
{
    Registro linha = linhaNova();
    linha["UTILIZA_ESTEIRA_AUTOMATIZADA"] = 1;
    // Editing is false and the second flag is true, the combination this test's name calls showing
    // a new line.
    const EfeitosDependentes e = RegrasDetalheLinha::aplicaTodas(linha, ContextoDetalhe{false, true, {}});
    // No column may be written; on failure the message lists the keys that were written.
    EXPECT_TRUE(e.campos.isEmpty()) << e.campos.keys().join(',').toStdString();
    // The fallback true makes the assertion fail if the key is missing, so this proves the control
    // is present and disabled even with the conveyor on and IMPRIME_ETIQUETA_ERRO defaulting to 1.
    EXPECT_FALSE(e.habilitado.value("ID_LAYOUT_PRE_ETQ_ERRO", true));
    // Fallback true again, so TAB_PROCESSOS must be present and hidden.
    EXPECT_FALSE(e.visivel.value("TAB_PROCESSOS", true));
    // Fallback false, so the key must be present and true; the default TIPO_PROCESSO "D" shows
    // FORMA_ENTRADA_PADRAO, as the first DependentSettings row expects.
    EXPECT_TRUE(e.visivel.value("FORMA_ENTRADA_PADRAO", false));
}

} // namespace
