#include "labels/TGeraEtiquetaTesteira.h"

#include "labels/ArquivoEtiqueta.h"
#include "labels/CatalogoParametros.h"
#include "labels/ErroEtiqueta.h"
#include "labels/ErroImpressora.h"
#include "labels/ImpressaoZPL.h"
#include "labels/LayoutPorCampos.h"
#include "labels/MotivoCancelamento.h"
#include "labels/RetomadaCaixa.h"
#include "labels/SaidaImpressora.h"
#include "labels/TFixCriticalSection.h"
#include "labels/TParametrosEtiquetaList.h"
#include "labels/TamanhoFonte.h"
#include "labels/TarefaEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/UsoLayout.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Session.h"
#include "platform/db/ValueText.h"
#include "shell/core/U_VORNA.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace vorna::labels {

using vorna::db::Query;

namespace {

const QString kDataBase = QString::fromLatin1(vorna::db::kMainDatabase);

QString textoErro(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const ErroEtiqueta*>(&e))
        return erro->mensagem();
    if (const auto* erro = dynamic_cast<const ErroImpressora*>(&e))
        return erro->mensagem();
    return QString::fromStdString(e.what());
}

// The error in Portuguese, as kept with the box it cancels.
QString registroErro(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const ErroOperador*>(&e))
        return erro->registro();
    return QString::fromStdString(e.what());
}

template <typename... Valores> TextoOperador textoDe(const char* fonte, const Valores&... valores)
{
    return TextoOperador::de("vorna::labels::TGeraEtiquetaTesteira", fonte, valores...);
}

// The jobs started in this process, so that the module's exit can stop them.
struct TarefasVivas {
    std::mutex mutex;
    std::vector<std::pair<std::weak_ptr<TarefaEtiqueta>, QPointer<TGeraEtiquetaTesteira>>> tarefas;
};

TarefasVivas& tarefasVivas()
{
    static TarefasVivas vivas;
    return vivas;
}

} // namespace

int TGeraEtiquetaTesteira::EncerraTarefas(int limiteMs)
{
    std::vector<std::pair<std::shared_ptr<TarefaEtiqueta>, QPointer<TGeraEtiquetaTesteira>>> vivas;
    {
        auto& registro = tarefasVivas();
        std::lock_guard lock(registro.mutex);
        for (const auto& [tarefa, thread] : registro.tarefas)
            if (auto t = tarefa.lock(); t && !t->FprocessoTerminado())
                vivas.emplace_back(std::move(t), thread);
        registro.tarefas.clear();
    }
    for (const auto& [tarefa, thread] : vivas)
        tarefa->Terminate();
    // A job waits on this thread for each screen step and message, so the
    // events go on while it finishes its current label.
    const QDeadlineTimer prazo(limiteMs);
    const auto emCurso = [&vivas] {
        return std::count_if(vivas.begin(), vivas.end(), [](const auto& v) {
            return !v.first->FprocessoTerminado() || (v.second && !v.second->isFinished());
        });
    };
    while (emCurso() > 0 && !prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    // Finished thread objects go now, while their code is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int abandonadas = int(emCurso());
    if (abandonadas > 0)
        qWarning("label jobs: %d job(s) still running after %d ms were abandoned", abandonadas, limiteMs);
    return abandonadas;
}

std::shared_ptr<TarefaEtiqueta> TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etiqueta, bool etiquetaInterna,
                                                                std::shared_ptr<TelaEtiqueta> tela)
{
    auto* thread = new TGeraEtiquetaTesteira(etiqueta, etiquetaInterna, tela ? std::move(tela) : TelaEtiqueta::atual());
    auto tarefa = thread->m_tarefa;
    // The object is freed by the user-interface thread's event loop once the
    // thread has finished, whichever thread created it.
    if (auto* app = QCoreApplication::instance())
        thread->moveToThread(app->thread());
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    {
        auto& registro = tarefasVivas();
        std::lock_guard lock(registro.mutex);
        // Jobs that ended leave the list as new ones come.
        std::erase_if(registro.tarefas, [](const auto& v) {
            const auto t = v.first.lock();
            return !t || t->FprocessoTerminado();
        });
        registro.tarefas.emplace_back(tarefa, QPointer<TGeraEtiquetaTesteira>(thread));
    }
    thread->start();
    return tarefa;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& dados, bool etiquetaInterna,
                                             std::shared_ptr<TelaEtiqueta> tela)
    : etiqueta(dados), m_tarefa(std::make_shared<TarefaEtiqueta>()), m_tela(std::move(tela))
{
    if (etiquetaInterna) {
        etiqueta.etiquetaInterna = true;
        quantidadeEtiquetasInternas = etiqueta.qtdEtiquetas;
        etiqueta.qtdEtiquetas = 1;
    } else {
        etiqueta.Q_ParametrosAdicionais = nullptr;
        etiqueta.atualizarQuantidadeEtiquetasInternasImpressas = false;
        etiqueta.etiquetaInterna = false;
    }
    dataBaseNameThread = etiqueta.dataBaseName.trimmed();
    if (dataBaseNameThread.isEmpty())
        dataBaseNameThread = QStringLiteral("data_base");
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    wait();
}

