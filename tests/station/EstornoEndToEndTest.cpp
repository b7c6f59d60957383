// Reversal and second copy at the station from end to end (see
// EstacaoEndToEnd.h): a box weighed and printed with F5 is reversed with
// Alt+F11; a box named by the reader simulator is reversed with F11 and a
// reason; a second copy is printed with F10 under the supervisor's password.
// Each turn ends with Escape closing the station, as an operator closes it.
#include "tests/station/EstacaoEndToEnd.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using vorna::test::EstacaoEndToEnd;

class EstornoEndToEndTest : public EstacaoEndToEnd {
protected:
    // A reader set up for the label lookup ends its codes with CR LF.
    void SetUp() override
    {
        sobe(QStringLiteral("\\r\\n"));
        // A loaded machine may take more than the plant's 5 s between the
        // label and Alt+F11; the limit itself is tested at the station.
        db.exec("UPDATE vorna_pcp.parametros SET limite_tempo_estorno_etiqueta = 600");
    }

    std::string caixa(const std::string& numero, const char* colunas) const
    {
        return valor(std::string("SELECT ") + colunas + " FROM vorna_pcp.lote_entrada WHERE numero_caixa = '" + numero +
                     "'");
    }
    std::string saidas(const std::string& numero) const
    {
        return valor("SELECT count(*) FROM vorna_pcp.conta_corrente_lote WHERE entrada_saida = 'S'"
                     " AND numero_caixa = '" +
                     numero + "'");
    }
};

// The operator weighs a box, finds it on an open pallet, and Alt+F11 takes
// it back: reversed with the plant's reason, out of production and stock,
// off its pallet (kept as the pallet it left); no other box changes.
TEST_F(EstornoEndToEndTest, F5ThenAltF11ReversesThePrintedBoxAndEscapeClosesTheStation)
{
    db.exec("INSERT INTO vorna_pcp.pallet (id_pallet, situacao) VALUES (80, 'I')");
    const int antes = caixas();
    std::string numero;
    QString pergunta;
    abreEstacao(QStringLiteral("OPERADOR"), [&](QWidget* estacao, ModalWatcher& watcher) {
        ASSERT_NO_FATAL_FAILURE(iniciaComProduto(estacao, QStringLiteral("1001")));
        ASSERT_NO_FATAL_FAILURE(pesaCaixa(estacao, 22.4));
        numero = valor("SELECT numero_caixa FROM vorna_pcp.lote_entrada ORDER BY id_lote_entrada DESC LIMIT 1");
        db.exec("UPDATE vorna_pcp.lote_entrada SET id_pallet = 80 WHERE numero_caixa = '" + numero + "'");
        esperaMensagem(watcher, QStringLiteral("ConfirmaEstornoUltima"), pergunta, QMessageBox::Yes);
        QTest::keyClick(alvo(), Qt::Key_F11, Qt::AltModifier);
        EXPECT_TRUE(watcher.allAnswered()) << "Alt+F11 asked nothing";
        EXPECT_TRUE(controle<QToolButton>(estacao, "B_Producao")->isEnabled()) << "the station waits for F1";
    });
    EXPECT_EQ(pergunta.toStdString(), "Deseja estornar a última pesagem?");
    ASSERT_FALSE(numero.empty());
    EXPECT_EQ(caixa(numero, "estorno || '/' || producao || '/' || id_motivo_estorno || '/' || usuario_estorno"),
              "1/0/1/OPERADOR");
    EXPECT_EQ(caixa(numero, "coalesce(CAST(id_pallet AS text), '-') || '/' || id_pallet_estorno"), "-/80");
    EXPECT_EQ(saidas(numero), "1");
    EXPECT_EQ(caixas(), antes + 1) << "a reversal keeps the box";
}

