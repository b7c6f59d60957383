-- Demo plant: what the label checks and the box recording read — product
-- groups and their raw materials (yield), the stock's future days, product
-- shelves and mixed shelves, slaughter lots of today and a traced reception.

INSERT INTO vorna_pcp.familia (id_familia, codigo_familia) VALUES
    (1, 'TRASEIRO'),
    (2, 'MIUDOS');

INSERT INTO vorna_pcp.grupo (id_grupo, id_familia) VALUES
    (1, 1),
    (2, 2);

UPDATE vorna_ven.produto SET id_grupo = 1 WHERE sequencial_produto IN (1, 2);
UPDATE vorna_ven.produto SET id_grupo = 2 WHERE sequencial_produto = 3;

-- The striploin and the rump come from the hindquarter material; offal has no yield parameter.
INSERT INTO vorna_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
    (1, 1001);

INSERT INTO vorna_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) VALUES
    (1, 2),
    (2, 0);

-- Product shelves of the striploin (two corridors, orders 1 and 2) and one mixed shelf.
INSERT INTO vorna_pcp.prateleira (id_prateleira, numero_prateleira, sequencial_produto, corredor, nivel) VALUES
    (1, 1, 1, 1, 1),
    (2, 2, 1, 1, 1),
    (3, 3, 1, 2, 1),
    (4, 10, NULL, 1, 1);

INSERT INTO vorna_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, id_lote_entrada) VALUES
    (1, 1, 1, NULL),
    (2, 1, 2, NULL),
    (3, 2, 1, NULL),
    (4, 2, 2, NULL),
    (5, 3, 1, NULL),
    (6, 3, 2, NULL),
    (7, 4, 1, NULL),
    (8, 4, 2, NULL);

INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate, id_linha_producao) VALUES
    (1, 1, current_date, 2);

INSERT INTO vorna_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data, id_ordem_compra_gado, situacao_lote) VALUES
    (1, 101, 1, current_date, 1, 'A'),
    (2, 102, 2, current_date, 1, 'A');

INSERT INTO vorna_pec.registro_abate (cracha, data_abate, codigo_empresa, imprimiu, segunda_via) VALUES
    ('0007A', current_date, 1, 0, 0),
    ('0007B', current_date, 1, 0, 0);

-- A reception of rump whose boxes are traced to it (its received boxes come with
-- the receiving, which is not part of the demo).
INSERT INTO vorna_ven.recepcao_produto (id_recepcao_produto, data_recepcao) VALUES
    (1, current_date);

INSERT INTO vorna_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto,
                                               ignorar_recepcao, sif) VALUES
    (1, 1, 2, 0, '1234');

SELECT setval('vorna_pcp.sq_conta_corrente_lote', 1000);
SELECT setval('vorna_pcp.sq_lote_entrada_lote_abate', 1000);
