-- Demo plant for the weighing station: reversal rights of the users, a
-- deboning line with production steps (two manual output processes, one
-- product of the local station's output) and an order of it without a
-- schedule date.

INSERT INTO vorna_pcp.parametro_usuario_estorno (codigo_empresa, tipo_permissao_estorno, forma_leitura, usuario)
VALUES
    (1, 'U', 'L', 'OPERADOR'),
    (1, 'T', 'A', 'SUPERVISOR'),
    (2, 'T', 'A', 'SUPERVISOR');

INSERT INTO vorna_pcp.processo (id_processo, descricao) VALUES
    (1, 'Desossa'),
    (2, 'Porcionamento'),
    (3, 'Embalagem');

INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, tipo_processo, descricao,
                                      codigo_almoxarifado_producao, id_parametro_lote, sif, ativa,
                                      possui_etapas_producao)
VALUES
    (6, 1, '001', 'D', 'Desossa por Etapas', 1, 1, '1234', 1, 1);

INSERT INTO vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario,
                                              turno1, turno2, turno3, turno4, tipo_usuario)
VALUES
    (9, 6, 'OPERADOR', 1, 1, 1, 1, 'O'),
    (10, 6, 'SUPERVISOR', 1, 1, 1, 1, 'G');

-- Deboning is weighed automatically; portioning and packing are the manual
-- output steps the station offers, portioning first.
INSERT INTO vorna_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo,
                                               sequencia, pesagem_entrada, pesagem_saida, agrupar,
                                               imprimir_etiqueta, codigo_almoxarifado)
VALUES
    (1, 6, 1, 1, 'A', 'A', 'A', 0, 0),
    (2, 6, 3, 3, 'M', 'M', 'B', 1, 0),
    (3, 6, 2, 2, 'M', 'M', 'A', 1, 0);

-- The local station's output of portioning is the striploin.
INSERT INTO vorna_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, tipo, id_linha_producao_processo,
                                                    id_parametro_balanca)
SELECT 1, 'S', 3, p.id_parametro_balanca
  FROM vorna_pcp.parametro_balanca p
 WHERE p.id_parametro_balanca = 3;

INSERT INTO vorna_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, sequencial_produto,
                                                   id_linha_producao_proc_term)
SELECT 1, 1, 1
 WHERE EXISTS (SELECT 1 FROM vorna_pcp.linha_producao_proc_terminal WHERE id_linha_producao_proc_term = 1);

-- Order 4 is scheduled for today; order 5 has no schedule date (generic).
INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (4, 6, current_date, 'A', 1, 'OP Porcionamento', 'P', 0, 0),
    (5, 6, NULL, 'A', 2, 'OP Sem Programação', 'P', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade, id_processo)
VALUES
    (5, 4, 1, 'A', 600, 5, 'P', 1, 1, 90, 1, 1, 10, 5.000, 30.000, 0, 1, 2),
    (6, 4, 2, 'A', 400, 5, 'P', 2, 1, 90, 1, 1, 8, 5.000, 30.000, 0, 1, 3),
    (7, 5, 1, 'A', 300, 5, 'P', 1, 1, 90, 1, 1, 10, 5.000, 30.000, 0, 1, 2);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (4, 'A', current_date + time '06:00', NULL),
    (5, 'A', current_date + time '06:00', NULL);

SELECT setval('vorna_pcp.sq_linha_producao_processo', 100);
SELECT setval('vorna_pcp.sq_linha_producao_proc_term', 100);
SELECT setval('vorna_pcp.sq_linha_proc_terminal_produto', 100);
