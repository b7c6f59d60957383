-- Demo plant: what the weighing station needs to confirm a box. Print dates
-- within 3 days of today (0 would refuse every confirmation until set), and
-- the product lines whose origin the station matches against its own.

UPDATE vorna_pcp.parametros SET dias_limite_producao = 3;

INSERT INTO vorna_ven.linha (codigo_linha, origem, descricao) VALUES
    (1, 'P', 'Cortes Bovinos'),
    (2, 'M', 'Miúdos'),
    (3, 'E', 'Embutidos'),
    (4, 'T', 'Carne com Osso');

UPDATE vorna_ven.produto SET codigo_linha = CASE sequencial_produto WHEN 3 THEN 2 WHEN 4 THEN 3 ELSE 1 END;

-- The box label reads its box by number: a box being produced has no id the
-- label job could hand to the query before it is recorded, and a reprint
-- carries its number too.
UPDATE vorna_ven.layout_exp
   SET sql = replace(sql, 'WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA', 'WHERE l.numero_caixa = :NUMERO_CAIXA')
 WHERE id_layout_exp = 1;
