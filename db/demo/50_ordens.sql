-- Demo plant: production orders started today, their items and time history.

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (1, 1, current_date, 'A', 1, 'OP Desossa Bovinos', 'P', 0, 0),
    (2, 2, current_date, 'A', 1, 'OP Miúdos', 'M', 0, 0),
    (3, 4, current_date, 'A', 1, 'OP Embutidos', 'E', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade)
VALUES
    (1, 1, 1, 'A', 1000, 5, 'P', 1, 1, 90, 1, 1, 10, 5.000, 30.000, 0, 1),
    (2, 1, 2, 'A', 800, 5, 'P', 2, 1, 90, 1, 1, 8, 5.000, 30.000, 0, 1),
    (3, 2, 3, 'A', 200, 0, 'U', 1, 1, 365, 1, 1, 20, 1.000, 25.000, 0, 1),
    (4, 3, 4, 'A', 500, 0, 'P', 1, 1, 60, 2, 0, 0, 1.000, 15.000, 0, 1);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (1, 'A', current_date + time '06:00', NULL),
    (2, 'A', current_date + time '06:00', NULL),
    (3, 'A', current_date + time '06:00', NULL);

-- Keys typed above stay clear of the sequences.
SELECT setval('vorna_pcp.sq_linha_producao', 100);
SELECT setval('vorna_pcp.sq_usuario_linha_producao', 100);
SELECT setval('vorna_pcp.sq_lote_entrada', 1000);
SELECT setval('vorna_pcp.sq_numero_caixa', 1000);
SELECT setval('vorna_pcp.sq_pre_etiqueta', 1000);
SELECT setval('vorna_pcp.sq_producao_automatica', 1000);
