-- The end of a production order, asked by the weighing station after each
-- box once its item may have reached its quantity.

-- Closes the order once none of its items is active (situacao 'A' or not set):
-- the order gets situacao 'C' and its closing time, and its open time history
-- rows their end. An order with an active item, or already closed, is left
-- as it is. Returns whether it closed the order now.
CREATE FUNCTION vorna_pcp.pkg_tabela_pcp_encerra_ordem_producao(p_id_tabela_pcp numeric)
    RETURNS boolean
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_id bigint := vorna.chave(p_id_tabela_pcp);
BEGIN
    IF EXISTS (SELECT 1 FROM vorna_pcp.item_tabela_pcp i
                WHERE i.id_tabela_pcp = v_id AND coalesce(i.situacao, 'A') = 'A') THEN
        RETURN false;
    END IF;
    UPDATE vorna_pcp.tabela_pcp t
       SET situacao = 'C', data_encerramento = localtimestamp
     WHERE t.id_tabela_pcp = v_id AND t.data_encerramento IS NULL;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    UPDATE vorna_pcp.historico_horas_tabela_pcp h
       SET data_fim = localtimestamp
     WHERE h.id_tabela_pcp = v_id AND h.data_fim IS NULL;
    RETURN true;
END
$$;
