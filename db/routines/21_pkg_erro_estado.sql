-- The error translation with what the client knows besides the text: the
-- SQLSTATE and the name of the constraint, as the server sent them. Neither
-- depends on the language the server writes its messages in, so a server
-- that speaks Portuguese or Spanish still gets the plant's messages.
CREATE FUNCTION vorna.pkg_erro_mensagem_erro(p_erro text, p_sqlstate text, p_restricao text) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_mensagem text;
BEGIN
    IF coalesce(p_restricao, '') <> '' THEN
        SELECT r.mensagem INTO v_mensagem
          FROM vorna.mensagem_restricao r
         WHERE r.nome_restricao = lower(p_restricao);
        IF v_mensagem IS NOT NULL THEN
            RETURN v_mensagem;
        END IF;
    END IF;
    -- The text, read as the server writes it in English, gives the details
    -- (the key and its value, the column).
    v_mensagem := vorna.pkg_erro_mensagem_erro(p_erro);
    IF v_mensagem IS NOT NULL THEN
        RETURN v_mensagem;
    END IF;
    RETURN CASE p_sqlstate
        WHEN '23505' THEN 'Registro duplicado: já existe um registro com estes dados ('
                          || upper(coalesce(p_restricao, '?')) || ').'
        WHEN '23503' THEN 'Registro relacionado não encontrado ou com registros dependentes ('
                          || upper(coalesce(p_restricao, '?')) || ').'
        WHEN '23502' THEN 'Campo obrigatório não informado.'
        WHEN '23514' THEN 'Valor não permitido (' || upper(coalesce(p_restricao, '?')) || ').'
        WHEN '22001' THEN 'Valor maior que o tamanho permitido.'
        WHEN '42501' THEN 'Sem permissão para esta operação no banco de dados.'
        ELSE NULL
    END;
END
$$;
