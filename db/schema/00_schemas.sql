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
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vorna_user') THEN
        CREATE ROLE vorna_user NOLOGIN;
    END IF;
END
$$;

-- The plant user of the session, upper case as the plant's user names are
-- stored. session_user is the login; SET ROLE vorna_user changes current_user
-- but not the person who signed in.
CREATE FUNCTION vorna.usuario() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT upper(session_user::text) $$;

-- Start time of this server process. A pid alone is reused by later
-- connections; pid and start time together name one connection for good.
CREATE FUNCTION vorna.inicio_sessao() RETURNS timestamptz
    LANGUAGE sql STABLE
    AS $$ SELECT backend_start FROM pg_stat_get_activity(pg_backend_pid()) $$;

-- Statement trigger of the session-private tables: once per connection and
-- table, removes the rows that connections no longer alive left behind. Runs
-- as the owner because only a superuser sees every connection.
CREATE FUNCTION vorna.limpa_sessoes_encerradas() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog
    AS $$
DECLARE
    v_marca text := 'vorna.limpeza_' || TG_TABLE_SCHEMA || '_' || TG_TABLE_NAME;
BEGIN
    IF coalesce(current_setting(v_marca, true), '') <> '1' THEN
        EXECUTE format('DELETE FROM %I.%I t WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a'
                       ' WHERE a.pid = t.pid AND a.backend_start = t.inicio_sessao)',
                       TG_TABLE_SCHEMA, TG_TABLE_NAME);
        PERFORM set_config(v_marca, '1', false);
    END IF;
    RETURN NULL;
END
$$;
