/*
 * Builds the label record the station hands over for a confirmed box, together with the lookups
 * that record needs. MontaEtiqueta is the entry point: it copies the station state into a
 * TEtiqueta, and it draws a box number from a sequence only when none is given. It also asks for
 * both layouts, picks the movement type and species, and computes the tare through
 * FormataNumeroCaixa, BuscaLayoutImpressao, buscaLayoutImpressaoSecundario, MovimentoDaEtiqueta
 * and TaraEtiqueta. PossuiProcessoIrmao and RecepcaoDaOrdem are asked separately, and their
 * answers come back in through the state. The one-shot lookups name kDataBase, and apart from that
 * constant the functions share no state.
 */
#include "station/core/MontagemEtiqueta.h"

#include "platform/db/OneShot.h"
#include "platform/db/Query.h"
#include "platform/sys/NumberConversion.h"
#include "shell/core/U_VORNA.h"
#include "station/core/ChaveNumerica.h"

#include <QCoreApplication>

#include <cmath>

namespace vorna::station {

namespace {

QString tr(const char* texto)
{
    // The context lupdate gives a tr() inside the namespace.
    return QCoreApplication::translate("vorna::station", texto);
}

// Built once from the shell's constant and passed to every one-shot vorna::db::valor lookup below.
const QString kDataBase = QString::fromLatin1(vorna::shell::kDataBase);

double meioParaPar(double valor)
{
    // The value is scaled to thousandths before rounding, so a scaled value of exactly 2.5 becomes
    // 2, not 3.
    return std::nearbyint(valor * 1000.0) / 1000.0; // the default rounding mode: half to even
}

double meioParaLonge(double valor)
{
    // Unlike meioParaPar, ties go away from zero: a scaled -2.5 becomes -3.
    return std::round(valor * 1000.0) / 1000.0;
}

QDateTime maisDias(const QDateTime& data, int dias)
{
    // The time of day is kept, and a negative count moves the date back.
    return data.addDays(dias);
}

} // namespace

QString FormataNumeroCaixa(qint64 sequencia, const QString& formatoNumeroCaixa, bool imprimeEmpresa,
                           const QString& codigoFabrica)
{
    // A blank or whitespace-only mask falls back to nine zeros, but a non-blank mask is used as
    // typed, with its spaces kept.
    const QString mascara = formatoNumeroCaixa.trimmed().isEmpty() ? QStringLiteral("000000000") : formatoNumeroCaixa;
    QString numero = vorna::sys::formatFloat(mascara, double(sequencia));
    if (imprimeEmpresa)
        numero += vorna::sys::formatFloat(QStringLiteral("000"), codigoFabrica.trimmed().toDouble());
    return numero;
}

double TaraEtiqueta(double pTara, double pesoCarretilha, double pesoGancheira, double pesoEmbalagemAgregado,
                    double taraAgregada)
{
    // Each subtraction is rounded before the next, in this order. For example, tara 1.5,
    // carretilha 0.2, gancheira 0.1, agregado 0 and agregada 0.05 give 1.3, then 1.2, then 1.2,
    // then 1.25.
    double tara = meioParaLonge(meioParaPar(pTara) - meioParaPar(pesoCarretilha));
    tara = meioParaLonge(tara - meioParaPar(pesoGancheira));
    tara = meioParaLonge(tara - meioParaPar(pesoEmbalagemAgregado));
    return meioParaLonge(tara + meioParaPar(taraAgregada));
}

MovimentoEtiqueta MovimentoDaEtiqueta(const EstadoEtiquetaEstacao& estado)
{
    // The type starts as the company's plain movement type, and a null type reads as 0. Only the
    // branches below may replace it.
    MovimentoEtiqueta m{estado.tipoMovimento.toDouble(), QString()};
    // Reprocessing is checked first, so an "RP" lot takes "REP" (or the configured species) even
    // when reclassifica is set. Its type is replaced only when the company sets one.
    if (estado.operacaoLote == QLatin1String("RP")) {
        m.especie = estado.especieReprocessamento.isEmpty() ? QStringLiteral("REP") : estado.especieReprocessamento;
        if (!estado.tipoReprocessamento.isNull())
            m.tipo = estado.tipoReprocessamento.toDouble();
    } else if (!estado.reclassifica && estado.operacaoLote != QLatin1String("RC")) {
        m.especie = estado.especieMovimento;
    } else {
        // Reclassification by flag or by an "RC" lot: the configured species, else "RCL", and its
        // own type only when one is set.
        m.especie = estado.especieReclassificacao.isEmpty() ? QStringLiteral("RCL") : estado.especieReclassificacao;
        if (!estado.tipoReclassificacao.isNull())
            m.tipo = estado.tipoReclassificacao.toDouble();
    }
    return m;
}

LayoutEtiqueta BuscaLayoutImpressao(double sequencialProduto, const QVariant& idTabelaPcp)
{
    // Q_Layout_Ordem: the product's item in the order, with :layout_reprocesso 'N'.
    vorna::db::Query ordem;
    // Binding 'N' makes both CASEs pick ID_LAYOUT_EXP. ID_IDIOMA and ATIVO are selected but not
    // read, so the order's layout is returned with no active check and no warning.
    ordem.setSql({QStringLiteral("SELECT CASE WHEN :layout_reprocesso = 'S' THEN I.ID_LAYOUT_EXP_REPROCESSO"),
                  QStringLiteral("            ELSE I.ID_LAYOUT_EXP END ID_LAYOUT_EXP,"),
                  QStringLiteral("       I.ID_IDIOMA, I.ID_LAYOUT_EXP_REPROCESSO, LE.ATIVO"),
                  QStringLiteral("  FROM VORNA_PCP.ITEM_TABELA_PCP I"),
                  QStringLiteral("  JOIN VORNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                  QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP ="),
                  QStringLiteral("       CASE WHEN :layout_reprocesso = 'S' THEN I.ID_LAYOUT_EXP_REPROCESSO"),
                  QStringLiteral("            ELSE I.ID_LAYOUT_EXP END"),
                  QStringLiteral(" WHERE I.ID_TABELA_PCP = :id_tabela_pcp"),
                  QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = :sequencial_produto"),
                  QStringLiteral(" ORDER BY I.ID_ITEM_TABELA_PCP")});
    ordem.paramByName(QStringLiteral("layout_reprocesso")).setValue(QStringLiteral("N"));
    ordem.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ChaveNumerica(idTabelaPcp));
    ordem.paramByName(QStringLiteral("sequencial_produto")).setValue(qint64(sequencialProduto));
    ordem.open();
    // Any row for the product in the order wins over the material's layout.
    if (!ordem.isEmpty())
        return {ordem.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat(), QString()};

