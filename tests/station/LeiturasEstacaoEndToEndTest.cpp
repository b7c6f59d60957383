// What the station reads besides the weight, from end to end (see
// EstacaoEndToEnd.h): the internal labels of the pieces, read by the reader
// simulator into the label check and linked to the box printed after it;
// an alphanumeric pre-label typed at F9, whose box is printed for it.
#include "tests/station/EstacaoEndToEnd.h"

#include <QAbstractButton>
#include <QSpinBox>

namespace {

using vorna::test::EstacaoEndToEnd;

class LeiturasEstacaoEndToEndTest : public EstacaoEndToEnd {
protected:
    // The box printed last, and what its label job left at the printer.
    std::string ultimaCaixa() const
    {
        return valor("SELECT numero_caixa FROM vorna_pcp.lote_entrada ORDER BY id_lote_entrada DESC LIMIT 1");
    }
};

// Order 1 packs striploin steaks (product 1002) with internal labels: the
// product from the reader opens the label check on the reader's port, the
// reader reads two free labels, F5 confirms them as the box's pieces; the
// box weighed and confirmed is printed and the two labels name it.
TEST_F(LeiturasEstacaoEndToEndTest, InternalLabelsFromTheReaderGoIntoThePrintedBox)
{
    db.exec("UPDATE vorna_pcp.tabela_pcp SET operacao = 'P' WHERE id_tabela_pcp = 1");
    QString lidas;
    abreEstacao(QStringLiteral("OPERADOR"), [&](QWidget* estacao, ModalWatcher& watcher) {
        watcher.expect("TF_ImpressaoEtiquetaConferencia", [&](QWidget* conferencia) {
            auto* contador = controle<QLabel>(conferencia, "lblLidas");
            ASSERT_TRUE(contador);
            leitor->envia(QStringLiteral("0000000002000010020002"));
            leitor->envia(QStringLiteral("0000000002000010020004"));
            EXPECT_TRUE(QTest::qWaitFor([&] { return contador->text() == QLatin1String("002"); }, kEspera))
                << "read: " << qPrintable(contador->text());
            lidas = contador->text();
            QTest::keyClick(alvo(), Qt::Key_F5);
        });
        ASSERT_NO_FATAL_FAILURE(iniciaComProduto(estacao, QStringLiteral("1002")));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return watcher.allAnswered() && QApplication::activeModalWidget() == estacao; }, kEspera))
            << "the product opened no label check";
        auto* pecas = controle<QSpinBox>(estacao, "AdrockSpinEdit1");
        ASSERT_TRUE(pecas);
        EXPECT_EQ(pecas->value(), 2);
        ASSERT_NO_FATAL_FAILURE(pesaCaixa(estacao, 18.75));
    });
    EXPECT_EQ(lidas.toStdString(), "002");
    const std::string numero = ultimaCaixa();
    EXPECT_EQ(valor("SELECT string_agg(CAST(ei.id_etiqueta_interna AS text), ',' ORDER BY ei.id_etiqueta_interna)"
                    "  FROM vorna_pcp.etiqueta_interna ei JOIN vorna_pcp.lote_entrada le"
                    "    ON le.id_lote_entrada = ei.id_lote_entrada WHERE le.numero_caixa = '" +
                    numero + "'"),
              "2,4");
    EXPECT_EQ(valor("SELECT quantidade || '/' || id_item_tabela_pcp FROM vorna_pcp.lote_entrada"
                    " WHERE numero_caixa = '" +
                    numero + "'"),
              "2/2");
    const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains(QByteArray::fromStdString(numero)));
}

// A line keying its pre-labels alphanumerically: F9, the pre-label's code
// typed as a wedge scanner types it (product, then the key in characters 12
// to 18), the reading confirms itself with the pre-label's pieces; the box
// weighed for it is printed and its automatic-production row names it, so
// that the same pre-label read again is refused as used.
TEST_F(LeiturasEstacaoEndToEndTest, AnAlphanumericPreLabelAtF9BecomesTheBoxPrinted)
{
    db.exec("UPDATE vorna_pcp.linha_producao SET pre_etiqueta_idalfanumerico = 1 WHERE id_linha_producao = 1");
    const QString chave =
        QString::fromStdString(valor("SELECT id_alfa FROM vorna_pcp.pre_etiqueta WHERE id_pre_etiqueta = 508"));
    ASSERT_EQ(chave.size(), 7);
    const QString codigo = QStringLiteral("00000100100") + chave;
    QString usada;
    abreEstacao(QStringLiteral("OPERADOR"), [&](QWidget* estacao, ModalWatcher& watcher) {
        QTest::keyClick(alvo(), Qt::Key_F1);
        const auto lePreEtiqueta = [&](const std::function<void(QWidget*)>& depois) {
            watcher.expect("TF_LeituraPreEtiqueta", [&, depois](QWidget* leitura) {
                auto* campo = controle<QLineEdit>(leitura, "edtEtiqueta");
                ASSERT_TRUE(campo);
                QTest::keyClicks(campo, codigo);
                QTest::keyClick(campo, Qt::Key_Return);
                depois(leitura);
            });
            QTest::keyClick(alvo(), Qt::Key_F9);
            EXPECT_TRUE(watcher.allAnswered()) << "F9 opened no reading";
        };
        lePreEtiqueta([](QWidget* leitura) { EXPECT_FALSE(leitura->isVisible()) << "it confirms itself"; });
        EXPECT_EQ(controle<QLineEdit>(estacao, "Edit2")->text().toStdString(), "1001");
        EXPECT_EQ(controle<QSpinBox>(estacao, "AdrockSpinEdit1")->value(), 10);
        ASSERT_NO_FATAL_FAILURE(pesaCaixa(estacao, 21.9));
        // Read again: refused as used, the reading stays open for another.
        watcher.expect("TF_MensagemPadrao", [&](QWidget* mensagem) {
            usada = controle<QLabel>(mensagem, "lblMsg")->text();
            mensagem->close();
        });
        lePreEtiqueta([&](QWidget* leitura) {
            EXPECT_TRUE(leitura->isVisible());
            QTest::keyClick(leitura, Qt::Key_Escape);
        });
    });
    EXPECT_EQ(usada.toStdString(), "ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)");
    const std::string numero = ultimaCaixa();
    EXPECT_EQ(valor("SELECT pa.id_pre_etiqueta || '/' || le.quantidade FROM vorna_pcp.producao_automatica pa"
                    "  JOIN vorna_pcp.lote_entrada le ON le.id_lote_entrada = pa.id_lote_entrada"
                    " WHERE le.numero_caixa = '" +
                    numero + "'"),
              "508/10");
    const QList<QByteArray> jobs = sink->jobsBeforeSentinel();
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(jobs[0].contains(QByteArray::fromStdString(numero)));
}

} // namespace
