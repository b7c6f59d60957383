-- Separation lots of the automated lines: the current lot of a product is
-- looked up per production day, and its totals are summed over its
-- pre-labels for every box. A lot's number is unique within its day, since
-- every line that packs the product shares the day's lots.
CREATE INDEX ix_lote_separacao_produto_data ON vorna_pcp.lote_separacao (sequencial_produto, data_lote, id_lote_separacao);
CREATE UNIQUE INDEX uk_lote_separacao_data_sequencia ON vorna_pcp.lote_separacao (data_lote, sequencia_lote);
-- The pre-label totals of a lot read weights, sequence and samples from the index alone.
CREATE INDEX ix_pre_etiqueta_lote_totais ON vorna_pcp.pre_etiqueta (id_lote_separacao)
    INCLUDE (peso_liquido, sequencia_etiqueta, amostra, amostra_automatica, data_criacao);
-- What the line's orders have labelled into lots, and whether one closed its
-- last lot, is read per order for every box of a destination with lots per order.
CREATE INDEX ix_pre_etiqueta_id_tabela_pcp ON vorna_pcp.pre_etiqueta (id_tabela_pcp)
    INCLUDE (peso_liquido, id_lote_separacao, ultima_etiqueta_lote);
