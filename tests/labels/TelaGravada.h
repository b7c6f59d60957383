/*
 * Records a label job's screen calls as lines of text in passos, without touching any widget. Each
 * override formats its step and hands it to grava, which adds the control's objectName in front
 * when a control is given and sets foraDaTela once any step runs off the application's thread.
 * AtualizaStatus also passes its text to aoAtualizarStatus when that is set, so a test can act
 * while the job is still running.
 */
#pragma once

#include "labels/TelaEtiqueta.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QThread>

#include <functional>

namespace vorna::labels::test {

// Keeps every screen step of a label job as one line of text, and whether
// each ran on the user-interface thread.
class TelaGravada final : public TelaEtiqueta {
public:
    void IniciaStatus(QObject* barra, const QString& texto) override
    {
        grava(barra, QStringLiteral("inicia ") + texto);
    }
    void AtualizaStatus(QObject* barra, const QString& texto) override
    {
        grava(barra, QStringLiteral("status ") + texto);
        if (aoAtualizarStatus)
            aoAtualizarStatus(texto);
    }
    void AjustaBarraProgressao(QObject* barra, int maximo) override
    {
        grava(barra, QStringLiteral("ajusta %1").arg(maximo));
    }
    void AvancaBarraProgressao(QObject* barra) override { grava(barra, QStringLiteral("avanca")); }
    void MostraMensagem(const QString& mensagem, int tamanhoFonte, bool somErro) override
    {
        grava(nullptr, QStringLiteral("mensagem %1 %2 %3").arg(tamanhoFonte).arg(somErro).arg(mensagem));
    }
    void MostraConfirmacaoPesagem(QObject* painel) override { grava(painel, QStringLiteral("mostra")); }
    void OcultaConfirmacaoPesagem(QObject* painel) override { grava(painel, QStringLiteral("oculta")); }

    QStringList passos;
    bool foraDaTela = false;
    std::function<void(const QString&)> aoAtualizarStatus;

private:
    void grava(QObject* controle, const QString& passo)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            foraDaTela = true;
        // A named control comes first, so a status bar named BarraStatus gives "BarraStatus status
        // <text>". MostraMensagem passes no control and gets the bare step.
        passos << (controle ? controle->objectName() + QLatin1Char(' ') : QString()) + passo;
    }
};

} // namespace vorna::labels::test
