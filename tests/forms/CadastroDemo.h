#pragma once

#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"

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
        db.exec("insert into public.demo_cadastro values"
                " (1, 'Alcatra', 10.5, '2026-01-10'), (2, 'Picanha', 2.25, '2026-02-15'),"
                " (3, 'Costela d''Ouro', 7, '2026-03-01'), (4, 'Acém', 0, null), (5, 'Fraldinha', 3.5, '2026-03-20')");
        db.exec("grant select, insert, update, delete on public.demo_cadastro to vorna_user");
        // OPERADOR may insert in the demo register but neither change nor delete.
        db.exec("insert into vorna.direito_formulario (usuario, formulario, inserir, alterar, excluir)"
                " values ('OPERADOR', 'TF_CADASTRODEMO', 1, 0, 0), ('OPERADOR', 'TF_CADASTRODEMODETALHE', 1, 0, 0)");
    }

    // The "Data_Base" session as a plant user, in the module's role as the module enters it.
    static std::unique_ptr<db::Session> sessao(const TestDatabase& db, const QString& usuario, const QString& senha)
    {
        auto session = std::make_unique<db::Session>(QStringLiteral("Data_Base"));
        session->setParams({QStringLiteral("SERVER NAME=") + db.serverName(), QStringLiteral("USER NAME=") + usuario,
                            QStringLiteral("PASSWORD=") + senha});
        session->afterConnect = [](db::Session& s) { s.exec(QStringLiteral("SET ROLE vorna_user")); };
        session->open();
        return session;
    }
};

} // namespace vorna::test
