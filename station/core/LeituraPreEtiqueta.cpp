/*
 * Checks a pre-label read at the station against the database and the station's state. le splits
 * the code with PartesPreEtiqueta; on alphanumeric lines it first swaps in the product and id
 * found by id_alfa, then loads the pre-label joined to its product. amostra, ordem, usada and
 * quantidade are separate checks, each giving a refusal or nothing, and podeConfirmar gates the
 * confirm button. Each refusal is built by recusa, and a DatabaseError is logged and turned into a
 * refusal asking for a new reading.
 */
#include "station/core/LeituraPreEtiqueta.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

Recusa recusa(const QString& texto)
{
    return Recusa{texto, 15, false};
}

const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// Blank or non-numeric texts give 0: " 00123 " gives 123 and "12A" gives 0.
qint64 numero(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

Recusa falhaBanco(const vorna::db::DatabaseError& e)
{
    // The database error text goes to the log only; the operator sees the generic message.
    qWarning("Pre-label not checked: %s", e.what());
    return recusa(tr("Não foi possível consultar a pré-etiqueta. Leia-a novamente."));
}

} // namespace

CodigoPreEtiqueta PartesPreEtiqueta(const QString& codigo)
{
    // Example: "0000043210000000987" gives product "000004321", id "0000000987" and id_alfa
    // "0000098". Parts past the end of a short code are empty.
    return {codigo.left(9), codigo.mid(9, 10), codigo.mid(11, 7).trimmed()};
}

LeituraPreEtiqueta::Leitura LeituraPreEtiqueta::le(const QString& codigo, bool alfanumerico)
{
    Leitura r;
    CodigoPreEtiqueta partes = PartesPreEtiqueta(codigo);
    try {
        if (alfanumerico) {
            vorna::db::Query q(kDataBase);
            q.setSql(QStringList{QStringLiteral(" select p.codigo_produto, e.id_pre_etiqueta "),
                                 QStringLiteral("   from vorna_pcp.Pre_Etiqueta e, vorna_ven.produto p"),
                                 QStringLiteral("  where p.sequencial_produto = e.sequencial_produto"),
                                 QStringLiteral("    and e.id_alfa = :id_alfa ")});
            q.paramByName(QStringLiteral("id_alfa")).setValue(partes.idAlfa);
            q.open();
            // If no row matches id_alfa, the parts cut from the code are kept.
            if (!q.isEmpty()) {
                partes.produto = q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
                partes.numeroCaixa = q.fieldByName(QStringLiteral("ID_PRE_ETIQUETA")).asString();
            }
        }
        // A blank part is refused before the second query, with the same message as a missing box.
        if (partes.produto.trimmed().isEmpty() || partes.numeroCaixa.trimmed().isEmpty()) {
            r.recusa = recusa(tr("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"));
            return r;
        }
        vorna::db::Query q(kDataBase);
        q.setSql(QStringList{
            QStringLiteral("SELECT PE.ID_PRE_ETIQUETA, PR.CODIGO_PRODUTO, coalesce(PE.PECAS, 0) PECAS, PE.AMOSTRA,"),
            QStringLiteral("       PE.DATA_COLETA_AMOSTRA, coalesce(PE.ID_TABELA_PCP, 0) ID_TABELA_PCP,"),
            QStringLiteral("       coalesce(PR.UTILIZA_PRE_PESAGEM, 0) UTILIZA_PRE_PESAGEM"),
            QStringLiteral("  FROM VORNA_PCP.PRE_ETIQUETA PE"),
            QStringLiteral("  JOIN VORNA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO"),
            QStringLiteral(" WHERE PE.ID_PRE_ETIQUETA = :id_pre_etiqueta"),
            QStringLiteral("   AND PR.CODIGO_PRODUTO = CAST(:codigo_produto AS text)"),
        });
        q.paramByName(QStringLiteral("id_pre_etiqueta")).setValue(numero(partes.numeroCaixa));
        // Both parts are bound as numbers and the product is compared as text, so "000004321"
        // matches only a product stored as "4321".
        q.paramByName(QStringLiteral("codigo_produto")).setValue(numero(partes.produto));
        q.open();
        if (q.isEmpty()) {
            r.recusa = recusa(tr("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"));
            return r;
        }
        PreEtiquetaLida& p = r.preEtiqueta;
        p.id = q.fieldByName(QStringLiteral("ID_PRE_ETIQUETA")).asLargeInt();
        p.codigoProduto = q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
        p.pecas = q.fieldByName(QStringLiteral("PECAS")).asInteger();
        // Only a sample ('S') with no collection date counts as not collected.
        p.amostraNaoColetada = q.fieldByName(QStringLiteral("AMOSTRA")).asString() == QLatin1String("S") &&
                               q.fieldByName(QStringLiteral("DATA_COLETA_AMOSTRA")).isNull();
        p.idTabelaPcp = q.fieldByName(QStringLiteral("ID_TABELA_PCP")).asLargeInt();
        // Null flags and counts were coalesced to 0 in the query, so they read as false and 0.
        p.utilizaPrePesagem = q.fieldByName(QStringLiteral("UTILIZA_PRE_PESAGEM")).asInteger() == 1;
    } catch (const vorna::db::DatabaseError& e) {
        r.recusa = falhaBanco(e);
    }
    return r;
}

