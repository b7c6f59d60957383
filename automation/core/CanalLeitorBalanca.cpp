/*
 * Turns each bar-code reader message into one item carrying the box's weight. The constructor
 * routes device data, which arrives on the user-interface thread, into two mailboxes: reader
 * packets into m_leitor, and scale frames into m_pesos as parsed weights via frameBalanca. Scale
 * frames come from the serial packetizer or are cut from the socket's text. proximoRegistro, on
 * the reading thread, takes a reader message, checks its head and box, and asks for the box's
 * window. It then drains m_pesos until the window closes. interromper stops both mailboxes, which
 * ends a waiting read or window.
 */
#include "automation/core/CanalLeitorBalanca.h"

#include "automation/core/ErrosAutomacao.h"
#include "automation/core/PassosStatus.h"
#include "devices/AvisoDispositivo.h"
#include "devices/LeitoresBalanca.h"
#include "devices/RotinasPeriferico.h"
#include "devices/RotinasTexto.h"

#include <QElapsedTimer>

namespace vorna::automation {

using namespace vorna::devices;

namespace {

bool rotinaGenerica(const TParametrizacaoPeriferico& p)
{
    // The value is trimmed and upper-cased before the comparison, so " g " also selects the
    // generic routine.
    return p.TipoRotinaBalanca.trimmed().toUpper() == u"G";
}

// The box of a reader's head, when it is a number other than zero.
qint64 caixaDaCabeca(const QString& cabeca)
{
    // The box is the ten characters from index 9. A shorter head gives 0, and so does any
    // character outside 0–9, such as a sign. Ten zeros also give 0.
    bool ok = false;
    const QString texto = cabeca.mid(9, 10);
    const qint64 caixa = texto.size() == 10 ? texto.toLongLong(&ok) : 0;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return 0;
    return ok ? caixa : 0;
}

} // namespace

CanalLeitorBalanca::CanalLeitorBalanca(TParametrizacaoPeriferico parametros, QObject* parent)
    : CanalEquipamento(parent), m_p(std::move(parametros)), m_generica(rotinaGenerica(m_p))
{
    connect(&m_pacoteLeitor, &ComDataPacket::packet, this,
            [this](const QString& pacote) { m_leitor.colocar(aparaControle(pacote)); });
    connect(&m_pacoteBalanca, &ComDataPacket::packet, this, &CanalLeitorBalanca::frameBalanca);
    // The first call feeds the new text. The calls with an empty string take further frames
    // already buffered until none is left, so a read carrying several frames hands each one to
    // frameBalanca.
    connect(&m_socketBalanca, &SocketCliente::read, this, [this](const QString& texto) {
        m_balanca.UltimaLeituraBalanca = QDateTime::currentDateTime();
        for (QString frame = m_balanca.geraStringLeitura(texto); !frame.isEmpty();
             frame = m_balanca.geraStringLeitura(QString()))
            frameBalanca(frame);
    });
}

CanalLeitorBalanca::~CanalLeitorBalanca()
{
    // Wakes a reading thread still waiting on either mailbox before the members are destroyed.
    interromper();
}

bool CanalLeitorBalanca::balancaSuportada(const TParametrizacaoPeriferico& p)
{
    return rotinaGenerica(p) || modeloDoNome(p.Balanca) == ModeloBalanca::Toledo;
}

bool CanalLeitorBalanca::abrir(AvisoDispositivo& aviso)
{
    if (!balancaSuportada(m_p)) {
        aviso.advertencia(tituloAdvertencia(),
                          tr("A balança \"%1\" (rotina \"%2\") não é lida pela linha automática. Use a rotina "
                             "genérica ou uma balança TOLEDO.")
                              .arg(m_p.Balanca, m_p.TipoRotinaBalanca));
        return false;
    }
    if (m_generica)
        configurarBalancaGenerica(m_balanca, m_p);
    m_pesagemAtiva = false;
    if (!ConfigurarPortaLeitor(&m_portaLeitor, &m_pacoteLeitor, m_p, aviso))
        return false;
    // Scale over IP: the serial port is closed and the socket configured. Opening returns true
    // whatever the socket's state.
    if (m_p.balancaComunicacao == u"I") {
        FecharDispositivo(&m_portaBalanca);
        ConfigurarPortaBalanca(&m_socketBalanca, m_p, aviso);
        VerificaConexaoBalancaIP(m_socketBalanca, aviso);
        return true;
    }
    FecharDispositivo(&m_socketBalanca);
    m_pacoteBalanca.setComPort(&m_portaBalanca);
    // A zero start or end character means no delimiter, and cut packets are discarded.
    m_pacoteBalanca.setStartString(m_p.CaracterInicio ? caracter(m_p.CaracterInicio) : QString());
    m_pacoteBalanca.setStopString(m_p.CaracterFim ? caracter(m_p.CaracterFim) : QString());
    m_pacoteBalanca.setDescartaCortados(true);
    return ConfigurarPortaBalanca(&m_portaBalanca, m_p, aviso);
}

void CanalLeitorBalanca::fechar()
{
    m_pesagemAtiva = false;
    FecharDispositivo(&m_portaLeitor);
    FecharDispositivo(&m_portaBalanca);
    FecharDispositivo(&m_socketBalanca);
}

void CanalLeitorBalanca::interromper()
{
    m_leitor.interromper();
    m_pesos.interromper();
}

void CanalLeitorBalanca::retomar()
{
    m_leitor.retomar();
    m_pesos.retomar();
}

void CanalLeitorBalanca::frameBalanca(const QString& frame)
{
    // Only a frame the generic reader processed and took a weight from reaches m_pesos. A TOLEDO
    // frame needs a valid field.
    if (m_generica) {
        m_balanca.processarString(frame);
        if (m_balanca.StringProcessada && m_balanca.PesoLidoDoFrame())
            m_pesos.colocar(m_balanca.Peso());
        return;
    }
    const LeituraModelo leitura = LeituraToledo(frame, m_p);
    if (leitura.campoValido)
        m_pesos.colocar(leitura.peso);
}

std::optional<LeituraEquipamento> CanalLeitorBalanca::proximoRegistro(ConsultasCanal& consultas, PassosStatus& status)
{
    const auto mensagem = m_leitor.retirar();
    if (!mensagem)
        return std::nullopt;
    const MensagemEquipamento origem{*mensagem, 0};
    const CabecaLeitor cabeca = cabecaLeitor(*mensagem);
    if (!cabeca.valida())
        return LeituraEquipamento{{cabeca.cabeca, cabeca.vERRO}, origem};
    const qint64 caixa = caixaDaCabeca(cabeca.cabeca);
    if (caixa == 0)
        return LeituraEquipamento{{cabeca.cabeca, erro::E0001}, origem};
    // A window error rejects the box with that error, before any weighing.
    const ConsultasCanal::Janela janela = consultas.janelaPesagem(caixa);
    if (!janela.vERRO.isEmpty())
        return LeituraEquipamento{{cabeca.cabeca, janela.vERRO}, origem};

    m_pesagemAtiva = true;
    status.Sincronizar();
    m_pesos.limpar(); // what the scale said before the box came is not its weight
    std::optional<double> ultimo;
    QElapsedTimer relogio; // monotonic: a window is never stretched or cut by the wall clock
    relogio.start();
    // The remaining time is recomputed after each wait. For example, a 7000 ms window that has
    // already run 2500 ms waits at most 4500 ms more. The break keeps an interrupted mailbox,
    // which no longer waits, from spinning until the deadline.
    for (qint64 resta = janela.limiteMs; resta > 0; resta = janela.limiteMs - relogio.elapsed()) {
        if (const auto peso = m_pesos.retirar(QDeadlineTimer(resta)))
            ultimo = peso;
        else if (m_pesos.interrompida())
            break;
    }
    m_duracaoUltimaJanela = relogio.elapsed();
    m_pesagemAtiva = false;
    // Weights that come after the window, and reader messages that came during it, are dropped
    // here.
    m_pesos.limpar();
    m_leitor.limpar();
    // An interruption gives nothing, even if a weight was already read.
    if (m_pesos.interrompida())
        return std::nullopt;
    // ultimo is empty when no weight arrived within the window.
    return LeituraEquipamento{registroLeitorBalanca(cabeca.cabeca, ultimo), origem};
}

} // namespace vorna::automation
