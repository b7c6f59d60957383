-- Package state of the box routines, kept as settings of the session:
-- v_cancelando_impressao and v_motivo_nao_impressao. Any session can set
-- them, so nothing relies on them for a right: deleting a box is up to
-- vorna_pcp.pkg_lote_entrada_cancela_impressao, which takes its reason as an
-- argument (routines/80_lote_entrada.sql).

CREATE FUNCTION vorna_pcp.pkg_lote_entrada_set_v_cancelando_impressao(p_valor numeric) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('vorna_pcp.v_cancelando_impressao', coalesce(trunc(p_valor)::integer, 0)::text, false) $$;

CREATE FUNCTION vorna_pcp.pkg_lote_entrada_get_v_cancelando_impressao() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT coalesce(nullif(current_setting('vorna_pcp.v_cancelando_impressao', true), '')::integer, 0) $$;

CREATE FUNCTION vorna_pcp.pkg_lote_entrada_set_v_motivo_nao_impressao(p_motivo text) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('vorna_pcp.v_motivo_nao_impressao', coalesce(p_motivo, ''), false) $$;

CREATE FUNCTION vorna_pcp.pkg_lote_entrada_get_v_motivo_nao_impressao() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('vorna_pcp.v_motivo_nao_impressao', true), '') $$;
