// A new line's defaults and the save checks, in their order, against answers
// the test gives for the database's questions.
#include "lines/core/RegrasLinhaProducao.h"

#include <gtest/gtest.h>

#include <set>

using namespace vorna::lines;

namespace {

// The database as a few sets of what exists.
class ConsultasDeTeste final : public ConsultasVerificacaoLinha {
public:
    // Each container holds what counts as existing; the values match linhaValida, whose company 1
    // is allowed.
    std::set<int> empresas{1};
    // Pair order matches enderecoDoAlmoxarifado's arguments: address 1 belongs only to
    // almoxarifado 1.
    std::set<std::pair<int, int>> enderecos{{1, 1}}; // (endereço, almoxarifado)
    // Maps (lot number, company) to a lot id. The id 7 differs from the number 1, so the last test
    // can tell the stored id from the typed number.
    std::map<std::pair<int, int>, int> lotes{{{1, 1}, 7}};
    std::set<int> procedencias{1};
    std::set<int> linhasComConjunta{1};

    // toInt on a null or missing QVariant yields 0, which no set here contains, so an absent value
    // always counts as not found.
    bool empresaPermitida(const QVariant& e) override { return empresas.count(e.toInt()) > 0; }
    bool enderecoDoAlmoxarifado(const QVariant& e, const QVariant& a) override
    {
        return enderecos.count({e.toInt(), a.toInt()}) > 0;
    }
    // Answers with a null QVariant when the pair is unknown, so the caller sees absence as null
    // rather than as an id of 0.
    QVariant idParametroLote(const QVariant& n, const QVariant& e) override
    {
        auto it = lotes.find({n.toInt(), e.toInt()});
        return it == lotes.end() ? QVariant() : QVariant(it->second);
    }
    bool procedenciaExiste(const QVariant& p) override { return procedencias.count(p.toInt()) > 0; }
    bool possuiOrdemProducaoConjunta(const QVariant& l) override { return linhasComConjunta.count(l.toInt()) > 0; }
};

// A new line that passes every check.
Registro linhaValida()
{
    // Defaults plus the columns that carry no default: company 1 passes the company check and a
    // non-blank CODIGO_FABRICA passes step 3. Id 50 keeps the line out of linhasComConjunta.
    Registro linha;
    RegrasLinhaProducao::aplicaPadroes(linha);
    linha.insert("ID_LINHA_PRODUCAO", 50);
    linha.insert("CODIGO_EMPRESA", 1);
    linha.insert("CODIGO_FABRICA", "001");
    return linha;
}

TEST(RegrasLinhaProducaoTest, NewLineDefaults)
{
    Registro linha;
    RegrasLinhaProducao::aplicaPadroes(linha);
    // Values are compared as strings, so an int 1 and "1" match alike;
    // LOTE_ABATE_ETIQUETA_OP_DEFAULT is expected as the string "0".
    const std::pair<const char*, QVariant> esperados[] = {{"TIPO_PROCESSO", "D"},
                                                          {"FORMA_ENTRADA_PADRAO", "B"},
                                                          {"REABERTURA_PRODUCAO", 2},
                                                          {"DIAS_PRODUCAO", 1},
                                                          {"DIAS_FUTURO_DATA_ETIQUETA", 0},
                                                          {"DIAS_LIMITE_DATA_ABATE", 5},
                                                          {"IMPRIME_ETIQUETA_ERRO", 1},
                                                          {"VALIDA_DATA_ENCERRAMENTO_OP", "M"},
                                                          {"IDENTIFICA_PRODUTO_PRODUZIR", "P"},
                                                          {"ATIVA", 1},
                                                          {"OPERACAO_PRODUCAO", 1},
                                                          {"OPERACAO_REPROCESSO", 1},
                                                          {"OPERACAO_RECLASSIFICACAO", 0},
                                                          {"INFORMAR_QTDE_PECAS", 1},
                                                          {"PERMITE_ALT_DT_IMPRES_SD_PRD", 1},
                                                          {"EXIBIR_QNTD_PROG_ENT_PROD", 1},
                                                          {"PESAGEM", 1},
                                                          {"MODO_OPERACAO_INTEGRACAO", 0},
                                                          {"UTILIZA_INTEG_API_MORLAVIK", 0},
                                                          {"LOTE_ABATE_ETIQUETA_OP_DEFAULT", "0"},
                                                          {"UTILIZA_MIX_CORTE", 0}};
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(linha.value(coluna).toString(), valor.toString()) << coluna;
    // contains checks that aplicaPadroes does not insert this key at all, rather than inserting it
    // as null.
    EXPECT_FALSE(linha.contains("PERMITE_INFORMAR_DIAS_VALIDADE")) << "no default for this one";
}

struct CasoFalha {
    const char* nome;
    // Alters the valid line to introduce one fault; only the last row introduces two.
    std::function<void(Registro&)> muda;
    // Index of the check expected to refuse; rows cover steps 0 and 2 through 11, and none targets
    // step 1.
    int passo;
    // Only a prefix is matched through startsWith, so the rest of the message can change without
    // breaking the test.
    const char* inicioMensagem;
    // Step 8 expects MensagemErro, steps 10 and 11 expect Aviso, and every other row expects Erro.
    TipoMensagem tipo;
};

TEST(RegrasLinhaProducaoTest, EachCheckRefusesWithItsMessageInOrder)
{
    const CasoFalha casos[] = {
        {"empresa vazia", [](Registro& l) { l.remove("CODIGO_EMPRESA"); }, 0, "Empresa não informada",
         TipoMensagem::Erro},
        {"empresa de outro usuário", [](Registro& l) { l["CODIGO_EMPRESA"] = 2; }, 0, "Empresa não informada",
         TipoMensagem::Erro},
        {"endereço de outro almoxarifado",
         [](Registro& l) {
             // Address 1 exists only in almoxarifado 1, so pairing it with 2 fails at step 2.
             l["ID_ENDERECO_ALMOXARIFADO"] = 1;
             l["CODIGO_ALMOXARIFADO_PRODUCAO"] = 2;
         },
         2, "Endereço Almoxarifado não cadastrado", TipoMensagem::Erro},
        {"sem código fábrica", [](Registro& l) { l["CODIGO_FABRICA"] = "  "; }, 3,
         "É Necessário informar o Código Fábrica!", TipoMensagem::Erro},
        {"sem dias produção", [](Registro& l) { l["DIAS_PRODUCAO"] = QVariant(); }, 4,
         "É Necessário informar os Dias de duração", TipoMensagem::Erro},
        {"sem dias futuro", [](Registro& l) { l["DIAS_FUTURO_DATA_ETIQUETA"] = QVariant(); }, 5,
         "É Necessário informar o Limite Dias Futuro", TipoMensagem::Erro},
        {"sem reabertura", [](Registro& l) { l["REABERTURA_PRODUCAO"] = QVariant(); }, 6,
         "É Necessário informar o Limite Dias Reabertura", TipoMensagem::Erro},
        {"peças desmarcadas com lote abate",
         [](Registro& l) {
             // Clearing the piece count is refused while LOTE_ABATE_ETIQUETA is 1.
             l["INFORMAR_QTDE_PECAS"] = 0;
             l["LOTE_ABATE_ETIQUETA"] = 1;
         },
         7, "Atenção! Não é possível desmarcar", TipoMensagem::Erro},
        {"retorno sem movimento",
         [](Registro& l) {
             l["UTILIZA_RETORNO_MATERIA_PRIMA"] = 1;
             // A movement type of 0 is refused as not informed.
             l["TP_MOV_ENTRADA_RETORNO_DES"] = 0;
         },
         8, "É necessário Informar o Tipo de Movimentação", TipoMensagem::MensagemErro},
        {"localiza OP sem layout", [](Registro& l) { l["LOCALIZA_OP_SAID_PROD_CODBARRA"] = 1; }, 9,
         "Atenção! Caso Marcado o campo \"Permite Localizar", TipoMensagem::Erro},
        {"matéria-prima sem lote", [](Registro& l) { l["GERA_MATERIA_PRIMA_PRODUTO"] = 1; }, 10,
         "O parâmetro Gerar Matéria-Prima", TipoMensagem::Aviso},
        {"lote de outra empresa",
         [](Registro& l) {
             l["GERA_MATERIA_PRIMA_PRODUTO"] = 1;
             // Lot number 2 has no entry for company 1, so idParametroLote returns null and step
             // 10 reports the lot as not found.
             l["NUMERO_LOTE"] = 2;
         },
         10, "ATENÇÃO! Lote não localizado.", TipoMensagem::Aviso},
        {"sem procedência",
         [](Registro& l) {
             l["GERA_MATERIA_PRIMA_PRODUTO"] = 1;
             // The lot is found, but ID_PROCEDENCIA is absent, so step 10 gives the same message
             // as when there is no lot.
             l["NUMERO_LOTE"] = 1;
         },
         10, "O parâmetro Gerar Matéria-Prima", TipoMensagem::Aviso},
        {"procedência inexistente",
         [](Registro& l) {
             l["GERA_MATERIA_PRIMA_PRODUTO"] = 1;
             l["NUMERO_LOTE"] = 1;
             // Procedência 9 is not in procedencias, so step 10 reports it as not found.
             l["ID_PROCEDENCIA"] = 9;
         },
         10, "ATENÇÃO! Procedencia não localizada.", TipoMensagem::Aviso},
        {"conjunta sem data", [](Registro& l) { l["PRODUCAO_CONJUNTA"] = 1; }, 11, "ATENÇÃO! Informe a Data Início",
         TipoMensagem::Aviso},
        {"desmarca conjunta com OP conjunta", [](Registro& l) { l["ID_LINHA_PRODUCAO"] = 1; }, 11,
         "ATENÇÃO! Esta Linha de Produção já possui", TipoMensagem::Aviso},
        // Two faults at once: the earlier check speaks.
        {"primeira falha vence",
         [](Registro& l) {
             // Both steps 3 and 6 would refuse; the expected step 3 shows that checks stop at the
             // first failure.
             l["CODIGO_FABRICA"] = QVariant();
             l["REABERTURA_PRODUCAO"] = QVariant();
         },
         3, "É Necessário informar o Código Fábrica!", TipoMensagem::Erro},
    };
    // Fresh queries and a fresh record for each row, since verificaGravacao may change the record.
    for (const CasoFalha& caso : casos) {
        ConsultasDeTeste consultas;
        Registro linha = linhaValida();
        caso.muda(linha);
        // An empty optional means every check passed; a filled one describes the first refusal.
        const auto falha = RegrasLinhaProducao::verificaGravacao(linha, consultas);
        ASSERT_TRUE(falha.has_value()) << caso.nome;
        EXPECT_EQ(falha->passo, caso.passo) << caso.nome;
        // fromUtf8 because the expected prefixes contain accented characters written as UTF-8
        // literals.
        EXPECT_TRUE(falha->mensagem.startsWith(QString::fromUtf8(caso.inicioMensagem)))
            << caso.nome << ": " << falha->mensagem.toStdString();
        EXPECT_EQ(falha->tipo, caso.tipo) << caso.nome;
    }
}

// Besides the message, a failure names the field to focus and the tab that holds it.
TEST(RegrasLinhaProducaoTest, MovementCheckSendsTheFocusToTheRawMaterialTab)
{
    ConsultasDeTeste consultas;
    Registro linha = linhaValida();
    // Only the flag is set; the movement column stays as the defaults leave it, which step 8
    // refuses.
    linha["UTILIZA_RETORNO_MATERIA_PRIMA"] = 1;
    const auto falha = RegrasLinhaProducao::verificaGravacao(linha, consultas);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->campoFoco, "TP_MOV_ENTRADA_RETORNO_DES");
    EXPECT_EQ(falha->aba, "MateriaPrima");
}

