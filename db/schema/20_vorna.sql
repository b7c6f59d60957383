-- Schema VORNA: configuration, the session-private work tables, companies and
-- form rights per user, and the messages for named constraints.

CREATE TABLE vorna.config_vorna (
    arquivo_balanca text,
    utiliza_rendimento smallint,
    permite_data_abate_impres_etq smallint,
    utiliza_wf_producao smallint,
    utiliza_ctb_custo smallint
);

-- VORNA.CLAUSULA_IN: key/value rows that statements join as long IN lists.
-- Every station uses the same fixed keys, so the rows must be private to the
-- connection that wrote them. The rows live in CLAUSULA_IN_SESSAO keyed by
-- the server process and its start time; the view shows (and lets insert,
-- update and delete) only the rows of the current connection.
CREATE TABLE vorna.clausula_in_sessao (
    pid integer NOT NULL DEFAULT pg_backend_pid(),
    inicio_sessao timestamptz NOT NULL DEFAULT vorna.inicio_sessao(),
    chave integer,
    numero numeric,
    data timestamp,
    caracter text
);

CREATE INDEX ix_clausula_in_sessao_chave ON vorna.clausula_in_sessao (pid, inicio_sessao, chave);

CREATE TRIGGER tg_clausula_in_sessao_limpeza
    BEFORE INSERT ON vorna.clausula_in_sessao
    FOR EACH STATEMENT EXECUTE FUNCTION vorna.limpa_sessoes_encerradas();

CREATE VIEW vorna.clausula_in WITH (security_barrier) AS
    SELECT chave, numero, data, caracter
      FROM vorna.clausula_in_sessao
     WHERE pid = pg_backend_pid()
       AND inicio_sessao = vorna.inicio_sessao();

-- VORNA.VORNA_SESSION: the parameters the host hands over to the module on
-- its own connection. Private per connection like CLAUSULA_IN, so that two
-- hosts starting at the same moment never read each other's parameters.
CREATE TABLE vorna.vorna_session_sessao (
    pid integer NOT NULL DEFAULT pg_backend_pid(),
    inicio_sessao timestamptz NOT NULL DEFAULT vorna.inicio_sessao(),
    name text,
    c_value text,
    n_value numeric
);

CREATE INDEX ix_vorna_session_sessao_pid ON vorna.vorna_session_sessao (pid, inicio_sessao);

CREATE TRIGGER tg_vorna_session_sessao_limpeza
    BEFORE INSERT ON vorna.vorna_session_sessao
    FOR EACH STATEMENT EXECUTE FUNCTION vorna.limpa_sessoes_encerradas();

CREATE VIEW vorna.vorna_session WITH (security_barrier) AS
    SELECT name, c_value, n_value
      FROM vorna.vorna_session_sessao
     WHERE pid = pg_backend_pid()
       AND inicio_sessao = vorna.inicio_sessao();

-- Companies each plant user may work for (user names upper case).
CREATE TABLE vorna.empresa_usuario (
    usuario text NOT NULL,
    codigo_empresa integer NOT NULL,
    CONSTRAINT pk_empresa_usuario PRIMARY KEY (usuario, codigo_empresa),
    CONSTRAINT fk_empresa_usuario_codigo_empresa FOREIGN KEY (codigo_empresa)
        REFERENCES vorna_fis.empresa (codigo_empresa) ON DELETE CASCADE
);

CREATE INDEX ix_empresa_usuario_codigo_empresa ON vorna.empresa_usuario (codigo_empresa);

-- The companies of the signed-in user.
CREATE VIEW vorna.empresas_permitidas AS
    SELECT codigo_empresa
      FROM vorna.empresa_usuario
     WHERE usuario = vorna.usuario();

-- Rights per user and form (form name upper case; '*' stands for every form).
-- 1 = the user may insert / update / delete records in that form.
CREATE TABLE vorna.direito_formulario (
    usuario text NOT NULL,
    formulario text NOT NULL,
    inserir smallint NOT NULL DEFAULT 0,
    alterar smallint NOT NULL DEFAULT 0,
    excluir smallint NOT NULL DEFAULT 0,
    CONSTRAINT pk_direito_formulario PRIMARY KEY (usuario, formulario)
);

-- User messages for named constraints; the error translation prefers them to
-- its generic texts.
CREATE TABLE vorna.mensagem_restricao (
    nome_restricao text NOT NULL,
    mensagem text NOT NULL,
    CONSTRAINT pk_mensagem_restricao PRIMARY KEY (nome_restricao)
);

-- The plant's users with a numeric id, as the station's login asks for them.
CREATE VIEW vorna.all_users AS
    SELECT rolname::text AS username, oid::bigint AS user_id
      FROM pg_catalog.pg_roles
     WHERE rolcanlogin;
