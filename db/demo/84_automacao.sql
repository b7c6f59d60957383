-- Demo plant: the automated lines, one per kind of conveyor equipment, with
-- their users, weighing window, error label and today's orders, the
-- pre-labels packed on them, and the station's PLC settings.
--
-- They belong to company 2 and to the user AUTOMACAO / automacao alone (the
-- user the automated monitor runs under), so the station's lists stay as
-- they were. Line 80 reads an Aplipack server on 127.0.0.1:9095, line 81
-- listens for a Torfresma client (port 9096), line 82 weighs with the
-- station's bar-code reader and scale, line 83 reads an OPC controller (Asuan).

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'AUTOMACAO') THEN
        CREATE ROLE "AUTOMACAO" LOGIN NOINHERIT PASSWORD 'automacao' IN ROLE vorna_user;
    END IF;
    ALTER ROLE "AUTOMACAO" NOINHERIT;
END
$$;

INSERT INTO vorna.empresa_usuario (usuario, codigo_empresa) VALUES ('AUTOMACAO', 2);

-- The error label: the rejected item's row, by the number the line gives it
-- (its id_producao_automatica).
INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,
                                  layout_etiqueta_300dpi, layout_etiqueta_600dpi, codigo_empresa)
VALUES
(4, 'Etiqueta de Erro - Linha Automática',
 'SELECT CAST(n.id AS text) AS "NUMERO",
       coalesce(CAST(pa.id_pre_etiqueta AS text), '''') AS "CAIXA",
       coalesce(substr(pa.mensagem_erro, 1, 10), '''') AS "CODIGO",
       coalesce(pa.mensagem_erro, '''') AS "MENSAGEM"
  FROM (SELECT CAST(:NUMERO_CAIXA AS bigint) AS id) n
  LEFT JOIN vorna_pcp.producao_automatica pa ON pa.id_producao_automatica = n.id',
 1, 1,
 '^XA
^CI28
^FO30,20^A0N,45,45^FD<<CODIGO>>^FS
^FO30,80^A0N,28,28^FD<<MENSAGEM>>^FS
^FO30,130^A0N,28,28^FDCaixa: <<CAIXA>>   Registro: <<NUMERO>>^FS
^FO30,180^BY3^BCN,80,Y,N,N^FD<<NUMERO>>^FS
^XZ',
 NULL, NULL, 1);

INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, tipo_processo, descricao,
                                      codigo_almoxarifado_producao, id_parametro_lote, sif, ativa,
                                      utiliza_esteira_automatizada, fornecedor_esteira_automat,
                                      imprime_etiqueta_erro, timeout_pesagem, host_automatizacao,
                                      port_automatizacao, id_layout_pre_etq_erro, pre_etiqueta_idalfanumerico)
VALUES
    (80, 2, '002', 'D', 'Esteira Aplipack', 3, 2, '5678', 1, 1, 'Aplipack', 1, 7000, '127.0.0.1', 9095, 4, 1),
    (81, 2, '002', 'D', 'Esteira Torfresma', 3, 2, '5678', 1, 1, 'Torfresma', 1, 7000, NULL, NULL, 4, 0),
    (82, 2, '002', 'D', 'Esteira Leitor e Balança', 3, 2, '5678', 1, 1, 'Serial', 0, 3000, NULL, NULL, 4, 0),
    (83, 2, '002', 'D', 'Esteira Asuan', 3, 2, '5678', 1, 1, 'Asuan', 1, 7000, NULL, NULL, 4, 0);

INSERT INTO vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario,
                                              turno1, turno2, turno3, turno4, tipo_usuario)
VALUES
    (80, 80, 'AUTOMACAO', 1, 1, 1, 1, 'O'),
    (81, 81, 'AUTOMACAO', 1, 1, 1, 1, 'O'),
    (82, 82, 'AUTOMACAO', 1, 1, 1, 1, 'O'),
    (83, 83, 'AUTOMACAO', 1, 1, 1, 1, 'O');

-- Today's orders: the striploin (product 1001) on every automated line.
INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (80, 80, current_date, 'A', 1, 'OP Esteira Aplipack', 'P', 0, 0),
    (81, 81, current_date, 'A', 1, 'OP Esteira Torfresma', 'P', 0, 0),
    (82, 82, current_date, 'A', 1, 'OP Esteira Leitor e Balança', 'P', 0, 0),
    (83, 83, current_date, 'A', 1, 'OP Esteira Asuan', 'P', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade)
VALUES
    (80, 80, 1, 'A', 100000, 5, 'P', 1, 1, 90, 2, 0, 99, 0.100, 60.000, 0, 1),
    (81, 81, 1, 'A', 100000, 5, 'P', 1, 1, 90, 2, 0, 99, 0.100, 60.000, 0, 1),
    (82, 82, 1, 'A', 100000, 5, 'P', 1, 1, 90, 2, 0, 99, 0.100, 60.000, 0, 1),
    (83, 83, 1, 'A', 100000, 5, 'P', 1, 1, 90, 2, 0, 99, 0.100, 60.000, 0, 1);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (80, 'A', current_date + time '06:00', NULL),
    (81, 'A', current_date + time '06:00', NULL),
    (82, 'A', current_date + time '06:00', NULL),
    (83, 'A', current_date + time '06:00', NULL);

-- Pre-labels packed on the automated lines: 20 per line, ids 80000001… on
-- line 80 (with their seven-character keys 8000001…), 81000001… on line 81
-- and so on.
INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, id_alfa, sequencial_produto, id_linha_producao, pecas, amostra,
                                    data_criacao, usuario_criacao)
SELECT l * 1000000 + n,
       CASE WHEN l = 80 THEN lpad(CAST(l * 100000 + n AS text), 7, '0') END,
       1, l, 5, 'N', current_date, 'AUTOMACAO'
  FROM generate_series(80, 83) l, generate_series(1, 20) n;

-- OPC tags of the demo stations (the controller simulator's tag table).
UPDATE vorna_pcp.parametro_balanca
   SET plc_comunicacao = 'WTClient.DLL', plc_tag_server = 'Simulador.PLC.1', plc_tag_identificador = 'Linha.Ident',
       plc_tag_read_item1 = 'Linha.Dados', plc_tag_write_item1 = 'Linha.Livre'
 WHERE codigo_empresa = 2;
