-- Indexes of the box table that every recorded box pays for. A box is
-- written with about thirty index entries; the links below are left empty
-- by almost every box (a box replaces another only when reprocessed, sits on
-- a pallet or in a container only at some stations, is reversed only later),
-- yet a plain index takes an entry for the empty value of each new box. Kept
-- for the non-empty values only, they still serve every look-up by value
-- (and the foreign-key checks, which look up by value) while a box writes
-- ten index entries fewer.
DROP INDEX vorna_pcp.ix_lote_entrada_id_lote_anterior;
CREATE INDEX ix_lote_entrada_id_lote_anterior ON vorna_pcp.lote_entrada (id_lote_anterior)
    WHERE id_lote_anterior IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_local_producao;
CREATE INDEX ix_lote_entrada_id_local_producao ON vorna_pcp.lote_entrada (id_local_producao)
    WHERE id_local_producao IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_ordem_venda;
CREATE INDEX ix_lote_entrada_id_ordem_venda ON vorna_pcp.lote_entrada (id_ordem_venda)
    WHERE id_ordem_venda IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_pallet;
CREATE INDEX ix_lote_entrada_id_pallet ON vorna_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_processo;
CREATE INDEX ix_lote_entrada_id_processo ON vorna_pcp.lote_entrada (id_processo) WHERE id_processo IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_recipiente_industrial;
CREATE INDEX ix_lote_entrada_id_recipiente_industrial ON vorna_pcp.lote_entrada (id_recipiente_industrial)
    WHERE id_recipiente_industrial IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_recepcao_origem;
CREATE INDEX ix_lote_entrada_id_recepcao_origem ON vorna_pcp.lote_entrada (id_recepcao_origem)
    WHERE id_recepcao_origem IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_rastreio_origem;
CREATE INDEX ix_lote_entrada_id_rastreio_origem ON vorna_pcp.lote_entrada (id_rastreio_origem)
    WHERE id_rastreio_origem IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_motivo_estorno;
CREATE INDEX ix_lote_entrada_id_motivo_estorno ON vorna_pcp.lote_entrada (id_motivo_estorno)
    WHERE id_motivo_estorno IS NOT NULL;
DROP INDEX vorna_pcp.ix_lote_entrada_id_pallet_estorno;
CREATE INDEX ix_lote_entrada_id_pallet_estorno ON vorna_pcp.lote_entrada (id_pallet_estorno)
    WHERE id_pallet_estorno IS NOT NULL;
