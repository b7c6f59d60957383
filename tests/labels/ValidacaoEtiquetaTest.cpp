// The label checks on a real plant database: each check's message and font
// size, their order, the inclusive limits, the server clock and the
// traced raw material.
#include "labels/ValidacaoEtiqueta.h"
#include "platform/db/DatabaseError.h"
#include "tests/labels/BancoProducao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorna::labels;
using vorna::labels::test::BancoProducao;

namespace {

// Each test starts from the demo box. valida clears the earlier messages and runs
// ValidacaoEtiqueta with kThread. mensagem turns the result into one comparable string.
class ValidacaoEtiquetaTest : public BancoProducao {
protected:
    // The server's current_date, read as ISO text, because the date checks go by the server clock
    // and not the test machine's.
    QDate dataServidor()
    {
        return QDate::fromString(QString::fromStdString(db.scalar("select current_date")), Qt::ISODate);
    }
    // The dd/MM/yyyy form in which the messages print dates.
    static QString dia(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

    bool valida()
    {
        // Cleared first so mensagem() sees only this call's messages.
        avisos.avisos.clear();
        return ValidacaoEtiqueta(etiqueta, QString::fromLatin1(kThread), avisos).ValidaEtiqueta();
    }

    // The only message shown, with its font size; empty when none.
    QString mensagem() const
    {
        // Several messages give "<N messages>", so a comparison fails visibly instead of picking
        // one of them.
        if (avisos.avisos.size() != 1)
            return avisos.avisos.isEmpty() ? QString() : QStringLiteral("<%1 messages>").arg(avisos.avisos.size());
        // For example "Informe o Lote! [35]": the text, then the font size in brackets.
        return avisos.avisos[0].mensagem + QStringLiteral(" [") + QString::number(avisos.avisos[0].tamanhoFonte) +
               QStringLiteral("]");
    }

    TEtiqueta etiqueta = caixaDemo();
};

TEST_F(ValidacaoEtiquetaTest, DemoBoxPassesEveryCheck)
{
    // Turns on every optional check, with limits the demo box meets: pieces 1 to 10 and weight 5
    // to 30.
    etiqueta.validaTara = etiqueta.validaPeso = etiqueta.validaQtdMinima = etiqueta.validaQtdMaxima = true;
    etiqueta.qtdPcMinima = 1;
    etiqueta.qtdPcMaxima = 10;
    etiqueta.validaIdiomaProduto = etiqueta.validaPesoMinimoMaximo = etiqueta.validarDataValidade = true;
    etiqueta.pesoMinimo = 5;
    etiqueta.pesoMaximo = 30;
    etiqueta.utilizaRendimento = true;
    etiqueta.producao = 1;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    EXPECT_TRUE(avisos.avisos.isEmpty());
}

TEST_F(ValidacaoEtiquetaTest, EachFailingCheckShowsItsMessageAndFont)
{
    // One failing check: sql runs first on the database, ajusta changes a fresh demo box, and
    // esperado holds the text with its font size.
    struct Caso {
        const char* nome;
        std::string sql;
        std::function<void(TEtiqueta&)> ajusta;
        QString esperado;
    };
    // Dates in the texts come from the case's own box (%PRODUCAO%, %VALIDADE%)
    // and from the server's day at the check (%LIMITE%), never from a clock
    // read earlier: a run may cross midnight.
    const QString hoje = QStringLiteral("%VALIDADE%");
    // Placeholders filled per case in the loop: %PRODUCAO% and %VALIDADE% from the box, %LIMITE%
    // from the server's day.
    const QString depois = QStringLiteral("%PRODUCAO%");
    const QString limite = QStringLiteral("%LIMITE%");
    // Each case is meant to trip exactly one check, and the expected font size differs between
    // checks.
    const Caso casos[] = {
        {"ordem", "", [](TEtiqueta& e) { e.idTabelaPcp = 999; },
         QStringLiteral("Ordem de Produção não informada!\rÉ necessário Informar! [24]")},
        {"lote", "", [](TEtiqueta& e) { e.numeroLote = 77; }, QStringLiteral("Informe o Lote! [35]")},
        {"produto", "", [](TEtiqueta& e) { e.codigoProduto = QStringLiteral("  "); },
         QStringLiteral("Informe o Produto! [35]")},
        {"pecas", "", [](TEtiqueta& e) { e.qtdPC = 0; }, QStringLiteral("Informe a Quantidade de Peças! [35]")},
        {"tara", "",
         [](TEtiqueta& e) {
             e.validaTara = true;
             // Just below zero.
             e.tara = -0.1;
         },
         QStringLiteral("Tara inválida, não pode ser negativa! [30]")},
        {"peso", "",
         [](TEtiqueta& e) {
             e.validaPeso = true;
             e.pesoLiquido = 0;
         },
         QStringLiteral("Peso inválido!\rPeso 0(zerado)! [30]")},
        {"minimo", "",
         [](TEtiqueta& e) {
             e.validaQtdMinima = true;
             // One above the demo box's 5 pieces.
             e.qtdPcMinima = 6;
         },
         QStringLiteral("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 6 ) [20]")},
        {"maximo", "",
         [](TEtiqueta& e) {
             e.validaQtdMaxima = true;
             // One below the demo box's 5 pieces.
             e.qtdPcMaxima = 4;
         },
         QStringLiteral("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 4 ) [20]")},
        {"pausa",
         "update vorna_pcp.item_tabela_pcp set situacao = 'P' where id_item_tabela_pcp = 1",
         {},
         QStringLiteral("Item em Pausa! [35]")},
        {"concluido",
         "update vorna_pcp.item_tabela_pcp set situacao = 'C' where id_item_tabela_pcp = 1",
         {},
         QStringLiteral("Item já concluído! [35]")},
        {"manual",
         "update vorna_pcp.item_tabela_pcp set quantidade_produzida = 3 where id_item_tabela_pcp = 1",
         {},
         QStringLiteral(
             "Operação não permitida! Já existe lançamento de produção manual para este produto 1001 e OP 1 ! "
             "[18]")},
        {"idioma", "",
         [](TEtiqueta& e) {
             e.validaIdiomaProduto = true;
             e.idIdioma = 9;
         },
         QStringLiteral("Idioma não cadastrado para o produto selecionado! [20]")},
        {"faixa", "",
         [](TEtiqueta& e) {
             e.validaPesoMinimoMaximo = true;
             // The minimum is above the demo weight of 20.5. The message prints both limits with
             // three decimals and a comma: 21,000 and 30,250.
             e.pesoMinimo = 21;
             e.pesoMaximo = 30.25;
         },
         QStringLiteral("Peso inválido!\rDeve estar entre 21,000 Kg e 30,250 Kg [23]")},
        {"producao futura", "",
         [](TEtiqueta& e) {
             e.validarDataValidade = true;
             // Three days ahead, one past the limit of the server's day plus two.
             e.dataProducao = e.dataProducao.addDays(3);
         },
         QStringLiteral("Data de Produção(") + depois +
             QStringLiteral(") inválida!!\rA maior data possível setada nos "
                            "parâmetros de Materiais (parâmetro \"Dias "
                            "Futuro Estoque\") é ") +
             limite +
             QStringLiteral(".\rAltere o parâmetro ou modifique a data de produção na Ordem de Produção. [20]")},
        {"validade", "", [](TEtiqueta& e) { e.dataValidade = QDateTime(QDate::currentDate(), QTime(0, 0)); },
         QStringLiteral("Data de Validade(") + hoje + QStringLiteral(") inválida!! [20]")},
        {"ordem nao iniciada", "update vorna_pcp.historico_horas_tabela_pcp set situacao = 'S' where id_tabela_pcp = 1",
         [](TEtiqueta& e) { e.utilizaRendimento = true; },
         QStringLiteral("Ordem de Produção não Iniciada pelo Controle de Produção! [25]")},
        {"rendimento", "",
         [](TEtiqueta& e) {
             e.utilizaRendimento = true;
             e.producao = 1;
             e.idItemTabelaPcp = 3;
             e.idTabelaPcp = 2;
             e.sequencialProduto = 3;
             // Product 2001 on order 2, item 3, has no yield parameter. The trailing space is
             // absent from the expected message.
             e.codigoProduto = QStringLiteral("2001 ");
         },
         QStringLiteral("Rendimento ativado!!!\rProduto 2001 não possui \"parâmetro de rendimento\" cadastrado.\r"
                        "Processo abortado! [25]")},
        {"fabrica", "",
         [](TEtiqueta& e) {
             e.origemProcessoLinha = QStringLiteral("T");
             e.idLinhaProducao = 3;
             e.imprimeCodigoFabricaCodBar = true;
             e.codigoFabricaCodBar.clear();
         },
         QStringLiteral("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código "
                        "=> 3 [20]")},
    };
    // Each case rebuilds the demo box, and the cases that change rows put them back at the end.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.sql.empty())
            db.exec(c.sql);
        etiqueta = caixaDemo();
        if (c.ajusta)
            c.ajusta(etiqueta);
        // Read before and after the check, so the text is accepted with either day when the run
        // crosses midnight.
        const QDate servidorAntes = dataServidor();
        EXPECT_FALSE(valida());
        const QDate servidorDepois = dataServidor();
        QString esperado = c.esperado;
        // Fills the production and expiry dates from the box the case actually validated.
        esperado.replace(QStringLiteral("%PRODUCAO%"), dia(etiqueta.dataProducao.date()))
            .replace(QStringLiteral("%VALIDADE%"), dia(etiqueta.dataValidade.date()));
        // The highest production date counts from the server's day during the check.
        const auto comLimite = [&](const QDate& d) {
            // The highest allowed production day is two days after the server's day.
            return QString(esperado).replace(QStringLiteral("%LIMITE%"), dia(d.addDays(2)));
        };
        EXPECT_TRUE(mensagem() == comLimite(servidorAntes) || mensagem() == comLimite(servidorDepois))
            << mensagem().toStdString() << "\nexpected: " << comLimite(servidorDepois).toStdString();
        ASSERT_EQ(avisos.avisos.size(), 1);
        // Every failing check asks for the error sound.
        EXPECT_TRUE(avisos.avisos[0].somErro);
        // Puts the item back to active with no manual production, and the order back to started,
        // so later cases start clean.
        if (!c.sql.empty())
            db.exec("update vorna_pcp.item_tabela_pcp set situacao = 'A', quantidade_produzida = null;"
                    " update vorna_pcp.historico_horas_tabela_pcp set situacao = 'A'");
    }
}

TEST_F(ValidacaoEtiquetaTest, LimitsAreInclusive)
{
    etiqueta.validaQtdMaxima = etiqueta.validaQtdMinima = etiqueta.validaPesoMinimoMaximo = true;
    // The minimum and maximum both equal the demo box's 5 pieces and still pass.
    etiqueta.qtdPcMinima = etiqueta.qtdPcMaxima = 5;
    etiqueta.pesoMinimo = 20.5;
    // Both weight limits equal the demo weight of 20.5.
    etiqueta.pesoMaximo = 20.5;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    etiqueta.pesoMaximo = 24;
    // The weight sits exactly on the upper limit of 24.
    etiqueta.pesoLiquido = 24;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    etiqueta.pesoLiquido = 20.5;
    // Six pieces against a maximum of 5 fails, and the message names the maximum.
    etiqueta.qtdPC = 6;
    EXPECT_FALSE(valida());
    EXPECT_TRUE(mensagem().contains(QStringLiteral("( Máximo: 5 )")));
}

TEST_F(ValidacaoEtiquetaTest, ExpiryComparedWithTheServerClock)
{
    // Today at midnight is already past; a minute from now is not.
    etiqueta.dataValidade = QDateTime(QDate::currentDate(), QTime(0, 0));
    EXPECT_FALSE(valida());
    // One minute ahead is still valid.
    etiqueta.dataValidade = QDateTime::currentDateTime().addSecs(60);
    EXPECT_TRUE(valida()) << mensagem().toStdString();
}

TEST_F(ValidacaoEtiquetaTest, ReprintAndReprocessingSkipTheOrderChecksButNotTheDates)
{
    for (const char* operacao : {"RE", "RP"}) {
        SCOPED_TRACE(operacao);
        etiqueta = caixaDemo();
        etiqueta.operacaoProcessoTela = QString::fromLatin1(operacao);
        // Breaks the order, product and piece checks, which reprint and reprocessing skip.
        etiqueta.idTabelaPcp = 999;
        etiqueta.codigoProduto.clear();
        etiqueta.qtdPC = 0;
        EXPECT_TRUE(valida()) << mensagem().toStdString();
        // An expiry of yesterday is still refused for both operations.
        etiqueta.dataValidade = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
        EXPECT_FALSE(valida());
        EXPECT_TRUE(mensagem().startsWith(QStringLiteral("Data de Validade(")));
    }
}

TEST_F(ValidacaoEtiquetaTest, CarcassLineWithFactoryCodeSkipsTheOrderChecks)
{
    etiqueta.origemProcessoLinha = QStringLiteral("T");
    etiqueta.imprimeCodigoFabricaCodBar = true;
    etiqueta.codigoFabricaCodBar = QStringLiteral("001");
    // No order, lot or pieces, and zero weight with the weight check on: all of these pass on this
    // line.
    etiqueta.idTabelaPcp = QVariant();
    etiqueta.numeroLote = 0;
    etiqueta.qtdPC = 0;
    etiqueta.validaPeso = true;
    etiqueta.pesoLiquido = 0;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
}

TEST_F(ValidacaoEtiquetaTest, OnlyTheFirstFailingCheckIsShown)
{
    // Four checks fail at once, but only the first in order, the production order, is reported.
    etiqueta.idTabelaPcp = 999;
    etiqueta.numeroLote = 77;
    etiqueta.qtdPC = 0;
    etiqueta.dataValidade = QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
    EXPECT_FALSE(valida());
    EXPECT_EQ(mensagem(), QStringLiteral("Ordem de Produção não informada!\rÉ necessário Informar! [24]"));
}

TEST_F(ValidacaoEtiquetaTest, GenericOrderItemIsClosedWhileTheLabelStaysValid)
{
    // With 104 already boxed plus this label's 1.5, production goes past 100 plus the tolerance of
    // 5, and the test expects the item to be closed.
    db.exec("update vorna_pcp.item_tabela_pcp set quantidade_produzir = 100, tolerancia = 5 where"
            " id_item_tabela_pcp = 1");
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_item_tabela_pcp",
                "'G1', 1, 104, 1, 1, 1");
    etiqueta.OrdemProducaoGenerica = true;
    etiqueta.pesoLiquido = 1.5;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    EXPECT_EQ(db.scalar("select situacao from vorna_pcp.item_tabela_pcp where id_item_tabela_pcp = 1"), "C");
}

