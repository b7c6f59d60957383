#pragma once

// The demo plant pointed at a running integration service: line 2 sends to
// API 'MORLAVIKAPI'; purchase order 900 (integration id 55001) with lots 900
// and 901 of 16/03/2026; order 901 has no integration id.
#include "platform/db/Session.h"
#include "tests/support/IntegrationSimProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QDate>
#include <QString>

#include <memory>
#include <string>

namespace vorna::test {

// A password no text of the system may ever show.
inline const QString kSenhaServico = QStringLiteral("Vx9#segredo-MORLAVIK-4471");
inline const QString kUsuarioServico = QStringLiteral("vorna");
inline const QDate kDataAbate(2026, 3, 16);

inline std::string sqlTexto(const QString& texto)
{
    return "'" + texto.toStdString() + "'";
}

inline void apontaServico(const TestDatabase& db, const QString& url)
{
    db.exec("UPDATE vorna_mat.integracao_api SET url = " + sqlTexto(url) + ", usuario = " + sqlTexto(kUsuarioServico) +
            ", senha = " + sqlTexto(kSenhaServico) + " WHERE nome = 'MORLAVIKAPI'");
}

inline void apontaServico(const TestDatabase& db, quint16 porta)
{
    apontaServico(db, QStringLiteral("http://127.0.0.1:%1").arg(porta));
}

// Opens a contingency on line 2 as the contingency screen does; its id.
inline std::string abreContingencia(const TestDatabase& db)
{
    const std::string id = db.scalar("SELECT nextval('vorna_pcp.sq_morlavikapi_contingencia')");
    db.exec("INSERT INTO vorna_pcp.morlavikapi_contingencia (id_morlavikapi_contingencia, id_linha_producao, "
            "data_inicio, motivo, usuario_contingencia) VALUES (" +
            id + ", 2, now(), 'queda do link', 'SUPERVISOR')");
    db.exec("UPDATE vorna_pcp.linha_producao SET modo_operacao_integracao = 1 WHERE id_linha_producao = 2");
    return id;
}

} // namespace vorna::test
