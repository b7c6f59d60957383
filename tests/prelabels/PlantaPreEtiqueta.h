#pragma once

// A plant database of its own for each test (cloned from the template) with
// the session "Data_Base" on it, and the rows the pre-label screens read:
// an automated line, families, products, a day's programme, pre-labels,
// automatic-production rows and pieces plans. Ids from 9000 up stay clear
// of the demo plant's.
#include "platform/db/Session.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorna::prelabels::test {

class PlantaPreEtiqueta : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<vorna::test::TestDatabase>();
        sessao = vorna::test::testSession(*db);
        usuario = db->scalar("SELECT vorna.usuario()");
    }
    void TearDown() override
    {
        sessao.reset();
        db.reset();
    }

    void exec(const std::string& sql) const { db->exec(sql); }
    std::string scalar(const std::string& sql) const { return db->scalar(sql); }
    long long numero(const std::string& sql) const { return std::stoll(db->scalar(sql)); }

    // An automated line of company 1 for the signed-in user.
    void linha(long long id, int pecas = 0, int alfa = 0, int quantidade = 0, long long layoutProduto = 9501,
               long long layoutQuantidade = 9502, const std::string& descricao = "Linha Teste") const
    {
        const auto s = [](long long v) { return std::to_string(v); };
        layout(layoutProduto);
        layout(layoutQuantidade);
        exec("INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa,"
             " utiliza_esteira_automatizada, pre_etiqueta_qtd_produtos, pre_etiqueta_idalfanumerico,"
             " utiliza_pre_etq_quantidade, id_layout_pre_etq_produto, id_layout_pre_etq_quantidade)"
             " VALUES (" +
             s(id) + ", 1, '" + descricao + "', 1, 1, " + s(pecas) + ", " + s(alfa) + ", " + s(quantidade) + ", " +
             s(layoutProduto) + ", " + s(layoutQuantidade) +
             ");"
             "INSERT INTO vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario)"
             " VALUES (" +
             s(id) + ", " + s(id) +
             ", vorna.usuario());"
             "INSERT INTO vorna.empresa_usuario (usuario, codigo_empresa) SELECT vorna.usuario(), 1"
             " WHERE NOT EXISTS (SELECT 1 FROM vorna.empresa_usuario WHERE usuario = vorna.usuario()"
             " AND codigo_empresa = 1)");
    }

    void familia(long long id, const std::string& codigo, const std::string& descricao) const
    {
        exec("INSERT INTO vorna_pcp.familia (id_familia, codigo_familia, descricao) VALUES (" + std::to_string(id) +
             ", '" + codigo + "', '" + descricao + "')");
    }

    // A product with its average weight ("NULL" allowed).
    void produto(long long seq, const std::string& codigo, const std::string& peso = "20") const
    {
        exec("INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, peso_liquido)"
             " VALUES (" +
             std::to_string(seq) + ", '" + codigo + "', 'Produto " + codigo + "', " + peso + ")");
    }

    // One order of the line and family for a day (offset from today), with one item.
    void ordem(long long idTabela, long long idLinha, long long idFamilia, long long seq, const std::string& quantidade,
               char unidade, int diasDeHoje = 0) const
    {
        const auto s = [](long long v) { return std::to_string(v); };
        exec("INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao,"
             " id_familia) VALUES (" +
             s(idTabela) + ", " + s(idLinha) + ", current_date + " + s(diasDeHoje) + ", 'A', " + s(idFamilia) +
             ");"
             "INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto,"
             " quantidade_produzir, tipo_unidade_medida) VALUES (" +
             s(idTabela) + ", " + s(idTabela) + ", " + s(seq) + ", " + quantidade + ", '" + std::string(1, unidade) +
             "')");
    }

    // A pre-label created `diasAtras` days ago (0: today).
    void preEtiqueta(long long id, long long idLinha, long long seq, long long idFamilia, int diasAtras = 0) const
    {
        const auto s = [](long long v) { return std::to_string(v); };
        exec("INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, sequencial_produto,"
             " id_familia_rendimento, data_criacao) VALUES (" +
             s(id) + ", " + s(idLinha) + ", " + s(seq) + ", " + s(idFamilia) + ", localtimestamp - interval '" +
             s(diasAtras) + " days')");
    }

    // An automatic-production row of a pre-label; "NULL" box for a failed read.
    void leitura(long long idPreEtiqueta, const std::string& idLoteEntrada) const
    {
        if (idLoteEntrada != "NULL")
            exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada) VALUES (" + idLoteEntrada +
                 ") ON CONFLICT DO NOTHING");
        exec("INSERT INTO vorna_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
             " VALUES (nextval('vorna_pcp.sq_producao_automatica'), " +
             std::to_string(idPreEtiqueta) + ", " + idLoteEntrada + ")");
    }

    void pecas(long long id, long long seq, int pecasPorCaixa, int etiquetas, int diasDeHoje) const
    {
        const auto s = [](long long v) { return std::to_string(v); };
        exec("INSERT INTO vorna_pcp.produto_pecas (id_produto_pecas, sequencial_produto, quantidade_pecas,"
             " quantidade_etiquetas, data_programacao) VALUES (" +
             s(id) + ", " + s(seq) + ", " + s(pecasPorCaixa) + ", " + s(etiquetas) + ", current_date + " +
             s(diasDeHoje) + ")");
    }

    // A template layout whose data query reads the job's box number and
    // pieces (kept as it is when it exists).
    void layout(long long id, int ativo = 1) const
    {
        exec("INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, id_idioma, sql,"
             " layout_etiqueta) VALUES (" +
             std::to_string(id) + ", 'Pre " + std::to_string(id) + "', " + std::to_string(ativo) +
             ", 1, 1, 'SELECT CAST(:NUMERO_CAIXA AS text) AS \"N\", CAST(:QUANTIDADE AS text) AS \"Q\"',"
             " 'PRE;<<N>>;<<Q>>') ON CONFLICT (id_layout_exp) DO NOTHING");
    }

    std::unique_ptr<vorna::test::TestDatabase> db;
    std::unique_ptr<vorna::db::Session> sessao;
    std::string usuario;
};

} // namespace vorna::prelabels::test
