-- Station stops: a station has at most one open stop (the stop screen shows
-- that one again rather than opening another), and the stop screen's search
-- for the order a station is producing reads one box or weighing by terminal
-- and line through these indexes.

CREATE UNIQUE INDEX uk_controle_parada_producao_estacao_aberta
    ON vorna_pcp.controle_parada_producao (estacao_trabalho)
    WHERE data_hora_final IS NULL;

CREATE INDEX ix_lote_entrada_terminal_linha_ordem
    ON vorna_pcp.lote_entrada (nome_terminal, id_linha_producao, id_tabela_pcp);
CREATE INDEX ix_lote_entrada_terminal_linha_data
    ON vorna_pcp.lote_entrada (nome_terminal, id_linha_producao, data_producao DESC, id_lote_entrada DESC);

CREATE INDEX ix_pesagem_desossa_terminal_linha_data
    ON vorna_pec.pesagem_desossa (nome_terminal, id_linha_producao, data_movimento DESC);
