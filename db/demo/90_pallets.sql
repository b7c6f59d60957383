-- Demo plant: pallets at the deboning line (line 1). Order 960 holds two
-- items that print pallet labels; they name no layout of their own and print
-- with the company's homogeneous pallet layout (91_layout_pallet.sql):
--   item 960, rump cap (1090): pallets of 3 boxes, shared by the terminals,
--            stored when closed at address 960 (chamber 1);
--   item 961, flank steak (1091): pallets of 60 kg, one per terminal.

INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_material, peso_bruto, id_embalagem, permite_peso_padrao,
                               tipo_peso_padrao, quantidade_embalagem, peso_liquido, dias_validade,
                               calcula_validade_sobre, utiliza_pre_pesagem, imprimir_etiqueta_producao,
                               quantidade_minima_pecas, quantidade_maxima_pecas, tara_producao, codigo_linha)
VALUES
    (960, '1090', 'Maminha Bovina Resfriada', 'KG', 1001, 0, 1, 0, 'V', 1, 20.000, 90, 'E', 0, 1, 1, 10, 0.800, 1),
    (961, '1091', 'Fraldinha Bovina Resfriada', 'KG', 1001, 0, 1, 0, 'V', 1, 20.000, 90, 'E', 0, 1, 1, 10, 0.800, 1);

INSERT INTO vorna_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (960, 1, 'Maminha Bovina Resfriada'),
    (961, 1, 'Fraldinha Bovina Resfriada');

INSERT INTO vorna_ven.produto_ean (codigo_ean, sequencial_produto, codigo_empresa, padrao) VALUES
    ('7890000109000', 960, 1, '13'),
    ('7890000109109', 961, 1, '13');

INSERT INTO vorna_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, codigo_almoxarifado, descricao)
VALUES (960, 1, 1, 'Câmara 1 - Rua C (pallets)');

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES (960, 1, current_date, 'A', 2, 'OP Desossa Pallets', 'P', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade, imprime_etiqueta_pallet,
                                       id_layout_etiqueta_pallet, quantidade_produzida_pallet,
                                       unidade_produzida_pallet, enderecar_automaticamente, id_endereco_almoxarifado,
                                       pallet_distinto)
VALUES
    (960, 960, 960, 'A', 100000, 5, 'P', 1, 3, 90, 1, 1, 10, 5.000, 30.000, 0, 1, 1, NULL, 3, 'C', 1, 960, 0),
    (961, 960, 961, 'A', 100000, 5, 'P', 2, 3, 90, 1, 1, 10, 5.000, 30.000, 0, 1, 1, NULL, 60, 'K', 0, NULL, 1);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (960, 'A', current_date + time '06:00', NULL);
