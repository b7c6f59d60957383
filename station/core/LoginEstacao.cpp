/*
 * Builds the text of the station login's queries and runs its one-shot checks, each against the
 * database named by kBase. The line statements share a filter that reads IN-list key 0.
 * GravaClausulaDireitos fills that key from the letters LetrasDireitos takes from an open
 * Q_Direitos row, so the order is: open Q_Direitos, derive the letters, store them, then open
 * Q_Linha or Q_LinhaPadrao. ProvaSenha reconnects a session the caller owns with typed
 * credentials, and the Mensagem functions give the translated refusal texts.
 */
#include "station/core/LoginEstacao.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/FailureNotRefusal.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>

namespace vorna::station {

namespace {

// Converted once at load; every one-shot call in this file names this database, so none of them
// depends on a session passed in.
const QString kBase = QString::fromLatin1(vorna::shell::kDataBase);

// Looks the text up under the context "vorna::station::LoginEstacao", so translations of these
// messages must be filed under that context.
QString tr(const char* texto)
{
    return QCoreApplication::translate("vorna::station::LoginEstacao", texto);
}

// The joins and filters Q_Linha and Q_LinhaPadrao share.
QStringList linhasDoUsuario()
{
    // Ends inside the WHERE clause so callers can append further "AND" lines. The last condition
    // keeps only process types whose letter is stored under key 0, so an empty key yields no lines
    // at all.
    return {QStringLiteral("  FROM VORNA_PCP.LINHA_PRODUCAO L"),
            QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA"),
            QStringLiteral("  JOIN VORNA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"),
            QStringLiteral(" WHERE VORNA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1"),
            QStringLiteral("   AND U.USUARIO = VORNA.USUARIO()"),
            QStringLiteral("   AND L.TIPO_PROCESSO IN (SELECT C.CARACTER FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 0)")};
}

} // namespace

QStringList sqlDireitos()
{
    // Filters on the server's user, so a user with no employee record gets no row.
    return {
        QStringLiteral("SELECT F.IMPRIMIR_ETIQUETA_DESOSSA, F.IMPRIMIR_ETIQUETA_MIUDOS, F.IMPRIMIR_ETIQUETA_TENDAL,"),
        QStringLiteral("       F.IMPRIMIR_ETIQUETA_EMBUTIDOS, F.IMPRIMIR_ETIQ_INDUSTRIALIZADO"),
        QStringLiteral("  FROM VORNA_RH.FUNCIONARIO F"), QStringLiteral(" WHERE F.USERNAME = VORNA.USUARIO()")};
}

QString LetrasDireitos(const vorna::db::Dataset& direitos)
{
    // The table's fixed order sets the order of the letters in the result.
    static const struct {
        char letra;
        const char* coluna;
    } colunas[] = {
        {'D', "IMPRIMIR_ETIQUETA_DESOSSA"},   {'M', "IMPRIMIR_ETIQUETA_MIUDOS"},      {'T', "IMPRIMIR_ETIQUETA_TENDAL"},
        {'E', "IMPRIMIR_ETIQUETA_EMBUTIDOS"}, {'I', "IMPRIMIR_ETIQ_INDUSTRIALIZADO"},
    };
    QString letras;
    // A closed or empty dataset yields the empty string, which stores no letters and so hides
    // every line.
    if (!direitos.isActive() || direitos.isEmpty())
        return letras;
    // Example: DESOSSA = 1, TENDAL = 1 and the others 0 or null give "DT"; a null column or any
    // value other than 1 adds nothing.
    for (const auto& c : colunas) {
        const auto& campo = direitos.fieldByName(QLatin1String(c.coluna));
        if (!campo.isNull() && campo.asInteger() == 1)
            letras += QLatin1Char(c.letra);
    }
    return letras;
}

void GravaClausulaDireitos(const QString& letras)
{
    // Key 0 is the key linhasDoUsuario reads, so this must finish before Q_Linha or Q_LinhaPadrao
    // is opened.
    vorna::shell::ApagaClausulaIn(0);
    // Each letter is inserted as its own one-character value, so "DT" stores "D" and "T".
    for (const QChar letra : letras)
        vorna::shell::InsereClausulaIn(0, QString(letra));
}

QStringList sqlLinha()
{
    // coalesce makes the two pre-label columns 0 where the line holds null, so readers get a
    // number rather than null.
    QStringList sql{
        QStringLiteral("SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.TIPO_PROCESSO,"),
        QStringLiteral("       L.CODIGO_ALMOXARIFADO_PRODUCAO, L.CODIGO_FABRICA, L.DESATIVAR_CONTROLE_PC_PRODUZ,"),
        QStringLiteral("       L.PERMITE_SELECIONAR_OP, L.LOTE_ABATE_ETIQUETA_OP_DESTINO, L.INFORMAR_QTDE_PECAS,"),
        QStringLiteral(
            "       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.IDENTIFICA_PRODUTO_PRODUZIR,"),
        QStringLiteral("       L.PERMITE_ALT_DT_IMPRES_SD_PRD, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,"),
        QStringLiteral(
            "       L.UTILIZA_ESTEIRA_AUTOMATIZADA, L.OBRIGA_ORDEM_RECEBIMENTO_OP, L.UTILIZA_PRE_ETQ_QUANTIDADE,"),
        QStringLiteral("       coalesce(L.PRE_ETIQUETA_SAIDA_PRODUCAO, 0) PRE_ETIQUETA_SAIDA_PRODUCAO,"),
        QStringLiteral("       L.FORNECEDOR_ESTEIRA_AUTOMAT,"),
        QStringLiteral("       coalesce(L.PRE_ETIQUETA_IDALFANUMERICO, 0) PRE_ETIQUETA_IDALFANUMERICO")};
    // Unlike sqlLinhaPadrao, only active lines are listed, sorted by description for display.
    sql << linhasDoUsuario() << QStringLiteral("   AND L.ATIVA = 1") << QStringLiteral(" ORDER BY L.DESCRICAO");
    return sql;
}

QStringList sqlLinhaPadrao()
{
    // Only the id and process type are read. This text adds no ATIVA filter, and :codigo_empresa
    // is the one parameter the caller binds.
    QStringList sql{QStringLiteral("SELECT L.ID_LINHA_PRODUCAO, L.TIPO_PROCESSO")};
    // Ordered by id so that "the first row" is the same on every show.
    sql << linhasDoUsuario() << QStringLiteral("   AND L.CODIGO_EMPRESA = :codigo_empresa")
        << QStringLiteral(" ORDER BY L.ID_LINHA_PRODUCAO");
    return sql;
}

QStringList sqlProcesso()
{
    // Cuts the process description to 30 characters and casts it to varchar(30) so the column has
    // a fixed width. A weighing value of 'A' reads as "Automática" and any other value, null
    // included, as "Manual". Only processes whose output weighing is 'M' are returned.
    return {
        QStringLiteral("SELECT LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, LP.ID_PROCESSO,"),
        QStringLiteral("       CAST(substr(P.DESCRICAO, 1, 30) AS varchar(30)) DESCRICAO_PROCESSO, LP.SEQUENCIA,"),
        QStringLiteral("       LP.PESAGEM_ENTRADA,"),
        QStringLiteral(
            "       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_ENTRADA,"),
        QStringLiteral("       LP.PESAGEM_SAIDA,"),
        QStringLiteral("       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END DESCRICAO_SAIDA,"),
        QStringLiteral("       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA, LP.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  FROM VORNA_PCP.PROCESSO P"),
        QStringLiteral("  JOIN VORNA_PCP.LINHA_PRODUCAO_PROCESSO LP ON LP.ID_PROCESSO = P.ID_PROCESSO"),
        QStringLiteral(" WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND LP.PESAGEM_SAIDA = 'M'"),
        QStringLiteral(" ORDER BY LP.SEQUENCIA")};
}

QStringList sqlDireitosUsuarioEstorno()
{
    // The stored user name is upper-cased before it is compared with VORNA.USUARIO(), whereas
    // Q_Direitos compares USERNAME as stored.
    return {QStringLiteral("SELECT P.CODIGO_EMPRESA, P.TIPO_PERMISSAO_ESTORNO, P.FORMA_LEITURA, P.USUARIO"),
            QStringLiteral("  FROM VORNA_PCP.PARAMETRO_USUARIO_ESTORNO P"),
            QStringLiteral(" WHERE upper(P.USUARIO) = VORNA.USUARIO()"),
            QStringLiteral("   AND P.CODIGO_EMPRESA = :codigo_empresa")};
}

bool ProducaoPorLocal(int codigoEmpresa)
{
    // coalesce turns a null setting into 0, and the isNull test covers a company with no
    // PARAMETROS row, so only a stored 1 gives true.
    return vorna::db::unlessDatabaseFails("ProducaoPorLocal", false, [&] {
        const QVariant v =
            vorna::db::valor(kBase,
                             QStringLiteral("SELECT coalesce(P.PRODUCAO_POR_LOCAL, 0) FROM VORNA_PCP.PARAMETROS P"
                                            " WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
                             {{QStringLiteral("codigo_empresa"), codigoEmpresa}});
        return !v.isNull() && v.toInt() == 1;
    });
}

std::optional<qint64> BuscaLocalProducao(int codigoEmpresa)
{
    // The ORDER BY makes the lowest location id the one returned when the user has several.
    return vorna::db::unlessDatabaseFails("BuscaLocalProducao", std::optional<qint64>(), [&] {
        const QVariant v = vorna::db::valor(
            kBase,
            QStringLiteral("SELECT L.ID_LOCAL_PRODUCAO, L.ID_LOCAL_PRODUCAO || ' - ' || L.DESCRICAO DESCRICAO"
                           "  FROM VORNA_PCP.PARAMETROS P"
                           "  JOIN VORNA_PCP.LOCAL_PRODUCAO_USUARIO LU ON LU.ID_PARAMETROS = P.ID_PARAMETROS"
                           "  JOIN VORNA_PCP.LOCAL_PRODUCAO L ON L.ID_LOCAL_PRODUCAO = LU.ID_LOCAL_PRODUCAO"
                           " WHERE P.CODIGO_EMPRESA = :codigo_empresa"
                           "   AND upper(LU.USUARIO) = VORNA.USUARIO()"
                           " ORDER BY L.ID_LOCAL_PRODUCAO"),
            {{QStringLiteral("codigo_empresa"), codigoEmpresa}});
        // A null result maps to none; otherwise the value becomes a 64-bit id.
        return v.isNull() ? std::optional<qint64>() : std::optional<qint64>(v.toLongLong());
    });
}

bool ExisteOrdemProducaoAtiva(qint64 idLinhaProducao)
{
    // An order counts as active only when it is not closed (DATA_ENCERRAMENTO null) and one of its
    // time-history rows is open (DATA_FIM null) with SITUACAO 'A' or 'S'. Unlike ProducaoPorLocal,
    // no fallback wraps this call, so a failure in existe reaches the caller.
    return vorna::db::existe(
        kBase,
        QStringLiteral("SELECT DISTINCT T.ID_TABELA_PCP"
                       "  FROM VORNA_PCP.TABELA_PCP T"
                       "  JOIN VORNA_PCP.HISTORICO_HORAS_TABELA_PCP H ON H.ID_TABELA_PCP = T.ID_TABELA_PCP"
                       " WHERE H.SITUACAO IN ('A', 'S')"
                       "   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"
                       "   AND T.DATA_ENCERRAMENTO IS NULL"
                       "   AND H.DATA_FIM IS NULL"),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao}});
}

