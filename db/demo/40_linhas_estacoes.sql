-- Demo plant: lot parameters, company parameters, lines, their users, the
-- scale models and the stations with their scales.

INSERT INTO vorna_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa,
                                      valida_qtde_peca, origem, operacao, valida_peso, amostra, sobra_producao)
VALUES
    (1, 1, 'Lote Padrão Produção', 1, 0, 'P', 'PR', 0, 0, 0),
    (2, 2, 'Lote Padrão Filial', 2, 0, 'E', 'PR', 0, 0, 0);

INSERT INTO vorna_pcp.parametros (id_parametros, codigo_empresa, producao_por_local, producao, reprocessamento,
                                  reclassificacao, hora_inicio_dia, atualiza_tara_embalagem,
                                  informar_layout_reprocesso, impressao_automatica_producao,
                                  impressao_automatica_miudos, impressao_automatica_tendal,
                                  utiliza_estocagem_producao, utiliza_estocagem_miudos, tara_carretilha,
                                  tara_gancheira, desmontar_pallet_ler_etq_exp, imprime_lote_abate_testeira,
                                  utiliza_controle_paradas, id_motivo_estorno, limite_tempo_estorno_etiqueta,
                                  utiliza_coleta_amostra_lote, quantidade_segunda_via,
                                  confirmar_produto_saida_prod, utiliza_controle_producao, dias_limite_producao,
                                  tempo_ocioso_ctrl_paradas, quantidade_max_etiq_multipla)
VALUES
    (1, 1, 0, 1, 2, 3, '00:00', 0, 0, 0, 0, 0, 0, 0, 1.500, 0.300, 0, 0, 1, 1, 5, 0, 1, 0, 1, 0, 10, 0),
    (2, 2, 0, 1, 2, 3, '00:00', 0, 0, 0, 0, 0, 0, 0, 1.500, 0.300, 0, 0, 0, 1, 5, 0, 1, 0, 1, 0, 10, 0);

INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, tipo_processo, descricao,
                                      codigo_almoxarifado_producao, id_parametro_lote, sif, ativa)
VALUES
    (1, 1, '001', 'D', 'Desossa Bovinos', 1, 1, '1234', 1),
    (2, 1, '001', 'M', 'Miúdos', 1, 1, '1234', 1),
    (3, 1, '001', 'T', 'Tendal', 1, 1, '1234', 1),
    (4, 2, '002', 'E', 'Embutidos', 3, 2, '5678', 1),
    (5, 2, '002', 'I', 'Industrializados', 3, 2, '5678', 1);

INSERT INTO vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario,
                                              turno1, turno2, turno3, turno4, tipo_usuario)
VALUES
    (1, 1, 'OPERADOR', 1, 1, 1, 1, 'O'),
    (2, 2, 'OPERADOR', 1, 1, 1, 1, 'O'),
    (3, 3, 'OPERADOR', 1, 1, 1, 1, 'O'),
    (4, 1, 'SUPERVISOR', 1, 1, 1, 1, 'G'),
    (5, 2, 'SUPERVISOR', 1, 1, 1, 1, 'G'),
    (6, 3, 'SUPERVISOR', 1, 1, 1, 1, 'G'),
    (7, 4, 'SUPERVISOR', 1, 1, 1, 1, 'G'),
    (8, 5, 'SUPERVISOR', 1, 1, 1, 1, 'G');

-- Scale models; ROTINA 'G' = generic frame reader, else the model's own reader.
INSERT INTO vorna_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
VALUES
    (1, 'TOLEDO', 'M', 0, NULL, NULL),
    (2, 'LIDER', 'M', 0, NULL, NULL),
    (3, 'LIBRATEK', 'M', 0, NULL, NULL),
    (4, 'DIGITRON', 'M', 0, NULL, NULL),
    (5, 'GENERICA', 'G', 0, NULL, NULL);

