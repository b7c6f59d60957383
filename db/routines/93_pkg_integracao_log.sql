-- The integration client's log (vorna_mat.pkg_integracao_log.inserir_log).
--
-- Writes one row and returns its id. A "Resolvido" row (or any row written
-- with p_resolve_pendencia = 1) ends the earlier pending rows of its
-- identifier and key: they get resolve_integracao 1, the new row's id in
-- id_resolve_integracao, and a situation without OFFLINE or FALHA, so the
-- contingency screen no longer counts them.
--
-- An Offline row belongs to an open contingency: the contingency row is read
-- under a share lock, so a call logged while the screen closes that
-- contingency (which holds the row for update) waits for the close and is
-- then refused (SQLSTATE 55000) instead of hanging on a closed period that no
-- one would resolve.
CREATE FUNCTION vorna_mat.pkg_integracao_log_inserir_log(
    p_id_integracao_recurso numeric,
    p_identificador text,
    p_chave text,
    p_situacao text,
    p_jsonenvio text,
    p_jsonretorno text,
    p_mensagemretorno text,
    p_resolve_pendencia numeric,
    p_id_morlavikapi_contingencia numeric,
    p_chave_idempotencia text DEFAULT NULL) RETURNS bigint
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_id bigint;
    v_fim timestamp;
    v_existe boolean;
BEGIN
    IF upper(p_situacao) LIKE '%OFFLINE%' AND coalesce(p_id_morlavikapi_contingencia, 0) <> 0 THEN
        SELECT true, c.data_fim INTO v_existe, v_fim
          FROM vorna_pcp.morlavikapi_contingencia c
         WHERE c.id_morlavikapi_contingencia = p_id_morlavikapi_contingencia
           FOR SHARE;
        IF v_existe AND v_fim IS NOT NULL THEN
            RAISE EXCEPTION 'Contingência % encerrada em %: a chamada não pode ser registrada Offline nela',
                p_id_morlavikapi_contingencia, to_char(v_fim, 'DD/MM/YYYY HH24:MI:SS')
                USING ERRCODE = '55000';
        END IF;
    END IF;

    v_id := nextval('vorna_mat.sq_integracao_log');
    INSERT INTO vorna_mat.integracao_log (id_integracao_log, identificador, chave, id_integracao_recurso,
                                          id_morlavikapi_contingencia, timestamp_log, situacao, json_envio,
                                          json_retorno, mensagem_retorno, resolve_integracao, chave_idempotencia)
    VALUES (v_id, p_identificador, p_chave, p_id_integracao_recurso, p_id_morlavikapi_contingencia,
            to_char(clock_timestamp(), 'DD/MM/YYYY HH24:MI:SS'), p_situacao, p_jsonenvio, p_jsonretorno,
            p_mensagemretorno, 0, CAST(nullif(p_chave_idempotencia, '') AS uuid));

    IF p_situacao = 'Resolvido' OR coalesce(p_resolve_pendencia, 0) = 1 THEN
        UPDATE vorna_mat.integracao_log l
           SET resolve_integracao = 1,
               id_resolve_integracao = v_id,
               situacao = 'Pendência resolvida'
         WHERE l.identificador = p_identificador
           AND l.chave = p_chave
           AND l.id_integracao_log < v_id
           AND coalesce(l.resolve_integracao, 0) = 0
           AND (upper(l.situacao) LIKE '%OFFLINE%' OR upper(l.situacao) LIKE '%FALHA%');
    END IF;
    RETURN v_id;
END
$$;
