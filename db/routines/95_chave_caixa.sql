-- The box recorded under a station's key (see db/schema/89_chave_caixa.sql):
-- no row when none is, else its id, number and when its label went out
-- (null: not yet). Read by the label job once it connected again after a
-- commit whose answer it did not get.
CREATE FUNCTION vorna_pcp.caixa_por_chave(p_chave uuid)
    RETURNS TABLE (id_lote_entrada bigint, numero_caixa text, data_etiqueta_enviada timestamp)
    LANGUAGE sql STABLE
    AS $$
    SELECT l.id_lote_entrada, l.numero_caixa, l.data_etiqueta_enviada
      FROM vorna_pcp.lote_entrada l
     WHERE l.chave_caixa = p_chave
$$;

-- Notes that the label of the box with this key went out. True when this
-- call noted it; false when it was noted before or no box has the key.
CREATE FUNCTION vorna_pcp.marca_etiqueta_enviada(p_chave uuid) RETURNS boolean
    LANGUAGE sql
    AS $$
    WITH marcada AS (
        UPDATE vorna_pcp.lote_entrada
           SET data_etiqueta_enviada = localtimestamp
         WHERE chave_caixa = p_chave
           AND data_etiqueta_enviada IS NULL
        RETURNING 1
    )
    SELECT count(*) = 1 FROM marcada
$$;
