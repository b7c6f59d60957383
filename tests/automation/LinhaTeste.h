#pragma once

// The fixture of the automated line's tests on a real channel: the demo plant
// with the line operator signed in on the module's main database, labels
// going to a raw network printer, and the reading thread and its channel
// stopped after each test.

#include "automation/core/CanalEquipamento.h"
#include "automation/core/TThreadLeitura.h"
#include "platform/db/Session.h"
#include "tests/automation/CanaisTeste.h"
#include "tests/support/PrinterSinkProcess.h"
#include "tests/support/TestCluster.h"
#include "tests/support/TestSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorna::automation::teste {

class LinhaAutomaticaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_principal = vorna::test::testSession(db, QStringLiteral("Data_Base"), QStringLiteral("AUTOMACAO"),
                                               QStringLiteral("automacao"));
        m_principal->open();
    }
    void TearDown() override
    {
        paraThread();
        if (m_canal)
            m_canal->fechar();
    }

    // The channel, opened; it lives as long as the test, after the thread.
    template <typename Canal> Canal& canalDe(std::unique_ptr<Canal> canal)
    {
        AvisosGravados avisos;
        EXPECT_TRUE(canal->abrir(avisos)) << avisos.lista.join(u'\n').toStdString();
        auto& referencia = *canal;
        m_canal = std::move(canal);
        return referencia;
    }

    // The reading thread of that line on the channel, its labels to the printer.
    ConfiguracaoLeitura configuracao(qint64 linha, const char* esteira) const
    {
        ConfiguracaoLeitura c;
        c.idLinhaProducao = linha;
        c.vEsteira = QLatin1String(esteira);
        c.nomeEstacao = QStringLiteral("ESTACAO01");
        c.portaImpressora = m_sink.address();
        return c;
    }
    void iniciaThread(ConfiguracaoLeitura c, CanalEquipamento& canal)
    {
        m_thread = std::make_unique<TThreadLeitura>(std::move(c), canal, m_status);
        m_thread->start();
    }

    void paraThread()
    {
        if (!m_thread)
            return;
        m_thread->pedeParada();
        // The thread may be waiting on a label job, which needs this thread's events.
        esperar([&] { return m_thread->isFinished(); }, 30000);
        m_thread.reset();
    }

    std::string sql(const std::string& texto) const { return db.scalar(texto); }

    vorna::test::TestDatabase db;
    std::unique_ptr<vorna::db::Session> m_principal;
    vorna::test::PrinterSinkProcess m_sink;
    StatusGravado m_status;
    std::unique_ptr<CanalEquipamento> m_canal;
    std::unique_ptr<TThreadLeitura> m_thread;
};

} // namespace vorna::automation::teste
