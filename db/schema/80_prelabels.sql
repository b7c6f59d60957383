-- Pre-labels: the families get a description, by which the pre-label
-- screens group their grids (the code alone says little to an operator).
ALTER TABLE vorna_pcp.familia ADD COLUMN descricao text;

-- The pre-label balance reads a line's pre-labels by creation date, and the
-- pieces plan is looked up per product and programming day.
CREATE INDEX ix_pre_etiqueta_linha_data_criacao ON vorna_pcp.pre_etiqueta (id_linha_producao, data_criacao);
CREATE INDEX ix_produto_pecas_produto_data ON vorna_pcp.produto_pecas (sequencial_produto, data_programacao);
-- The boxes made from pre-labels, which the balance reads as one set.
CREATE INDEX ix_producao_automatica_pre_etiqueta_caixa ON vorna_pcp.producao_automatica (id_pre_etiqueta)
    WHERE id_lote_entrada IS NOT NULL;
