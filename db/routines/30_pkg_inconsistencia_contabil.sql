-- Inconsistencies of the online accounting, private to the connection.
--
-- The accounting routines note each inconsistency with
-- vorna_fis.pkg_inconsistencia_contabil_registra in a step that is committed
-- before the failing statement raises its "CTB_ONLINE" error (a failed
-- statement takes its own writes with it). The error dialog then records
-- them (grava_inconsistencia), lists VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO
-- and clears them (zera_inconsistencia, then DELETE of the listed rows).
-- The routines run as vorna_sessoes, owner of nothing else: plant users reach
-- the rows of their own connection only through these routines and the view.

CREATE FUNCTION vorna_fis.pkg_inconsistencia_contabil_registra(
        p_codigo_empresa numeric, p_data timestamp, p_chave text,
        p_especie text, p_documento text, p_descricao_erro text) RETURNS void
    LANGUAGE sql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
    INSERT INTO vorna_fis.inconsistencia_contabil_sessao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
    $$;
ALTER FUNCTION vorna_fis.pkg_inconsistencia_contabil_registra(numeric, timestamp, text, text, text, text)
    OWNER TO vorna_sessoes;

-- Noted inconsistencies of this connection become the listed ones.
CREATE FUNCTION vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
    LANGUAGE sql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
    UPDATE vorna_fis.inconsistencia_contabil_sessao
       SET gravada = 1
     WHERE pid = pg_catalog.pg_backend_pid()
       AND inicio_sessao = vorna.inicio_sessao()
       AND gravada = 0
    $$;
ALTER FUNCTION vorna_fis.pkg_inconsistencia_contabil_grava_inconsistencia() OWNER TO vorna_sessoes;

-- Forgets the inconsistencies noted by this connection and not yet listed.
CREATE FUNCTION vorna_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
    LANGUAGE sql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
    DELETE FROM vorna_fis.inconsistencia_contabil_sessao
     WHERE pid = pg_catalog.pg_backend_pid()
       AND inicio_sessao = vorna.inicio_sessao()
       AND gravada = 0
    $$;
ALTER FUNCTION vorna_fis.pkg_inconsistencia_contabil_zera_inconsistencia() OWNER TO vorna_sessoes;
