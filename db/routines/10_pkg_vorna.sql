-- Session company, session formats, form rights and company permission.
--
-- Numeric arguments are declared numeric: the module binds integers as int8
-- and fractional numbers as numeric, and both convert to numeric implicitly.
-- Inside, a key argument is compared through vorna.chave(): an integer key
-- column compared with a numeric value is converted row by row and its index
-- is of no use.

-- A numeric key value as the integer the key columns hold; a value with a
-- fraction is no key (null, it matches nothing). Inlined by the planner, so
-- "id = vorna.chave(p_id)" keeps to the index of id.
CREATE FUNCTION vorna.chave(p_valor numeric) RETURNS bigint
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ SELECT CASE WHEN p_valor = trunc(p_valor) THEN CAST(p_valor AS bigint) END $$;

-- Current company of the session (null until set).
CREATE FUNCTION vorna.pkg_vorna_get_empresa() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT nullif(current_setting('vorna.empresa', true), '')::integer $$;

CREATE FUNCTION vorna.pkg_vorna_set_empresa(p_empresa numeric) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('vorna.empresa', trunc(p_empresa)::integer::text, false) $$;

-- Dates written as text are read day first ("dd/mm/yyyy"), as the plant's
-- clients send them; dates are returned in ISO form.
CREATE FUNCTION vorna.set_nls_parameters() RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('datestyle', 'ISO, DMY', false) $$;

-- The form whose rights get_no_insert/update/delete answer for.
CREATE FUNCTION vorna.pkg_vorna_set_formulario(p_formulario text) RETURNS void
    LANGUAGE sql
    AS $$ SELECT set_config('vorna.formulario', upper(coalesce(p_formulario, '')), false) $$;

CREATE FUNCTION vorna.pkg_vorna_get_formulario() RETURNS text
    LANGUAGE sql STABLE
    AS $$ SELECT coalesce(current_setting('vorna.formulario', true), '') $$;

-- 1 when the signed-in user lacks the right in the current form, else 0.
-- A user without a row for the form (or for '*') has no right at all.
CREATE FUNCTION vorna.pkg_vorna_falta_direito(p_direito text) RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1
                 FROM vorna.direito_formulario d
                WHERE d.usuario = vorna.usuario()
                  AND d.formulario IN (vorna.pkg_vorna_get_formulario(), '*')
                  AND CASE p_direito
                          WHEN 'I' THEN d.inserir
                          WHEN 'A' THEN d.alterar
                          WHEN 'E' THEN d.excluir
                      END = 1)
           THEN 0 ELSE 1 END
    $$;

CREATE FUNCTION vorna.pkg_vorna_get_no_insert() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT vorna.pkg_vorna_falta_direito('I') $$;

CREATE FUNCTION vorna.pkg_vorna_get_no_update() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT vorna.pkg_vorna_falta_direito('A') $$;

CREATE FUNCTION vorna.pkg_vorna_get_no_delete() RETURNS integer
    LANGUAGE sql STABLE
    AS $$ SELECT vorna.pkg_vorna_falta_direito('E') $$;

-- 1 when the signed-in user may work for the company, else 0.
CREATE FUNCTION vorna.permissao_empresa(p_codigo_empresa numeric) RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM vorna.empresa_usuario e
                              WHERE e.usuario = vorna.usuario()
                                AND e.codigo_empresa = p_codigo_empresa)
           THEN 1 ELSE 0 END
    $$;

-- The digits of a text, in order (tax ids without punctuation).
CREATE FUNCTION vorna.so_numero(p_texto text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;
