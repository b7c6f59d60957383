/*
 * Wraps four named queries bound to the given session's database, plus one-shot statements on the
 * same database, for finding, loading and checking a production lot and for replacing an order
 * item's lot. The constructor sets each query's SQL once. BuscaLote alone swaps its query's text
 * before each open, between the operation look-up and the order-item look-up. Ids that arrive as
 * QVariant go through chave, and each query is closed before its parameters are set, so every call
 * starts from a fresh open. Results are copied into plain structs, so callers read no query
 * fields.
 */
#include "station/core/LoteProducaoEstacao.h"

#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Session.h"

#include <QCoreApplication>

namespace vorna::station {

namespace {

// Translations are filed under the context "vorna::station", the same one LotesAbateEstacao uses.
QString tr(const char* texto)
{
    return QCoreApplication::translate("vorna::station", texto);
}

// Lot rights name the user exactly: a LIKE would let "_" or "%" in a stored
// name stand for any user.
QStringList textoBuscaLote()
{
    // Sorted by lot number and then by id, so the first row, the one BuscaLote reads, is the same
    // on every call. The column aliases are the names BuscaLote reads the fields by.
    return {QStringLiteral("select /*PRG# 4902*/ t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\","),
            QStringLiteral("       t.Operacao \"Operação\", t.id_parametro_lote"),
            QStringLiteral("  from vorna_pcp.parametro_lote t"),
            QStringLiteral("  join vorna_pcp.parametro_lote_usuario u on u.id_parametro_lote = t.id_parametro_lote"),
            QStringLiteral(" where t.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   and t.origem = :origem"),
            QStringLiteral("   and t.operacao = :operacao"),
            QStringLiteral("   and u.usuario = :username"),
            QStringLiteral(" order by t.numero_lote, t.id_parametro_lote")};
}

QStringList textoBuscaLoteOP()
{
    // Takes the lot from the order item named by :id_tabela_pcp and :id_item_tabela_pcp instead of
    // by operation, so this text declares no :operacao parameter.
    return {QStringLiteral("select /*PRG# 4902*/ t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\","),
            QStringLiteral("       t.Operacao \"Operação\", t.id_parametro_lote"),
            QStringLiteral("  from vorna_pcp.item_tabela_pcp i"),
            QStringLiteral("  join vorna_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
            QStringLiteral("  join vorna_pcp.parametro_lote t on t.id_parametro_lote = i.id_parametro_lote"),
            QStringLiteral("  join vorna_pcp.parametro_lote_usuario u on u.id_parametro_lote = t.id_parametro_lote"),
            QStringLiteral(" where t.codigo_empresa = :codigo_empresa"),
            QStringLiteral("   and t.origem = :origem"),
            QStringLiteral("   and i.id_item_tabela_pcp = :id_item_tabela_pcp"),
            QStringLiteral("   and i.id_tabela_pcp = :id_tabela_pcp"),
            QStringLiteral("   and u.usuario = :username")};
}

qint64 chave(const QVariant& v)
{
    // Goes through the text so that a string id with spaces still converts: " 42 " gives 42, while
    // a null or non-numeric value gives 0.
    return v.toString().trimmed().toLongLong();
}

} // namespace

LoteProducaoEstacao::LoteProducaoEstacao(vorna::db::Session& sessao)
    : sqlBuscaLote(textoBuscaLote()),
      sqlBuscaLoteOP(textoBuscaLoteOP()),
      Q_BuscaLote(sessao.databaseName()),
      Q_ParametroLote(sessao.databaseName()),
      Q_ValidaLote(sessao.databaseName()),
      Q_Funcionario(sessao.databaseName()),
      m_base(sessao.databaseName())
{
    Q_BuscaLote.setName(QStringLiteral("Q_BuscaLote"));
    Q_BuscaLote.setSql(sqlBuscaLote);
    Q_ParametroLote.setName(QStringLiteral("Q_ParametroLote"));
    // Looks a lot up by company and number; ordering by id makes the first row the lowest id when
    // a number repeats.
    Q_ParametroLote.setSql(
        {QStringLiteral("select t.id_parametro_lote, t.descricao, t.valida_peso, t.operacao operacao_lote, t.amostra,"),
         QStringLiteral("       t.valida_qtde_peca, t.sobra_producao"),
         QStringLiteral("  from vorna_pcp.parametro_lote t"),
         QStringLiteral(" where t.codigo_empresa = :codigo_empresa"),
         QStringLiteral("   and t.numero_lote = :NUMERO_LOTE"), QStringLiteral(" order by t.id_parametro_lote")});
    Q_ValidaLote.setName(QStringLiteral("Q_ValidaLote"));
    // Matches the user exactly on u.usuario, as textoBuscaLote does.
    Q_ValidaLote.setSql(
        {QStringLiteral("select /*PRG# 4902*/ p.id_parametro_lote"),
         QStringLiteral("  from vorna_pcp.parametro_lote p"),
         QStringLiteral("  join vorna_pcp.parametro_lote_usuario u on u.id_parametro_lote = p.id_parametro_lote"),
         QStringLiteral(" where u.usuario = :usuario"),
         QStringLiteral("   and p.id_parametro_lote = :id_parametro_lote")});
    Q_Funcionario.setName(QStringLiteral("Q_Funcionario"));
    // Takes no parameters, because the employee row is found by the server's user.
    Q_Funcionario.setSql({QStringLiteral("SELECT PERMITE_REIMPRESSAO_ETIQUETAS, PERMITE_ALTERAR_LOTE_IMP_EQTA,"),
                          QStringLiteral("       SOLICITA_SENHA_ALTERA_LOTE"),
                          QStringLiteral("  FROM VORNA_RH.FUNCIONARIO"),
                          QStringLiteral(" WHERE USERNAME = vorna.usuario()")});
}

std::optional<LoteEncontrado> LoteProducaoEstacao::BuscaLote(const PedidoBuscaLote& pedido)
{
    // Closed before the text changes so that the next open runs the chosen text with the new
    // parameters.
    Q_BuscaLote.close();
    Q_BuscaLote.setSql(pedido.daOrdem ? sqlBuscaLoteOP : sqlBuscaLote);
    Q_BuscaLote.paramByName(QStringLiteral("codigo_empresa")).setValue(pedido.codigoEmpresa);
    Q_BuscaLote.paramByName(QStringLiteral("origem")).setValue(pedido.origem);
    Q_BuscaLote.paramByName(QStringLiteral("username")).setValue(pedido.usuario);
    // Each branch sets only the parameters its chosen text declares: the order ids for
    // sqlBuscaLoteOP and the operation for sqlBuscaLote.
    if (pedido.daOrdem) {
        Q_BuscaLote.paramByName(QStringLiteral("id_tabela_pcp")).setValue(chave(pedido.idTabelaPcp));
        Q_BuscaLote.paramByName(QStringLiteral("id_item_tabela_pcp")).setValue(chave(pedido.idItemTabelaPcp));
    } else {
        Q_BuscaLote.paramByName(QStringLiteral("operacao")).setValue(pedido.operacao);
    }
    Q_BuscaLote.open();
    // No row means the user may use no lot for this request.
    if (Q_BuscaLote.isEmpty())
        return std::nullopt;
    const QVariant numero = Q_BuscaLote.fieldByName(QStringLiteral("Número do Lote")).value();
    // The number passes through an integer, so a stored 12 comes back as "12". The operation is
    // upper-cased so that callers can compare it without regard to the stored case.
    return LoteEncontrado{QString::number(numero.toLongLong()),
                          Q_BuscaLote.fieldByName(QStringLiteral("Descrição")).asString(),
                          Q_BuscaLote.fieldByName(QStringLiteral("Operação")).asString().toUpper()};
}

bool LoteProducaoEstacao::ehNumeroCarregavel(const QString& numero)
{
    // Only the exact trimmed text "0" is refused as zero, so " 0 " is refused while "00" passes.
    const QString n = numero.trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

std::optional<ParametroLoteCarregado> LoteProducaoEstacao::CarregaParametroLote(int codigoEmpresa,
                                                                                const QString& numero)
{
    if (!ehNumeroCarregavel(numero))
        return std::nullopt;
    // Example: "12a" fails the conversion and returns none before any query runs, while "  15 "
    // loads lot 15.
    bool numerico = false;
    const qint64 n = numero.trimmed().toLongLong(&numerico);
    if (!numerico)
        return std::nullopt; // lot numbers are numbers: other text names no lot
    Q_ParametroLote.close();
    Q_ParametroLote.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    Q_ParametroLote.paramByName(QStringLiteral("NUMERO_LOTE")).setValue(n);
    Q_ParametroLote.open();
    // An unknown number for the company gives none, just as an empty one does.
    if (Q_ParametroLote.isEmpty())
        return std::nullopt;
    ParametroLoteCarregado p;
    p.idParametroLote = Q_ParametroLote.fieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).value();
    p.descricao = Q_ParametroLote.fieldByName(QStringLiteral("DESCRICAO")).asString();
    p.operacao = Q_ParametroLote.fieldByName(QStringLiteral("OPERACAO_LOTE")).asString().toUpper();
    // VALIDA_QTDE_PECA and SOBRA_PRODUCAO are kept as integers; VALIDA_PESO becomes true only for
    // 1.
    p.validaQtdePeca = Q_ParametroLote.fieldByName(QStringLiteral("VALIDA_QTDE_PECA")).asInteger();
    p.validaPesoMinimoMaximo = Q_ParametroLote.fieldByName(QStringLiteral("VALIDA_PESO")).asInteger() == 1;
    p.sobraProducao = Q_ParametroLote.fieldByName(QStringLiteral("SOBRA_PRODUCAO")).asInteger();
    // Compared after upper-casing, so a stored "rc" also marks a reclassifying lot.
    p.reclassifica = p.operacao == QLatin1String("RC");
    return p;
}

std::optional<DireitosLote> LoteProducaoEstacao::Funcionario()
{
    // Reopened on every call so that rights changed since the last call are read.
    Q_Funcionario.close();
    Q_Funcionario.open();
    if (Q_Funcionario.isEmpty())
        return std::nullopt;
    // Only a stored 1 grants each right; the reprint column is selected but not read here.
    return DireitosLote{Q_Funcionario.fieldByName(QStringLiteral("PERMITE_ALTERAR_LOTE_IMP_EQTA")).asInteger() == 1,
                        Q_Funcionario.fieldByName(QStringLiteral("SOLICITA_SENHA_ALTERA_LOTE")).asInteger() == 1};
}

bool LoteProducaoEstacao::PermiteAlterarLote(const QString& usuario)
{
    // Both sides are upper-cased, so this user match ignores case, unlike ValidaLote's exact one.
    // It runs as a one-shot on m_base rather than through a member query.
    return vorna::db::existe(m_base,
                             QStringLiteral("SELECT /*PRG# 4902*/ 1 FROM VORNA_RH.FUNCIONARIO"
                                            " WHERE UPPER(USERNAME) = UPPER(:USERNAME)"
                                            "   AND PERMITE_ALTERAR_LOTE_IMP_EQTA = 1"),
                             {{QStringLiteral("USERNAME"), usuario}});
}

bool LoteProducaoEstacao::ValidaLote(const QString& usuario, const QVariant& idParametroLote)
{
    Q_ValidaLote.close();
    Q_ValidaLote.paramByName(QStringLiteral("usuario")).setValue(usuario);
    // The id goes through chave, so a text id such as "8" binds as 8.
    Q_ValidaLote.paramByName(QStringLiteral("id_parametro_lote")).setValue(chave(idParametroLote));
    Q_ValidaLote.open();
    // Any row means the lot is linked to that user.
    return !Q_ValidaLote.isEmpty();
}

int LoteProducaoEstacao::AlteraDefinitivo(const QVariant& idParametroLote, const QVariant& idTabelaPcp,
                                          const QVariant& sequencialProduto)
{
    // Changes every item row of the order for that product, not a single item. The result is the
    // count executa reports, so 0 means no row matched.
    return vorna::db::executa(m_base,
                              QStringLiteral(" update /*PRG# 4902*/ vorna_pcp.item_tabela_pcp "
                                             "    set id_parametro_lote = :id_parametro_lote "
                                             "  where id_tabela_pcp     = :id_tabela_pcp "
                                             "    and sequencial_produto = :sequencial_produto "),
                              {{QStringLiteral("id_parametro_lote"), chave(idParametroLote)},
                               {QStringLiteral("id_tabela_pcp"), chave(idTabelaPcp)},
                               {QStringLiteral("sequencial_produto"), chave(sequencialProduto)}});
}

QString LoteProducaoEstacao::MensagemLoteNaoCadastrado()
{
    return tr("Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o "
              "mesmo!");
}

QString LoteProducaoEstacao::MensagemLoteInvalido()
{
    return tr("Lote inválido!");
}

QString LoteProducaoEstacao::MensagemSemPermissao(const QString& usuario)
{
    // The quotes around the user name sit inside the translated pieces, so translations keep them.
    return tr("O usuário \"") + usuario + tr("\" não possui permissão para alterar o lote!");
}

QString LoteProducaoEstacao::MensagemLoteNaoPermitido()
{
    return tr("Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção "
              "ou se o usuário possui permissão para o mesmo!");
}

QString LoteProducaoEstacao::MensagemDefinitivoSemOrdem()
{
    return tr("O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!");
}

} // namespace vorna::station
