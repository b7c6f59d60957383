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

-- The box label of production reads its box by number: the label job binds
-- ID_LOTE_ENTRADA only for a box that exists (reprint, second copy), so a box
-- being produced is found by the number the station gave it. Layout 1 stays
-- for those; the demo's materials and order items print with layout 3.
INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,
                                  layout_etiqueta_300dpi, layout_etiqueta_600dpi, codigo_empresa)
SELECT 3, 'Etiqueta de Caixa - Produção por Número',
       replace(sql, 'WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA', 'WHERE l.numero_caixa = :NUMERO_CAIXA'),
       ativo, novo_layout, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi, codigo_empresa
  FROM vorna_ven.layout_exp
 WHERE id_layout_exp = 1;

UPDATE vorna_mat.material SET id_layout_exp = 3 WHERE id_layout_exp = 1;
UPDATE vorna_pcp.item_tabela_pcp SET id_layout_exp = 3 WHERE id_layout_exp = 1;
