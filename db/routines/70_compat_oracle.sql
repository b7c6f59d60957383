-- Number formatting of the plant's field-based label layouts. The module
-- builds their SELECT from stored field definitions, and those carry Oracle
-- format masks with the NLS argument that fixes the decimal and group
-- characters: TO_CHAR(value, mask, 'NLS_NUMERIC_CHARACTERS='',.'''). The
-- server formats with its own to_char under the C locale (D '.', G ',') and
-- puts the characters of the NLS argument in their place.
--
-- Masks that write the decimal point and group comma literally ('.', ',')
-- keep them whatever the NLS argument says, as they always did; a mask may
-- use either D/G or the literal characters, never both.
CREATE FUNCTION public.to_char(p_valor numeric, p_formato text, p_nls text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    SET lc_numeric = 'C'
    AS $$
DECLARE
    v_caracteres text[];
    v_resultado text;
BEGIN
    -- An empty text is null in the plant's formats: no mask, no text.
    IF p_valor IS NULL OR coalesce(p_formato, '') = '' THEN
        RETURN NULL;
    END IF;
    v_resultado := pg_catalog.to_char(p_valor, p_formato);
    v_caracteres := regexp_match(coalesce(p_nls, ''), 'NLS_NUMERIC_CHARACTERS\s*=\s*''(.)(.)''', 'i');
    -- Quoted literal text in the mask is not a format element.
    IF v_caracteres IS NOT NULL
       AND upper(regexp_replace(p_formato, '"[^"]*"', '', 'g')) ~ '[DG]' THEN
        v_resultado := translate(v_resultado, '.,', v_caracteres[1] || v_caracteres[2]);
    END IF;
    RETURN v_resultado;
END
$$;

CREATE FUNCTION public.to_char(p_valor double precision, p_formato text, p_nls text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT public.to_char(CAST(p_valor AS numeric), p_formato, p_nls) $$;