void TGeraEtiquetaTesteira::run()
{
    std::unique_lock<TFixCriticalSection> travaPorta(portLock(), std::defer_lock);
    try {
        // A job of one label on one layout sends it in one go, taking the
        // lock only while its bytes go out (SaidaImpressora), so its database
        // work runs beside other jobs; a job of several labels or layouts
        // holds the lock throughout, so its labels stay together on the port.
        const bool variasSaidas =
            etiqueta.qtdEtiquetas > 1 || static_cast<qint64>(etiqueta.idLayoutImpressaoSecundaria) > 0;
        if (!etiqueta.usaSpoolImpressora && variasSaidas)
            travaPorta.lock();
        abreBancoThread();
        Execute();
        m_tarefa->marcaImpressa(etiqueta.retornoValidacaoTesteira);
    } catch (const Parada&) {
        // A step already told the operator; the remaining labels are dropped.
    } catch (const std::exception& e) {
        try {
            mostra(textoErro(e), fonte::kErro, true);
        } catch (...) {
            qWarning("label job: the operator could not be told: %s", e.what());
        }
    } catch (...) {
        qWarning("label job: unknown failure");
    }
    FprocessoTerminado = true;
    m_sessaoPropria.reset();
    if (travaPorta.owns_lock())
        travaPorta.unlock();
    m_tarefa->marcaTerminado();
}

void TGeraEtiquetaTesteira::abreBancoThread()
{
    if (vorna::db::Session::find(dataBaseNameThread))
        return;
    // No session of that name: the job works on a connection of its own,
    // made like the main one.
    const auto& principal = vorna::db::Session::byName(kDataBase);
    const QString nome = QStringLiteral("%1#etiqueta%2").arg(dataBaseNameThread).arg(quintptr(this), 0, 16);
    m_sessaoPropria = std::make_unique<vorna::db::Session>(nome);
    m_sessaoPropria->setParams(principal.params());
    m_sessaoPropria->setReconnectPolicy(principal.reconnectPolicy());
    dataBaseNameThread = nome;
}