Verificacao LeituraPreEtiqueta::amostra(const PreEtiquetaLida& pre, bool utilizaColetaAmostra)
{
    if (utilizaColetaAmostra && pre.amostraNaoColetada)
        return recusa(tr("Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de "
                         "Amostra!"));
    return std::nullopt;
}

Verificacao LeituraPreEtiqueta::ordem(const PreEtiquetaLida& pre, qint64 ordemEstacao)
{
    // Example: a pre-label of order 77 at a station on order 80 is refused, naming OP 77; a
    // pre-label of order 0 passes at any station.
    if (pre.idTabelaPcp != 0 && pre.idTabelaPcp != ordemEstacao)
        return recusa(tr("Operação não permitida! Pré Etiqueta pertente a OP ") + QString::number(pre.idTabelaPcp));
    return std::nullopt;
}

Verificacao LeituraPreEtiqueta::usada(qint64 idPreEtiqueta)
{
    try {
        // A pre-label counts as used once a producao_automatica row for it has an entry lot. A
        // failing query gives a refusal, not a pass.
        if (vorna::db::existe(kDataBase,
                              QStringLiteral(" select ID_LOTE_ENTRADA from vorna_pcp.producao_automatica  "
                                             " where id_pre_etiqueta = :id_pre_etiqueta"
                                             "   and ID_LOTE_ENTRADA is not null"),
                              {{QStringLiteral("id_pre_etiqueta"), idPreEtiqueta}}))
            return recusa(tr("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"));
    } catch (const vorna::db::DatabaseError& e) {
        return falhaBanco(e);
    }
    return std::nullopt;
}

Verificacao LeituraPreEtiqueta::quantidade(const QString& pecas)
{
    // Only a blank text or exactly "0" is refused here; podeConfirmar separately requires a whole
    // number above 0.
    if (pecas.trimmed().isEmpty() || pecas.trimmed() == QLatin1String("0"))
        return recusa(tr("A quantidade de peças não pode ser zero."));
    return std::nullopt;
}

bool LeituraPreEtiqueta::podeConfirmar(qint64 idPreEtiqueta, const QString& produto, const QString& pecas)
{
    bool pecasOk = false;
    // " 3 " passes as 3, while "1.5", "abc" and "0" do not. The product must also parse to a
    // number above 0.
    const int n = pecas.trimmed().toInt(&pecasOk);
    return idPreEtiqueta > 0 && numero(produto) > 0 && pecasOk && n > 0;
}

} // namespace vorna::station
