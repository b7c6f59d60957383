#pragma once

#include "platform/db/Session.h"
#include "platform/ui/ApplicationExceptions.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace vorna::test {

// A small register for the framework's tests: demo_cadastro with a text, a
// number and a date column and a check the server enforces.
class CadastroDemo final {
public:
    static void cria(const TestDatabase& db)
    {
        db.exec("create table public.demo_cadastro (codigo integer primary key,"
                " descricao varchar(40) not null, peso numeric(10,3) check (peso >= 0),"
                " data_cadastro timestamp)");
        restaura(db);
        db.exec("grant select, insert, update, delete on public.demo_cadastro to vorna_user");
        // OPERADOR may insert in the demo register but neither change nor delete.
        db.exec("insert into vorna.direito_formulario (usuario, formulario, inserir, alterar, excluir)"
                " values ('OPERADOR', 'TF_CADASTRODEMO', 1, 0, 0), ('OPERADOR', 'TF_CADASTRODEMODETALHE', 1, 0, 0)");
    }

    // The register's rows as cria() leaves them, whatever a test changed.
    static void restaura(const TestDatabase& db)
    {
        db.exec("delete from public.demo_cadastro");
        db.exec("insert into public.demo_cadastro values"
                " (1, 'Alcatra', 10.5, '2026-01-10'), (2, 'Picanha', 2.25, '2026-02-15'),"
                " (3, 'Costela d''Ouro', 7, '2026-03-01'), (4, 'Acém', 0, null), (5, 'Fraldinha', 3.5, '2026-03-20')");
    }

    // The "Data_Base" session as a plant user.
    static std::unique_ptr<db::Session> sessao(const TestDatabase& db, const QString& usuario, const QString& senha)
    {
        auto session = vorna::test::testSession(db, QString::fromLatin1(db::kMainDatabase), usuario, senha);
        session->open();
        return session;
    }
};

// A suite whose cases share one database with the demo register. Every case
// starts from the register as cria() made it (restored after each case, so a
// failed assertion spoils no later one) and collects in `erros` what the
// application's exception handler received.
class CadastroDemoSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new TestDatabase();
        CadastroDemo::cria(*s_db);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override { capturaErros(); }
    void TearDown() override
    {
        ui::ApplicationExceptions::install({});
        CadastroDemo::restaura(*s_db);
    }

    void capturaErros()
    {
        erros.clear();
        ui::ApplicationExceptions::install([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }

    static inline TestDatabase* s_db = nullptr;
    QStringList erros;
};

} // namespace vorna::test
