-- Demo plant: internal labels of the pieces packed into boxes. Product 1002
-- requires them wherever its order's operation is 'P' (no demo order has
-- that operation yet: the station weighs the demo as before). Codes: order
-- item (10 digits), product (8), sequence (4).
UPDATE vorna_ven.produto SET exige_etiqueta_interna = 1 WHERE codigo_produto = '1002';

INSERT INTO vorna_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra)
VALUES
    (1, NULL, '0000000002000010020001'),
    (2, NULL, '0000000002000010020002'),
    (3, NULL, '0000000002000010020003'),
    (4, NULL, '0000000002000010020004'),
    (5, NULL, '0000000001000010010001'); -- item 1, product 1001