TEST_F(ValidacaoEtiquetaTest, TracedReceptionBalanceLimitsTheNetWeight)
{
    // The reception of 500 and the 470.5 produced from it leave 29.5. D1 has a return lot, so its
    // 9 is not counted.
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_item_recepcao_produto, id_rastreio_origem",
                "'R1', 2, 500, 1, 1, 1");
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_rastreio_origem",
                "'P1', 2, 470.5, 1, 1, 1");
    // A returned box does not count as produced.
    insereCaixa("numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp, id_item_lote_devolucao,"
                " id_rastreio_origem",
                "'D1', 2, 9, 1, 1, 5, 1");

    TRastreioOrigem rastreio;
    ValidacaoEtiqueta::BuscaRastreioOrigem(rastreio, 1);
    EXPECT_DOUBLE_EQ(rastreio.pesoRecepcionado, 500);
    EXPECT_DOUBLE_EQ(rastreio.pesoProduzido, 470.5);
    EXPECT_DOUBLE_EQ(rastreio.saldoProduzir, 29.5);
    EXPECT_EQ(rastreio.unidadeMedida, QStringLiteral("KG"));
    EXPECT_EQ(rastreio.idOrdemRecebimento, 1);

    etiqueta.idRastreioOrigem = 1;
    // Exactly the balance passes; 29.51 is over it.
    etiqueta.pesoLiquido = 29.5;
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    etiqueta.pesoLiquido = 29.51;
    EXPECT_FALSE(valida());
    // The reception's date as the plant holds it (the demo plant was made "today",
    // which is yesterday for a run that crossed midnight).
    const QString recebida =
        QString::fromStdString(db.scalar("select to_char(data_recepcao, 'DD/MM/YYYY') from vorna_ven.recepcao_produto"
                                         " where id_recepcao_produto = 1"));
    // The quantities are printed with two decimals and a comma.
    EXPECT_EQ(mensagem(), QStringLiteral("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 500,00 Kg,"
                                         " Quantidade Produzida 470,50 Kg. Ordem de Recebimento 1 de ") +
                              recebida + QStringLiteral(" ID. Rastreio: 1 [18]"));

    // An ignored reception no longer limits anything.
    db.exec("update vorna_pcp.recepcao_item_rastreado set ignorar_recepcao = 1");
    ValidacaoEtiqueta::BuscaRastreioOrigem(rastreio, 1);
    // An ignored reception leaves zero balance and no unit, and the label passes again.
    EXPECT_EQ(rastreio.saldoProduzir, 0);
    EXPECT_TRUE(rastreio.unidadeMedida.isEmpty());
    EXPECT_TRUE(valida()) << mensagem().toStdString();
}