void TGeraEtiquetaTesteira::Execute()
{
    FprocessoTerminado = false;
    etiqueta.iteracaoEtiquetas = 0;
    IniciaStatus();
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    AjustaBarraProgressao();

    for (int i = 0; i < etiqueta.qtdEtiquetas; ++i) {
        if (m_tarefa->terminacaoPedida())
            return;
        ++etiqueta.iteracaoEtiquetas;

        if (etiqueta.numeroCaixa.toUpper() != QLatin1String("ISENTO") &&
            (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
            etiqueta.numeroCaixa = GeraNumeroCaixa();

        validouEtq = true;
        etiqueta.retornoValidacaoTesteira = true;
        // Each label answers for itself: a label that is not printed never
        // reports the previous label's outcome.
        etiquetaImpressa = false;
        etiqueta.gravacaoAtual = {};
        // A key given with the job is its first box's; each further box gets its own.
        if (etiqueta.iteracaoEtiquetas > 1) {
            etiqueta.chaveCaixa = QUuid();
            etiqueta.retomaCaixa = false;
        }
        if (etiqueta.validaTesteira)
            ValidaEtiqueta();
        GravaCaixa();
        // A box taken back (its shelf failed) never gets a label; a box whose
        // label went out before gets no second one.
        if (validouEtq && etiqueta.imprimeTesteira && etiqueta.gravacaoAtual.etiquetaJaEnviada) {
            etiquetaImpressa = true;
            mostra(tr("A etiqueta da caixa %1 já foi impressa.").arg(etiqueta.numeroCaixa), fonte::kAviso, false);
        } else if (validouEtq && etiqueta.imprimeTesteira && !etiqueta.gravacaoAtual.caixaCancelada) {
            bool impresso = imprimeRetomando(false);
            if (impresso)
                impresso = imprimeRetomando(true);
            if (!impresso && etiqueta.seta2ViaImpressa)
                DesmarcaSegundaVia();
            if (impresso && etiqueta.gravacaoAtual.caixaGravada)
                MarcaEtiquetaEnviada();
        }

        etiqueta.retornoValidacaoTesteira = validouEtq;
        AvancaBarraProgressao();
        AtualizaStatus();
        AtualizaRastreabilidade();
        AtualizaResumo();
        AtualizaPallet();
        AtualizaSaldoProducao();

        if (validouEtq) {
            if (etiquetaImpressa || !etiqueta.imprimeTesteira) {
                // The pause only keeps the panel in sight; without a panel
                // there is nothing to see and the port stays free.
                if (etiqueta.pnlConfirmaPesagem) {
                    MostraConfirmacaoPesagem();
                    QThread::msleep(kConfirmacaoMs);
                    OcultaConfirmacaoPesagem();
                }
            } else {
                etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
            }
        } else {
            etiqueta.retornoValidacaoTesteira = etiquetaImpressa;
        }
    }
}

bool TGeraEtiquetaTesteira::imprimeRetomando(bool secundaria)
{
    for (int tentativa = 1;; ++tentativa) {
        // The last attempt fails as any broken label does.
        m_podeRefazerEtiqueta = tentativa < RetomadaCaixa::kTentativas;
        try {
            return ImprimeLayout(secundaria);
        } catch (const LinhaCaiu& e) {
            // The session waits for the database at the next statement.
            qWarning("label job: box %s: the line broke before its label went out: %s",
                     qUtf8Printable(etiqueta.numeroCaixa), e.what());
        }
    }
}

bool TGeraEtiquetaTesteira::refazEtiqueta(bool algoSaiu) const
{
    return m_podeRefazerEtiqueta && !algoSaiu && !etiqueta.gravacaoAtual.caixaCancelada;
}

void TGeraEtiquetaTesteira::GravaCaixa()
{
    const bool segundaVia = validouEtq && etiqueta.imprimeTesteira && etiqueta.seta2ViaImpressa;
    const bool grava = validouEtq && (etiqueta.geraLoteEntrada || etiqueta.atualizaPrateleira || segundaVia ||
                                      (etiqueta.atualizaLoteAbate == 1 && !etiqueta.listaLoteAbate.isEmpty()));
    if (!grava) {
        if (etiqueta.atualizaLoteAbate == 1)
            VinculaLoteAbate(); // lets the list go
        return;
    }
    // The box and every row that depends on it: one transaction, committed
    // once before the label goes out. A step that fails has rolled it back
    // and kept the reason; one that throws leaves it to this guard.
    auto gravacaoCaixa = gravacao();
    const auto desfaz = qScopeGuard([&gravacaoCaixa] { gravacaoCaixa.DesfazCaixa(); });
    // What one attempt consumes or the server changes, given back to the next.
    const auto lotesAbate = etiqueta.listaLoteAbate;
    const QVariant pallet = etiqueta.idPallet;
    const auto gravaTudo = [&] {
        etiqueta.listaLoteAbate = lotesAbate;
        etiqueta.idPallet = pallet;
        gravacaoCaixa.IniciaCaixa();
        if (etiqueta.geraLoteEntrada) {
            etiqueta.producao = 1;
            GravaLoteEntrada();
        }
        if (etiqueta.atualizaLoteAbate == 1)
            VinculaLoteAbate();
        if (etiqueta.atualizaPrateleira)
            AlocaPrateleira();
        if (segundaVia && !etiqueta.gravacaoAtual.caixaCancelada)
            MarcaSegundaVia();
        gravacaoCaixa.ConfirmaCaixa();
    };
    if (!etiqueta.geraLoteEntrada) {
        gravaTudo();
        return;
    }
    // A new box is settled by its key: a line that breaks before the commit
    // rolled it all back and it is recorded again; a commit whose answer was
    // lost is looked up and, found, goes on as recorded.
    gravacaoCaixa.PreparaChave();
    const QUuid chave = etiqueta.chaveCaixa;
    try {
        // A confirmation repeated after the database did not answer: its box may be in.
        if (gravacaoCaixa.RetomaCaixaGravada()) {
            etiqueta.listaLoteAbate.clear(); // linked with the box when it was recorded
            return;
        }
        etiqueta.gravacaoAtual.repeteSeALinhaCair = true;
        const auto desfecho = RetomadaCaixa(dataBaseNameThread).grava(chave, gravaTudo);
        etiqueta.gravacaoAtual.repeteSeALinhaCair = false;
        if (desfecho.encontrada)
            gravacaoCaixa.SegueComCaixa(*desfecho.encontrada);
    } catch (const vorna::db::ConnectionLost& e) {
        // No server answered within the wait: nothing is labelled, and the
        // next confirmation of this box retakes it by its key.
        etiqueta.gravacaoAtual.repeteSeALinhaCair = false;
        gravacaoCaixa.DesfazCaixa();
        gravacaoCaixa.AvisaCaixaEmDuvida(e);
        m_tarefa->marcaChaveEmDuvida(chave);
        throw Parada();
    }
}

bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundaria)
{
    const bool temSecundaria = static_cast<qint64>(etiqueta.idLayoutImpressaoSecundaria) > 0;
    if (secundaria && !temSecundaria)
        return true;
    const double idLayout = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    const QString id = vorna::db::floatToText(idLayout);

    Query layout(dataBaseNameThread);
    layout.setSql(QStringList{
        QStringLiteral("SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP,"),
        QStringLiteral("       L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO, L.ID_IDIOMA, L.SQL, L.ATIVO,"),
        QStringLiteral("       coalesce(L.NOVO_LAYOUT, 0) NOVO_LAYOUT,"),
        QStringLiteral("       L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"),
        QStringLiteral("  FROM VORNA_VEN.LAYOUT_EXP L"),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT"),
    });
    layout.paramByName(QStringLiteral("ID_LAYOUT")).setValue(vorna::db::keyValue(idLayout));
    try {
        layout.open();
    } catch (const vorna::db::ConnectionLost& e) {
        if (refazEtiqueta(false))
            throw LinhaCaiu(e);
        CancelaLoteGerado(MotivoCancelamento::ErroLayout, registroErro(e));
        throw;
    } catch (const std::exception& e) {
        // The job ends (run() tells the operator); the box goes first.
        CancelaLoteGerado(MotivoCancelamento::ErroLayout, registroErro(e));
        throw;
    }
    if (layout.isEmpty()) {
        const auto aviso = textoDe(QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                                     "Verifique a existência do Layout Informado(%1)!"),
                                   id);
        CancelaLoteGerado(MotivoCancelamento::ErroLayout, aviso.registro);
        mostra(aviso.mensagem, fonte::kAviso, true);
        throw Parada();
    }

    const QString sqlLayout = layout.fieldByName(QStringLiteral("SQL")).asString();
    if (layout.fieldByName(QStringLiteral("NOVO_LAYOUT")).asInteger() == 1)
        etiquetaImpressa = imprimeModelo(
            idLayout, ImpressaoZPL::Modelo{sqlLayout, layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA")).asString(),
                                           layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_300dpi")).asString(),
                                           layout.fieldByName(QStringLiteral("LAYOUT_ETIQUETA_600dpi")).asString()});
    else
        etiquetaImpressa =
            imprimePorCampos(idLayout,
                             layout.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString() + QStringLiteral(" - ") +
                                 layout.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                             layout.fieldByName(QStringLiteral("ATIVO")).isNull() ||
                                 layout.fieldByName(QStringLiteral("ATIVO")).asInteger() != 0,
                             sqlLayout);
    return etiquetaImpressa;
}

