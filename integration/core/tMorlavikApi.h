#pragma once

#include "integration/core/ClienteHttp.h"
#include "integration/core/MascaraSegredos.h"
#include "integration/core/TResultado.h"
#include "integration/core/ValorJson.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace vorna::integration {

enum class tOperacao { tInsere, tDelete };
enum class tModoOperacao { tonline, toffline };

// A call the service did not apply: its message is the log's
// mensagemRetorno. transporte: no reply came at all (connection, TLS,
// time-out), as opposed to a reply that said no.
class ErroRequisicao final : public std::runtime_error {
public:
    ErroRequisicao(const QString& mensagem, bool transporte)
        : std::runtime_error(mensagem.toStdString()), m_transporte(transporte)
    {}
    bool transporte() const { return m_transporte; }

private:
    bool m_transporte;
};

// The client of the plant's integration service (API 'MORLAVIKAPI' of
// vorna_mat.integracao_api): sends the slaughter schedule of a date, the
// carcass weighings of a lot and the cattle receipt of a purchase order, or
// asks the service to delete them, and logs every call through
// vorna_mat.pkg_integracao_log_inserir_log. A line in contingency logs its
// calls "Offline" instead; resolverIntegracao sends such an entry later.
//
// Every call carries an idempotency key (a new UUID for a new call, the
// entry's own key when resolving one), so a call sent twice is applied once.
// Log rows join the caller's transaction; nothing here commits.
class tMorlavikApi final {
    Q_DECLARE_TR_FUNCTIONS(vorna::integration::tMorlavikApi)
public:
    // Reads the configuration; throws when the URL has no port.
    explicit tMorlavikApi(QString dataBase = QString::fromLatin1(db::kMainDatabase),
                          OpcoesHttp opcoes = OpcoesHttp::doAmbiente());
    tMorlavikApi(const tMorlavikApi&) = delete;
    tMorlavikApi& operator=(const tMorlavikApi&) = delete;

    TResultado integrarEscalaAbate(const QDate& data_abate, tOperacao operacao);
    TResultado integrarPesagensAbate(qint64 id_lote_abate, const QDate& data_abate, tOperacao operacao);
    TResultado integrarRecebimentoGado(qint64 id_ordem_compra_gado, tOperacao operacao);
    // Sends the logged call again, rebuilt from today's data; logs it
    // "Resolvido" (which ends the entry) or, on failure, as a failed attempt
    // outside the contingency, so the entry itself stays the pending one.
    TResultado resolverIntegracao(qint64 id_log);

    // What the configuration gave (for the screens and the tests).
    bool configurado() const { return m_configurado; }
    const QString& host() const { return FHost; }
    quint16 porta() const { return FPorta; }

private:
    void carregarConfiguracao();
    bool buscarRecurso(const QString& nome);
    // One of the six operations: steps from the resource to the log.
    TResultado executa(const QString& recurso, const QByteArray& metodo, const std::function<ValorJson()>& corpo,
                       const QString& identificador, const QString& chave);
    QString enviarRequisicao(const QByteArray& metodo, const QString& corpo, bool& falhaTransporte);
    void tratarRetorno(TResultado& resultado) const;
    void gravarLog(const TResultado& resultado, const QString& identificador, const QString& chave);
    // Runs an integrar operation once more when its Offline entry was refused
    // because the contingency closed meanwhile: the line is online again.
    TResultado integrar(db::Query& linha, const std::function<void()>& antes, const std::function<TResultado()>& envio);
    void definirModoOperacao(int modo);
    void buscarContingencia(const db::Query& linha);

    TResultado enviarEscalaAbate(const QDate& data_abate);
    TResultado excluirEscalaAbate(const QDate& data_abate);
    TResultado enviarPesagensAbate(qint64 id_lote_abate);
    TResultado excluirPesagensAbate(qint64 id_lote_abate);
    TResultado enviarRecebimento(qint64 id_ordem_compra_gado);
    TResultado excluirRecebimento(qint64 id_ordem_compra_gado);

    db::Query& consulta(db::Query& q, const QString& parametro, const QVariant& valor);

    tModoOperacao FModoOperacao = tModoOperacao::tonline;
    QString FDataBase;
    QString FHost;
    quint16 FPorta = 0;
    QString FUsuario;
    QString FSenha;
    QString FServico;
    QString FServicoHost;
    qint32 FServicoIdRecurso = 0;
    QString SQLBuscaRecurso;
    bool FResolve = false;
    QVariant FidMorlavikAPIContingencia;
    QString FChaveIdempotencia;
    bool m_configurado = false;
    ClienteHttp m_http;
    MascaraSegredos m_mascara;

    db::Query QBuscaRecurso;
    db::Query Q_LinhaProducao;
    db::Query Q_LinhaProducaoOrdemCompra;
    db::Query Q_MorlavikApi_Contingencia;
    db::Query Q_OrdemCompraGado;
    db::Query q_lote_abate;
    db::Query q_lote_abate_curral;
    db::Query q_lote_abate_cnpj;
    db::Query q_carcaca_pesagem_lote;
    db::Query q_carcaca_pesagem;
    db::Query Q_recebimento_cnpj;
    db::Query q_recebimento_gado;
    db::Query q_recebimento_gado_item;
    db::Query q_recebimento_curral;
    db::Query q_recebimento_balancao;
    db::Query q_recebimento_nota_produtor;
    db::Query q_recebimento_nota_produtor_item;
    db::Query q_log_integracao;
    db::Query Q_InsereLog;
};

} // namespace vorna::integration
