-- Integration log: rows numbered by the server, the idempotency key each call
-- carries to the service, and the index the contingency screen searches by.
CREATE SEQUENCE vorna_mat.sq_integracao_log;

-- The key sent in the Idempotency-Key header; a resolution row carries the key
-- of the entry it resolves, so the service applies the call once.
ALTER TABLE vorna_mat.integracao_log ADD COLUMN chave_idempotencia uuid;

CREATE INDEX ix_integracao_log_id_morlavikapi_contingencia
    ON vorna_mat.integracao_log (id_morlavikapi_contingencia);
CREATE INDEX ix_integracao_log_chave_idempotencia ON vorna_mat.integracao_log (chave_idempotencia);

-- Columns the receipt body sends of the truck-scale weighing and of the
-- producer invoices (read with every column by the integration client).
ALTER TABLE vorna_pec.pesagem_gado ADD COLUMN data_pesagem timestamp,
                                   ADD COLUMN peso_entrada numeric,
                                   ADD COLUMN peso_saida numeric,
                                   ADD COLUMN placa text;
ALTER TABLE vorna_pec.nota_fiscal_produtor ADD COLUMN numero_nota text,
                                           ADD COLUMN serie text,
                                           ADD COLUMN data_emissao timestamp,
                                           ADD COLUMN valor_total numeric;
ALTER TABLE vorna_pec.item_nota_fiscal_produtor ADD COLUMN id_especie_gado bigint,
                                                ADD COLUMN quantidade integer,
                                                ADD COLUMN valor_unitario numeric;
