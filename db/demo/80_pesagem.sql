-- Demo plant: what the weighing station weighs. Gross weights give each
-- product its minimum weight of a box; a half carcass hangs on a trolley and
-- a hook at the Tendal line; cooked tripe is weighed in a recipient on rods.

UPDATE vorna_ven.produto SET peso_bruto = 21.000 WHERE codigo_produto = '1001';
UPDATE vorna_ven.produto SET peso_bruto = 19.000 WHERE codigo_produto = '1002';
UPDATE vorna_ven.produto SET peso_bruto = 10.500 WHERE codigo_produto = '2001';
UPDATE vorna_ven.produto SET peso_bruto = 5.500 WHERE codigo_produto = '3001';

-- A carcass goes without packaging.
INSERT INTO vorna_ven.embalagem (id_embalagem, utiliza_embalagem_plastica, peso_embalagem_plastica, peso) VALUES
    (3, 0, 0, 0);

INSERT INTO vorna_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES
    (4001, 1, 1),
    (2002, 1, 1);

-- 4001 hangs on the company's trolley (1.500) and its own hook (0.400);
-- 2002 goes into a recipient with rods of 0.150 each.
INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_material, peso_bruto, id_embalagem, permite_peso_padrao,
                               tipo_peso_padrao, quantidade_embalagem, peso_liquido, dias_validade,
                               calcula_validade_sobre, utiliza_pre_pesagem, imprimir_etiqueta_producao,
                               quantidade_minima_pecas, quantidade_maxima_pecas, tara_producao,
                               tipo_classificacao, utiliza_gancheira, tara_gancheira, tara_carretilha,
                               utiliza_recipiente_industrial, tara_vara)
VALUES
    (5, '4001', 'Meia Carcaça Bovina', 'KG', 4001, 130.000, 3, 0, 'V', 1, 128.000, 10, 'E', 0, 1, 0, 0, 0,
     'CCO', 1, 0.400, 0, 0, 0),
    (6, '2002', 'Bucho Bovino Cozido', 'KG', 2002, 25.000, 2, 0, 'V', 1, 24.000, 60, 'E', 0, 1, 0, 0, 0.450,
     NULL, 0, 0, 0, 1, 0.150);

INSERT INTO vorna_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (5, 1, 'Meia Carcaça Bovina'),
    (6, 1, 'Bucho Bovino Cozido');

INSERT INTO vorna_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
    (1, 10, 'Caixa plástica 60 L', 2.100),
    (2, 20, 'Tambor inox 100 L', 8.500);

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (10, 3, current_date, 'A', 1, 'OP Tendal', 'T', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade)
VALUES
    (10, 10, 5, 'A', 40, 0, 'U', 1, 1, 10, 1, 0, 0, 90.000, 180.000, 0, 1),
    (11, 2, 6, 'A', 300, 5, 'P', 2, 1, 60, 1, 0, 0, 5.000, 40.000, 0, 1);

INSERT INTO vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) VALUES
    (10, 'A', current_date + time '06:00', NULL);

-- The local demo station weighs on a serial Toledo scale on COM1, which
-- scripts/run-demo maps to the pty of the scale simulator.
UPDATE vorna_pcp.parametro_balanca_item
   SET comunicacao = 'S', porta = 'COM1', ip = NULL, ip_porta = NULL
 WHERE id_parametro_balanca_item IN (4, 5);
