-- Pre-label routines: the alphanumeric key of a pre-label id and the copy of
-- a product's pieces plan to a new programming day.

-- The alphanumeric key of a number: its digits in base 36 (0-9, then A-Z),
-- upper case, zero-padded on the left to p_tamanho characters. Distinct
-- numbers give distinct keys and the same number always the same key; seven
-- characters hold every id of the 10-digit pre-label sequence
-- (36^7 = 78,364,164,096). A number that does not fit, a negative or a
-- fractional one is refused rather than cut, which would repeat keys.
CREATE FUNCTION vorna_pcp.sequence_alphanumerico(p_sequencia numeric, p_tamanho numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    digitos constant text := '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ';
    resto numeric := p_sequencia;
    chave text := '';
BEGIN
    IF p_sequencia < 0 OR p_sequencia <> trunc(p_sequencia) THEN
        RAISE EXCEPTION 'sequence_alphanumerico: % is not a whole number of 0 or more', p_sequencia
            USING ERRCODE = '22003';
    END IF;
    IF p_tamanho < 1 OR p_sequencia >= power(36::numeric, p_tamanho) THEN
        RAISE EXCEPTION 'sequence_alphanumerico: % does not fit in % characters', p_sequencia, p_tamanho
            USING ERRCODE = '22003';
    END IF;
    LOOP
        chave := substr(digitos, (mod(resto, 36))::integer + 1, 1) || chave;
        resto := div(resto, 36);
        EXIT WHEN resto = 0;
    END LOOP;
    RETURN lpad(chave, p_tamanho::integer, '0');
END
$$;

-- Gives a product the pieces plan of a programming day when that day has none
-- yet: the rows of the latest earlier day that has a plan, with their piece
-- sizes and label counts 0. Two sessions opening the same product and day at
-- once copy once: the second waits on the first's lock and then finds the
-- rows. Returns the number of rows copied.
CREATE FUNCTION vorna_pcp.copia_plano_pecas(p_sequencial_produto numeric, p_data_programacao timestamp)
RETURNS integer
LANGUAGE plpgsql
AS $$
DECLARE
    dia constant date := p_data_programacao::date;
    anterior date;
    copiadas integer;
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('vorna_pcp.produto_pecas'), hashtext(p_sequencial_produto::text || '|' || dia::text));
    IF EXISTS (SELECT 1 FROM vorna_pcp.produto_pecas
                WHERE sequencial_produto = p_sequencial_produto
                  AND data_programacao >= dia AND data_programacao < dia + 1) THEN
        RETURN 0;
    END IF;
    SELECT max(data_programacao)::date INTO anterior
      FROM vorna_pcp.produto_pecas
     WHERE sequencial_produto = p_sequencial_produto
       AND data_programacao < dia;
    IF anterior IS NULL THEN
        RETURN 0;
    END IF;
    INSERT INTO vorna_pcp.produto_pecas (id_produto_pecas, sequencial_produto, quantidade_pecas,
                                         quantidade_etiquetas, data_programacao)
    SELECT nextval('vorna_pcp.sq_produto_pecas'), p.sequencial_produto, p.quantidade_pecas, 0, dia
      FROM vorna_pcp.produto_pecas p
     WHERE p.sequencial_produto = p_sequencial_produto
       AND p.data_programacao >= anterior AND p.data_programacao < anterior + 1
     ORDER BY p.id_produto_pecas;
    GET DIAGNOSTICS copiadas = ROW_COUNT;
    RETURN copiadas;
END
$$;
