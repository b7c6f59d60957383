/*
 * Builds one SQL statement that reads a station's scale settings from PARAMETRO_BALANCA,
 * left-joined to one scale item and that item's scale model, and copies the returned row into a
 * TParametrizacaoPeriferico. Item-level values override station-level ones through coalesce, and
 * the model row supplies defaults for a few framing fields. Two more statements are only built as
 * text for callers to run: the station's scale items with a connection index, and its ports. A
 * separate routine writes a detected serial port back through a database function, keyed by the
 * item id that the settings read carried.
 */
#include "devices/BuscaParametrizacaoPeriferico.h"

#include "platform/db/Query.h"

namespace vorna::devices {

namespace {

// Columns present on both the station row P and the item row PBI: the select takes the item's
// value, falls back to the station's when it is null or there is no item row, and aliases the
// result back to the bare column name so fieldByName finds it.
const char* const colunasItemOuEstacao[] = {
    "ARMAZENA_BUFFER",
    "BITS_DADOS",
    "BITS_PARADA",
    "BITS_SEGUNDOS",
    "CARACTER_ESTAB",
    "CARACTER_ZERADA",
    "CASAS_DECIMAIS_ARREDONDA_PESO",
    "CONTROLE_FLUXO",
    "FIM_STRING",
    "INICIO_STRING",
    "INTERVALO_PESO",
    "MASCARA_STRING_PESO",
    "NUMERO_DECIMAIS",
    "PARIDADE",
    "PORTA",
    "POSICOES_ESTAB",
    "POSICOES_PESO",
    "QUANTIDADE_VERIFICACAO_PESO",
    "SLEEP",
    "TAMANHO_STRING",
    "UTILIZA_ESTABILIZACAO_BALANCA",
    "VARIACAO_VERIFICACAO_PESO",
};

// Columns read from the station row only; each is selected as P.<column>, so it comes back under
// the bare column name.
const char* const colunasEstacao[] = {
    "UTILIZA_ESTABILIZACAO_BALANCAO",
    "PORTA_LEITOR",
    "TIPO_LEITOR",
    "STRING_INICIO_LEITOR",
    "STRING_FIM_LEITOR",
    "BITS_SEGUNDOS_LEITOR",
    "BITS_DADOS_LEITOR",
    "BITS_PARADA_LEITOR",
    "PARIDADE_LEITOR",
    "CONTROLE_FLUXO_LEITOR",
    "ENVIAR_FEEDBACK_LEITOR_SERIAL",
    "ATIVA_LEITOR_2",
    "PORTA_LEITOR_2",
    "TIPO_LEITOR_2",
    "STRING_INICIO_LEITOR_2",
    "STRING_FIM_LEITOR_2",
    "BITS_SEGUNDOS_LEITOR_2",
    "BITS_DADOS_LEITOR_2",
    "BITS_PARADA_LEITOR_2",
    "PARIDADE_LEITOR_2",
    "CONTROLE_FLUXO_LEITOR_2",
    "ENV_FEEDBACK_LEITOR_SERIAL_2",
    "TAMANHO_STRING_LEITOR_2",
    "PORTA_LEITOR_PH",
    "TIPO_LEITOR_PH",
    "BITS_SEGUNDOS_LEITOR_PH",
    "BITS_DADOS_LEITOR_PH",
    "BITS_PARADA_LEITOR_PH",
    "PARIDADE_LEITOR_PH",
    "CONTROLE_FLUXO_LEITOR_PH",
    "UTILIZA_LEITOR_PH",
    "STRING_INICIO_LEITOR_PH",
    "STRING_FIM_LEITOR_PH",
    "TAMANHO_MEDICAO_PH",
    "POSICAO_INICIO_MEDICAO_PH",
    "NUMERO_DECIMAIS_MEDICAO_PH",
    "TAMANHO_STRING_LEITOR_PH",
    "USA_SPOOL_IMPRESSAO_ETIQUETA",
    "TERMINAL_SEM_PORTA_SERIAL",
    "UTILIZA_RFID",
    "EQUIP_CLAS_UTILIZA",
    "EQUIP_CLAS_CONFIRMACAO_AUTO",
    "EQUIP_CLAS_CARC_INI_STR",
    "EQUIP_CLAS_CARC_FIM_STR",
    "EQUIP_CLAS_PORTA",
    "EQUIP_CLAS_BITS_SEGUNDOS",
    "EQUIP_CLAS_BITS_DADOS",
    "EQUIP_CLAS_BITS_PARADA",
    "EQUIP_CLAS_PARIDADE",
    "EQUIP_CLAS_CONTROLE_FLUXO",
    "EQUIP_CLAS_INICIO_TOUCINHO",
    "EQUIP_CLAS_TAMANHO_TOUCINHO",
    "EQUIP_CLAS_INICIO_LOMBO",
    "EQUIP_CLAS_TAMANHO_LOMBO",
    "EQUIP_CLAS_INICIO_PCM",
    "EQUIP_CLAS_TAMANHO_PCM",
    "TROCAR_PROD_BALANCA_ZERADA",
    "PORTA_IMPRESSORA_1",
    "PORTA_IMPRESSORA_2",
    "TERMINAL_DIF",
    "ID_PARAMETRO_BALANCA",
};

// First character only; an empty string stays empty.
QString primeiro(const QString& s)
{
    return s.left(1);
}

} // namespace

TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao, int itemBalanca)
{
    TParametrizacaoPeriferico r;

    db::Query q(QString::fromLatin1(db::kMainDatabase));
    QStringList& sql = q.sql();
    sql << QStringLiteral("/*ROTINASBALANCA*/") << QStringLiteral("SELECT");
    for (const char* c : colunasItemOuEstacao)
        sql << QStringLiteral("  coalesce(PBI.%1, P.%1) %1,").arg(QLatin1String(c));
    // With no item row B is null too, so the station's BALANCA column names the model and the
    // routine defaults to 'G', which ReconheceFrameBalanca treats as the generic parser.
    sql << QStringLiteral("  coalesce(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,")
        << QStringLiteral("  coalesce(B.ROTINA, 'G') ROTINA,");
    // Also comma-terminated; the PBI columns below close the select list.
    for (const char* c : colunasEstacao)
        sql << QStringLiteral("  P.%1,").arg(QLatin1String(c));
    // These item-only columns are null when the station has no item row; TAMANHO_BUFFER alone is
    // coalesced to 0.
    sql << QStringLiteral("  PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, PBI.COMUNICACAO,")
        << QStringLiteral("  PBI.detectar_porta_serial, PBI.IP, PBI.IP_PORTA, PBI.ID_PARAMETRO_BALANCA_ITEM,")
        << QStringLiteral("  coalesce(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,")
        << QStringLiteral("  coalesce(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,")
        << QStringLiteral(
               "  coalesce(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) POSICAO_INICIO_SEQ_PESAGEM,")
        << QStringLiteral("  coalesce(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM")
        << QStringLiteral("FROM VORNA_PCP.PARAMETRO_BALANCA P")
        << QStringLiteral(
               "LEFT JOIN VORNA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA")
        << QStringLiteral("LEFT JOIN VORNA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA")
        << QStringLiteral("WHERE P.ESTACAO = :NOME_ESTACAO")
        << QStringLiteral("  AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    // A nonzero item filters on that exact item row, which makes the left join act as an inner
    // one: a station without that item returns no row and Parametrizado stays false. Otherwise the
    // default item is taken, and coalesce lets a station with no item rows at all through as well.
    if (itemBalanca != 0) {
        sql << QStringLiteral("  AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    } else {
        // The parameter exists in both forms of the statement.
        sql << QStringLiteral("  AND coalesce(PBI.PADRAO, 1) = 1")
            << QStringLiteral("  AND :ITEM_BALANCA = :ITEM_BALANCA");
    }
    q.paramByName(QStringLiteral("NOME_ESTACAO")).setAsString(nomeEstacao);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigoEmpresa);
    q.paramByName(QStringLiteral("ITEM_BALANCA")).setAsInteger(itemBalanca);
    q.open();
    // No matching row: r keeps its default values with Parametrizado false, which the readers in
    // LeitoresBalanca take as a cue to use built-in framing.
    if (q.isEmpty())
        return r;

    // Lookups by result column name; the names must match the aliases built above.
    const auto s = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
    const auto i = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asInteger(); };
    const auto f = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); };
    // Narrows to 16 bits, so only values from -32768 to 32767 survive unchanged.
    const auto i16 = [&](const char* c) { return qint16(i(c)); };

    r.Parametrizado = true;
    // Only the stored value 1 counts as true; 0, 2 or any other value gives false.
    r.ArmazenaBuffer = i("ARMAZENA_BUFFER") == 1;
    // Upper-cased because modeloDoNome compares against upper-case model names and
    // ReconheceFrameBalanca compares the routine with 'G'.
    r.Balanca = s("NOME_MODELO_BALANCA").toUpper();
    r.TipoRotinaBalanca = s("ROTINA").toUpper();
    r.PortaComunicacao = s("PORTA").toUpper();
    r.TempoEspera = i("SLEEP");
    // Cut to one character because the readers compare these against single characters taken from
    // a frame.
    r.CaracterEstab = primeiro(s("CARACTER_ESTAB"));
    r.CaracterOsc = primeiro(s("CARACTER_ZERADA"));
    r.MascaraStringPeso = s("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = i("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = i("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = i("TAMANHO_BUFFER");
    r.TamanhoString = i("TAMANHO_STRING");
    r.NumeroDecimais = i("NUMERO_DECIMAIS");
    // Start and end markers are stored as character codes; the readers turn them into characters
    // with caracter().
    r.CaracterInicio = i("INICIO_STRING");
    r.CaracterFim = i("FIM_STRING");
    r.PosicoesInicioPeso = i("POSICOES_PESO");
    r.PosicoesInicioEstab = i("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = i("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = i("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = i("BITS_SEGUNDOS");
    r.BitsDados = i("BITS_DADOS");
    // Stop bits are read as a float so fractional settings are kept.
    r.BitsParada = f("BITS_PARADA");
    r.Paridade = paridadeDoTexto(s("PARIDADE"));
    r.ControleFluxo = controleFluxoDoTexto(s("CONTROLE_FLUXO"));
    r.IntervaloPeso = i("INTERVALO_PESO");

    r.PortaComunicacaoLeitor = s("PORTA_LEITOR").toUpper();
    r.TipoLeitor = s("TIPO_LEITOR");
    r.StringInicioLeitor = s("STRING_INICIO_LEITOR");
    r.StringFimLeitor = s("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = i("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = i("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = f("BITS_PARADA_LEITOR");
    r.ParidadeLeitor = paridadeDoTexto(s("PARIDADE_LEITOR"));
    r.ControleFluxoLeitor = controleFluxoDoTexto(s("CONTROLE_FLUXO_LEITOR"));
    r.EnviarFeedBackLeitorSerial = i("ENVIAR_FEEDBACK_LEITOR_SERIAL");

    r.FormaEnvioPeso = i("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = i("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = i("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = i("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = s("PORTA_LEITOR_2").toUpper();
    r.TipoLeitor2 = s("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = s("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = s("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = i("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = i("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = f("BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = paridadeDoTexto(s("PARIDADE_LEITOR_2"));
    r.ControleFluxoLeitor2 = controleFluxoDoTexto(s("CONTROLE_FLUXO_LEITOR_2"));
    r.EnviarFeedBackLeitorSerial2 = i("ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = s("PORTA_LEITOR_PH").toUpper();
    r.TipoLeitorPH = s("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = i("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = i("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = f("BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = paridadeDoTexto(s("PARIDADE_LEITOR_PH"));
    r.ControleFluxoLeitorPH = controleFluxoDoTexto(s("CONTROLE_FLUXO_LEITOR_PH"));
    r.TerminalPossuiLeitorPH = i("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = s("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = s("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = i("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = i("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = i("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = i("USA_SPOOL_IMPRESSAO_ETIQUETA") == 1;
    r.TerminalSemPortaSerial = i("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = i("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = i("EQUIP_CLAS_CONFIRMACAO_AUTO") == 1;
    r.EquipClasCarcIniStr = s("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = s("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = s("EQUIP_CLAS_PORTA").toUpper();
    r.EquipClasBitsSegundos = i("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = i("EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = i("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = paridadeDoTexto(s("EQUIP_CLAS_PARIDADE"));
    r.EquipClasControleFluxo = controleFluxoDoTexto(s("EQUIP_CLAS_CONTROLE_FLUXO"));
    r.PosicaoInicialToucinho = i16("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = i16("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = i16("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = i16("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = i16("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = i16("EQUIP_CLAS_TAMANHO_PCM");

    // The same column also fills protocoloCapturaPeso below; configurarBalancaGenerica turns on
    // the Prt1 protocol when this value is 1.
    r.ComandoLeituraPrix = i16("COMANDO_LEITURA_BALANCA");
    r.protocoloBalancaPrix = i16("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = i16("TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = i16("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = s("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = s("PORTA_IMPRESSORA_2");
    r.balancaComunicacao = s("COMUNICACAO");
    r.balancaIP = s("IP");
    r.balancaIpPorta = i("IP_PORTA");
    r.terminalDIF = i16("TERMINAL_DIF");
    r.detectar_porta_serial = i16("DETECTAR_PORTA_SERIAL");
    r.id_parametro_balanca_item = f("ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = f("ID_PARAMETRO_BALANCA");
    return r;
}

TParametrizacaoPeriferico BuscaParametrizacaoPerifericoPadrao(int codigoEmpresa, const QString& nomeEstacao)
{
    return BuscaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, 0);
}

void AtualizaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const QString& porta)
{
    // A blank or whitespace-only name is ignored, so a failed detection never overwrites the
    // stored port; a non-blank name is stored as given, untrimmed.
    if (porta.trimmed().isEmpty())
        return;
    db::Query q(QString::fromLatin1(db::kMainDatabase));
    // The change runs as a function call inside a SELECT, so open() executes it; no result is read
    // back.
    q.sql() << QStringLiteral("SELECT vorna_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(")
            << QStringLiteral("  :p_id_parametro_balanca_item, :p_porta)");
    q.paramByName(QStringLiteral("p_id_parametro_balanca_item")).setAsFloat(p.id_parametro_balanca_item.toDouble());
    q.paramByName(QStringLiteral("p_porta")).setAsString(porta);
    q.open();
}

QString sqlListaBalancasEstacao(bool somentePadrao)
{
    QStringList sql;
    // Items are joined to a numbered list of the station's distinct connection points: the serial
    // PORTA, or else IP followed by ':' and IP_PORTA. Under PostgreSQL concatenation an IP with no
    // IP_PORTA gives null, as does an item with neither port nor IP, and such items drop out of
    // the join. INDICE counts from 0 in ascending PORTA, IP_PORTA, IP order, nulls last, so for
    // COM1, COM3 and one IP scale the indexes are 0, 1 and 2, and items sharing a point share its
    // index.
    sql << QStringLiteral("SELECT PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,")
        << QStringLiteral("       PB.ID_PARAMETRO_BALANCA, PONTO.INDICE, PB.PADRAO, P.CODIGO_EMPRESA,")
        << QStringLiteral("       B.NOME_MODELO_BALANCA")
        << QStringLiteral("  FROM VORNA_PCP.PARAMETRO_BALANCA_ITEM PB")
        << QStringLiteral("  JOIN VORNA_PCP.BALANCA B ON B.ID_BALANCA = PB.ID_BALANCA")
        << QStringLiteral("  JOIN VORNA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA")
        << QStringLiteral(
               "  JOIN (SELECT PONTO_CONEXAO, CAST(row_number() OVER (ORDER BY PORTA, IP_PORTA, IP) - 1 AS integer) INDICE")
        << QStringLiteral("          FROM (SELECT I.PORTA, I.IP_PORTA, I.IP,")
        << QStringLiteral("                       coalesce(I.PORTA, I.IP || CASE WHEN I.IP_PORTA IS NOT NULL")
        << QStringLiteral(
               "                                                      THEN ':' || I.IP_PORTA ELSE NULL END) PONTO_CONEXAO")
        << QStringLiteral("                  FROM VORNA_PCP.PARAMETRO_BALANCA_ITEM I")
        << QStringLiteral(
               "                  JOIN VORNA_PCP.PARAMETRO_BALANCA E ON E.ID_PARAMETRO_BALANCA = I.ID_PARAMETRO_BALANCA")
        << QStringLiteral("                 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.ESTACAO = :NOME_ESTACAO")
        << QStringLiteral("                 GROUP BY I.PORTA, I.IP_PORTA, I.IP) PONTOS) PONTO")
        << QStringLiteral("    ON PONTO.PONTO_CONEXAO = coalesce(PB.PORTA, PB.IP || CASE WHEN PB.IP_PORTA IS NOT NULL")
        << QStringLiteral("                                               THEN ':' || PB.IP_PORTA ELSE NULL END)")
        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("   AND P.ESTACAO = :NOME_ESTACAO");
    // Without this filter every item of the station is listed; rows are sorted by PADRAO
    // descending either way.
    if (somentePadrao)
        sql << QStringLiteral("   AND PB.PADRAO = 1");
    sql << QStringLiteral(" ORDER BY PB.PADRAO DESC");
    return sql.join(u'\n');
}

QString sqlListaPortasEstacao()
{
    QStringList sql;
    // row_number runs after GROUP BY, so each distinct port gets one 0-based index in port order,
    // and a null PORTA forms its own group, sorted last.
    sql << QStringLiteral("SELECT CAST(row_number() OVER (ORDER BY PBI.PORTA) - 1 AS integer) INDICE, PBI.PORTA,")
        << QStringLiteral("       MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM")
        << QStringLiteral("  FROM VORNA_PCP.PARAMETRO_BALANCA_ITEM PBI")
        << QStringLiteral("  JOIN VORNA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA")
        << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")
        << QStringLiteral("   AND P.ESTACAO = :NOME_ESTACAO") << QStringLiteral(" GROUP BY PBI.PORTA")
        << QStringLiteral(" ORDER BY PBI.PORTA");
    return sql.join(u'\n');
}

} // namespace vorna::devices
