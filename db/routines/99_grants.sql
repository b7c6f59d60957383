-- Rights of the module's role and of the roles that own the definer
-- routines; db/README.md keeps the whole table with the reasons.
--
-- The module's role reaches every object of the plant schemas; plant users
-- get these rights by entering vorna_user (SET ROLE: plant logins inherit
-- nothing). Sequences are only drawn from: setval would hand out a box
-- number again, and a rollback does not undo it.
DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['vorna', 'vorna_fis', 'vorna_fin', 'vorna_ger', 'vorna_ven',
                             'vorna_mat', 'vorna_pcp', 'vorna_pec', 'vorna_rh'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO vorna_user', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO vorna_user', s);
    END LOOP;
END
$$;

-- The session-private base tables stay closed: their views are the only way in.
REVOKE ALL ON vorna.clausula_in_sessao, vorna.vorna_session_sessao,
              vorna_fis.inconsistencia_contabil_sessao FROM vorna_user;
-- Rights and company permissions are kept by the plant's administrators.
REVOKE INSERT, UPDATE, DELETE ON vorna.direito_formulario, vorna.empresa_usuario,
              vorna.mensagem_restricao FROM vorna_user;
-- A produced box leaves only through the cancellation routine, which keeps
-- it with its reason; those kept rows and the stock movements stay as written.
REVOKE DELETE ON vorna_pcp.lote_entrada, vorna_pcp.conta_corrente_lote FROM vorna_user;
REVOKE INSERT, UPDATE, DELETE ON vorna_pcp.lote_entrada_nao_impresso FROM vorna_user;

-- Definer routines: never callable by PUBLIC. The cleanup trigger is not
-- callable at all (a trigger fires without EXECUTE; CREATE TRIGGER needs it,
-- so no one can hang it on a table of their own).
REVOKE EXECUTE ON FUNCTION vorna.limpa_sessoes_encerradas() FROM PUBLIC, vorna_user;
REVOKE EXECUTE ON FUNCTION
    vorna.inicio_sessao(),
    vorna_fis.pkg_inconsistencia_contabil_registra(numeric, timestamp, text, text, text, text),
    vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia(),
    vorna_fis.pkg_inconsistencia_contabil_zera_inconsistencia(),
    vorna_pcp.pkg_lote_entrada_cancela_impressao(numeric, text),
    vorna_pcp.pkg_lote_entrada_restaura_anterior(numeric, numeric),
    vorna_pcp.pkg_lote_entrada_registra_nao_impresso(numeric, text, numeric, numeric, numeric, numeric, text, text)
    FROM PUBLIC;

-- vorna_sessoes: the session-private tables, nothing else (and
-- pg_read_all_stats, granted with the role, for the start times).
GRANT USAGE ON SCHEMA vorna, vorna_fis TO vorna_sessoes;
GRANT SELECT, DELETE ON vorna.clausula_in_sessao, vorna.vorna_session_sessao TO vorna_sessoes;
GRANT SELECT, INSERT, UPDATE, DELETE ON vorna_fis.inconsistencia_contabil_sessao TO vorna_sessoes;

-- vorna_cancelamento: deletes a box and keeps it with its reason; puts back
-- the previous box of a reprocessed one and removes the exit it was given.
GRANT USAGE ON SCHEMA vorna, vorna_pcp TO vorna_cancelamento;
GRANT SELECT, UPDATE, DELETE ON vorna_pcp.lote_entrada TO vorna_cancelamento;
GRANT SELECT, INSERT, UPDATE ON vorna_pcp.lote_entrada_nao_impresso TO vorna_cancelamento;
GRANT SELECT, DELETE ON vorna_pcp.conta_corrente_lote TO vorna_cancelamento;