    // Q_Layout: the material's layout.
    vorna::db::Query material;
    material.setSql({QStringLiteral("SELECT M.ID_LAYOUT_EXP, LE.ID_IDIOMA, LE.ATIVO"),
                     QStringLiteral("  FROM VORNA_VEN.PRODUTO P"),
                     QStringLiteral("  JOIN VORNA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                     QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP"),
                     QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = :sequencial_produto")});
    material.paramByName(QStringLiteral("sequencial_produto")).setValue(qint64(sequencialProduto));
    material.open();
    // Neither the order nor the product gives a row: id 0 and no warning.
    if (material.isEmpty())
        return {};
    LayoutEtiqueta layout{material.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asFloat(), QString()};
    // ATIVO is null when the LEFT JOIN finds no layout, and that does not warn. Only an explicit 0
    // sets the warning, and the id is returned anyway.
    if (!material.fieldByName(QStringLiteral("ATIVO")).isNull() &&
        material.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0)
        layout.aviso = tr("Layout (") + material.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString() +
                       tr(") encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!");
    return layout;
}

double buscaLayoutImpressaoSecundario(double sequencialProduto, const QVariant& idTabelaPcp)
{
    // The CASE yields 0 both for an inactive layout and for one the LEFT JOIN cannot find. Only
    // the lowest item id counts.
    const QVariant id =
        vorna::db::valor(kDataBase,
                         QStringLiteral("SELECT CASE WHEN LE.ATIVO = 1 THEN I.ID_LAYOUT_EXP_SECUNDARIO ELSE 0 END"
                                        "  FROM VORNA_PCP.ITEM_TABELA_PCP I"
                                        "  LEFT JOIN VORNA_VEN.LAYOUT_EXP LE"
                                        "         ON LE.ID_LAYOUT_EXP = I.ID_LAYOUT_EXP_SECUNDARIO"
                                        " WHERE I.ID_TABELA_PCP = :id_tabela_pcp"
                                        "   AND I.SEQUENCIAL_PRODUTO = :sequencial_produto"
                                        " ORDER BY I.ID_ITEM_TABELA_PCP LIMIT 1"),
                         {{QStringLiteral("id_tabela_pcp"), ChaveNumerica(idTabelaPcp)},
                          {QStringLiteral("sequencial_produto"), qint64(sequencialProduto)}});
    // A null answer, as when the order has no item for the product, becomes 0.
    return id.isNull() ? 0 : id.toDouble();
}

EtiquetaMontada MontaEtiqueta(const EstadoEtiquetaEstacao& s, int qtdEtq, const QString& numeroCaixa,
                              bool somenteImpressao)
{
    EtiquetaMontada montada;
    vorna::labels::TEtiqueta& e = montada.etiqueta;
    e.geraLoteEntrada = true;
    // Without a pre-label (id 0 or below), automatic production and the pre-label fields keep the
    // record's defaults.
    if (s.preEtiquetaId > 0) {
        e.geraProducaoAutomatica = true;
        e.PreEtiquetaID = s.preEtiquetaId;
        e.PreEtiquetaQtdePecas = s.preEtiquetaQtdePecas;
        e.PreEtiquetasLeitura = s.preEtiquetaLeitura;
    }
    // A print-only call skips the testeira check and leaves the shelf fields at their defaults.
    e.validaTesteira = !somenteImpressao;
    e.imprimeTesteira = s.imprimeTesteira;
    e.qtdEtiquetas = qtdEtq;
    // The sequence is advanced only when the caller gives no number, so a reprint with a number
    // consumes none.
    e.numeroCaixa =
        !numeroCaixa.isEmpty()
            ? numeroCaixa
            : FormataNumeroCaixa(vorna::shell::ProximoSequencial(QStringLiteral("VORNA_PCP.SQ_NUMERO_CAIXA")),
                                 s.formatoNumeroCaixa, s.imprimeEmpresa, s.codigoFabrica);
    if (!somenteImpressao) {
        e.atualizaPrateleira = s.controlaPrateleira;
        e.tipoPrateleira = s.tipoPrateleira;
    }
    e.imprimeCodigoFabricaCodBar = s.imprimeEmpresa;
    e.codigoFabricaCodBar = s.codigoFabrica;
    e.dataProducao = s.dataProducao;
    e.dataImpressa = s.dataImpressa;
    e.OrdemProducaoGenerica = s.generica;
    e.utilizaRendimento = s.utilizaRendimento;
    e.origemProcessoLinha = s.origem;
    e.operacaoProcessoTela = s.operacao;
    bool loteNumerico = false;
    // The lot number is trimmed, and an empty or non-numeric number is stored as 0.
    const double lote = s.numeroLote.trimmed().toDouble(&loteNumerico);
    e.numeroLote = loteNumerico ? lote : 0;
    e.validaPeso = true;
    e.pesoLiquido = s.pesoGravar;
    e.pesoPadraoReal = s.pesoPadraoReal;
    // The gross weight adds only the aggregated tare to the net weight, while the tare field
    // itself comes from TaraEtiqueta below.
    e.pesoBruto = s.pesoGravar + s.taraAgregada;
    e.qtdPcMinima = s.qtdMinimaPecas;
    e.qtdPcMaxima = s.qtdMaximaPecas;
    // A single setting turns on both the minimum and the maximum piece checks.
    e.validaQtdMinima = e.validaQtdMaxima = s.validaQtdePeca;
    e.validaPesoMinimoMaximo = s.validaPeso;
    e.pesoMinimo = s.pesoMinimo;
    e.pesoMaximo = s.pesoMaximo;
    e.unidadeMedidaProduto = s.tipoUnidadeMedida;
    e.idIdioma = s.idIdioma;
    // The material's inactive-layout warning travels in montada.aviso, and the layout is still
    // used.
    const LayoutEtiqueta layout = BuscaLayoutImpressao(s.sequencialProduto, s.idTabelaPcp);
    e.idLayoutImpressao = layout.id;
    montada.aviso = layout.aviso;
    e.idLayoutImpressaoSecundaria = buscaLayoutImpressaoSecundario(s.sequencialProduto, s.idTabelaPcp);
    e.portaImpressora = s.portaImpressora.trimmed();
    e.codigoSif = s.codigoSif;
    // A lot parameter that is not set is sent as 0.
    e.idParametroLote = s.parametroLote.isNull() ? 0 : s.parametroLote.toDouble();
    e.tipoEmbalagem = 1;
    const MovimentoEtiqueta movimento = MovimentoDaEtiqueta(s);
    e.tipoMovimento = movimento.tipo;
    e.especieMovimento = movimento.especie;
    e.validaTara = true;
    e.tara = TaraEtiqueta(s.pTara, s.pesoCarretilha, s.pesoGancheira, s.pesoEmbalagemAgregado, s.taraAgregada);
    e.taraEmbalagem = s.taraEmbalagem;
    e.taraCaixa = s.pesoEmbalagemExterna;
    e.idLinhaProducao = s.idLinhaProducao;
    e.codigoEmpresa = s.codigoEmpresa;
    e.producao = 1;
    e.reimpressao = 0;
    e.reprocessamento = 0;
    e.reclassificacao = s.reclassifica ? 1 : 0;
    e.idLoteAnteriorRep = QVariant();

    // Origin "T" always dates validity from the print date plus diasValidade. It ignores the
    // item's own date and clears the freezing date and the sex.
    const bool tendal = s.origem == QLatin1String("T");
    if (tendal) {
        e.dataValidade = maisDias(s.dataImpressa, s.diasValidade);
    } else if (!s.dataValidadeItem.isNull()) {
        e.dataValidade = s.dataValidadeItem.toDateTime();
    } else {
        // Other origins without an item date use diasValidade when above 0, else the product's
        // days. For example, 0 and 90 give the print date plus 90.
        e.dataValidade = maisDias(s.dataImpressa, s.diasValidade > 0 ? s.diasValidade : s.diasValidadeProduto);
    }
    e.dataAbate = s.dataAbate.isNull() ? QVariant() : s.dataAbate;
    e.dataCongelamento =
        !tendal && s.diasCongelamento > 0 ? QVariant(maisDias(s.dataImpressa, s.diasCongelamento)) : QVariant();
    e.sexo = tendal ? QVariant() : s.sexo;

    e.idOrdemVenda = ChaveNumerica(s.idOrdemVenda);
    e.idTabelaPcp = ChaveNumerica(s.idTabelaPcp);
    e.idItemTabelaPcp = ChaveNumerica(s.idItemTabelaPcp);
    e.idLocalProducao = s.idLocalProducao;
    e.sequencialProduto = s.sequencialProduto;
    e.codigoProduto = s.codigoProduto;
    // The conversion truncates toward zero: 12.7 pieces are sent as 12.
    e.qtdPC = int(s.quantidade);
    e.validaPcPrdRastreabilidade = s.utilizaControlePC;
    e.nomeTerminal = s.nomeTerminal;
    // The grouping, the process and its sibling flag are filled only on process-panel lines.
    if (s.painelProcesso) {
        e.agruparProcesso = s.agruparProcesso;
        e.idProcesso = s.idProcesso;
        e.utilizaProcessoProducao = s.possuiProcessoIrmao;
    }
    e.taraTotalVara = s.taraTotalVara;
    e.qtdeVara = s.qtdeVara;
    e.idRecipienteIndustrial = s.idRecipienteIndustrial;
    e.pesoRecipiente = s.pesoRecipiente;
    e.idRecepcaoOrigem = s.idRecepcaoOrigem;
    e.idRastreioOrigem = s.idRastreioOrigem;
    return montada;
}

bool PossuiProcessoIrmao(double idLinhaProducao, const QString& agrupar)
{
    // The count must exceed 1, so a single row with this grouping on the line is not a sibling.
    return vorna::db::valor(
               kDataBase,
               QStringLiteral("SELECT count(*) FROM VORNA_PCP.LINHA_PRODUCAO_PROCESSO"
                              " WHERE ID_LINHA_PRODUCAO = :id_linha_producao AND AGRUPAR = :agrupar"),
               {{QStringLiteral("id_linha_producao"), qint64(idLinhaProducao)}, {QStringLiteral("agrupar"), agrupar}})
               .toInt() > 1;
}

RecepcaoOrdem RecepcaoDaOrdem(const QVariant& idTabelaPcp)
{
    vorna::db::Query q;
    // Only orders that have a reception qualify, and the one with the lowest order id is taken.
    q.setSql({QStringLiteral("SELECT O.ID_RECEPCAO_PRODUTO, O.ID_RECEPCAO_ITEM_RASTREADO"),
              QStringLiteral("  FROM VORNA_PCP.ORDEM_PRODUCAO O"),
              QStringLiteral(" WHERE O.ID_TABELA_PCP = :id_tabela_pcp AND O.ID_RECEPCAO_PRODUTO IS NOT NULL"),
              QStringLiteral(" ORDER BY O.ID_ORDEM_PRODUCAO LIMIT 1")});
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(ChaveNumerica(idTabelaPcp));
    q.open();
    if (q.isEmpty())
        return {};
    RecepcaoOrdem r{q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).value(), QVariant()};
    // The traced item is kept only when above 0, so 0 or below leaves it null while the reception
    // is still returned.
    if (q.fieldByName(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).asFloat() > 0)
        r.idRastreioOrigem = q.fieldByName(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).value();
    return r;
}

} // namespace vorna::station
