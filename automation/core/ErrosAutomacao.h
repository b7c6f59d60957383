#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// Error texts of the automated line. They are data: stored with the item's
// row in Portuguese whatever the screen's language, and the monitor reads the
// code from the text's first ten characters.
namespace vorna::automation::erro {

// Each constant keeps the form "ERROR_" plus four digits, a colon and the description. The code
// part is exactly ten characters, which is what codigo cuts. A new code needs that same width, or
// codigo returns a wrong code for it.
inline const QString E0001 = QStringLiteral("ERROR_0001: Não leitura de pré-etiqueta na balança");
inline const QString E0002 = QStringLiteral("ERROR_0002: Não leitura de peso na balança");
inline const QString E0003 = QStringLiteral("ERROR_0003: Peso fora do range ou diferente com o primário");
inline const QString E0004 = QStringLiteral("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)");
inline const QString E0005 = QStringLiteral("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)");
inline const QString E0006 = QStringLiteral("ERROR_0006: Código sem ordem de produção");
inline const QString E0007 = QStringLiteral("ERROR_0007: Peso médio não coincide com pesagem");
inline const QString E0008 = QStringLiteral("ERROR_0008: Peso abaixo do permitido");
inline const QString E0009 = QStringLiteral("ERROR_0009: Peso acima do permitido");
inline const QString E0010 = QStringLiteral("ERROR_0010: Não leitura de quantidade de peças");
inline const QString E0011 = QStringLiteral("ERROR_0011: Quantidade de peças abaixo do permitido");
inline const QString E0012 = QStringLiteral("ERROR_0012: Quantidade de peças acima do permitido");
inline const QString E0013 = QStringLiteral("ERROR_0013: Quantidade de OP acima do permitido");
inline const QString E0014 =
    QStringLiteral("ERROR_0014: Linha de produção não está ativa ou não pertence a linha automática");
inline const QString E0015 =
    QStringLiteral("ERROR_0015: Utilização de peso padrão fora do limite mínimo e máximo permitidos");
inline const QString E0016 = QStringLiteral("ERROR_0016: Item já concluído!");
inline const QString E0017 =
    QStringLiteral("ERROR_0017: Quantidade de peça informada ultrapassou a quantidade restante "
                   "possível em relação a matéria prima que entrou na produção!");
inline const QString E0018 = QStringLiteral("ERROR_0018: Coleta de amostra não realizada!");
inline const QString E0019 =
    QStringLiteral("ERROR_0019: Layout de etiqueta com diferença no tamanho de caracteres permitidos.");
inline const QString E0020 = QStringLiteral("ERROR_0020: Caixa selecionada para amostra.");
// E0021 is the refusal the separation lots give when a box would take its order past the weight
// programmed for it.
inline const QString E0021 =
    QStringLiteral("ERROR_0021: Esta O.P já atingiu a quantidade de peso programada para este produto!");
// ERROR_0022 as raised names the order and what it still has to weigh.
inline const QString E0022 = QStringLiteral("ERROR_0022: Falta pesar o restante da O.P");
// The amount as the plant's Windows stations formatted "#,##0.00" (Brazilian
// separators: 1.234,50).
inline QString erro0022(qint64 ordem, double restanteKg)
{
    // The built text and the short E0022 share their first ten characters, so codigo maps both to
    // "ERROR_0022". For example, erro0022(123, 1234.5) gives "...A O.P ( 123 ), falta pesar
    // 1.234,50 Kg, ...", because this locale groups thousands with a dot.
    return QStringLiteral("ERROR_0022: Operação não permitida! A O.P ( %1 ), falta pesar %2 Kg, é necessário "
                          "concluir a mesma!")
        .arg(ordem)
        .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(restanteKg, 'f', 2));
}
inline const QString E9992 = QStringLiteral("ERROR_9992: Erro na impressão da etiqueta testeira");
inline const QString E9993 =
    QStringLiteral("ERROR_9993: Erro ao montar estrutura de leitura: Quantidade de tag's divergente");
inline const QString E9994 = QStringLiteral("ERROR_9994: Erro ao buscar nomes da tag's na tabela de parâmetros");
inline const QString E9995 = QStringLiteral("ERROR_9995: Tag referente ao servidor divergente ou não parametrizada");
inline const QString E9996 =
    QStringLiteral("ERROR_9996: Tag referente ao identificador de leitura divergente ou não parametrizada");
inline const QString E9997 =
    QStringLiteral("ERROR_9997: Tag referente aos dados da balança divergente ou não parametrizada");
inline const QString E9998 =
    QStringLiteral("ERROR_9998: Tag referente a confirmação de leitura divergente ou não parametrizada");

inline const QString E9999 = QStringLiteral("ERROR_9999: Erro geral");

// Every code in the order the line raises them (the monitor's error table).
inline QStringList todos()
{
    // The list has 30 entries: E0001 to E0022, then E9992 to E9999. Only the short E0022 is
    // listed, not an erro0022 text. A code added above is absent from the monitor's table until it
    // is also added here.
    return {E0001, E0002, E0003, E0004, E0005, E0006, E0007, E0008, E0009, E0010, E0011, E0012, E0013, E0014, E0015,
            E0016, E0017, E0018, E0019, E0020, E0021, E0022, E9992, E9993, E9994, E9995, E9996, E9997, E9998, E9999};
}

// The code an error text starts with ("ERROR_0005"), or empty.
inline QString codigo(const QString& texto)
{
    // The prefix test is case-sensitive. codigo(E0005) gives "ERROR_0005", while a text without
    // the prefix, such as a box message, gives a null QString. A text starting with "ERROR_" but
    // shorter than ten characters comes back whole.
    return texto.startsWith(QLatin1String("ERROR_")) ? texto.left(10) : QString();
}

} // namespace vorna::automation::erro