bool TGeraEtiquetaTesteira::imprimeModelo(double idLayout, const ImpressaoZPL::Modelo& modelo)
{
    const QString& sqlLayout = modelo.sql;
    const QString id = vorna::db::floatToText(idLayout);
    ImpressaoZPL::Envio envio;
    SaidaImpressora saida(*this);
    ImpressaoZPL zpl(saida);
    try {
        QStringList declarados = CatalogoParametros::NomesDeclarados(sqlLayout);
        // A fixed data query may use names the layout's own query does not.
        if (!etiqueta.sqlFixaImpressao.isEmpty())
            declarados << CatalogoParametros::NomesDeclarados(etiqueta.sqlFixaImpressao);
        TParametrosEtiquetaList parametros;
        CatalogoParametros::Monta(parametros, etiqueta, declarados, quantidadeEtiquetasInternas,
                                  ParametrosAdicionais());
        zpl.ImprimeEtiquetaZPL(parametros, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(), idLayout,
                               modelo);
        envio = zpl.envio();
    } catch (const Parada&) {
        throw;
    } catch (const vorna::db::ConnectionLost& e) {
        // Labels that went out stay out: only the layout's last-use date was lost.
        if (zpl.envio().etiquetas > 0)
            return true;
        if (refazEtiqueta(false))
            throw LinhaCaiu(e);
        CancelaLoteGerado(MotivoCancelamento::ErroLayout, registroErro(e));
        mostra(textoErro(e), fonte::kAviso, true);
        return false;
    } catch (const ErroImpressora& e) {
        CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
        mostra(e.mensagem(), fonte::kAviso, true);
        return false;
    } catch (const std::exception& e) {
        CancelaLoteGerado(MotivoCancelamento::ErroLayout, registroErro(e));
        mostra(textoErro(e), fonte::kAviso, true);
        return false;
    }
    if (envio.etiquetas > 0)
        return true;

    // Nothing reached the printer: no row, or no template for the resolution.
    static const QStringList kResolucoes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const TextoOperador aviso =
        kResolucoes.contains(envio.resolucao)
            ? mensagemSemDados(id, envio.parametros)
            : textoDe(QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                        "Etiqueta não impressa: a resolução da impressora Zebra da estação (%1) não "
                                        "é 1, 2 nem 3. Layout (%2) !"),
                      envio.resolucao, id);
    CancelaLoteGerado(MotivoCancelamento::LayoutSemDados, aviso.registro);
    mostra(aviso.mensagem, fonte::kAviso, true);
    return false;
}

