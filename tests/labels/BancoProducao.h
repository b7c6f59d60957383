#pragma once

#include "labels/TEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/labels/AvisosGravados.h"
#include "tests/labels/CaixaDemo.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <memory>
#include <string>

namespace vorna::labels::test {

// A fresh demo plant with the module's main database and a label job's own
// database, both signed in as the superuser, and a box of the demo order.
class BancoProducao : public ::testing::Test {
protected:
    static constexpr const char* kThread = "etiqueta_thread";

    void SetUp() override
    {
        m_principal = abre(QStringLiteral("Data_Base"));
        m_thread = abre(QString::fromLatin1(kThread));
    }

    std::unique_ptr<vorna::db::Session> abre(const QString& nome)
    {
        auto sessao = vorna::test::testSession(db, nome);
        sessao->open();
        return sessao;
    }

    static TEtiqueta caixaDemo() { return test::caixaDemo(); }

    std::string conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return db.scalar("select count(*) from " + tabela + " where " + condicao);
    }

    // A box already in stock (for reprocessing and traced receptions).
    std::string insereCaixa(const std::string& colunas, const std::string& valores) const
    {
        return db.scalar("insert into vorna_pcp.lote_entrada (id_lote_entrada, " + colunas +
                         ") values (nextval('vorna_pcp.sq_lote_entrada'), " + valores + ") returning id_lote_entrada");
    }

    vorna::test::TestDatabase db;
    AvisosGravados avisos;
    std::unique_ptr<vorna::db::Session> m_principal;
    std::unique_ptr<vorna::db::Session> m_thread;
};

} // namespace vorna::labels::test