-- Stations. ESTACAO01 stands for a plant terminal (scale on COM1, reader on
-- COM3, printer on LPT1); the station named after the computer that created
-- the database reads a TCP scale on 127.0.0.1:4001 and prints into a file of
-- the label spool folder (scripts/run-demo sets one), so that the demo runs
-- on this machine (or run with ClientName=ESTACAO01).
\set estacao_local `uname -n | cut -c1-15 | tr '[:lower:]' '[:upper:]'`

INSERT INTO vorna_pcp.parametro_balanca (
    id_parametro_balanca, estacao, codigo_empresa, nome_alias, balanca, porta, bits_segundos, bits_dados,
    bits_parada, paridade, controle_fluxo, inicio_string, fim_string, caracter_estab, caracter_zerada,
    numero_decimais, posicoes_estab, posicoes_peso, tamanho_string, utiliza_estabilizacao_balanca,
    quantidade_verificacao_peso, variacao_verificacao_peso, intervalo_peso, sleep, armazena_buffer,
    mascara_string_peso, porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor,
    bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
    enviar_feedback_leitor_serial, ativa_leitor_2, utiliza_leitor_ph, usa_spool_impressao_etiqueta,
    terminal_sem_porta_serial, utiliza_rfid, equip_clas_utiliza, trocar_prod_balanca_zerada,
    porta_impressora_1, porta_impressora_2, resolucao_impressora_zebra)
SELECT v.id, v.estacao, v.empresa, v.alias, 'TOLEDO', v.porta, 9600, 8,
       1, 'NENHUM', 'NENHUM', 2, 13, 'E', 'M',
       3, 2, 4, 9, 1,
       3, 0, 200, 0, 0,
       NULL, v.leitor, 'S', NULL, chr(13),
       9600, 8, 1, 'NENHUM', 'NENHUM',
       0, 0, 0, 0,
       0, 0, 0, 0,
       v.impressora, NULL, '1'
  FROM (VALUES (1, 'ESTACAO01', 1, 'Estação 01', 'COM1', 'COM3', 'LPT1'),
               (2, 'ESTACAO01', 2, 'Estação 01', 'COM1', 'COM3', 'LPT1'),
               (3, :'estacao_local', 1, 'Estação local', NULL, NULL, 'vorna-demo-etiquetas.zpl'),
               (4, :'estacao_local', 2, 'Estação local', NULL, NULL, 'vorna-demo-etiquetas.zpl'))
       AS v(id, estacao, empresa, alias, porta, leitor, impressora)
 WHERE v.estacao <> '' AND (v.id <= 2 OR v.estacao <> 'ESTACAO01');

INSERT INTO vorna_pcp.parametro_balanca_item (
    id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, descricao_balanca, comunicacao,
    porta, ip, ip_porta, protocolo_captura_peso, comando_leitura_balanca, detectar_porta_serial, tamanho_buffer)
SELECT v.id_item, v.id_estacao, v.id_balanca, v.padrao, v.descricao, v.comunicacao,
       v.porta, v.ip, v.ip_porta, 0, NULL, 0, 0
  FROM (VALUES (1, 1, 1, 1, 'Toledo Desossa', 'S', 'COM1', NULL, NULL),
               (2, 1, 2, 0, 'Lider Miúdos', 'S', 'COM2', NULL, NULL),
               (3, 2, 1, 1, 'Toledo Filial', 'S', 'COM1', NULL, NULL),
               (4, 3, 1, 1, 'Toledo TCP local', 'I', NULL, '127.0.0.1', 4001),
               (5, 4, 1, 1, 'Toledo TCP local', 'I', NULL, '127.0.0.1', 4001))
       AS v(id_item, id_estacao, id_balanca, padrao, descricao, comunicacao, porta, ip, ip_porta)
 WHERE EXISTS (SELECT 1 FROM vorna_pcp.parametro_balanca p WHERE p.id_parametro_balanca = v.id_estacao);
