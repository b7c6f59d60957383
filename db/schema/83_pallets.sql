-- Pallets of the production output: the weighing station keeps one open
-- pallet per order item (or per item and terminal when the item's
-- PALLET_DISTINTO is 1), closes it when full or on request, stores it at its
-- warehouse address and prints its label.

-- CHAVE_TERMINAL: the terminal whose pallet it is when the item fills one
-- pallet per terminal, '' when terminals share it; fixed when the pallet is
-- opened, so the unique index below holds whatever the item says later.
-- ID_ENDERECO_ALMOXARIFADO (with ID_CAMARA): where the closed pallet was stored.
ALTER TABLE vorna_pcp.pallet
    ADD COLUMN chave_terminal text NOT NULL DEFAULT '',
    ADD COLUMN id_endereco_almoxarifado bigint
        CONSTRAINT fk_pallet_id_endereco_almoxarifado
        REFERENCES vorna_mat.endereco_almoxarifado (id_endereco_almoxarifado),
    ADD COLUMN data_fechamento timestamp,
    ADD COLUMN usuario_fechamento text;

CREATE INDEX ix_pallet_id_endereco_almoxarifado ON vorna_pcp.pallet (id_endereco_almoxarifado);

-- Never two open production pallets of one item (and terminal, when distinct).
CREATE UNIQUE INDEX uk_pallet_aberto_item_terminal
    ON vorna_pcp.pallet (id_item_tabela_pcp, chave_terminal) WHERE situacao = 'I' AND origem = 'P';
-- The station's previous pallet: the newest of the item below the open one.
CREATE INDEX ix_pallet_item_terminal_anterior
    ON vorna_pcp.pallet (id_item_tabela_pcp, chave_terminal, id_pallet) WHERE origem = 'P' AND situacao <> 'E';
