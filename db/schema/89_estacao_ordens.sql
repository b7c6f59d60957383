-- Production-order labels read at the weighing station ("Etiqueta O.P(F7)"):
-- an "OP" label names an order and a product; the station looks up which
-- deboning weighing consumed that order item and turns out the weighed
-- item's product (or, in a grouped process, the product whose technical
-- sheet takes its material).
--
-- A process output records the order item it consumed, the production order
-- it belongs to and the deboning weighing that consumed it.
ALTER TABLE vorna_pcp.saida_producao_processos
    ADD COLUMN id_ordem_producao bigint,
    ADD COLUMN id_item_tabela_pcp bigint,
    ADD COLUMN id_pesagem_desossa bigint;

-- The order item a deboning weighing weighed (its product and process).
ALTER TABLE vorna_pec.pesagem_desossa ADD COLUMN id_item_tabela_pcp bigint;

-- The product whose technical sheet holds the item.
ALTER TABLE vorna_pcp.ficha_tecnica_item ADD COLUMN sequencial_produto bigint;

CREATE INDEX ix_saida_producao_processos_id_ordem_producao
    ON vorna_pcp.saida_producao_processos (id_ordem_producao);
