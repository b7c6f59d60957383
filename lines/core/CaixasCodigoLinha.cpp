/*
 * Holds one table of code boxes for the production line form. For each column, an entry gives its
 * id and description columns, the search SQL, the SQL that checks a typed code, and the message
 * and flags for a failed check. The table is built once on first use and then shared read-only.
 * caixa finds an entry by column name, and verifica runs an entry's check against the values of
 * one line record. verifica fills the :codigo, :empresa and :almoxarifado parameters from the
 * record and returns the first two columns of the first row as the id and the description.
 */
#include "lines/core/CaixasCodigoLinha.h"

#include "lines/core/SqlLinhaProducao.h"
#include "platform/db/Query.h"

namespace vorna::lines {

namespace {

// The literals hold accented text, so they are read as UTF-8.
QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

std::vector<CaixaCodigo> montaCaixas()
{
    std::vector<CaixaCodigo> c;
    // Adds one box and returns a reference to it for setting flags. The reference is to c.back(),
    // and the next push_back can move the vector. Each box's flags must therefore be set before
    // the next caixa call, as is done below.
    auto caixa = [&c](const char* coluna, const char* colunaId, const char* descricao, const char* pesquisa,
                      const char* verificacao, const char* mensagem) -> CaixaCodigo& {
        CaixaCodigo nova;
        nova.coluna = u(coluna);
        nova.colunaId = u(colunaId);
        nova.colunaDescricao = u(descricao);
        nova.pesquisa = u(pesquisa);
        nova.verificacao = u(verificacao);
        // A null message leaves the text empty, as for ID_INTEGRACAO_API. QT_TRANSLATE_NOOP only
        // marks the text for extraction; tr translates it here under the same context.
        nova.mensagem = mensagem ? CaixasCodigoLinha::tr(mensagem) : QString();
        c.push_back(nova);
        return c.back();
    };

    auto& empresa = caixa(
        "CODIGO_EMPRESA", "", "RAZAO_SOCIAL",
        "SELECT /*PRG# 7201*/ e.codigo_empresa \"Código\", e.razao_social \"Razão Social\" FROM "
        "vorna_fis.empresa e WHERE vorna.permissao_empresa(e.codigo_empresa) = 1",
        "SELECT e.codigo_empresa, e.razao_social FROM vorna_fis.empresa e"
        " WHERE CAST(e.codigo_empresa AS text) = :codigo"
        " AND vorna.permissao_empresa(e.codigo_empresa) = 1",
        QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Empresa não informada ou sem permissão para o usuário!"));
    empresa.tipo = TipoMensagem::Erro;
    empresa.limpaCodigo = true;
    empresa.voltaFoco = true;

    auto& objeto =
        caixa("CODIGO_OBJETO_CUSTO", "", "DESC_OBJETO_CUSTO",
              "SELECT o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\""
              " FROM vorna_ger.objeto_custo o WHERE o.ativo = 1",
              "SELECT o.codigo_objeto_custo, o.descricao FROM vorna_ger.objeto_custo o"
              " WHERE CAST(o.codigo_objeto_custo AS text) = :codigo AND o.ativo = 1",
              QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Objeto de Custo inválido ou não cadastrado."));
    objeto.voltaFoco = true;
    // With zeroVazio, a code of '0' counts as empty in verifica and is not looked up.
    objeto.zeroVazio = true;

    auto& almoxarifado = caixa(
        "CODIGO_ALMOXARIFADO_PRODUCAO", "", "NOME_ALMOXARIFADO_PRODUCAO",
        "SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM vorna_mat.v_almoxarifado a"
        " WHERE a.codigo_empresa = :empresa AND a.ativo = 1",
        "SELECT a.codigo_almoxarifado, a.nome FROM vorna_mat.v_almoxarifado a"
        " WHERE CAST(a.codigo_almoxarifado AS text) = :codigo AND a.codigo_empresa = :empresa AND a.ativo = 1",
        QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Almoxarifado não cadastrado ou inativo no Sistema!"));
    almoxarifado.tipo = TipoMensagem::Aviso;
    almoxarifado.limpaCodigo = true;
    almoxarifado.voltaFoco = true;
    almoxarifado.zeroVazio = true;

    // The endereço queries take :almoxarifado, which verifica fills from
    // CODIGO_ALMOXARIFADO_PRODUCAO. verifica also declines to check an endereço while that
    // warehouse is empty.
    auto& endereco = caixa("ID_ENDERECO_ALMOXARIFADO", "", "DESC_ENDERECO_ALMOXARIFADO",
                           "SELECT e.id_endereco_almoxarifado \"Código\", e.descricao \"Descrição\""
                           " FROM vorna_mat.endereco_almoxarifado e WHERE e.codigo_almoxarifado = :almoxarifado",
                           "SELECT e.id_endereco_almoxarifado, e.descricao FROM vorna_mat.endereco_almoxarifado e"
                           " WHERE CAST(e.id_endereco_almoxarifado AS text) = :codigo"
                           " AND e.codigo_almoxarifado = :almoxarifado",
                           QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                                             "Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado "
                                             "Produção informado!"));
    endereco.tipo = TipoMensagem::Erro;
    endereco.voltaFoco = true;

    caixa("CODIGO_ALMOXARIFADO_INSUMO", "", "NOME_ALMOXARIFADO_INSUMO",
          "SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM vorna_mat.v_almoxarifado a"
          " WHERE a.codigo_empresa = :empresa",
          "SELECT a.codigo_almoxarifado, a.nome FROM vorna_mat.v_almoxarifado a"
          " WHERE CAST(a.codigo_almoxarifado AS text) = :codigo AND a.codigo_empresa = :empresa",
          QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                            "Almoxarifado inválido ou não cadastrado para essa empresa."));

    caixa("TIPO_MOVIMENTACAO_REQUISICAO", "", "DESC_TIPO_MOVIMENTACAO",
          "SELECT t.codigo_tipo_movimentacao \"Código\", t.descricao \"Descrição\" FROM vorna_mat.tipo_movimentacao t"
          " WHERE t.classificacao = 'R' AND t.operacao = 'S' ORDER BY t.descricao",
          "SELECT t.codigo_tipo_movimentacao, t.descricao FROM vorna_mat.tipo_movimentacao t"
          " WHERE CAST(t.codigo_tipo_movimentacao AS text) = :codigo AND t.classificacao = 'R' AND t.operacao = 'S'",
          QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Tipo Movimentação inválida ou não cadastrada."));

    // The account queries have the company clause from SqlLinhaProducao appended. Each QByteArray
    // is a temporary whose constData stays valid until the end of this statement, and caixa copies
    // it into a QString before then.
    auto& consumo =
        caixa("CONTA", "CODIGO_CONTA_CONTABIL_CONSUMO", "DESC_CONTA_CONTABIL_CONSUMO",
              (QByteArray("SELECT c.conta \"Conta\", c.descricao \"Descrição\" FROM vorna_fis.conta_contabil c"
                          " WHERE c.ativo = 1 AND c.financeiro = 1"
                          " AND vorna_fis.pkg_conta_contabil_possui_filhos(c.id_conta_contabil) = 0") +
               SqlLinhaProducao::contasDaEmpresa().toUtf8())
                  .constData(),
              (QByteArray("SELECT c.id_conta_contabil, c.descricao FROM vorna_fis.conta_contabil c"
                          " WHERE c.conta = :codigo AND c.ativo = 1 AND c.financeiro = 1"
                          " AND vorna_fis.pkg_conta_contabil_possui_filhos(c.id_conta_contabil) = 0") +
               SqlLinhaProducao::contasDaEmpresa().toUtf8())
                  .constData(),
              QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                                "Conta Contabil não é de ultimo nível ou não cadastrada."));
    consumo.limpaCodigo = true;
    consumo.voltaFoco = true;
    // Account codes are compared as given (c.conta = :codigo) rather than normalised as whole
    // numbers, so numerico is turned off.
    consumo.numerico = false;

    // Seven account columns share one search and one check. Each row gives the column, the id
    // column and the description column.
    const char* contas[][3] = {{"CONTA_DEBITO_MO", "CONTA_DEBITO_MAO_OBRA", "DESC_DEBITO_MO"},
                               {"CONTA_CREDITO_MO", "CONTA_CREDITO_MAO_OBRA", "DESC_CREDITO_MO"},
                               {"CONTA_DEBITO_CIF", "CONTA_DEBITO_CUSTOS_INDIRETOS", "DESC_DEBITO_CIF"},
                               {"CONTA_CREDITO_CIF", "CONTA_CREDITO_CUSTOS_INDIRETOS", "DESC_CREDITO_CIF"},
                               {"CONTA_CREDITO_PA", "CONTA_CREDITO_PRODUTO_ACABADO", "DESC_CREDITO_PA"},
                               {"CONTA_DEBITO_ELABORA", "CONTA_DEBITO_PRODUTO_ELABORA", "DESC_DEBITO_ELABORA"},
                               {"CONTA_CREDITO_ELABORA", "CONTA_CREDITO_PRODUTO_ELABORA", "DESC_CREDITO_ELABORA"}};
    // Kept outside the loop so the pointers passed to caixa stay valid for every call.
    const QByteArray pesquisaConta = SqlLinhaProducao::pesquisaContas().toUtf8();
    const QByteArray verificaConta = SqlLinhaProducao::contaAtiva().toUtf8();
    for (const auto& conta : contas) {
        auto& nova = caixa(conta[0], conta[1], conta[2], pesquisaConta.constData(), verificaConta.constData(),
                           QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                                             "Conta Contabil não está ativa ou não está cadastrada."));
        nova.numerico = false;
        nova.limpaCodigo = true;
    }

    // Five history columns share one check. It matches the typed code against codigo_historico and
    // returns id_historico and the description.
    const char* historicos[][3] = {{"CODIGO_HISTORICO_MO", "ID_HISTORICO_MAO_OBRA", "DESC_HIST_MO"},
                                   {"CODIGO_HISTORICO_CIF", "ID_HISTORICO_CUSTOS_INDIRETOS", "DESC_HIST_CIF"},
                                   {"CODIGO_HISTORICO_INS", "ID_HISTORICO_INSUMOS", "DESC_HIST_INS"},
                                   {"CODIGO_HISTORICO_PA", "ID_HISTORICO_PRODUTO_ACABADO", "DESC_HIST_PA"},
                                   {"CODIGO_HISTORICO_ELABORA", "ID_HISTORICO_PRODUTO_ELABORA", "DESC_HIST_ELABORA"}};
    for (const auto& historico : historicos) {
        auto& nova = caixa(historico[0], historico[1], historico[2],
                           "SELECT h.id_historico \"Código\", h.codigo_historico \"Histórico\", h.descricao "
                           "\"Descrição\" FROM vorna_fis.historico h ORDER BY h.descricao",
                           "SELECT h.id_historico, h.descricao FROM vorna_fis.historico h"
                           " WHERE h.codigo_historico = :codigo",
                           QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Histórico não está cadastrado."));
        nova.resultadoPesquisa = 2;
        nova.numerico = false;
        nova.limpaCodigo = true;
    }

    caixa("TP_MOV_ENTRADA_RETORNO_DES", "", "DESC_MOV_ENTRADA_RETORNO_DES",
          "SELECT /*PRG #5106*/ codigo_tipo_movimentacao \"Código\", descricao \"Descrição\", especie_relacionada "
          "\"Espécie\" FROM VORNA_MAT.TIPO_MOVIMENTACAO WHERE operacao = 'E'",
          "SELECT t.codigo_tipo_movimentacao, t.descricao FROM vorna_mat.tipo_movimentacao t"
          " WHERE CAST(t.codigo_tipo_movimentacao AS text) = :codigo AND t.operacao = 'E'",
          QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                            "Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!"));

    caixa("ID_LAYOUT_ETQ_ENTRADA_DESOSSA", "", "DESCRICAO_ETIQUETA",
          "SELECT l.id_layout_exp \"Código\", l.descricao \"Descrição\" FROM vorna_ven.layout_exp l WHERE l.ativo = 1",
          "SELECT l.id_layout_exp, l.descricao FROM vorna_ven.layout_exp l"
          " WHERE CAST(l.id_layout_exp AS text) = :codigo AND l.ativo = 1",
          QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Etiqueta não Cadastrada no Sistema!"));
    // Pre-label layouts accept only active layouts with novo_layout = 1, unlike the entry label
    // above.
    const char* preEtiquetas[][2] = {{"ID_LAYOUT_PRE_ETQ_PRODUTO", "DESCRICAO_ETQPROD"},
                                     {"ID_LAYOUT_PRE_ETQ_QUANTIDADE", "DESCRICAO_ETQQTD"},
                                     {"ID_LAYOUT_PRE_ETQ_ERRO", "DESCRICAO_ETQERRO"}};
    for (const auto& pre : preEtiquetas) {
        caixa(pre[0], "", pre[1],
              "SELECT l.id_layout_exp \"Código\", l.descricao \"Descrição\" FROM vorna_ven.layout_exp l"
              " WHERE l.ativo = 1 AND l.novo_layout = 1",
              "SELECT l.id_layout_exp, l.descricao FROM vorna_ven.layout_exp l"
              " WHERE CAST(l.id_layout_exp AS text) = :codigo AND l.ativo = 1 AND l.novo_layout = 1",
              QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "Etiqueta não Cadastrada no Sistema!"));
    }

    // The lot is typed by number but identified by id_parametro_lote, which the check returns
    // first.
    auto& lote = caixa(
        "NUMERO_LOTE", "ID_PARAMETRO_LOTE", "DESCRICAO_LOTE",
        "SELECT p.numero_lote \"Número do Lote\", p.descricao \"Descrição\", p.origem \"Origem\","
        " p.operacao \"Operação\" FROM vorna_pcp.parametro_lote p WHERE p.codigo_empresa = :empresa",
        "SELECT p.id_parametro_lote, p.descricao FROM vorna_pcp.parametro_lote p"
        " WHERE CAST(p.numero_lote AS text) = :codigo AND p.codigo_empresa = :empresa",
        QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha", "ATENÇÃO! Lote não localizado. Por favor verfique."));
    lote.limpaCodigo = true;

    auto& procedencia = caixa("ID_PROCEDENCIA", "", "DESCRICAO_PROCEDENCIA",
                              "SELECT ID_PROCEDENCIA \"Código\", DESCRICAO \"Descrição\" FROM VORNA_PCP.PROCEDENCIA",
                              "SELECT p.id_procedencia, p.descricao FROM vorna_pcp.procedencia p"
                              " WHERE CAST(p.id_procedencia AS text) = :codigo",
                              QT_TRANSLATE_NOOP("vorna::lines::CaixasCodigoLinha",
                                                "ATENÇÃO! Procedência não localizada. Por favor verifique."));
    procedencia.limpaCodigo = true;

    caixa("ID_INTEGRACAO_API", "", "DESCRICAO_API",
          "SELECT id_integracao_api \"Código\", nome \"Descrição\" FROM vorna_mat.integracao_api",
          "SELECT a.id_integracao_api, a.nome FROM vorna_mat.integracao_api a"
          " WHERE CAST(a.id_integracao_api AS text) = :codigo",
          nullptr);
    return c;
}

// The code as typed, normalised for a text comparison; empty when it cannot
// name a row (a whole-number code that is not a number).
QString codigoDigitado(const CaixaCodigo& caixa, const QVariant& valor)
{
    QString codigo = valor.toString().trimmed();
    // A non-numeric box returns the trimmed text unchanged.
    if (!caixa.numerico)
        return codigo;
    bool numero = false;
    // For example, ' 12 ' gives '12' and '12.0' gives '12', while '12.5' and 'abc' give an empty
    // string.
    const double numeroLido = codigo.toDouble(&numero);
    if (!numero || numeroLido != static_cast<double>(static_cast<qint64>(numeroLido)))
        return {};
    return QString::number(static_cast<qint64>(numeroLido));
}

} // namespace

const std::vector<CaixaCodigo>& CaixasCodigoLinha::caixas()
{
    // Built on the first call only; C++ makes this initialisation run once, even with several
    // threads.
    static const std::vector<CaixaCodigo> todas = montaCaixas();
    return todas;
}

const CaixaCodigo* CaixasCodigoLinha::caixa(const QString& coluna)
{
    // Linear, case-insensitive search. The first box with that column wins, and nullptr means
    // there is none.
    for (const CaixaCodigo& c : caixas()) {
        if (c.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

ResultadoCaixa CaixasCodigoLinha::verifica(const CaixaCodigo& caixa, const Registro& linha, const QString& databaseName)
{
    ResultadoCaixa resultado;
    const QVariant valor = linha.value(caixa.coluna);
    // Empty values are settled first, so an empty endereço never asks for the warehouse. With
    // zeroVazio, an objeto custo of '0', for example, also counts as empty.
    if (lines::vazio(valor) || (caixa.zeroVazio && valor.toString().trimmed() == QLatin1String("0"))) {
        resultado.vazio = true;
        return resultado;
    }
    // An endereço can only be checked against a warehouse. Without one, the result carries a
    // message and a field to focus instead of a lookup.
    if (caixa.coluna == QLatin1String("ID_ENDERECO_ALMOXARIFADO") &&
        lines::vazio(linha, QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))) {
        resultado.mensagemPrevia = tr("Informe o Almoxarifado Produção!");
        resultado.focoPrevio = QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO");
        return resultado;
    }
    const QString codigo = codigoDigitado(caixa, valor);
    // A code that cannot name a row gives a result with both vazio and encontrado false.
    if (codigo.isEmpty())
        return resultado;

    db::Query consulta(databaseName);
    consulta.setSql(caixa.verificacao);
    // Parameters are matched by name, ignoring case; any other parameter is left unset.
    for (int i = 0; i < consulta.paramCount(); ++i) {
        db::Param& parametro = consulta.params().at(i);
        if (parametro.name().compare(QLatin1String("codigo"), Qt::CaseInsensitive) == 0)
            parametro.setAsString(codigo);
        else if (parametro.name().compare(QLatin1String("empresa"), Qt::CaseInsensitive) == 0)
            parametro.setAsInteger(linha.value(QStringLiteral("CODIGO_EMPRESA")).toLongLong());
        else if (parametro.name().compare(QLatin1String("almoxarifado"), Qt::CaseInsensitive) == 0)
            parametro.setAsInteger(linha.value(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).toLongLong());
    }
    consulta.open();
    // No row leaves encontrado false. Every check query lists the id first and the description
    // second, which fields 0 and 1 rely on.
    if (consulta.isEmpty())
        return resultado;
    resultado.encontrado = true;
    resultado.id = consulta.field(0).value();
    resultado.descricao = consulta.field(1).value();
    return resultado;
}

} // namespace vorna::lines
