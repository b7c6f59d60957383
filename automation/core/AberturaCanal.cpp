/*
 * Reads an automated line's settings and its station's PLC settings from vorna_pcp tables, and
 * opens the device channel the line's supplier calls for. BuscaLinhaAutomatica gives the line,
 * VerificarPerifericos opens the channel, and configuracaoDaLinha builds the reading thread's
 * settings from the same line. Opening failures come back as a null channel, with the reason sent
 * to the given AvisoDispositivo where the code here raises one.
 */
#include "automation/core/AberturaCanal.h"

#include "automation/core/CanalAplipack.h"
#include "automation/core/CanalLeitorBalanca.h"
#include "automation/core/CanalTorfresma.h"
#include "devices/AvisoDispositivo.h"
#include "devices/BuscaParametrizacaoPeriferico.h"
#include "devices/RotinasPeriferico.h"
#include "platform/db/MainDatabase.h"
#include "platform/db/Query.h"

namespace vorna::automation {

using vorna::db::Query;

namespace {

QString bancoPrincipal()
{
    return QString::fromLatin1(vorna::db::kMainDatabase);
}

// This returns the opened channel as a CanalEquipamento, or null when abrir fails. In that case
// the unopened channel is destroyed here without fechar.
template <typename Canal>
std::unique_ptr<CanalEquipamento> aberto(std::unique_ptr<Canal> canal, vorna::devices::AvisoDispositivo& aviso)
{
    if (!canal->abrir(aviso))
        return nullptr;
    return canal;
}

} // namespace

// This yields nullopt when the line is missing, inactive or not flagged as automated.
std::optional<LinhaAutomatica> AberturaCanal::BuscaLinhaAutomatica(qint64 idLinhaProducao)
{
    Query q(bancoPrincipal());
    q.setSql(QStringList{
        QStringLiteral("SELECT lp.codigo_empresa, lp.fornecedor_esteira_automat,"),
        QStringLiteral("       coalesce(lp.imprime_etiqueta_erro, 0) imprime_etiqueta_erro,"),
        QStringLiteral("       lp.host_automatizacao, coalesce(lp.port_automatizacao, 0) port_automatizacao"),
        QStringLiteral("  FROM vorna_pcp.linha_producao lp"),
        QStringLiteral(" WHERE lp.id_linha_producao = :id_linha_producao"),
        QStringLiteral("   AND lp.ativa = 1"),
        QStringLiteral("   AND lp.utiliza_esteira_automatizada = 1"),
    });
    q.paramByName(QStringLiteral("id_linha_producao")).setValue(idLinhaProducao);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    LinhaAutomatica l;
    l.idLinhaProducao = idLinhaProducao;
    l.codigoEmpresa = q.fieldByName(QStringLiteral("codigo_empresa")).value();
    l.vEsteira = q.fieldByName(QStringLiteral("fornecedor_esteira_automat")).asString().trimmed();
    l.imprimeEtiquetaErro = q.fieldByName(QStringLiteral("imprime_etiqueta_erro")).asInteger();
    l.hostAutomatizacao = q.fieldByName(QStringLiteral("host_automatizacao")).asString().trimmed();
    const int porta = q.fieldByName(QStringLiteral("port_automatizacao")).asInteger();
    // A port outside 1..65535 becomes 0. Examples: a NULL port is coalesced to 0 and stays 0,
    // 70000 gives 0, and 502 stays 502.
    l.portAutomatizacao = porta > 0 && porta <= 65535 ? quint16(porta) : 0;
    return l;
}

// With no row for the company and station, every tag is empty. Otherwise the current record's
// values are trimmed.
ParametrosPlc AberturaCanal::BuscaParametrosPlc(const QVariant& codigoEmpresa, const QString& nomeEstacao)
{
    Query q(bancoPrincipal());
    q.setSql(QStringList{
        QStringLiteral("SELECT plc_comunicacao, plc_tag_server, plc_tag_identificador, plc_tag_read_item1,"),
        QStringLiteral("       plc_tag_write_item1"),
        QStringLiteral("  FROM vorna_pcp.parametro_balanca"),
        QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"),
        QStringLiteral("   AND estacao = :estacao"),
    });
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(codigoEmpresa);
    q.paramByName(QStringLiteral("estacao")).setAsString(nomeEstacao);
    q.open();
    ParametrosPlc p;
    if (q.isEmpty())
        return p;
    const auto s = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString().trimmed(); };
    p.plc_comunicacao = s("plc_comunicacao");
    p.TagServer = s("plc_tag_server");
    p.TagIdent = s("plc_tag_identificador");
    p.TagRead = s("plc_tag_read_item1");
    p.TagWrite = s("plc_tag_write_item1");
    return p;
}