// The supervisor presses F11; the lookup opens on the reader, which reads
// the box label's full bar code (box number and factory, weight, date):
// the box shows, the reason is typed, OK reverses it with that reason.
TEST_F(EstornoEndToEndTest, F11ReversesTheBoxTheReaderNamesWithTheReasonGiven)
{
    db.exec("INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
            " tara_total, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal,"
            " data_producao, data_etiqueta) VALUES"
            " (9101, '00009101001', 1, 20.5, 0.8, 1, 1, 1, 1, 'ESTACAO01', current_date, localtimestamp),"
            " (9102, '00009102001', 1, 21.5, 0.8, 1, 1, 1, 1, 'ESTACAO01', current_date, localtimestamp)");
    QString sucesso;
    abreEstacao(QStringLiteral("SUPERVISOR"), [&](QWidget* estacao, ModalWatcher& watcher) {
        QTest::keyClick(alvo(), Qt::Key_F1);
        ASSERT_TRUE(controle<QToolButton>(estacao, "B_Estorno")->isEnabled()) << "the supervisor reverses any label";
        watcher.expect("TF_ImpressaoEtiquetasDetalhe", [&](QWidget* detalhe) {
            EXPECT_EQ(detalhe->windowTitle().toStdString(), "Estorno de Etiqueta");
            auto* leitorEscolhido = controle<QRadioButton>(detalhe, "AdrockRadioButton1");
            auto* numeroLido = controle<QLineEdit>(detalhe, "Edit1");
            auto* ok = controle<QAbstractButton>(detalhe, "SpeedButton2");
            ASSERT_TRUE(leitorEscolhido && numeroLido && ok);
            EXPECT_TRUE(leitorEscolhido->isChecked());
            leitor->envia(QStringLiteral("000091010010205002612153"));
            ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, kEspera)) << "the reading found no box";
            EXPECT_EQ(numeroLido->text().toStdString(), "00009101001");
            EXPECT_EQ(controle<QLabel>(detalhe, "lblPesoLiquido")->text().toStdString(), "20.500");
            auto* motivo = controle<QLineEdit>(detalhe, "edtMotivoEstorno");
            ASSERT_TRUE(motivo);
            motivo->setFocus();
            QTest::keyClicks(motivo, QStringLiteral("2"));
            watcher.expect("TF_ImpressaoEtiquetasMensagem", [&](QWidget* mensagem) {
                sucesso = controle<QLabel>(mensagem, "Panel1")->text();
                controle<QAbstractButton>(mensagem, "SpeedButton1")->click();
            });
            QTest::keyClick(alvo(), Qt::Key_F5);
        });
        QTest::keyClick(alvo(), Qt::Key_F11);
        EXPECT_TRUE(watcher.allAnswered()) << "F11 opened no lookup or said nothing";
    });
    EXPECT_EQ(sucesso.toStdString(), "Estorno de Etiqueta realizado com sucesso!");
    EXPECT_EQ(caixa("00009101001", "estorno || '/' || producao || '/' || id_motivo_estorno || '/' || usuario_estorno"),
              "1/0/2/SUPERVISOR");
    EXPECT_EQ(saidas("00009101001"), "1");
    EXPECT_EQ(caixa("00009102001", "estorno || '/' || producao"), "0/1");
    EXPECT_EQ(saidas("00009102001"), "0");
}

// The operator may not authorise a copy; the supervisor types the password
// at F10, names the box and the reason: the copy reaches the printer, the
// box is marked copied with one copy row, and no box is added.
TEST_F(EstornoEndToEndTest, F10UnderTheSupervisorsPasswordPrintsASecondCopyAtTheSink)
{
    const int antes = caixas();
    std::string numero;
    abreEstacao(QStringLiteral("OPERADOR"), [&](QWidget* estacao, ModalWatcher& watcher) {
        ASSERT_NO_FATAL_FAILURE(iniciaComProduto(estacao, QStringLiteral("1001")));
        ASSERT_NO_FATAL_FAILURE(pesaCaixa(estacao, 23.1));
        numero = valor("SELECT numero_caixa FROM vorna_pcp.lote_entrada ORDER BY id_lote_entrada DESC LIMIT 1");
        watcher.expect("TF_VerificaSenha", [&](QWidget* senha) {
            auto* usuario = controle<QLineEdit>(senha, "Usuario");
            auto* campoSenha = controle<QLineEdit>(senha, "Senha");
            ASSERT_TRUE(usuario && campoSenha);
            usuario->setFocus();
            usuario->selectAll();
            QTest::keyClicks(usuario, QStringLiteral("supervisor"));
            campoSenha->setFocus();
            QTest::keyClicks(campoSenha, QStringLiteral("supervisor"));
            watcher.expect("TF_ImpressaoEtiquetasDetalhe", [&](QWidget* detalhe) {
                EXPECT_EQ(detalhe->windowTitle().toStdString(), "Segunda Via");
                auto* caixaDigitada = controle<QLineEdit>(detalhe, "Edit1");
                auto* motivo = controle<QLineEdit>(detalhe, "Edit3");
                ASSERT_TRUE(caixaDigitada && motivo);
                controle<QRadioButton>(detalhe, "AdrockRadioButton2")->click();
                caixaDigitada->setFocus();
                QTest::keyClicks(caixaDigitada, QString::fromStdString(numero));
                QTest::keyClick(caixaDigitada, Qt::Key_Return); // the next control: the lookup runs
                ASSERT_TRUE(controle<QAbstractButton>(detalhe, "SpeedButton2")->isEnabled()) << "no box found";
                motivo->setFocus();
                QTest::keyClicks(motivo, QStringLiteral("1"));
                QTest::keyClick(alvo(), Qt::Key_F5);
            });
            QTest::keyClick(campoSenha, Qt::Key_Return);
        });
        QTest::keyClick(alvo(), Qt::Key_F10);
        EXPECT_TRUE(watcher.allAnswered()) << "F10 asked no password or opened no lookup";
        ASSERT_TRUE(QTest::qWaitFor([&] { return sink->jobs().size() == 2; }, kEspera))
            << "the copy did not reach the printer";
    });
    ASSERT_FALSE(numero.empty());
    const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_TRUE(jobs[1].contains(QByteArray::fromStdString(numero)));
    EXPECT_EQ(caixa(numero, "segunda_via"), "1");
    EXPECT_EQ(valor("SELECT count(*) || '/' || min(id_motivo_segunda_via) || '/' || min(estacao)"
                    "  FROM vorna_pcp.segunda_via s JOIN vorna_pcp.lote_entrada l USING (id_lote_entrada)"
                    " WHERE l.numero_caixa = '" +
                    numero + "'"),
              "1/1/ESTACAO01");
    EXPECT_EQ(caixas(), antes + 1) << "a copy adds no box";
}

} // namespace
