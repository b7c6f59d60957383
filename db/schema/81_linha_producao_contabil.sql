-- Ledger accounts, material families and the company-branch link that the
-- line register's accounting and input boxes read.

-- Ledger accounts: CONTA is the number the boxes show, ID_CONTA_CONTABIL what
-- the line columns keep. FINANCEIRO 1 = visible to finance; an account with
-- children (ID_CONTA_PAI pointing at it) is not of the last level.
CREATE TABLE vorna_fis.conta_contabil (
    id_conta_contabil bigint NOT NULL,
    conta text NOT NULL,
    descricao text,
    ativo smallint NOT NULL DEFAULT 1,
    codigo_empresa integer,
    financeiro smallint NOT NULL DEFAULT 1,
    id_conta_pai bigint,
    CONSTRAINT pk_conta_contabil PRIMARY KEY (id_conta_contabil),
    CONSTRAINT fk_conta_contabil_id_conta_pai FOREIGN KEY (id_conta_pai)
        REFERENCES vorna_fis.conta_contabil (id_conta_contabil)
);

CREATE INDEX ix_conta_contabil_conta ON vorna_fis.conta_contabil (conta);
CREATE INDEX ix_conta_contabil_codigo_empresa ON vorna_fis.conta_contabil (codigo_empresa);
CREATE INDEX ix_conta_contabil_id_conta_pai ON vorna_fis.conta_contabil (id_conta_pai);

-- A branch company and the head company whose accounts it also uses.
CREATE TABLE vorna_fis.empresa_filial (
    codigo_empresa integer NOT NULL,
    codigo_empresa_filial integer NOT NULL,
    CONSTRAINT pk_empresa_filial PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
    CONSTRAINT fk_empresa_filial_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES vorna_fis.empresa (codigo_empresa),
    CONSTRAINT fk_empresa_filial_codigo_empresa_filial FOREIGN KEY (codigo_empresa_filial)
        REFERENCES vorna_fis.empresa (codigo_empresa)
);

CREATE INDEX ix_empresa_filial_codigo_empresa_filial ON vorna_fis.empresa_filial (codigo_empresa_filial);

-- Material families (the groups of vorna_mat.grupo belong to them).
CREATE TABLE vorna_mat.familia (
    codigo_familia integer NOT NULL,
    nome text,
    CONSTRAINT pk_familia PRIMARY KEY (codigo_familia)
);
