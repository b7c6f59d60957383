/*
 * Fills IN-list key 99 with the layouts of the station's orders, builds the package and layout
 * lists that key selects, loads the files of the packages under IN-list key 1 and sends the marked
 * files to a printer port. GravaLayoutsDaEstacao has to run before sqlPacotesGrf, PossuiPacoteGrf
 * and sqlLayoutsUtilizados, because all three read key 99 from VORNA.CLAUSULA_IN.
 * EnvioArquivosGrf::envia reads each marked file's bytes from the database, waits for the shared
 * port lock, writes through a port object built for that file, and then records the send. The list
 * it receives is updated in place, so the caller sees each file's new status and mark.
 */
#include "station/core/EnvioArquivosGrf.h"

#include "labels/PortaImpressora.h"
#include "labels/PortaImpressoraTexto.h"
#include "labels/TFixCriticalSection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <stdexcept>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

// Converted once at load time, and every query and statement in this file runs against this
// database name.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

// Trims the port name and ignores case, so " prn " and "PRN" both match "PRN".
bool eh(const QString& porta, const char* nome)
{
    return porta.trimmed().compare(QLatin1String(nome), Qt::CaseInsensitive) == 0;
}

// Each call returns a new port owned by the caller. The text port gets a decoder that turns the
// bytes back into UTF-8 text. Any other name goes to PortaImpressora::cria, trimmed.
std::unique_ptr<vorna::labels::PortaImpressora> portaDe(const QString& porta)
{
    // The default printer takes the file's text as text.
    if (eh(porta, "TSPRN") || eh(porta, "PRN"))
        return std::make_unique<vorna::labels::PortaImpressoraTexto>(
            [](const QByteArray& b) { return QString::fromUtf8(b); });
    return vorna::labels::PortaImpressora::cria(porta.trimmed());
}

// The port lock within `ms`: a label job holds it while its bytes go out (a job of
// several labels, from its first label to its last).
bool travaPorta(int ms)
{
    QElapsedTimer t;
    t.start();
    // Polls every 20 ms instead of blocking, so a busy port gives up after about `ms` plus one
    // poll. With the default 10000 ms that is roughly 500 tries.
    while (!vorna::labels::portLock().try_lock()) {
        // The elapsed time is checked only after a failed try, so with ms <= 0 the lock is still
        // tried exactly once.
        if (t.elapsed() >= ms)
            return false;
        QThread::msleep(20);
    }
    // On true the caller owns the lock and must release it. envia does this by adopting the lock
    // into a lock_guard.
    return true;
}

} // namespace

// SELECIONADO is 1 when at least one layout link of the package is in key 99, and 0 otherwise.
// EXISTS keeps each package to one row however many links it has.
QStringList sqlPacotesGrf()
{
    return {
        QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM VORNA_VEN.LAYOUT_EXP_GRF LG"),
        QStringLiteral("                          WHERE LG.ID_PACOTE_GRF = P.ID_PACOTE_GRF"),
        QStringLiteral("                            AND LG.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C"),
        QStringLiteral("                                                      WHERE C.CHAVE = 99))"),
        QStringLiteral("            THEN 1 ELSE 0 END SELECIONADO, P.*"),
        QStringLiteral("  FROM VORNA_PCP.PACOTE_GRF P"),
        QStringLiteral(" ORDER BY P.ID_PACOTE_GRF")};
}

// Clears key 99 first so that no layout from an earlier fill is left behind. The lateral VALUES
// turns each item's four layout columns into rows, and nulls are dropped. DISTINCT keeps one row
// per layout even when several items or columns share it.
void GravaLayoutsDaEstacao()
{
    vorna::shell::ApagaClausulaIn(99);
    vorna::db::executa(
        kDataBase,
        QStringLiteral("INSERT INTO VORNA.CLAUSULA_IN (CHAVE, NUMERO)"
                       " SELECT DISTINCT 99, L.ID_LAYOUT FROM VORNA_PCP.ITEM_TABELA_PCP I"
                       " CROSS JOIN LATERAL (VALUES (I.ID_LAYOUT_EXP), (I.ID_LAYOUT_EXP_SECUNDARIO),"
                       "   (I.ID_LAYOUT_EXP_REPROCESSO), (I.ID_LAYOUT_ETIQUETA_PALLET)) L(ID_LAYOUT)"
                       " WHERE L.ID_LAYOUT IS NOT NULL"
                       "   AND I.ID_TABELA_PCP IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 9)"));
}

// Returns true as soon as one link exists. It is false whenever key 99 is empty, for example
// before GravaLayoutsDaEstacao has run.
bool PossuiPacoteGrf()
{
    return vorna::db::existe(kDataBase, QStringLiteral("SELECT 1 FROM VORNA_VEN.LAYOUT_EXP_GRF LG"
                                                       " WHERE LG.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM"
                                                       " VORNA.CLAUSULA_IN C WHERE C.CHAVE = 99)"));
}

QStringList sqlLayoutsUtilizados()
{
    return {QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO FROM VORNA_VEN.LAYOUT_EXP L"),
            QStringLiteral(" WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 99)"),
            QStringLiteral(" ORDER BY L.ID_LAYOUT_EXP")};
}

