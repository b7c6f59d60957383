-- Demo plant: the plant users. Roles belong to the cluster, so they are
-- created only when missing; their passwords are settings of the demo plant
-- (lower case: the station's password box forces lower case). Like every
-- plant login they inherit nothing: the module enters vorna_user.
DO $$
DECLARE
    u record;
BEGIN
    FOR u IN SELECT * FROM (VALUES ('OPERADOR', 'operador'), ('SUPERVISOR', 'supervisor')) v(nome, senha) LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u.nome) THEN
            EXECUTE format('CREATE ROLE %I LOGIN NOINHERIT PASSWORD %L IN ROLE vorna_user', u.nome, u.senha);
        END IF;
        EXECUTE format('ALTER ROLE %I NOINHERIT', u.nome);
    END LOOP;
END
$$;