TextoOperador TGeraEtiquetaTesteira::mensagemSemDados(const QString& id,
                                                      const QList<QPair<QString, QString>>& parametros)
{
    // Each parameter on a line of its own, "name = value".
    QString lista;
    for (const auto& [nome, valor] : parametros)
        lista += nome + QStringLiteral(" = ") + valor + QLatin1Char('\r');
    //: %2 lists the data query's parameters, each "name = value" ending a line of its own.
    return textoDe(QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                     "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: "
                                     "%2Total parametros: %3"),
                   id, lista, QString::number(parametros.size()));
}

namespace {

// Keeps an output route's messages until the job has taken the box back, so
// that the operator reads them together with what became of the box.
class AvisosAdiados final : public AvisoImpressao {
public:
    void mostraMensagem(const QString& mensagem, int tamanhoFonte, bool disparaSomErro) override
    {
        m_avisos.append({mensagem, tamanhoFonte, disparaSomErro});
    }
    void repassa(AvisoImpressao& destino) const
    {
        for (const auto& a : m_avisos)
            destino.mostraMensagem(a.mensagem, a.tamanhoFonte, a.somErro);
    }

private:
    struct Aviso {
        QString mensagem;
        int tamanhoFonte;
        bool somErro;
    };
    QList<Aviso> m_avisos;
};

} // namespace

