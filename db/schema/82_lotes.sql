-- What the weighing station's slaughter-lot rows read: the prefill takes the
-- lots of the newest box of a product in an order, found from the index alone
-- however many boxes the order has.
CREATE INDEX ix_lote_entrada_ordem_produto
    ON vorna_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);
