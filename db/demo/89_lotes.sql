-- Demo plant: production lots per user and an order whose boxes carry
-- slaughter lots.
--
-- Ids typed here, for files that build on this order:
--   order (tabela_pcp)          189, line 1 "Desossa Bovinos", slaughter lots on the label
--   order item (item_tabela_pcp) 1891, product 89 ("8901", 1 to 20 pieces, 5 to 60 kg), box layout 3
--   raw material (ordem_producao) 189, holding slaughter lots 101 (sequence 1) and 102 (sequence 2)
--   sales order 89, slaughter destination 89 (prints slaughter lots on the label)
--   production lots 891 "RC" (number 3), 892 "RP" (number 4), 893 second "PR" (number 5)
--
-- Rights: OPERADOR may use lots 1 and 5 and may not change the lot;
-- SUPERVISOR may use every lot of company 1 and change it without a second login.

INSERT INTO vorna_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa,
                                      valida_qtde_peca, origem, operacao, valida_peso, amostra, sobra_producao)
VALUES
    (891, 3, 'Lote Reclassificação', 1, 0, 'P', 'RC', 0, 0, 0),
    (892, 4, 'Lote Reprocesso', 1, 0, 'P', 'RP', 0, 0, 0),
    (893, 5, 'Lote Produção Turno B', 1, 1, 'P', 'PR', 1, 0, 0);

INSERT INTO vorna_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
    (893, 'OPERADOR'),
    (891, 'SUPERVISOR'),
    (892, 'SUPERVISOR'),
    (893, 'SUPERVISOR');

-- The deboning line asks the destination whether slaughter lots go on the label.
UPDATE vorna_pcp.linha_producao SET lote_abate_etiqueta_op_destino = 1 WHERE id_linha_producao = 1;

INSERT INTO vorna_pec.destino_abate (id_destino_abate, modelo_rastreabilidade, mercado_interno, tipo_destino,
                                     exige_etiqueta_interna, utiliza_controle_peca, data_producao_data_abate,
                                     lote_abate_testeira, utiliza_separacao_lote, controle_lote_por_op)
VALUES (89, 'L', 0, 'E', 0, 0, 0, 1, 0, 0);

INSERT INTO vorna_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES (89, 89);

INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_material, peso_bruto, id_embalagem, permite_peso_padrao,
                               tipo_peso_padrao, quantidade_embalagem, peso_liquido, dias_validade,
                               calcula_validade_sobre, utiliza_pre_pesagem, imprimir_etiqueta_producao,
                               quantidade_minima_pecas, quantidade_maxima_pecas, tara_producao, codigo_linha)
VALUES (89, '8901', 'Costela Bovina Resfriada', 'KG', 1001, 20.000, 1, 0, 'A', 1, 20.000, 90, 'E', 0, 1, 1, 20,
        0.800, 1);

INSERT INTO vorna_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (89, 1, 'Costela Bovina Resfriada');

INSERT INTO vorna_ven.produto_ean (codigo_ean, sequencial_produto, codigo_empresa, padrao) VALUES
    ('7890000089012', 89, 1, '13');

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta, id_ordem_venda)
VALUES (189, 1, current_date, 'A', 3, 'OP Desossa - lotes de abate', 'P', 1, 0, 89);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade, id_ordem_venda)
VALUES (1891, 189, 89, 'A', 5000, 5, 'P', 1, 3, 90, 1, 1, 20, 5.000, 60.000, 0, 1, 89);

-- Not started: the deboning line's order 1 stays its only active one until a
-- supervisor starts this one (a row of historico_horas_tabela_pcp).

-- The order's raw material: the carcasses of slaughter lots 101 and 102.
INSERT INTO vorna_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (189, 189);
INSERT INTO vorna_pcp.ordem_producao_lote (id_lote_abate, id_ordem_producao) VALUES
    (1, 189),
    (2, 189);
