-- Integration log: rows numbered by the server, the idempotency key each call
-- carries to the service, and the index the contingency screen searches by.
CREATE SEQUENCE vorna_mat.sq_integracao_log;

-- The key sent in the Idempotency-Key header; a resolution row carries the key
-- of the entry it resolves, so the service applies the call once.
ALTER TABLE vorna_mat.integracao_log ADD COLUMN chave_idempotencia uuid;

CREATE INDEX ix_integracao_log_id_morlavikapi_contingencia
    ON vorna_mat.integracao_log (id_morlavikapi_contingencia);
CREATE INDEX ix_integracao_log_chave_idempotencia ON vorna_mat.integracao_log (chave_idempotencia);

