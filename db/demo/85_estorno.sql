-- Demo plant for reversals and second copies: the operator reverses only the
-- station's last label and types it; the supervisor reverses any label, by
-- reader or by hand. Bar-code layouts of the box labels: the full code (24
-- digits: box number and factory, net weight, production date, decimals)
-- and the printed box number alone (11 digits); the lots the users may choose.

UPDATE vorna_pcp.parametro_usuario_estorno SET forma_leitura = 'M' WHERE usuario = 'OPERADOR';

INSERT INTO vorna_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES
    (1, 24),
    (2, 11);

INSERT INTO vorna_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao,
                                                    qtd_digitos)
VALUES
    (1, 'NUMERO_CAIXA', 1, 8),
    (1, 'CODIGO_FABRICA', 9, 3),
    (1, 'PESO_LIQUIDO', 12, 6),
    (1, 'DATA_PRODUCAO', 18, 6),
    (1, 'NUMERO_DECIMAIS', 24, 1),
    (2, 'NUMERO_CAIXA', 1, 8),
    (2, 'CODIGO_FABRICA', 9, 3);

-- The production lots each user may choose at the station.
INSERT INTO vorna_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
    (1, 'OPERADOR'),
    (1, 'SUPERVISOR'),
    (2, 'SUPERVISOR');
