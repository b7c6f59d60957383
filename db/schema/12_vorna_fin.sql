-- Clients (kept by the financial system; the production balance reads their names).

CREATE TABLE vorna_fin.cliente (
    codigo_cliente bigint NOT NULL,
    razao_social text,
    CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente)
);

