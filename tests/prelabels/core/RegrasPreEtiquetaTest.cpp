// The pre-label screens' rules that need no database: the margin, the
// quantity list's save rule and the label queue's bound and hand-over.
#include "prelabels/core/RegrasPreEtiqueta.h"
#include "labels/TarefaEtiqueta.h"
#include "prelabels/core/FilaEtiquetas.h"
#include "tests/support/Espera.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace vorna::prelabels;

TEST(RegrasPreEtiquetaTest, TheMarginIsANumberOrNothing)
{
    const struct {
        const char* texto;
        std::optional<double> esperado;
    } casos[] = {{"10", 10},
                 {" 12,5 ", 12.5},
                 {"0", 0},
                 {"-5", -5},
                 {"", std::nullopt},
                 {"   ", std::nullopt},
                 {"dez", std::nullopt},
                 {"10%", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(margem(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(RegrasPreEtiquetaTest, AQuantityRowNeedsPiecesAndLabelsAboveZero)
{
    const struct {
        QVariant numero, gerar;
        bool valida;
    } casos[] = {{12, 40, true}, {1, 1, true},   {0, 40, false},         {12, 0, false},
                 {-3, 5, false}, {5, -3, false}, {QVariant(), 5, false}, {5, QVariant(), false}};
    for (const auto& c : casos)
        EXPECT_EQ(linhaQuantidadeValida(c.numero, c.gerar), c.valida)
            << c.numero.toString().toStdString() << "/" << c.gerar.toString().toStdString();
    EXPECT_EQ(contagem(-4), 0);
    EXPECT_EQ(contagem(7), 7);
}

TEST(RegrasPreEtiquetaTest, TheQueueKeepsAtMostItsBoundAliveAndStartsEveryLabelInOrder)
{
    std::vector<std::shared_ptr<vorna::labels::TarefaEtiqueta>> tarefas;
    QStringList iniciadas;
    FilaEtiquetas fila(3, [&](const vorna::labels::TEtiqueta& e) {
        iniciadas << e.numeroCaixa;
        tarefas.push_back(std::make_shared<vorna::labels::TarefaEtiqueta>());
        return tarefas.back();
    });
    for (int i = 1; i <= 10; ++i) {
        vorna::labels::TEtiqueta e;
        e.numeroCaixa = QString::number(i);
        fila.enfileira(e);
    }
    EXPECT_EQ(fila.vivas(), 3);
    EXPECT_EQ(fila.aguardando(), 7);
    // Jobs end out of order; the queue fills the free places.
    tarefas[1]->marcaTerminado();
    ASSERT_TRUE(vorna::test::esperar([&] { return fila.iniciadas() == 4; }));
    EXPECT_EQ(fila.vivas(), 3);
    while (!fila.ociosa()) {
        for (auto& t : tarefas)
            t->marcaTerminado();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(iniciadas, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(fila.maiorVivas(), 3);
}

TEST(RegrasPreEtiquetaTest, AJobsEndStartsTheNextLabelWithoutWaitingForTheQueuesLook)
{
    std::vector<std::shared_ptr<vorna::labels::TarefaEtiqueta>> tarefas;
    FilaEtiquetas fila(1, [&](const vorna::labels::TEtiqueta& e) {
        tarefas.push_back(std::make_shared<vorna::labels::TarefaEtiqueta>());
        // Label "2" ends before the queue has its hold on it.
        if (e.numeroCaixa == QLatin1String("2"))
            tarefas.back()->marcaTerminado();
        return tarefas.back();
    });
    for (const char* numero : {"1", "2", "3"}) {
        vorna::labels::TEtiqueta e;
        e.numeroCaixa = QString::fromLatin1(numero);
        fila.enfileira(e);
    }
    ASSERT_EQ(fila.iniciadas(), 1);
    // The job ends on a thread of its own; only the notices queued to this
    // thread are served (the queue's timer is not), and they start label 2,
    // whose own end starts label 3.
    std::thread([&] { tarefas[0]->marcaTerminado(); }).join();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(fila.iniciadas(), 3);
    tarefas[2]->marcaTerminado();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(fila.ociosa());
}
