-- Routines and indexes of the weighing station's order choice: the state of an
-- order's time history, the shift rule of a line, and the look-ups of the
-- station's last-labels and product-progress grids.

-- The situation of an order's time history while it is open: the newest row
-- (by start) when it has not ended and the order is not closed, 'A' running or
-- 'S' stopped; null otherwise (never started, ended, closed, unknown order).
CREATE FUNCTION vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(p_id_tabela_pcp numeric)
    RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_situacao text;
BEGIN
    SELECT h.situacao
      FROM vorna_pcp.tabela_pcp t
      JOIN LATERAL (SELECT x.situacao, x.data_fim
                      FROM vorna_pcp.historico_horas_tabela_pcp x
                     WHERE x.id_tabela_pcp = t.id_tabela_pcp
                     ORDER BY x.data_inicio DESC NULLS LAST
                     LIMIT 1) h ON true
     WHERE t.id_tabela_pcp = vorna.chave(p_id_tabela_pcp)
       AND t.data_encerramento IS NULL
       AND h.data_fim IS NULL
      INTO v_situacao;
    RETURN v_situacao;
END
$$;

CREATE INDEX ix_historico_horas_tabela_pcp_id_tabela_pcp_data_inicio
    ON vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio DESC NULLS LAST);

-- The shift (VORNA_PCP.TURNO_PRODUCAO) running at a time of day: the one whose
-- hours hold it, the lowest id first when shifts overlap; null when none does.
-- A shift ending at or before its start runs past midnight ('22:00'-'06:00'),
-- and one ending at its start runs the whole day.
CREATE FUNCTION vorna_pcp.turno_producao_da_hora(p_hora time)
    RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT t.id_turno_producao
      FROM vorna_pcp.turno_producao t
     WHERE t.hora_inicio IS NOT NULL AND t.hora_fim IS NOT NULL
       AND CASE WHEN CAST(t.hora_fim AS time) > CAST(t.hora_inicio AS time)
                THEN p_hora >= CAST(t.hora_inicio AS time) AND p_hora < CAST(t.hora_fim AS time)
                ELSE p_hora >= CAST(t.hora_inicio AS time) OR p_hora < CAST(t.hora_fim AS time)
           END
     ORDER BY t.id_turno_producao
     LIMIT 1
$$;

-- Whether the signed-in user sees an order of a line in the shift running at
-- p_hora (see db/README.md, "Shifts"): 1 visible, 0 hidden, null when no shift
-- rule applies. Callers read null as visible.
CREATE FUNCTION vorna_pcp.pkg_linha_producao_visualizaopturno_na_hora(p_id_tabela_pcp numeric,
                                                                    p_id_linha_producao numeric,
                                                                    p_tipo text, p_hora time)
    RETURNS integer
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_turno integer;
    v_usuario record;
BEGIN
    IF p_tipo IS DISTINCT FROM 'I' THEN
        RETURN NULL;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM vorna_pcp.linha_producao l
                    WHERE l.id_linha_producao = vorna.chave(p_id_linha_producao)
                      AND l.utiliza_turno_producao = 1) THEN
        RETURN NULL;
    END IF;
    -- An order of another line is never shown through this line.
    IF NOT EXISTS (SELECT 1 FROM vorna_pcp.tabela_pcp t
                    WHERE t.id_tabela_pcp = vorna.chave(p_id_tabela_pcp)
                      AND t.id_linha_producao = vorna.chave(p_id_linha_producao)) THEN
        RETURN 0;
    END IF;
    v_turno := vorna_pcp.turno_producao_da_hora(p_hora);
    IF v_turno IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT u.tipo_usuario, u.turno1, u.turno2, u.turno3, u.turno4
      FROM vorna_pcp.usuario_linha_producao u
     WHERE u.id_linha_producao = vorna.chave(p_id_linha_producao)
       AND upper(u.usuario) = vorna.usuario()
      INTO v_usuario;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_usuario.tipo_usuario = 'G' THEN
        RETURN 1;
    END IF;
    RETURN CASE v_turno
             WHEN 1 THEN coalesce(v_usuario.turno1, 0)
             WHEN 2 THEN coalesce(v_usuario.turno2, 0)
             WHEN 3 THEN coalesce(v_usuario.turno3, 0)
             WHEN 4 THEN coalesce(v_usuario.turno4, 0)
             ELSE 0
           END;
END
$$;

-- The same at the server's time of day.
CREATE FUNCTION vorna_pcp.pkg_linha_producao_visualizaopturno(p_id_tabela_pcp numeric,
                                                             p_id_linha_producao numeric, p_tipo text)
    RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT vorna_pcp.pkg_linha_producao_visualizaopturno_na_hora(p_id_tabela_pcp, p_id_linha_producao, p_tipo,
                                                                  CAST(localtimestamp AS time))
$$;

-- The station's last labels: one order at one terminal, newest first.
CREATE INDEX ix_lote_entrada_id_tabela_pcp_nome_terminal_data_etiqueta
    ON vorna_pcp.lote_entrada (id_tabela_pcp, nome_terminal, data_etiqueta DESC, id_lote_entrada DESC);

-- The product-progress grid sums the weight of each order item's boxes.
CREATE INDEX ix_lote_entrada_id_item_tabela_pcp_peso
    ON vorna_pcp.lote_entrada (id_item_tabela_pcp) INCLUDE (peso);
