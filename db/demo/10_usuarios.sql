-- Demo plant: the plant users. Roles belong to the cluster, so they are
-- created only when missing; their passwords are settings of the demo plant
-- (lower case: the station's password box forces lower case).
DO $$
DECLARE
    u record;
BEGIN
    FOR u IN SELECT * FROM (VALUES ('OPERADOR', 'operador'), ('SUPERVISOR', 'supervisor')) v(nome, senha) LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u.nome) THEN
            EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE vorna_user', u.nome, u.senha);
        END IF;
    END LOOP;
END
$$;