// Every file comes back marked, with an empty status, ordered by package and then by file, which
// is the order in which envia sends them. File contents are not read here; envia fetches them one
// file at a time.
QList<ArquivoGrf> ArquivosDosPacotes()
{
    vorna::db::Query q(kDataBase);
    q.setSql(QStringList{
        QStringLiteral("SELECT 1 SELECIONADO, A.ID_ARQUIVOS_GRF, A.NOME_ARQUIVO, P.DESCRICAO DESCRICAO_PACOTE"),
        QStringLiteral("  FROM VORNA_PCP.ARQUIVOS_GRF A"),
        QStringLiteral("  JOIN VORNA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = A.ID_PACOTE_GRF"),
        QStringLiteral(" WHERE A.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 1)"),
        QStringLiteral(" ORDER BY A.ID_PACOTE_GRF, A.ID_ARQUIVOS_GRF"),
    });
    q.open();
    QList<ArquivoGrf> lista;
    for (q.first(); !q.eof(); q.next())
        lista.append({q.fieldByName(QStringLiteral("ID_ARQUIVOS_GRF")).asLargeInt(),
                      q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                      q.fieldByName(QStringLiteral("DESCRICAO_PACOTE")).asString(), true, QString()});
    return lista;
}

EnvioArquivosGrf::EnvioArquivosGrf(QString porta, QString estacao, int esperaPortaMs)
    : m_porta(std::move(porta)), m_estacao(std::move(estacao)), m_esperaPortaMs(esperaPortaMs)
{}

// Each marked file goes through fetch, port lock, write and record. A step that fails marks the
// file "Falhou", counts one failure and moves on to the next file. Unmarked files are left
// untouched, and a file that reached the printer is unmarked, so calling again with the same list
// sends only the files that never reached it.
EnvioArquivosGrf::Resultado EnvioArquivosGrf::envia(QList<ArquivoGrf>& arquivos) const
{
    Resultado r;
    for (ArquivoGrf& a : arquivos) {
        if (!a.selecionado)
            continue;
        // Captures `a` by reference, so the log line and the status go to this iteration's file.
        const auto falha = [&](const QString& porque) {
            r.log << tr("FALHA: ") + porque + tr(". Arquivo ") + a.nome;
            a.status = tr("Falhou");
            ++r.falhas;
        };
        // Checked for each marked file, so with a GENERIC port every marked file fails separately
        // and gets its own log line.
        if (eh(m_porta, "GENERIC")) {
            falha(tr("Porta inválida! (") + m_porta + QLatin1Char(')'));
            continue;
        }
        QByteArray bytes;
        try {
            // The file is fetched before the port lock is taken, so a slow query never holds the
            // port. The column is read as text and re-encoded as UTF-8.
            bytes = vorna::db::valor(kDataBase,
                                     QStringLiteral("SELECT ARQUIVO FROM VORNA_PCP.ARQUIVOS_GRF"
                                                    " WHERE ID_ARQUIVOS_GRF = :id_arquivos_grf"),
                                     {{QStringLiteral("id_arquivos_grf"), a.id}})
                        .toString()
                        .toUtf8();
        } catch (const vorna::db::DatabaseError& e) {
            falha(QString::fromUtf8(e.what()));
            continue;
        }
        // Waits up to m_esperaPortaMs. If the port stays busy, only this file fails.
        if (!travaPorta(m_esperaPortaMs)) {
            falha(tr("A porta está ocupada com outra impressão"));
            continue;
        }
        bool enviado = false;
        QString erro;
        {
            // adopt_lock takes over the lock that travaPorta acquired, so leaving the block
            // releases it, even if opening or writing throws.
            const std::lock_guard<vorna::labels::TFixCriticalSection> trava(vorna::labels::portLock(), std::adopt_lock);
            // Declared after the guard, so the port object is destroyed before the lock is
            // released.
            const auto porta = portaDe(m_porta);
            // A failed open gets a fixed message, while a failed write or close takes the port's
            // own error text. Because of short-circuiting, close is not called after a failed
            // write.
            if (!porta->abre())
                erro = tr("Acesso Negado");
            else if (!porta->escreve(bytes) || !porta->fecha())
                erro = porta->errorString();
            else
                enviado = true;
        }
        // The failure is logged only after the port lock has been released.
        if (!enviado) {
            falha(erro);
            continue;
        }
        r.log << tr("SUCESSO: Arquivo ") + a.nome + tr(" OK!");
        // Unmarked before the send is recorded, so a failed record still keeps the file from being
        // sent again.
        a.selecionado = false;
        a.status = tr("Enviado com sucesso!");
        try {
            // The row id comes from the sequence, and the time and user come from the server
            // session.
            vorna::db::executa(
                kDataBase,
                QStringLiteral(
                    "INSERT INTO VORNA_PCP.ARQUIVOS_GRF_IMPRESSAO (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF,"
                    " DESCRICAO_PACOTE, NOME_ARQUIVO, DATA_IMPRESSAO, USUARIO_IMPRESSAO, ESTACAO_TRABALHO,"
                    " PORTA_IMPRESSAO) VALUES (nextval('vorna_pcp.sq_arquivos_grf_impressao'),"
                    " :id_arquivos_grf, :descricao_pacote, :nome_arquivo, localtimestamp,"
                    " upper(trim(session_user)), :estacao_trabalho, :porta_impressao)"),
                {{QStringLiteral("id_arquivos_grf"), a.id},
                 {QStringLiteral("descricao_pacote"), a.pacote},
                 {QStringLiteral("nome_arquivo"), a.nome},
                 {QStringLiteral("estacao_trabalho"), m_estacao},
                 {QStringLiteral("porta_impressao"), m_porta}});
        } catch (const vorna::db::DatabaseError& e) {
            // The printer has the file: it is not to be sent again, but the log must say so.
            r.log << tr("FALHA: o arquivo ") + a.nome + tr(" chegou à impressora, mas o envio não foi registrado: ") +
                         QString::fromUtf8(e.what());
            a.status = tr("Enviado sem registro");
            // Counted in falhas even though the file stays unmarked, so a nonzero count does not
            // mean that every failed file can be sent again.
            ++r.falhas;
        }
    }
    return r;
}

} // namespace vorna::station
