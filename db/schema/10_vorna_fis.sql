-- Companies, accounting histories and the accounting inconsistencies of a session.

CREATE TABLE vorna_fis.empresa (
    codigo_empresa integer NOT NULL,
    razao_social text,
    logotipo bytea,
    sif text,
    cgc text,
    CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);


CREATE TABLE vorna_fis.historico (
    id_historico bigint NOT NULL,
    codigo_historico text,
    descricao text,
    CONSTRAINT pk_historico PRIMARY KEY (id_historico)
);

-- Accounting inconsistencies belong to the connection that met them: two
-- stations failing at once must neither list nor clear each other's rows.
-- GRAVADA 0 = noted by the accounting routines, 1 = recorded for display.
CREATE TABLE vorna_fis.inconsistencia_contabil_sessao (
    pid integer NOT NULL DEFAULT pg_backend_pid(),
    inicio_sessao timestamptz NOT NULL DEFAULT vorna.inicio_sessao(),
    gravada smallint NOT NULL DEFAULT 0,
    codigo_empresa integer,
    data timestamp,
    chave text,
    especie text,
    documento text,
    descricao_erro text
);

CREATE INDEX ix_inconsistencia_contabil_sessao_pid ON vorna_fis.inconsistencia_contabil_sessao (pid, inicio_sessao);

CREATE TRIGGER tg_inconsistencia_contabil_sessao_limpeza
    BEFORE INSERT ON vorna_fis.inconsistencia_contabil_sessao
    FOR EACH STATEMENT EXECUTE FUNCTION vorna.limpa_sessoes_encerradas();

CREATE VIEW vorna_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM vorna_fis.inconsistencia_contabil_sessao
     WHERE pid = pg_backend_pid()
       AND inicio_sessao = vorna.inicio_sessao()
       AND gravada = 1;
