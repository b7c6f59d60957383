-- What the weighing station's confirmation reads: the product's line (whose
-- origin the product details match against the station's) and the produced
-- sum of an order item, read once per confirmed box.

ALTER TABLE vorna_ven.produto ADD COLUMN codigo_linha integer;
CREATE INDEX ix_produto_codigo_linha ON vorna_ven.produto (codigo_linha);

-- The item's produced weight or box count (producao = 1) from the index alone.
CREATE INDEX ix_lote_entrada_item_producao
    ON vorna_pcp.lote_entrada (id_item_tabela_pcp, producao) INCLUDE (peso);