bool TGeraEtiquetaTesteira::imprimePorCampos(double idLayout, const QString& idDescricao, bool ativo,
                                             const QString& sqlLayout)
{
    const QString id = vorna::db::floatToText(idLayout);
    bool resultado = false;
    bool arquivoGravado = false;
    QString arquivo;
    // The label file goes whatever happens to the label.
    const auto removeArquivo = qScopeGuard([&arquivo] {
        if (!arquivo.isEmpty() && QFile::exists(arquivo))
            QFile::remove(arquivo);
    });
    try {
        arquivo = ArquivoEtiqueta::nomeLivre(etiqueta.numeroCaixa);
        if (arquivo.isEmpty())
            throw ErroEtiqueta(textoDe(QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                                         "Etiqueta interrompida: não há nome livre para o arquivo "
                                                         "de impressão.")));
        if (!ativo) {
            mostra(tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), fonte::kAviso,
                   true);
            throw ErroEtiqueta(textoDe(
                QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira", "Etiqueta interrompida: layout inativo.")));
        }
        const QString sqlDados = etiqueta.sqlFixaImpressao.trimmed().isEmpty() ? sqlLayout : etiqueta.sqlFixaImpressao;
        const auto texto =
            LayoutPorCampos::Gera(dataBaseNameThread, idLayout, sqlDados, [this](vorna::db::ParamList& params) {
                CatalogoParametros::Preenche(params, etiqueta);
            });
        Impressaodll = texto.unicode;
        if (texto.semLinhas) {
            const auto aviso = mensagemSemDados(id, texto.parametros);
            CancelaLoteGerado(MotivoCancelamento::LayoutSemDados, aviso.registro);
            mostra(aviso.mensagem, fonte::kAviso, true);
        } else if (Impressaodll) {
            try {
                SaidaImpressora saida(*this);
                saida.EnviaTextoPorta(texto.texto, etiqueta.portaImpressora);
                resultado = true;
            } catch (const ErroImpressora& e) {
                CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
                mostra(e.mensagem(), fonte::kAviso, true);
                resultado = false;
            }
        } else {
            if (!ArquivoEtiqueta::grava(arquivo, texto.linhas))
                throw ErroEtiqueta(textoDe(QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                                             "Problemas ao gravar o arquivo de impressão \"%1\"!"),
                                           arquivo));
            arquivoGravado = true;
        }
    } catch (const Parada&) {
        // The cancellation could not run and the operator was told: the job ends.
        throw;
    } catch (const std::exception& e) {
        const bool saiu = resultado || arquivoGravado;
        if (dynamic_cast<const vorna::db::ConnectionLost*>(&e) && (saiu || refazEtiqueta(saiu))) {
            if (!saiu)
                throw LinhaCaiu(e);
            qWarning("label job: box %s: %s", qUtf8Printable(etiqueta.numeroCaixa), e.what());
        } else {
            const char* erroLayout = QT_TRANSLATE_NOOP("vorna::labels::TGeraEtiquetaTesteira",
                                                       "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão "
                                                       "!\r%1!\r\r%2");
            CancelaLoteGerado(MotivoCancelamento::ErroLayout,
                              textoDe(erroLayout, idDescricao, registroErro(e)).registro);
            mostra(textoDe(erroLayout, idDescricao, textoErro(e)).mensagem, fonte::kErroLayout, true);
        }
    }

    if (static_cast<qint64>(idLayout) != 0) {
        try {
            UsoLayout::registra(dataBaseNameThread, static_cast<qint64>(idLayout));
        } catch (const vorna::db::ConnectionLost& e) {
            const bool saiu = resultado || arquivoGravado;
            if (refazEtiqueta(saiu))
                throw LinhaCaiu(e);
            if (!saiu)
                throw;
            qWarning("label job: the last use of layout %s was not noted: %s", qUtf8Printable(id), e.what());
        }
    }
    if (etiqueta.setaImpressaoClassificacaoFinalRastreabilidade && !etiqueta.cracha.trimmed().isEmpty())
        AtualizaRegistroAbate();

    if (arquivoGravado) {
        AvisosAdiados avisos;
        SaidaImpressora saida(avisos);
        const int retorno = etiqueta.usaSpoolImpressora ? saida.EnviaArquivoSpool(arquivo, QString())
                                                        : saida.EnviaArquivoPorta(arquivo, etiqueta.portaImpressora);
        resultado = retorno == 0;
        if (!resultado)
            CancelaLoteGerado(MotivoCancelamento::FalhaImpressao);
        avisos.repassa(*this);
    }
    Impressaodll = false;
    return resultado;
}

