-- Demo plant: the pre-label register. Two automated lines of OPERADOR (one
-- plain, one planning by pieces with alphanumeric keys and quantity labels;
-- process type E, outside OPERADOR's label rights, so the weighing station
-- does not offer them), today's programme of both with families, pieces
-- plans of two earlier days, the pre-label layouts (and an inactive one) and
-- pre-labels of earlier days and today. The demo's box and automatic-
-- production tables stay empty, as the station's and the label engine's
-- checks expect them: the automated line fills them.

UPDATE vorna_pcp.familia SET descricao = 'Traseiro Bovino' WHERE id_familia = 1;
UPDATE vorna_pcp.familia SET descricao = 'Miúdos Bovinos' WHERE id_familia = 2;
INSERT INTO vorna_pcp.familia (id_familia, codigo_familia, descricao) VALUES
    (3, 'EMBUTIDOS', 'Embutidos');

-- Product pre-label: the code the readers take apart, characters 1-9 the
-- product code and 10-19 the pre-label id (the job's box number), both
-- zero-padded. Quantity label: the piece count as its number, printed as
-- many times as QUANTIDADE asks.
INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, id_idioma, codigo_empresa,
                                  layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)
VALUES
(80, 'Pré-etiqueta de Produto',
 'SELECT lpad(p.codigo_produto, 9, ''0'') || lpad(CAST(e.id_pre_etiqueta AS text), 10, ''0'') AS "CODIGO",
         p.codigo_produto AS "CODIGO_PRODUTO", p.descricao AS "DESCRICAO",
         coalesce(e.id_alfa, '''') AS "ID_ALFA", coalesce(CAST(e.quantidade_pecas AS text), '''') AS "PECAS"
    FROM vorna_pcp.pre_etiqueta e
    JOIN vorna_ven.produto p ON p.sequencial_produto = e.sequencial_produto
   WHERE e.id_pre_etiqueta = CAST(:NUMERO_CAIXA AS bigint)',
 1, 1, 1, 1,
 '^XA^CI28^FO40,30^A0N,28,28^FD<<DESCRICAO>>^FS^FO40,70^BCN,90,Y,N,N^FD<<CODIGO>>^FS^FO40,200^A0N,24,24^FD<<ID_ALFA>> <<PECAS>>^FS^XZ',
 NULL, NULL),
(81, 'Etiqueta de Quantidade',
 'SELECT CAST(:NUMERO_CAIXA AS text) AS "PECAS", CAST(CAST(:QUANTIDADE AS integer) AS text) AS "COPIAS"',
 1, 1, 1, 1,
 '^XA^FO40,40^A0N,60,60^FD<<PECAS>> PC^FS^FO40,120^BCN,80,Y,N,N^FD<<PECAS>>^FS^PQ<<COPIAS>>^XZ',
 NULL, NULL),
(82, 'Pré-etiqueta (modelo antigo, inativo)',
 'SELECT CAST(:NUMERO_CAIXA AS text) AS "CODIGO"', 0, 1, 1, 1,
 '^XA^FO40,40^BCN,90,Y,N,N^FD<<CODIGO>>^FS^XZ', NULL, NULL);

INSERT INTO vorna_pcp.linha_producao (id_linha_producao, codigo_empresa, codigo_fabrica, tipo_processo, descricao,
                                      codigo_almoxarifado_producao, id_parametro_lote, sif, ativa,
                                      utiliza_esteira_automatizada, fornecedor_esteira_automat,
                                      id_layout_pre_etq_produto, id_layout_pre_etq_quantidade,
                                      utiliza_pre_etq_quantidade, pre_etiqueta_qtd_produtos,
                                      pre_etiqueta_idalfanumerico)
VALUES
    (60, 1, '001', 'E', 'Esteira Automática Desossa', 1, 1, '1234', 1, 1, 'Aplipack', 80, 81, 0, 0, 0),
    (61, 1, '001', 'E', 'Esteira Automática Peças', 1, 1, '1234', 1, 1, 'Torfresma', 80, 81, 1, 1, 1);

INSERT INTO vorna_pcp.usuario_linha_producao (id_usuario_linha_producao, id_linha_producao, usuario,
                                              turno1, turno2, turno3, turno4, tipo_usuario)
VALUES
    (60, 60, 'OPERADOR', 1, 1, 1, 1, 'O'),
    (61, 61, 'OPERADOR', 1, 1, 1, 1, 'O');

-- Today's programme: kilograms and boxes, three families.
INSERT INTO vorna_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, data_programacao, situacao, prioridade,
                                  descricao, origem, id_familia)
VALUES
    (60, 60, current_date, 'A', 1, 'OP Esteira Traseiro', 'P', 1),
    (61, 60, current_date, 'A', 2, 'OP Esteira Miúdos', 'P', 2),
    (62, 61, current_date, 'A', 1, 'OP Esteira Peças', 'P', 1),
    (63, 61, current_date, 'A', 2, 'OP Esteira Embutidos', 'P', 3);

INSERT INTO vorna_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
                                       quantidade_produzir, tipo_unidade_medida, prioridade_producao)
VALUES
    (60, 60, 1, 'A', 1000, 'P', 1),
    (61, 60, 2, 'A', 37, 'U', 2),
    (62, 61, 3, 'A', 250, 'P', 1),
    (63, 62, 1, 'A', 600, 'P', 1),
    (64, 62, 2, 'A', 20, 'U', 2),
    (65, 63, 4, 'A', 40, 'U', 1);

-- Pieces plans of two earlier days: the later one is what today starts from.
INSERT INTO vorna_pcp.produto_pecas (id_produto_pecas, sequencial_produto, quantidade_pecas, quantidade_etiquetas,
                                     data_programacao)
VALUES
    (60, 1, 8, 10, current_date - 7),
    (61, 1, 10, 20, current_date - 2),
    (62, 1, 12, 5, current_date - 2),
    (63, 2, 6, 15, current_date - 2);
SELECT setval('vorna_pcp.sq_produto_pecas', greatest(last_value, 100)) FROM vorna_pcp.sq_produto_pecas;

INSERT INTO vorna_pcp.pre_etiqueta (id_pre_etiqueta, id_alfa, sequencial_produto, id_linha_producao, pecas,
                                    quantidade_pecas, data_criacao, usuario_criacao, id_familia_rendimento)
VALUES
    (501, NULL, 1, 60, NULL, NULL, current_date - 1 + time '06:10', 'OPERADOR', 1),
    (502, NULL, 1, 60, NULL, NULL, current_date - 1 + time '06:10', 'OPERADOR', 1),
    (503, NULL, 1, 60, NULL, NULL, current_date - 1 + time '06:10', 'OPERADOR', 1),
    (504, NULL, 3, 60, NULL, NULL, current_date - 2 + time '06:20', 'OPERADOR', 2),
    (505, NULL, 1, 60, NULL, NULL, current_date + time '06:05', 'OPERADOR', 1),
    (506, NULL, 1, 60, NULL, NULL, current_date + time '06:05', 'OPERADOR', 1),
    (507, NULL, 2, 60, NULL, NULL, current_date + time '06:06', 'OPERADOR', 1),
    (508, vorna_pcp.sequence_alphanumerico(508, 7), 1, 61, 10, 10, current_date + time '06:30', 'OPERADOR', 1);
