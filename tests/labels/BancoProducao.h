#pragma once

#include "labels/TEtiqueta.h"
#include "platform/db/Session.h"
#include "tests/labels/AvisosGravados.h"
#include "tests/support/TestCluster.h"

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
        auto sessao = std::make_unique<vorna::db::Session>(nome);
        sessao->setParams({QStringLiteral("SERVER NAME=") + db.serverName(),
                           QStringLiteral("USER NAME=") + db.cluster().superuser});
        sessao->open();
        return sessao;
    }

    // The striploin of order 1 on line 1: 20.5 kg, 5 pieces, made today.
    static TEtiqueta caixaDemo()
    {
        TEtiqueta e;
        e.geraLoteEntrada = true;
        e.validaTesteira = true;
        e.origemProcessoLinha = QStringLiteral("D");
        e.operacaoProcessoTela = QStringLiteral("PR");
        e.sequencialProduto = 1;
        e.codigoProduto = QStringLiteral("1001");
        e.unidadeMedidaProduto = QStringLiteral("P");
        e.qtdPC = 5;
        e.tara = 0.8;
        e.taraEmbalagem = 0.3;
        e.taraCaixa = 0.5;
        e.pesoLiquido = 20.5;
        e.pesoBruto = 21.3;
        const QDate hoje = QDate::currentDate();
        e.dataProducao = QDateTime(hoje, QTime(10, 30));
        e.dataImpressa = QDateTime(hoje, QTime(10, 30));
        e.dataValidade = QDateTime(hoje.addDays(90), QTime(0, 0));
        e.tipoMovimento = 1;
        e.especieMovimento = QStringLiteral("E");
        e.numeroCaixa = QStringLiteral("00001001001");
        e.codigoSif = QStringLiteral("1234");
        e.numeroLote = 1;
        e.idParametroLote = 1;
        e.tipoEmbalagem = 1;
        e.idTabelaPcp = 1;
        e.idItemTabelaPcp = 1;
        e.idLinhaProducao = 1;
        e.codigoEmpresa = 1;
        e.idIdioma = 1;
        e.nomeTerminal = QStringLiteral("ESTACAO01");
        e.tipoPrateleira = QStringLiteral("P");
        return e;
    }

    std::string conta(const std::string& tabela, const std::string& condicao = "true") const
    {
        return db.scalar("select count(*) from " + tabela + " where " + condicao);
    }

    // A box already in stock (for reprocessing and traced receptions).
    std::string insereCaixa(const std::string& colunas, const std::string& valores) const
    {
        return db.scalar("insert into vorna_pcp.lote_entrada (id_lote_entrada, " + colunas +
                         ") values (nextval('vorna_pcp.sq_lote_entrada'), " + valores +
                         ") returning id_lote_entrada");
    }

    vorna::test::TestDatabase db;
    AvisosGravados avisos;
    std::unique_ptr<vorna::db::Session> m_principal;
    std::unique_ptr<vorna::db::Session> m_thread;
};

} // namespace vorna::labels::test
