-- The module's role reaches every object of the plant schemas; plant users get
-- these rights by membership in vorna_user. The session-private base tables
-- stay closed: their views are the only way in.
DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['vorna', 'vorna_fis', 'vorna_fin', 'vorna_ger', 'vorna_ven',
                             'vorna_mat', 'vorna_pcp', 'vorna_pec', 'vorna_rh'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vorna_user', s);
    END LOOP;
END
$$;

REVOKE ALL ON vorna.clausula_in_sessao, vorna.vorna_session_sessao,
              vorna_fis.inconsistencia_contabil_sessao FROM vorna_user;
-- Rights and company permissions are kept by the plant's administrators.
REVOKE INSERT, UPDATE, DELETE ON vorna.direito_formulario, vorna.empresa_usuario,
              vorna.mensagem_restricao FROM vorna_user;
