/*
 * The reading thread of an automated line takes records from the equipment channel and turns each
 * into an accepted or rejected item. run opens a database session of its own and builds the item
 * rules on it, then Execute loops until interruption. Each record is decoded, checked by the
 * rules, recorded, and its label or error label printed. The status object hears of every phase
 * and of the thread's end with the failure reason, which is empty after a normal stop. m_item is
 * reused for each record and cleared before every read.
 */
#include "automation/core/TThreadLeitura.h"

#include "automation/core/CanalTorfresma.h"
#include "automation/core/ErrosAutomacao.h"
#include "automation/core/PassosStatus.h"
#include "automation/core/TelaAutomacao.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/Session.h"

#include <QtDebug>

#include <exception>
#include <stdexcept>

namespace vorna::automation {

TThreadLeitura::TThreadLeitura(ConfiguracaoLeitura configuracao, CanalEquipamento& canal, PassosStatus& status,
                               QObject* parent)
    : QThread(parent),
      m_config(std::move(configuracao)),
      m_canal(canal),
      m_status(status),
      m_tela(std::make_shared<TelaAutomacao>())
{}

TThreadLeitura::~TThreadLeitura()
{
    // Execute loops forever unless interruption is requested or an exception escapes, so wait()
    // would block without this request.
    pedeParada();
    wait();
}

void TThreadLeitura::pedeParada()
{
    requestInterruption();
    m_canal.interromper();
}

void TThreadLeitura::DesconectarThread()
{
    pedeParada();
    m_canal.fechar();
}

void TThreadLeitura::run()
{
    QString motivo;
    try {
        // A session of the thread's own, made like the main one: its
        // transaction never takes in the user-interface thread's statements.
        const auto& principal = vorna::db::Session::byName(QString::fromLatin1(vorna::db::kMainDatabase));
        // The name is the main database name plus this object's address in hex, for example
        // "<main>#automacao7f3a10", so it is distinct for each live thread object.
        m_db = QStringLiteral("%1#automacao%2")
                   .arg(QString::fromLatin1(vorna::db::kMainDatabase))
                   .arg(quintptr(this), 0, 16);
        m_sessao = std::make_unique<vorna::db::Session>(m_db);
        // Parameters from the configuration take precedence; when they are empty, the main
        // session's parameters are copied.
        m_sessao->setParams(m_config.parametrosSessao.isEmpty() ? principal.params() : m_config.parametrosSessao);
        m_sessao->afterConnect = principal.afterConnect;
        m_regras = std::make_unique<RegrasItemAutomatico>(m_db, m_config.vEsteira, m_config.nomeEstacao);
        m_regras->defineProcesso(m_config.processo);
        // This runs after m_regras exists because a channel that failed to open is recorded as a
        // rejected row through it. The throw then ends run with that failure as the reason.
        registraFalhaAbertura();
        Execute();
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
        // An exception with an empty what() still gives Fim a reason, so an empty motivo means
        // only that Execute returned on interruption.
        if (motivo.isEmpty())
            motivo = QStringLiteral("falha sem descrição");
    } catch (...) {
        motivo = QStringLiteral("falha desconhecida");
    }
    // The rules are released before the session whose name they use.
    m_regras.reset();
    m_sessao.reset();
    m_status.Fim(motivo);
}

void TThreadLeitura::registraFalhaAbertura()
{
    const QString falha = m_canal.falhaAbertura();
    if (falha.isEmpty())
        return;
    ItemAutomatico item;
    item.vLinhaProducao = m_config.idLinhaProducao;
    item.vERRO = falha;
    m_regras->GravaItemRejeitado(item);
    throw std::runtime_error(falha.toStdString());
}

void TThreadLeitura::LimparLeitura()
{
    m_item = ItemAutomatico{};
}

void TThreadLeitura::Execute()
{
    // pendente picks the status call made at the top of the next turn. The first turn shows
    // Aguardando, a turn after a rejection shows ExecutaBotaoAtualizar, and other turns make no
    // call.
    Pendente pendente = Pendente::Aguardando;
    for (;;) {
        if (pendente == Pendente::Aguardando)
            m_status.Aguardando();
        else if (pendente == Pendente::ExecutaBotaoAtualizar)
            m_status.ExecutaBotaoAtualizar();
        pendente = Pendente::Nenhum;
        if (isInterruptionRequested())
            return;
        LimparLeitura();
        const auto leitura = m_canal.proximoRegistro(*this, m_status);
        // When no record arrives, the loop goes round again with no status call, since pendente
        // was already set to Nenhum.
        if (!leitura)
            continue;
        m_status.Sincronizar();
        const bool aceito = processaItem(*leitura);
        ++m_itens;
        m_status.Aguardando();
        if (aceito)
            m_status.ExecutaBotaoAtualizar();
        else
            pendente = Pendente::ExecutaBotaoAtualizar;
    }
}

bool TThreadLeitura::processaItem(const LeituraEquipamento& leitura)
{
    ItemAutomatico& item = m_item;
    item.FRetorno = leitura.registro.FRetorno;
    item.vERRO = leitura.registro.vERRO;
    const bool asuan = m_config.vEsteira == u"Asuan";

    const CabecaRegistro cabeca = decodificaCabeca(item.FRetorno);
    // A channel that rejected the record still names its box when it read one.
    if (cabeca.vERRO.isEmpty() || item.vERRO.isEmpty()) {
        item.FCodigoProduto = cabeca.FCodigoProduto;
        item.FNumeroCaixa = cabeca.FNumeroCaixa;
        item.idPreEtiqueta = cabeca.idPreEtiqueta;
    }
    // An error from the channel takes precedence over the header's.
    if (item.vERRO.isEmpty())
        item.vERRO = cabeca.vERRO;

    std::optional<RegrasItemAutomatico::Linha> linha;
    if (item.vERRO.isEmpty())
        linha = m_regras->ValidaCaixa(item);
    // A line found even when the box check fails decides whether the rejection prints an error
    // label.
    if (linha)
        m_config.vImprimiEtiquetaErro = linha->imprimeEtiquetaErro;
    if (item.vERRO.isEmpty()) {
        const CorpoRegistro corpo = decodificaCorpo(item.FRetorno, asuan);
        item.FTemperatura = corpo.FTemperatura;
        item.FTipoLinha = corpo.FTipoLinha;
        item.FPecas = corpo.FPecas;
        item.FPeso = corpo.FPeso;
        item.Peso_Gravar = corpo.Peso_Gravar;
        item.vERRO = corpo.vERRO;
    }
    // linha is set here, because ValidaCaixa only leaves vERRO empty once the box's line was
    // found.
    if (item.vERRO.isEmpty())
        m_regras->Aplica(item, *linha);
    // An id of 0 means GravaItemAceito rejected the item and set vERRO, so the item falls through
    // to rejeita.
    if (item.vERRO.isEmpty() && m_regras->GravaItemAceito(item, *linha) > 0) {
        if (GeraEtiquetaAutomatica(item)) {
            if (m_config.vEsteira == u"Torfresma")
                m_canal.responder(leitura.origem, CanalTorfresma::respostaAceito());
            return true;
        }
        // The box stays recorded; its error row carries it.
    }
    rejeita(item, leitura.origem);
    return false;
}

bool TThreadLeitura::GeraEtiquetaAutomatica(ItemAutomatico& item)
{
    const bool impressa = imprimeAguardando(m_regras->GeraEtiquetaAutomatica(item, m_config.portaImpressora), m_tela,
                                            m_config.esperaEtiqueta);
    const QStringList mensagens = m_tela->retiraMensagens();
    // Messages are taken out on every call, so a successful print leaves none behind for the next
    // item. For example, messages "paper out" and "offline" give the E9992 text followed by ":
    // paper out | offline".
    if (!impressa) {
        item.vERRO = erro::E9992;
        if (!mensagens.isEmpty())
            item.vERRO += QStringLiteral(": ") + mensagens.join(QStringLiteral(" | ")).simplified();
    }
    return impressa;
}

void TThreadLeitura::rejeita(ItemAutomatico& item, const MensagemEquipamento& origem)
{
    const qint64 id = m_regras->GravaItemRejeitado(item);
    // The flag comes from the last line looked up, either by this item's box check or by
    // janelaPesagem.
    if (m_config.vImprimiEtiquetaErro == 1) {
        DestinoEtiquetaErro destino;
        destino.portaImpressora = m_config.portaImpressora;
        destino.nomeEstacao = m_config.nomeEstacao;
        destino.usaSpoolImpressora = m_config.etiquetaErroNaFila;
        // The item's own line is used when the box check filled it; otherwise the configured line
        // is used.
        const auto linha =
            m_regras->LinhaProducao(item.vLinhaProducao > 0 ? item.vLinhaProducao : m_config.idLinhaProducao);
        if (linha) {
            destino.idLayoutErro = linha->idLayoutErro;
            destino.codigoEmpresa = linha->codigoEmpresa;
        }
        if (!ImpressaoErro(1, 0, QString::number(id), destino, m_tela, m_config.esperaEtiqueta))
            qWarning("automated line: the error label of row %lld was not printed: %s", id,
                     qPrintable(m_tela->retiraMensagens().join(QStringLiteral(" | "))));
        // Messages are also cleared after a successful error print.
        m_tela->retiraMensagens();
    }
    // Only the Torfresma channel is sent a reply, whether the item was accepted or rejected.
    if (m_config.vEsteira == u"Torfresma")
        m_canal.responder(origem, CanalTorfresma::respostaRejeitado(item.vERRO));
}

std::optional<qint64> TThreadLeitura::idPreEtiquetaDoAlfa(const QString& idAlfa)
{
    return m_regras->idPreEtiquetaDoAlfa(idAlfa);
}

// Returns the weighing timeout of the pre-label's line, or 0 with E0004 or E0014 when the
// pre-label or its line is missing.
ConsultasCanal::Janela TThreadLeitura::janelaPesagem(qint64 idPreEtiqueta)
{
    const auto preEtiqueta = m_regras->BuscaPreEtiqueta(idPreEtiqueta);
    if (!preEtiqueta)
        return {0, erro::E0004};
    const auto linha = m_regras->LinhaProducao(preEtiqueta->idLinhaProducao);
    if (!linha)
        return {0, erro::E0014};
    m_config.vImprimiEtiquetaErro = linha->imprimeEtiquetaErro;
    return {linha->timeoutPesagem, {}};
}

} // namespace vorna::automation