// verificaGravacao edits the record it is given, so after a pass the record holds the coerced
// values.
TEST(RegrasLinhaProducaoTest, PassingChecksLeaveTheirCoercions)
{
    ConsultasDeTeste consultas;
    Registro linha = linhaValida();
    linha["TIPO_PROCESSO"] = "T";
    // "T" combined with UTILIZA_MIX_CORTE 1 is saved as "D", the same change the detail rule makes
    // when the mix option is ticked.
    linha["UTILIZA_MIX_CORTE"] = 1;
    linha["ID_PROCEDENCIA"] = 1; // cleared: no raw material generated
    // Cleared as well, because GERA_MATERIA_PRIMA_PRODUTO is not set.
    linha["ID_PARAMETRO_LOTE"] = 1;
    linha["INICIO_PRODUCAO_CONJUNTA"] = "2026-01-01"; // cleared: no joint production
    linha["FORNECEDOR_ESTEIRA_AUTOMAT"] = "Aplipack";
    // With this supplier the flag is saved as 1, whatever value it had.
    linha["PRE_ETIQUETA_IDALFANUMERICO"] = 0;
    ASSERT_FALSE(RegrasLinhaProducao::verificaGravacao(linha, consultas));
    EXPECT_EQ(linha["TIPO_PROCESSO"].toString(), "D");
    EXPECT_TRUE(linha["ID_PROCEDENCIA"].isNull());
    EXPECT_TRUE(linha["ID_PARAMETRO_LOTE"].isNull());
    EXPECT_TRUE(linha["INICIO_PRODUCAO_CONJUNTA"].isNull());
    EXPECT_EQ(linha["PRE_ETIQUETA_IDALFANUMERICO"].toInt(), 1);

    // Generating raw material stores the lot's id found by its number.
    Registro comLote = linhaValida();
    // Raw-material generation with lot 1 and procedência 1 passes step 10. Joint production with a
    // start date passes step 11.
    comLote["GERA_MATERIA_PRIMA_PRODUTO"] = 1;
    comLote["NUMERO_LOTE"] = 1;
    comLote["ID_PROCEDENCIA"] = 1;
    comLote["PRODUCAO_CONJUNTA"] = 1;
    comLote["INICIO_PRODUCAO_CONJUNTA"] = "2026-01-01";
    ASSERT_FALSE(RegrasLinhaProducao::verificaGravacao(comLote, consultas));
    // 7 comes from the lotes map for (1, 1), not from the typed lot number 1.
    EXPECT_EQ(comLote["ID_PARAMETRO_LOTE"].toInt(), 7);
    EXPECT_EQ(comLote["ID_PROCEDENCIA"].toInt(), 1);
    // Kept this time because PRODUCAO_CONJUNTA is 1.
    EXPECT_FALSE(comLote["INICIO_PRODUCAO_CONJUNTA"].isNull());
}

} // namespace
