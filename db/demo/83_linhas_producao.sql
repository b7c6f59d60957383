-- Demo plant: what the production line register reads and offers.

-- The accounting tab is in use.
UPDATE vorna.config_vorna SET utiliza_ctb_custo = 1;

-- Shifts 1, 2 and 4 (no third shift: its column stays hidden).
INSERT INTO vorna_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES
    (1, 'Manhã', '05:00', '13:00'),
    (2, 'Tarde', '13:00', '21:00'),
    (4, 'Noite', '21:00', '05:00');

INSERT INTO vorna_pcp.processo (id_processo, descricao) VALUES
    (4, 'Recepção'),
    (5, 'Congelamento');

INSERT INTO vorna_pcp.indicador (id_indicador, descricao, tipo) VALUES
    (1, 'Rendimento por Segmento', 1),
    (2, 'Faixas de Peso da Caixa', 2),
    (3, 'Classificação de Cortes', 1),
    (4, 'Peso Médio por Peça', 2);

INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
    (10, 'Desossa Bovina', 1),
    (20, 'Miúdos', 1),
    (30, 'Objeto Desativado', 0);

-- Store 4 is inactive.
INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
    (4, 'Almoxarifado Desativado', 1, 0);

INSERT INTO vorna_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, codigo_almoxarifado, descricao) VALUES
    (1, NULL, 1, 'Câmara 1 - Rua A'),
    (2, NULL, 1, 'Câmara 1 - Rua B'),
    (3, NULL, 2, 'Insumos - Prateleira 1'),
    (4, NULL, 3, 'Filial Sul - Rua A');

INSERT INTO vorna_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie, descricao,
                                         especie_relacionada, operacao, classificacao) VALUES
    (5, 'DEV', 'Retorno de Matéria-Prima', 'RMP', 'E', 'P'),
    (6, 'CON', 'Consumo de Insumos', NULL, 'S', 'R');

INSERT INTO vorna_fis.empresa_filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

-- Ledger accounts: 100 and 200 are synthetic (they have children), 130 is
-- inactive, 140 hidden from finance, 210 belongs to the branch.
INSERT INTO vorna_fis.conta_contabil (id_conta_contabil, conta, descricao, ativo, codigo_empresa, financeiro,
                                      id_conta_pai) VALUES
    (100, '1.1', 'Estoques', 1, 1, 1, NULL),
    (110, '1.1.01', 'Estoque de Produtos Acabados', 1, 1, 1, 100),
    (120, '1.1.02', 'Estoque de Produtos em Elaboração', 1, 1, 1, 100),
    (130, '1.1.03', 'Estoque Desativado', 0, 1, 1, 100),
    (140, '1.1.04', 'Ajustes Internos', 1, 1, 0, 100),
    (200, '3.1', 'Custos de Produção', 1, 1, 1, NULL),
    (201, '3.1.01', 'Mão de Obra Direta', 1, 1, 1, 200),
    (202, '3.1.02', 'Custos Indiretos de Fabricação', 1, 1, 1, 200),
    (203, '3.1.03', 'Consumo de Insumos', 1, 1, 1, 200),
    (210, '3.1.10', 'Consumo Filial Sul', 1, 2, 1, 200);

INSERT INTO vorna_fis.historico (id_historico, codigo_historico, descricao) VALUES
    (1, '101', 'Apropriação de Mão de Obra'),
    (2, '102', 'Apropriação de Custos Indiretos'),
    (3, '103', 'Consumo de Insumos'),
    (4, '104', 'Entrada de Produto Acabado'),
    (5, '105', 'Produção em Elaboração');

INSERT INTO vorna_pcp.procedencia (id_procedencia, descricao) VALUES
    (1, 'Abate Próprio'),
    (2, 'Compra de Terceiros');

INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
    (1, 'Morlavik Produção', 'http://127.0.0.1:8099/api', 'vorna', NULL);

INSERT INTO vorna_mat.familia (codigo_familia, nome) VALUES
    (1, 'Embalagens'),
    (2, 'Condimentos'),
    (3, 'Material de Limpeza');

-- Group 3 of family 1 is inactive.
INSERT INTO vorna_mat.grupo (codigo_grupo, codigo_familia, ativo, descricao) VALUES
    (1, 1, 1, 'Caixas de Papelão'),
    (2, 1, 1, 'Filmes Plásticos'),
    (3, 1, 0, 'Bandejas Descontinuadas'),
    (1, 2, 1, 'Sal e Temperos'),
    (1, 3, 1, 'Detergentes');

-- Line 1: two processes, the plant terminal weighing into the first and out
-- of the second, with the products it may produce.
INSERT INTO vorna_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo,
                                               sequencia, pesagem_entrada, pesagem_saida, agrupar,
                                               imprimir_etiqueta, codigo_almoxarifado, gerar_resultado_custo)
VALUES
    (11, 1, 4, 1, 'M', 'M', 'A', 0, 1, 1),
    (12, 1, 1, 2, 'M', 'M', 'A', 1, 1, 1);

INSERT INTO vorna_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, tipo, id_linha_producao_processo,
                                                    id_parametro_balanca)
VALUES
    (11, 'E', 11, 1),
    (12, 'S', 12, 1);

INSERT INTO vorna_pcp.linha_proc_terminal_produto (id_linha_proc_terminal_produto, sequencial_produto,
                                                   id_linha_producao_proc_term)
VALUES
    (11, 1, 12),
    (12, 2, 12);

INSERT INTO vorna_pcp.linha_producao_indicador (id_linha_producao_indicador, id_indicador, id_linha_producao) VALUES
    (1, 2, 1);

INSERT INTO vorna_pcp.linha_producao_indicador_item (id_linha_producao_indicador_it, id_linha_producao_indicador,
                                                     descricao_segmento, limite_inicial, limite_final, cor)
VALUES
    (1, 1, NULL, 0.000, 9.999, 255),
    (2, 1, NULL, 10.000, 20.000, 65280);

INSERT INTO vorna_pcp.linha_producao_contabil (id_linha_producao_contabil, codigo_familia, codigo_grupo,
                                               id_linha_producao, codigo_conta_debito)
VALUES
    (1, 1, 1, 1, 203);

-- Line 1 consumes by production order; its closed order 20 did so.
UPDATE vorna_pcp.linha_producao
   SET producao_conjunta = 1, inicio_producao_conjunta = date '2026-01-01', codigo_objeto_custo = 10,
       id_endereco_almoxarifado = 1
 WHERE id_linha_producao = 1;

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, data_encerramento, situacao,
                                  prioridade, descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (20, 1, date '2026-01-05', date '2026-01-06', 'E', 9, 'OP Produção Conjunta', 'P', 0, 1);

SELECT setval('vorna_pcp.sq_linha_producao_indicador', 100);
SELECT setval('vorna_pcp.sq_linha_producao_indicador_it', 100);
SELECT setval('vorna_pcp.sq_linha_producao_contabil', 100);
