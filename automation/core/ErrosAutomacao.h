#pragma once

#include <QString>

// Error texts of the automated line. They are data: stored with the item's
// row in Portuguese whatever the screen's language, and the monitor reads the
// code from the text's first ten characters.
namespace vorna::automation::erro {

inline const QString E0001 = QStringLiteral("ERROR_0001: Não leitura de pré-etiqueta na balança");
inline const QString E0002 = QStringLiteral("ERROR_0002: Não leitura de peso na balança");
inline const QString E0004 = QStringLiteral("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)");
inline const QString E0005 = QStringLiteral("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)");
inline const QString E0006 = QStringLiteral("ERROR_0006: Código sem ordem de produção");
inline const QString E0010 = QStringLiteral("ERROR_0010: Não leitura de quantidade de peças");
inline const QString E0014 =
    QStringLiteral("ERROR_0014: Linha de produção não está ativa ou não pertence a linha automática");
inline const QString E0016 = QStringLiteral("ERROR_0016: Item já concluído!");
inline const QString E0018 = QStringLiteral("ERROR_0018: Coleta de amostra não realizada!");
inline const QString E0019 =
    QStringLiteral("ERROR_0019: Layout de etiqueta com diferença no tamanho de caracteres permitidos.");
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

// The code an error text starts with ("ERROR_0005"), or empty.
inline QString codigo(const QString& texto)
{
    return texto.startsWith(QLatin1String("ERROR_")) ? texto.left(10) : QString();
}

} // namespace vorna::automation::erro
