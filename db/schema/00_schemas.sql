-- Schemas of the plant database, the module's group role and the helpers that
-- every session-private table relies on.

CREATE SCHEMA vorna;
CREATE SCHEMA vorna_fis;
CREATE SCHEMA vorna_fin;
CREATE SCHEMA vorna_ger;
CREATE SCHEMA vorna_ven;
CREATE SCHEMA vorna_mat;
CREATE SCHEMA vorna_pcp;
CREATE SCHEMA vorna_pec;
CREATE SCHEMA vorna_rh;

-- Roles belong to the cluster, not to the database: a second database (or a
-- test database cloned from the template) finds the role already there.
--
-- vorna_user is the module's group role. The definer routines belong to two
-- roles of their own that nobody can sign in as or enter: vorna_sessoes (the
-- session-private tables; reads every connection's start time) and
-- vorna_cancelamento (deletes a box whose label failed). Their rights are
-- granted in routines/99_grants.sql.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['vorna_user', 'vorna_sessoes', 'vorna_cancelamento'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) THEN
            EXECUTE format('CREATE ROLE %I NOLOGIN', r);
        END IF;
    END LOOP;
    -- Kept without any attribute beyond their grants, whatever was done to them before.
    ALTER ROLE vorna_sessoes NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;
    ALTER ROLE vorna_cancelamento NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS;
END
$$;
GRANT pg_read_all_stats TO vorna_sessoes;

-- The plant user of the session, upper case as the plant's user names are
-- stored. session_user is the login; SET ROLE vorna_user changes current_user
-- but not the person who signed in.
CREATE FUNCTION vorna.usuario() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT upper(session_user::text) $$;

-- Start time of this server process. A pid alone is reused by later
-- connections; pid and start time together name one connection for good.
-- Runs as vorna_sessoes: the statistics show a connection's start time only
-- to its own role, and after SET ROLE vorna_user the caller is another role.
-- It answers for the calling connection only.
CREATE FUNCTION vorna.inicio_sessao() RETURNS timestamptz
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$ SELECT a.backend_start FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a $$;
ALTER FUNCTION vorna.inicio_sessao() OWNER TO vorna_sessoes;

-- Statement trigger of the session-private tables: once per connection and
-- table, removes the rows that connections no longer alive left behind. Runs
-- as vorna_sessoes, which sees every connection's start time. It refuses any
-- other table: the delete would run that table's triggers with its rights.
-- Every name is qualified and pg_temp comes last, so a temporary object of
-- the caller never stands in for a catalogue one.
CREATE FUNCTION vorna.limpa_sessoes_encerradas() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    v_marca text := 'vorna.limpeza_' || TG_TABLE_SCHEMA || '_' || TG_TABLE_NAME;
BEGIN
    IF (TG_TABLE_SCHEMA, TG_TABLE_NAME) NOT IN (('vorna', 'clausula_in_sessao'),
                                               ('vorna', 'vorna_session_sessao'),
                                               ('vorna_fis', 'inconsistencia_contabil_sessao')) THEN
        RAISE EXCEPTION 'vorna.limpa_sessoes_encerradas serve only the session-private tables, not %.%',
            TG_TABLE_SCHEMA, TG_TABLE_NAME
            USING ERRCODE = '42501';
    END IF;
    IF coalesce(pg_catalog.current_setting(v_marca, true), '') <> '1' THEN
        EXECUTE pg_catalog.format('DELETE FROM %I.%I t WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a'
                                  ' WHERE a.pid = t.pid AND a.backend_start = t.inicio_sessao)',
                                  TG_TABLE_SCHEMA, TG_TABLE_NAME);
        PERFORM pg_catalog.set_config(v_marca, '1', false);
    END IF;
    RETURN NULL;
END
$$;
ALTER FUNCTION vorna.limpa_sessoes_encerradas() OWNER TO vorna_sessoes;
