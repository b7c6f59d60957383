-- Demo plant: what the automated lines' item rules work on beyond the plain
-- striploin. On the Torfresma line (81), a second order of today carries a
-- standard-weight product (type "V"), a carcass product hung on a trolley
-- with hooks ("CCO") and the rump packed for a destination that separates
-- lots and sets samples aside (first, last and random boxes). A second
-- destination keeps one lot per order. The striploin (1001) is packed in
-- plastic, so its tare deducts the outer packaging.

INSERT INTO vorna_pec.destino_abate (id_destino_abate, modelo_rastreabilidade, mercado_interno, tipo_destino,
                                     exige_etiqueta_interna, utiliza_controle_peca, data_producao_data_abate,
                                     lote_abate_testeira, utiliza_separacao_lote, controle_lote_por_op,
                                     qtde_maxima_kg_lote, tempo_parada_lote, coleta_primeira_caixa_lote,
                                     coleta_ultima_caixa_lote, qtde_caixa_coleta_lote, utiliza_coleta_lote,
                                     coleta_aleatoria_caixa_lote)
VALUES
    -- Lots of at most 100 kg, closed after half a day without boxes; five samples a lot.
    (87, 'L', 0, 'E', 0, 0, 0, 0, 1, 0, 100.000, 0.5, 1, 1, 3, 1, 1),
    -- One lot per order, as much as the order asks for.
    (88, 'L', 0, 'E', 0, 0, 0, 0, 1, 1, 200.000, 1, 0, 0, 0, 0, 0);

INSERT INTO vorna_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES (87, 87), (88, 88);

INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_material, peso_bruto, id_embalagem, permite_peso_padrao,
                               tipo_peso_padrao, quantidade_embalagem, peso_liquido, dias_validade,
                               calcula_validade_sobre, utiliza_pre_pesagem, imprimir_etiqueta_producao,
                               quantidade_minima_pecas, quantidade_maxima_pecas, tara_producao,
                               variacao_peso_padrao_minimo, variacao_peso_padrao_maximo, tipo_classificacao,
                               utiliza_gancheira, tara_gancheira, tara_carretilha)
VALUES
    (87, '8701', 'Picanha Bovina Peso Padrão 5 kg', 'KG', 1001, 5.450, 2, 1, 'V', 1, 5.000, 90, 'E', 0, 1, 1, 10,
     0.450, 0.200, 0.300, NULL, 0, 0, 0),
    (88, '8801', 'Meia Carcaça Bovina', 'KG', 1001, 120.000, NULL, 0, 'A', 1, 120.000, 10, 'E', 0, 1, 0, 0, 0,
     0, 0, 'CCO', 1, 0, 0);

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES (87, 81, current_date, 'A', 2, 'OP Esteira Torfresma - lotes e peso padrão', 'P', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade, id_ordem_venda)
VALUES
    (871, 87, 87, 'A', 100000, 5, 'P', 1, 1, 90, 2, 0, 99, 0, 0, 0, 1, NULL),
    (872, 87, 88, 'A', 100000, 5, 'P', 2, 1, 10, 2, 0, 99, 60.000, 200.000, 0, 1, NULL),
    (873, 87, 2, 'A', 100000, 5, 'P', 3, 1, 90, 2, 0, 99, 0.100, 60.000, 0, 1, 87);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (87, 'A', current_date + time '06:00', NULL);

-- Their pre-labels on line 81: 87000001… standard weight, 87000021… carcass,
-- 87000041… rump for the lots.
INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto, id_linha_producao, pecas, amostra,
                                    data_criacao, usuario_criacao)
SELECT 87000000 + n, CASE WHEN n <= 20 THEN 87 WHEN n <= 40 THEN 88 ELSE 2 END, 81, 1, 'N', current_date,
       'AUTOMACAO'
  FROM generate_series(1, 60) n;