std::unique_ptr<CanalEquipamento> AberturaCanal::VerificarPerifericos(const LinhaAutomatica& linha,
                                                                      const QString& nomeEstacao,
                                                                      vorna::devices::AvisoDispositivo& aviso,
                                                                      const OpcoesAbertura& opcoes)
{
    // vEsteira was trimmed in BuscaLinhaAutomatica, but the comparison stays case-sensitive.
    // Torfresma's port and address and Asuan's OPC library folder come from opcoes, not from the
    // line.
    if (linha.vEsteira == u"Aplipack")
        return aberto(std::make_unique<CanalAplipack>(linha.hostAutomatizacao, linha.portAutomatizacao), aviso);
    if (linha.vEsteira == u"Torfresma")
        return aberto(std::make_unique<CanalTorfresma>(opcoes.portaTorfresma, opcoes.enderecoTorfresma), aviso);
    if (linha.vEsteira == u"Asuan")
        return aberto(std::make_unique<CanalAsuan>(BuscaParametrosPlc(linha.codigoEmpresa, nomeEstacao),
                                                   opcoes.pastaBibliotecaOpc),
                      aviso);

    // The station's bar-code reader and its default scale.
    Query balancas(bancoPrincipal());
    balancas.setSql(vorna::devices::sqlListaBalancasEstacao(true));
    balancas.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(linha.codigoEmpresa);
    balancas.paramByName(QStringLiteral("NOME_ESTACAO")).setAsString(nomeEstacao);
    balancas.open();
    // A station with no scales gets a warning and no channel.
    if (balancas.isEmpty()) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(),
                          tr("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return nullptr;
    }
    // The scale item is taken from the record current after opening the list.
    const auto p = vorna::devices::BuscaParametrizacaoPeriferico(
        linha.codigoEmpresa.toInt(), nomeEstacao,
        balancas.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
    // A terminal marked 1 as having no serial port is refused before any open is attempted.
    if (p.TerminalSemPortaSerial == 1) {
        aviso.advertencia(vorna::devices::tituloAdvertencia(),
                          tr("ATENÇÃO! Terminal sem porta serial configurada. Por favor verifique."));
        return nullptr;
    }
    return aberto(std::make_unique<CanalLeitorBalanca>(p), aviso);
}

// The line's row and the station's default peripheral settings give the settings. No process and
// no session parameters are set here.
ConfiguracaoLeitura AberturaCanal::configuracaoDaLinha(const LinhaAutomatica& linha, const QString& nomeEstacao)
{
    ConfiguracaoLeitura c;
    c.idLinhaProducao = linha.idLinhaProducao;
    c.vEsteira = linha.vEsteira;
    c.vImprimiEtiquetaErro = linha.imprimeEtiquetaErro;
    c.nomeEstacao = nomeEstacao;
    const auto p = vorna::devices::BuscaParametrizacaoPerifericoPadrao(linha.codigoEmpresa.toInt(), nomeEstacao);
    c.portaImpressora = p.portaImpressora1;
    return c;
}

} // namespace vorna::automation
