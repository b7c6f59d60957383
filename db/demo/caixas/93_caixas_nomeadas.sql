-- Demo plant: boxes of yesterday to name at the station's label lookup
-- (F11 "Estorno", F10 "2ª Via"), each showing one answer. The demo database
-- of scripts/run-demo has them (create-database --named-boxes); the test
-- template does not, as its tests count the boxes they make. They were weighed
-- at another terminal (ESTACAO02), so no station's last-labels grid, last
-- label (F8, Alt+F11) or weighing of today sees them, and their numbers
-- are below those the station prints, so a product's newest box is never
-- one of them. Box number = 8 digits and the factory 001.
--
--   00000101001, 00000102001  striploin, order 1: reversed or copied as usual
--   00000103001               shipped: "inexistente ou já expedida"
--   00000104001               in a customer order: likewise not found
--   00000105001               cancelled by hand: "Etiqueta está Cancelada!"
--   00000107001, 00000108001  on the closed pallet 93: a reversal asks first
--                             when the order prints pallet labels
--   00000109001               alone on the closed pallet 94: reversed at once
--   00000110001               of the closed order 90: "já foi encerrada"
--   00000111001               offal (origin M): "deverá ser estornada pelo Miúdos!"

INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, lote_abate_etiqueta, producao_conjunta)
VALUES
    (90, 1, current_date - 1, 'F', 9, 'OP Desossa de ontem (encerrada)', 'P', 0, 0);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tolerancia, tipo_unidade_medida, prioridade_producao,
                                       id_layout_exp, dias_validade, id_parametro_lote, qtd_minima_pecas,
                                       qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso,
                                       tara_ordem_producao, imprime_validade)
VALUES
    (90, 90, 1, 'F', 100, 5, 'P', 1, 1, 90, 1, 1, 10, 5.000, 30.000, 0, 1);

INSERT INTO vorna_pcp.pallet (id_pallet, situacao, origem, id_item_tabela_pcp, nome_terminal, sequencial_produto,
                              data_abertura, usuario_abertura)
VALUES
    (93, 'F', 'P', 1, 'ESTACAO02', 1, current_date - 1 + time '09:00', 'OPERADOR'),
    (94, 'F', 'P', 1, 'ESTACAO02', 1, current_date - 1 + time '09:30', 'OPERADOR');

INSERT INTO vorna_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total, quantidade,
                                    producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, id_parametro_lote,
                                    nome_terminal, usuario_criacao, data_producao, data_etiqueta, expedido,
                                    id_item_pedido_lote, cancelado, id_pallet)
VALUES
    (901, '00000101001', 1, 20.450, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:01', 0, NULL, 0, NULL),
    (902, '00000102001', 1, 21.130, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:02', 0, NULL, 0, NULL),
    (903, '00000103001', 1, 19.870, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:03', 1, NULL, 0, NULL),
    (904, '00000104001', 1, 22.010, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:04', 0, 4001, 0, NULL),
    (905, '00000105001', 1, 20.990, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:05', 0, NULL, 1, NULL),
    (907, '00000107001', 1, 20.300, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '09:01', 0, NULL, 0, 93),
    (908, '00000108001', 1, 20.600, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '09:02', 0, NULL, 0, 93),
    (909, '00000109001', 1, 21.700, 0.800, 1, 1, 1, 1, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '09:31', 0, NULL, 0, 94),
    (910, '00000110001', 1, 20.050, 0.800, 1, 1, 90, 90, 1, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '07:10', 0, NULL, 0, NULL),
    (911, '00000111001', 3, 9.800, 0.500, 1, 1, 2, 3, 2, 1, 'ESTACAO02', 'OPERADOR',
     current_date - 1, current_date - 1 + time '08:20', 0, NULL, 0, NULL);