TEST_F(ValidacaoEtiquetaTest, TracedReceptionThatCannotBeReadStopsTheJob)
{
    etiqueta.idRastreioOrigem = 1;
    // With the table renamed, the read fails, and the error propagates as an exception instead of
    // a message.
    db.exec("alter table vorna_pcp.recepcao_item_rastreado rename to fora");
    EXPECT_THROW(valida(), vorna::db::DatabaseError);
}

TEST_F(ValidacaoEtiquetaTest, TraceablePiecesLeftFromTheHeadsThatEnteredTheOrder)
{
    // Ten heads deboned for the order on a deboning line; factor 2 pieces per head.
    db.exec(
        "update vorna_pcp.item_tabela_pcp set fator_rastreabilidade_desossa = 2 where id_item_tabela_pcp in (1, 2)");
    // Ten heads at factor 2 make 20 traceable pieces for the order.
    db.exec("insert into vorna_pec.pesagem_desossa (id_pesagem_desossa, id_tabela_pcp, id_linha_producao,"
            " sequencial_produto) select g, 1, 1, 1 from generate_series(1, 10) g");
    // Already packed: 12 pieces of the striploin, 4 of the rump (same group, factor 2 → 4 × 1/2 × 2).
    insereCaixa("numero_caixa, sequencial_produto, quantidade, id_tabela_pcp, id_item_tabela_pcp", "'T1', 1, 12, 1, 1");
    insereCaixa("numero_caixa, sequencial_produto, quantidade, id_tabela_pcp, id_item_tabela_pcp", "'T2', 2, 4, 1, 2");
    etiqueta.validaPcPrdRastreabilidade = true;
    etiqueta.qtdPC = 4; // 20 - 12 - 4 = 4 left
    EXPECT_TRUE(valida()) << mensagem().toStdString();
    etiqueta.qtdPC = 5;
    // Five pieces against the 4 left is refused.
    EXPECT_FALSE(valida());
    EXPECT_EQ(mensagem(), QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (5)"
                                         " ultrapassou a quantidade restante possível(4) em Relação a Matéria Prima"
                                         " que Entrou na Produção! [18]"));
    // A database error refuses the label, and the operator is told why.
    db.exec("alter function vorna_pcp.quantidade_pc_restante(text, numeric) rename to fora");
    etiqueta.qtdPC = 1;
    EXPECT_FALSE(valida());
    EXPECT_TRUE(mensagem().contains(QStringLiteral("quantidade_pc_restante"))) << mensagem().toStdString();
    EXPECT_TRUE(mensagem().endsWith(QStringLiteral("[12]"))) << mensagem().toStdString();
}

} // namespace
