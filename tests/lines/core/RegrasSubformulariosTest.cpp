// The rules of the line's sub-forms: users' shifts, processes (new values,
// save checks, the closing check) and indicator bands.
#include "lines/core/RegrasIndicador.h"
#include "lines/core/RegrasProcesso.h"
#include "lines/core/RegrasTurno.h"

#include <gtest/gtest.h>

using namespace vorna::lines;

namespace {

// Renders a user's four shift flags as one digit each, shift 1 first, so a single EXPECT_EQ checks
// them all; with only shift 3 set the result is "0010".
QString turnos(const Registro& u)
{
    QString s;
    for (int t = 1; t <= 4; ++t)
        s += QString::number(flag(u, RegrasTurno::colunaTurno(t)));
    return s;
}

TEST(RegrasTurnoTest, OneShiftPerOperatorNoneForManagers)
{
    // The operator starts with shift 2 ticked; ticking shift 3 and calling marcaTurno for it must
    // clear shift 2, leaving "0010".
    Registro operador{{"TIPO_USUARIO", "O"}, {"TURNO1", 0}, {"TURNO2", 1}, {"TURNO3", 0}, {"TURNO4", 0}};
    operador["TURNO3"] = 1;
    RegrasTurno::marcaTurno(operador, 3);
    EXPECT_EQ(turnos(operador), "0010");
    operador["TURNO3"] = 0; // unticking leaves the others alone
    RegrasTurno::marcaTurno(operador, 3);
    EXPECT_EQ(turnos(operador), "0000");

    // The manager copy starts with every shift clear, then gets TURNO1 set; aplicaTipo with type
    // "G" clears it, and a later tick of shift 4 is undone by marcaTurno, so a manager ends with
    // no shift at all.
    Registro gerente = operador;
    gerente["TURNO1"] = 1;
    gerente["TIPO_USUARIO"] = "G";
    RegrasTurno::aplicaTipo(gerente);
    EXPECT_EQ(turnos(gerente), "0000");
    gerente["TURNO4"] = 1;
    RegrasTurno::marcaTurno(gerente, 4);
    EXPECT_EQ(turnos(gerente), "0000");
}

TEST(RegrasTurnoTest, ColumnsFollowTheLineAndTheShiftTable)
{
    // With false as the first argument every column stays hidden, even though all four shifts are
    // in the table.
    const auto semTurno = RegrasTurno::colunasVisiveis(false, {1, 2, 3, 4});
    EXPECT_FALSE(semTurno.tipo);
    EXPECT_FALSE(semTurno.turno[0]);
    // With shifts on and shift 3 missing from the table, the type column and shifts 1, 2 and 4
    // show; turno is indexed from 0, so turno[2] is shift 3.
    const auto comTurno = RegrasTurno::colunasVisiveis(true, {1, 2, 4});
    EXPECT_TRUE(comTurno.tipo);
    EXPECT_TRUE(comTurno.turno[0]);
    EXPECT_TRUE(comTurno.turno[1]);
    EXPECT_FALSE(comTurno.turno[2]);
    EXPECT_TRUE(comTurno.turno[3]);
}

TEST(RegrasProcessoTest, NewProcessValuesAndSequence)
{
    // A null previous sequence gives the first process sequence 1; a previous sequence of 7 gives
    // 8, as the last line checks.
    const Registro primeiro = RegrasProcesso::novoProcesso(6, 1, "Câmara", QVariant());
    EXPECT_EQ(primeiro["SEQUENCIA"].toInt(), 1);
    EXPECT_EQ(primeiro["AGRUPAR"].toString(), "A");
    EXPECT_EQ(primeiro["IMPRIMIR_ETIQUETA"].toInt(), 0);
    EXPECT_EQ(primeiro["GERAR_RESULTADO_CUSTO"].toInt(), 1);
    EXPECT_EQ(primeiro["DESCRICAO_ENTRADA"].toString(), "Manual");
    EXPECT_EQ(primeiro["CODIGO_ALMOXARIFADO"].toInt(), 1);
    EXPECT_EQ(RegrasProcesso::novoProcesso(6, 1, "Câmara", 7)["SEQUENCIA"].toInt(), 8);
}

TEST(RegrasProcessoTest, SaveChecksInOrder)
{
    // Stands in for the lookup of processes already on the line: here only process 2 is.
    const auto naLinha = [](const QVariant& p) { return p.toInt() == 2; };
    struct Caso {
        const char* nome;
        Registro processo;
        bool novo;
        QVariant anterior;
        // The number of the check expected to refuse the row; the cases show 1 for a missing
        // sequence, 2 for a missing process, 3 for a blank grouping and 5 for a repeated process.
        int passo; // 0: saved
    } casos[] = {
        {"sem sequência", {{"ID_PROCESSO", 1}, {"AGRUPAR", "A"}}, true, {}, 1},
        {"sem processo", {{"SEQUENCIA", 1}, {"AGRUPAR", "A"}}, true, {}, 2},
        {"sem agrupar", {{"SEQUENCIA", 1}, {"ID_PROCESSO", 1}, {"AGRUPAR", " "}}, true, {}, 3},
        {"novo repetido", {{"SEQUENCIA", 1}, {"ID_PROCESSO", 2}, {"AGRUPAR", "A"}}, true, {}, 5},
        {"trocado para repetido", {{"SEQUENCIA", 1}, {"ID_PROCESSO", 2}, {"AGRUPAR", "A"}}, false, 1, 5},
        {"outro campo do mesmo processo", {{"SEQUENCIA", 4}, {"ID_PROCESSO", 2}, {"AGRUPAR", "B"}}, false, 2, 0},
        {"novo livre", {{"SEQUENCIA", 1}, {"ID_PROCESSO", 3}, {"AGRUPAR", "A"}}, true, {}, 0},
    };
    for (auto& caso : casos) {
        // For a row being edited, anterior is the process it held before: keeping process 2 passes
        // the repeat check, while switching from 1 to 2 fails at step 5.
        const auto falha = RegrasProcesso::verificaGravacao(caso.processo, caso.novo, caso.anterior, naLinha);
        EXPECT_EQ(falha ? falha->passo : 0, caso.passo) << caso.nome;
    }
    // A row that passes also gets its weighing codes written back into the record: "Automática"
    // becomes "A" and "MANUAL" becomes "M".
    Registro pesagens{{"SEQUENCIA", 1},
                      {"ID_PROCESSO", 3},
                      {"AGRUPAR", "A"},
                      {"DESCRICAO_ENTRADA", "Automática"},
                      {"DESCRICAO_SAIDA", "MANUAL"}};
    ASSERT_FALSE(RegrasProcesso::verificaGravacao(pesagens, true, {}, naLinha));
    EXPECT_EQ(pesagens["PESAGEM_ENTRADA"].toString(), "A");
    EXPECT_EQ(pesagens["PESAGEM_SAIDA"].toString(), "M");
    // Case does not matter and "autom" is already enough for "A", while the shorter "AUTO" falls
    // through to "M".
    EXPECT_EQ(RegrasProcesso::codigoPesagem("AUTOMÁTICA"), "A");
    EXPECT_EQ(RegrasProcesso::codigoPesagem("autom"), "A");
    EXPECT_EQ(RegrasProcesso::codigoPesagem("AUTO"), "M");
}

TEST(RegrasProcessoTest, ClosingCheck)
{
    struct Caso {
        const char* nome;
        std::vector<ProcessoLinha> processos;
        bool fecha;
    } casos[] = {
        {"sem processos", {}, true},
        {"todos manuais", {{1, "A", "M", "M"}, {2, "A", "M", "M"}}, true},
        {"saída automática seguida de entrada automática", {{1, "A", "M", "A"}, {2, "A", "A", "M"}}, true},
        {"saída automática sem seguinte", {{1, "A", "A", "M"}, {2, "A", "A", "A"}}, false},
        {"último manual para automático", {{1, "A", "M", "M"}, {2, "A", "M", "A"}}, true},
        {"seguinte de outro grupo", {{1, "A", "A", "A"}, {2, "B", "A", "M"}}, false},
        {"seguinte com entrada manual", {{1, "A", "A", "A"}, {2, "A", "M", "M"}}, false},
        // The rows arrive in any order: the sequence decides.
        {"fora de ordem", {{2, "A", "A", "M"}, {1, "A", "M", "A"}}, true},
        {"fora de ordem recusado", {{3, "A", "A", "M"}, {1, "A", "A", "A"}, {2, "B", "A", "M"}}, true},
        {"primeiro automático sem par", {{2, "A", "A", "M"}, {1, "B", "A", "A"}}, false},
    };
    // An empty warning means the line may close; a refusal returns a fixed text, whose opening
    // words are checked.
    for (auto& caso : casos) {
        const QString aviso = RegrasProcesso::verificaFechamento(caso.processos);
        EXPECT_EQ(aviso.isEmpty(), caso.fecha) << caso.nome;
        if (!caso.fecha) {
            EXPECT_TRUE(aviso.startsWith("Atenção! Para existir uma pesagem de saída")) << caso.nome;
        }
    }
}

TEST(RegrasIndicadorTest, AtMostSevenIndicators)
{
    // Six existing indicators still allow one more and seven do not, so a line holds at most
    // seven.
    EXPECT_TRUE(RegrasIndicador::podeIncluirIndicador(6));
    EXPECT_FALSE(RegrasIndicador::podeIncluirIndicador(7));
}

TEST(RegrasIndicadorTest, BandPreset)
{
    // Type 2 with no bands suggests 0; with bands the suggestion is 10.0, just past the 9.999
    // final, and the 5 to 7 band does not lower it; type 1 gets no suggestion at all (null).
    EXPECT_DOUBLE_EQ(RegrasIndicador::limiteInicialSugerido(2, {}).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(RegrasIndicador::limiteInicialSugerido(2, {{0.0, 9.999, 1}, {5.0, 7.0, 2}}).toDouble(), 10.0);
    EXPECT_TRUE(RegrasIndicador::limiteInicialSugerido(1, {{0.0, 9.999, 1}}).isNull());
}

TEST(RegrasIndicadorTest, BandChecks)
{
    // The single registered band, 10 to 20, that every case below is checked against.
    const std::vector<FaixaIndicador> dezAVinte{{10.0, 20.0, 1}};
    struct Caso {
        const char* nome;
        int tipo;
        FaixaIndicador item;
        const char* palavra; // nullptr: accepted
    } casos[] = {
        {"sem cor", 2, {30.0, 40.0, QVariant()}, "Cor"},
        {"15 a 25", 2, {15.0, 25.0, 1}, "Inicial"},
        {"5 a 12", 2, {5.0, 12.0, 1}, "Final"},
        {"dentro de outra", 2, {12.0, 15.0, 1}, "Inicial"},
        {"cobre outra", 2, {5.0, 25.0, 1}, "Final"},
        {"encosta no final", 2, {20.0, 30.0, 1}, "Inicial"},
        {"encosta no inicial", 2, {0.0, 10.0, 1}, "Final"},
        {"logo depois", 2, {20.001, 30.0, 1}, nullptr},
        {"invertida", 2, {40.0, 30.0, 1}, "maior que a Faixa Final"},
        {"segmento sem teste de faixa", 1, {15.0, QVariant(), 1}, nullptr},
    };
    // Both ends count as inside the band: a start at 20 or an end at 10 is refused, while 20.001
    // is accepted; an inverted band names the final limit, and type 1 accepts a band with no final
    // value.
    for (auto& caso : casos) {
        const auto recusa = RegrasIndicador::verificaItem(caso.tipo, caso.item, dezAVinte);
        if (!caso.palavra) {
            EXPECT_FALSE(recusa) << caso.nome << ": " << recusa.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(recusa) << caso.nome;
        EXPECT_TRUE(recusa->contains(QString::fromUtf8(caso.palavra))) << caso.nome << ": " << recusa->toStdString();
    }
    // The full text for a start that falls inside the registered band.
    EXPECT_EQ(*RegrasIndicador::verificaItem(2, {15.0, 25.0, 1}, dezAVinte),
              "Atenção! A Faixa Inicial informada já está dentro de outro intervalo de faixa cadastrado. Por favor "
              "verifique.");
}

} // namespace
