-- The key a station gives each box before recording it (a UUID made on the
-- station). When the answer to the box's commit is lost (the primary
-- switched to its standby), the label job looks the key up on the server
-- that answers now and goes on with the box found or records it then: the
-- unique index makes a second row for one box impossible. Boxes recorded
-- before the key existed, and by writers that give none, leave it empty.
ALTER TABLE vorna_pcp.lote_entrada ADD COLUMN chave_caixa uuid;
-- When the box's label went out: a box whose label was sent never gets it
-- sent again for the same key.
ALTER TABLE vorna_pcp.lote_entrada ADD COLUMN data_etiqueta_enviada timestamp;

CREATE UNIQUE INDEX uk_lote_entrada_chave_caixa ON vorna_pcp.lote_entrada (chave_caixa);
