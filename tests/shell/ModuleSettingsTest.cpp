// How long the module's sessions wait for the database after a lost
// connection: read from the module's settings file or the environment, and
// given to every session the module opens.
#include "shell/ModuleSettings.h"
#include "shell/TDataModule_Library.h"

#include "platform/db/ReconnectPolicy.h"
#include "platform/db/Session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using vorna::shell::ModuleSettings;

namespace {

struct Ambiente {
    Ambiente(const char* nome, const QByteArray& valor) : m_nome(nome)
    {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    ~Ambiente() { qunsetenv(m_nome); }
    const char* m_nome;
};

TEST(ModuleSettingsTest, TheReconnectWaitComesFromTheFileOrTheEnvironment)
{
    const struct {
        const char* arquivo;  // reconnect_wait in the settings file; null: no such line
        const char* ambiente; // VORNA_DB_RECONNECT_WAIT; null: unset
        int segundos;
    } casos[] = {
        {nullptr, nullptr, 60}, {"15", nullptr, 15}, {"15", "5", 5},
        {nullptr, "0", 0},      {"20", "x", 20},     {"-3", nullptr, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.arquivo ? c.arquivo : "-") + " / " + (c.ambiente ? c.ambiente : "-"));
        QTemporaryDir pasta;
        const QString ini = pasta.filePath(QStringLiteral("vornaprod.ini"));
        QFile arquivo(ini);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("[database]\nserver=host=/tmp dbname=x\n");
        if (c.arquivo)
            arquivo.write(QByteArray("reconnect_wait=") + c.arquivo + "\n");
        arquivo.close();
        const Ambiente settings("VORNA_MODULE_SETTINGS", ini.toLocal8Bit());
        const Ambiente espera("VORNA_DB_RECONNECT_WAIT", c.ambiente ? QByteArray(c.ambiente) : QByteArray());
        EXPECT_EQ(ModuleSettings::load().reconnectWaitSeconds, c.segundos);
    }
}

TEST(ModuleSettingsTest, EverySessionOfTheModuleWaitsAsLongAsTheSettingsSay)
{
    const auto antes = vorna::db::ReconnectPolicy::processDefault();
    ModuleSettings settings;
    settings.reconnectWaitSeconds = 7;
    {
        vorna::shell::TDataModule_Library modulo(nullptr, settings);
        EXPECT_EQ(modulo.Database1().reconnectPolicy().bound, std::chrono::seconds(7));
        // A label job's or the automated reader's session, opened later.
        vorna::db::Session propria(QStringLiteral("Data_Base#etiqueta"));
        EXPECT_EQ(propria.reconnectPolicy().bound, std::chrono::seconds(7));
    }
    vorna::db::ReconnectPolicy::setProcessDefault(antes);
}

} // namespace