// ---- screen steps -----------------------------------------------------------

void TGeraEtiquetaTesteira::NaTela(const std::function<void()>& passo)
{
    // The step's error goes on on this thread, where the job handles it.
    std::exception_ptr erro;
    Synchronize([&] {
        try {
            passo();
        } catch (...) {
            erro = std::current_exception();
        }
    });
    if (erro)
        std::rethrow_exception(erro);
}

CatalogoParametros::Adicionais TGeraEtiquetaTesteira::ParametrosAdicionais()
{
    CatalogoParametros::Adicionais adicionais;
    if (auto* dataset = etiqueta.Q_ParametrosAdicionais)
        NaTela([&] { adicionais = CatalogoParametros::LeAdicionais(*dataset); });
    return adicionais;
}

void TGeraEtiquetaTesteira::Synchronize(const std::function<void()>& passo)
{
    const auto protegido = [&passo] {
        try {
            passo();
        } catch (const std::exception& e) {
            qWarning("label job: screen step failed: %s", e.what());
        }
    };
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        protegido();
    else
        QMetaObject::invokeMethod(app, protegido, Qt::BlockingQueuedConnection);
}

void TGeraEtiquetaTesteira::IniciaStatus()
{
    if (!m_tela || !etiqueta.BarraStatus)
        return;
    const QString texto = tr("Etiquetas : 1 de %1").arg(etiqueta.qtdEtiquetas);
    Synchronize([&] {
        if (etiqueta.BarraStatus)
            m_tela->IniciaStatus(etiqueta.BarraStatus, texto);
    });
}

void TGeraEtiquetaTesteira::AjustaBarraProgressao()
{
    if (!m_tela || !etiqueta.BarraProgressao)
        return;
    Synchronize([&] {
        if (etiqueta.BarraProgressao)
            m_tela->AjustaBarraProgressao(etiqueta.BarraProgressao, etiqueta.qtdEtiquetas);
    });
}

void TGeraEtiquetaTesteira::AvancaBarraProgressao()
{
    if (!m_tela || !etiqueta.BarraProgressao)
        return;
    Synchronize([&] {
        if (etiqueta.BarraProgressao)
            m_tela->AvancaBarraProgressao(etiqueta.BarraProgressao);
    });
}

void TGeraEtiquetaTesteira::AtualizaStatus()
{
    if (!m_tela || !etiqueta.BarraStatus)
        return;
    const QString texto =
        tr("Etiquetas Impressas: %1 de %2").arg(etiqueta.iteracaoEtiquetas).arg(etiqueta.qtdEtiquetas);
    Synchronize([&] {
        if (etiqueta.BarraStatus)
            m_tela->AtualizaStatus(etiqueta.BarraStatus, texto);
    });
}

void TGeraEtiquetaTesteira::MostraMensagem()
{
    if (!m_tela) {
        qWarning("label job: %s", qUtf8Printable(mensagemSincronizada));
        return;
    }
    Synchronize([&] { m_tela->MostraMensagem(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro); });
}