void GravaPortaImpressora(qint64 idParametroBalanca, const QString& porta)
{
    // Writes only PORTA_IMPRESSORA_1 of the row with that id; an id with no row changes nothing.
    vorna::db::executa(
        kBase,
        QStringLiteral("UPDATE VORNA_PCP.PARAMETRO_BALANCA"
                       "   SET PORTA_IMPRESSORA_1 = :porta_impressora_1"
                       " WHERE ID_PARAMETRO_BALANCA = :id_parametro_balanca"),
        {{QStringLiteral("porta_impressora_1"), porta}, {QStringLiteral("id_parametro_balanca"), idParametroBalanca}});
}

std::optional<qint64> CodigoUsuario(const QString& usuario)
{
    // Looks the name up exactly as given, with no trimming or case change.
    const QVariant v = vorna::db::valor(kBase,
                                        QStringLiteral("SELECT /*PRG# 4901*/ user_id id FROM vorna.all_users"
                                                       " WHERE  username = :usuario "),
                                        {{QStringLiteral("usuario"), usuario}});
    return v.isNull() ? std::optional<qint64>() : std::optional<qint64>(v.toLongLong());
}

bool ProvaSenha(vorna::db::Session& conexao, QStringList parametros, const QString& usuario, const QString& senha)
{
    // Closed before the parameters change so that the next open uses the new credentials.
    conexao.close();
    const auto semCredenciais = [](const QString& linha) {
        // Example: the line " password = x" gives the name "password" after section and trim,
        // which matches case-insensitively and is dropped.
        const QString nome = linha.section(u'=', 0, 0).trimmed();
        return nome.compare(QLatin1String("USER NAME"), Qt::CaseInsensitive) == 0 ||
               nome.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
    };
    // parametros is a copy, so removing the old credentials leaves the caller's list untouched.
    parametros.removeIf(semCredenciais);
    parametros << QStringLiteral("USER NAME=") + usuario << QStringLiteral("PASSWORD=") + senha;
    // The parameters are set before the empty check, so even a refusal that never reaches the
    // server leaves the typed credentials in the session.
    conexao.setParams(parametros);
    // A blank user name (after trim) or an empty password returns false without opening.
    if (usuario.trimmed().isEmpty() || senha.isEmpty())
        return false;
    try {
        conexao.open();
    } catch (const vorna::db::DatabaseError&) {
        // A refused password is an answer, not a fault; the text would only repeat it.
    }
    // After a caught error, the result comes from the session's own state rather than from the
    // exception.
    return conexao.isConnected();
}

QString MensagemSenhaInvalida()
{
    return tr("Senha e usuário não combinam !");
}

QString MensagemSemPermissao()
{
    return tr("O Usuário sem permissão para esta operação ! ");
}

QString MensagemSemOrdemAtiva(qint64 idLinhaProducao, const QString& descricaoLinha)
{
    // Each fixed part is translated on its own, and the line id and description are appended
    // untranslated. For example, 7 and "Desossa" end the text with "7 - Desossa !".
    return tr("Não é possível iniciar a pesagem! ") + QLatin1Char('\n') +
           tr("Não existe Ordem de Produção ativa  para a linha ") + QString::number(idLinhaProducao) +
           QStringLiteral(" - ") + descricaoLinha + QStringLiteral(" !");
}

QString MensagemSemLocalProducao(const QString& usuario)
{
    // The quotes around the location label and the user name are added outside tr, so translations
    // see only the fixed parts.
    return tr("Nenhhum ") + QLatin1Char('"') + tr("Local de Produção") + QLatin1Char('"') +
           tr(" cadastrado para o usuário ") + usuario + QLatin1Char('.') + QLatin1Char('\n') +
           tr(" Informe o Local de Produção nos Parâmetros para continuar !");
}

} // namespace vorna::station
