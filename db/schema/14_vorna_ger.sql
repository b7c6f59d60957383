-- Cost objects (kept by the management system; the line register links them).

CREATE TABLE vorna_ger.objeto_custo (
    codigo_objeto_custo integer NOT NULL,
    descricao text,
    ativo smallint,
    CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);