void TGeraEtiquetaTesteira::mostra(const QString& mensagem, int tamanhoFonte, bool somErro)
{
    mensagemSincronizada = mensagem;
    // Whatever went wrong, the operator learns which box was taken back.
    if (etiqueta.gravacaoAtual.caixaCancelada) {
        const QString caixa =
            etiqueta.numeroCaixa.isEmpty() ? etiqueta.idLoteEntradaGerado.toString() : etiqueta.numeroCaixa;
        //: %1 is the message shown to the operator, %2 the number of the cancelled box.
        mensagemSincronizada = tr("%1\rCaixa %2 cancelada.").arg(mensagem, caixa);
    }
    tamanhoFonteMsg = tamanhoFonte;
    disparaSomErro = somErro;
    MostraMensagem();
}

void TGeraEtiquetaTesteira::mostraMensagem(const QString& mensagem, int tamanhoFonte, bool somErro)
{
    mostra(mensagem, tamanhoFonte, somErro);
}

namespace {
// Close and open again; the caller's screen shows what the label changed.
void reabre(vorna::db::Dataset* dataset)
{
    if (!dataset)
        return;
    dataset->close();
    dataset->open();
}

// A screen's dataset that cannot be read again keeps what it showed: the
// label is out and its box recorded, so the job does not stop for it. The
// failure is logged, and the screen's next reading shows the cause.
bool reabreNaTela(const char* oQue, const std::function<void()>& passo)
{
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        qWarning("label job: the screen's %s could not be read again: %s", oQue, e.what());
        return false;
    }
}
} // namespace

void TGeraEtiquetaTesteira::AtualizaRastreabilidade()
{
    if (!etiqueta.Q_Rastreabilidade)
        return;
    Synchronize([&] { reabreNaTela("traceability", [&] { reabre(etiqueta.Q_Rastreabilidade); }); });
}

void TGeraEtiquetaTesteira::AtualizaResumo()
{
    if (!etiqueta.Q_Resumo)
        return;
    Synchronize([&] {
        reabreNaTela("production summary", [&] {
            if (etiqueta.atualizaResumo)
                etiqueta.atualizaResumo();
            else
                reabre(etiqueta.Q_Resumo);
        });
    });
}

void TGeraEtiquetaTesteira::AtualizaPallet()
{
    if (!etiqueta.Q_BuscaPallet)
        return;
    bool falhou = false;
    Synchronize([&] { falhou = !reabreNaTela("pallet", [&] { reabre(etiqueta.Q_BuscaPallet); }); });
    if (falhou)
        mostra(tr("Problemas com a impressão da Etiqueta Pallet!"), fonte::kAviso, true);
}

void TGeraEtiquetaTesteira::AtualizaSaldoProducao()
{
    auto* saldo = etiqueta.Q_SaldoProducao;
    if (!saldo)
        return;
    Synchronize([saldo] {
        reabreNaTela("production balance", [saldo] {
            QString produto;
            if (saldo->isActive() && !saldo->isEmpty())
                produto = saldo->fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
            reabre(saldo);
            if (!produto.trimmed().isEmpty())
                saldo->locate(QStringLiteral("CODIGO_PRODUTO"), produto);
            if (saldo->isEmpty())
                saldo->close();
        });
    });
}

void TGeraEtiquetaTesteira::MostraConfirmacaoPesagem()
{
    if (!m_tela)
        return;
    Synchronize([&] {
        if (etiqueta.pnlConfirmaPesagem)
            m_tela->MostraConfirmacaoPesagem(etiqueta.pnlConfirmaPesagem);
    });
}

void TGeraEtiquetaTesteira::OcultaConfirmacaoPesagem()
{
    if (!m_tela)
        return;
    Synchronize([&] {
        if (etiqueta.pnlConfirmaPesagem)
            m_tela->OcultaConfirmacaoPesagem(etiqueta.pnlConfirmaPesagem);
    });
}

} // namespace vorna::labels
