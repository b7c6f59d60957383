#pragma once

// Helpers of the automated line's channel tests: a simulator process, the
// reading side of a channel on a thread of its own, and recorded statuses.

#include "automation/core/CanalEquipamento.h"
#include "automation/core/PassosStatus.h"
#include "devices/AvisoDispositivo.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "labels/TextoAnsi.h"
#include "tests/support/Espera.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

// Failures show texts, not code units.
inline void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace vorna::automation::teste {

inline QString programa(const char* pasta, const char* nome)
{
    return qEnvironmentVariable("VORNA_BINARY_DIR") +
           QStringLiteral("/tools/%1/%2").arg(QLatin1String(pasta), QLatin1String(nome));
}

// A simulator that prints "ready <where>" once it works; its other output
// lines are kept.
class Simulador final {
public:
    Simulador(const QString& caminho, const QStringList& args)
    {
        m_proc.start(caminho, args);
        m_proc.waitForStarted(5000);
        QElapsedTimer t;
        t.start();
        while (m_onde.isEmpty() && t.elapsed() < 10000 && m_proc.state() == QProcess::Running) {
            if (!m_proc.canReadLine())
                m_proc.waitForReadyRead(100);
            while (m_proc.canReadLine()) {
                const QByteArray linha = m_proc.readLine().trimmed();
                if (linha.startsWith("ready "))
                    m_onde = QString::fromLatin1(linha.mid(6));
            }
        }
    }
    ~Simulador()
    {
        m_proc.write("quit\n");
        if (!m_proc.waitForFinished(2000)) {
            m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }
    bool pronto() const { return !m_onde.isEmpty(); }
    QString onde() const { return m_onde; }
    void comando(const QString& linha) { m_proc.write(linha.toLatin1() + '\n'); }
    // Output lines so far (serving this thread's events meanwhile is the caller's).
    QStringList linhas()
    {
        while (m_proc.canReadLine())
            m_linhas << QString::fromLatin1(m_proc.readLine().trimmed());
        m_proc.waitForReadyRead(5);
        while (m_proc.canReadLine())
            m_linhas << QString::fromLatin1(m_proc.readLine().trimmed());
        return m_linhas;
    }
    QStringList linhasCom(const QString& prefixo)
    {
        QStringList r;
        for (const QString& l : linhas())
            if (l.startsWith(prefixo))
                r << l.mid(prefixo.size());
        return r;
    }

private:
    QProcess m_proc;
    QString m_onde;
    QStringList m_linhas;
};

// An answer to the equipment as its bytes go out (the plant's code page), in hex.
inline QString hexAnsi(const QString& texto)
{
    return QString::fromLatin1(vorna::labels::paraAnsi(texto).toHex());
}

class StatusGravado final : public PassosStatus {
public:
    void Aguardando() override { grava(QStringLiteral("Aguardando")); }
    void Sincronizar() override { grava(QStringLiteral("Sincronizar")); }
    void RetornoServer() override { grava(QStringLiteral("RetornoServer")); }
    void ExecutaBotaoAtualizar() override { grava(QStringLiteral("ExecutaBotaoAtualizar")); }
    void Fim(const QString& motivo) override { grava(QStringLiteral("Fim:") + motivo); }
    QStringList passos() const
    {
        QMutexLocker l(&m_mutex);
        return m_passos;
    }

private:
    void grava(const QString& passo)
    {
        QMutexLocker l(&m_mutex);
        m_passos << passo;
    }
    mutable QMutex m_mutex;
    QStringList m_passos;
};

class ConsultasFixas final : public ConsultasCanal {
public:
    std::map<QString, qint64> alfas;
    Janela janela;
    std::optional<qint64> idPreEtiquetaDoAlfa(const QString& idAlfa) override
    {
        const auto it = alfas.find(idAlfa);
        return it == alfas.end() ? std::nullopt : std::optional<qint64>(it->second);
    }
    Janela janelaPesagem(qint64 /*idPreEtiqueta*/) override { return janela; }
};

class AvisosGravados final : public vorna::devices::AvisoDispositivo {
public:
    void advertencia(const QString& titulo, const QString& texto) override { lista << titulo + u'|' + texto; }
    QStringList lista;
};

// A bar-code reader on COM6 ending its codes in CR, and a serial scale on
// COM3 sending the frames of the simulator's "generic" protocol.
inline vorna::devices::TParametrizacaoPeriferico leitorEBalancaGenerica()
{
    vorna::devices::TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = QStringLiteral("COM6");
    p.StringFimLeitor = QStringLiteral("\r");
    p.balancaComunicacao = QStringLiteral("S");
    p.PortaComunicacao = QStringLiteral("COM3");
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.PosicoesInicioPeso = 4;
    p.TamanhoString = 6;
    p.NumeroDecimais = 3;
    return p;
}

// The reading thread's side of a channel: takes items until interrupted and
// answers each with responder (when set).
class LeitorCanal final {
public:
    using Resposta = std::function<std::optional<QString>(const LeituraEquipamento&)>;

    LeitorCanal(CanalEquipamento& canal, ConsultasCanal& consultas, Resposta resposta = {})
        : m_canal(canal), m_consultas(consultas), m_resposta(std::move(resposta))
    {
        m_thread = std::thread([this] {
            while (auto item = m_canal.proximoRegistro(m_consultas, m_status)) {
                if (m_resposta)
                    if (const auto r = m_resposta(*item))
                        m_canal.responder(item->origem, *r);
                QMutexLocker l(&m_mutex);
                m_itens.push_back(*item);
            }
        });
    }
    ~LeitorCanal() { parar(); }
    void parar()
    {
        m_canal.interromper();
        if (m_thread.joinable())
            m_thread.join();
    }
    std::vector<LeituraEquipamento> itens() const
    {
        QMutexLocker l(&m_mutex);
        return m_itens;
    }
    std::size_t quantos() const { return itens().size(); }
    QStringList registros() const
    {
        QStringList r;
        for (const auto& i : itens())
            r << i.registro.FRetorno;
        return r;
    }
    StatusGravado& status() { return m_status; }

private:
    CanalEquipamento& m_canal;
    ConsultasCanal& m_consultas;
    Resposta m_resposta;
    StatusGravado m_status;
    mutable QMutex m_mutex;
    std::vector<LeituraEquipamento> m_itens;
    std::thread m_thread;
};

using vorna::test::esperar;

} // namespace vorna::automation::teste
