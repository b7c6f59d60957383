-- Produced boxes: the stock account of a box, the guard on deleting boxes,
-- and the server side of the label thread's recording steps (reprocessing,
-- slaughter lots, shelf positions, cancellation, slaughter records).

-- Stock movements of a box. The label thread posts the exit of a box that is
-- replaced by a reprocessed one and deletes that movement again when the new
-- label fails.
CREATE SEQUENCE vorna_pcp.sq_conta_corrente_lote;

ALTER TABLE vorna_pcp.conta_corrente_lote
    ADD COLUMN sequencial_produto bigint,
    ADD COLUMN codigo_almoxarifado integer,
    ADD COLUMN numero_caixa text,
    ADD COLUMN data_producao timestamp,
    ADD COLUMN peso numeric,
    ADD COLUMN id_lote_entrada_origem bigint,
    ADD COLUMN tipo_movimento numeric,
    ADD COLUMN especie_movimento text,
    ADD COLUMN observacao text,
    ADD COLUMN entrada_saida varchar(1),
    ADD COLUMN estorno smallint DEFAULT 0,
    ADD COLUMN usuario_criacao text DEFAULT upper(session_user);

ALTER TABLE vorna_pcp.conta_corrente_lote
    ALTER COLUMN id_conta_corrente_lote SET DEFAULT nextval('vorna_pcp.sq_conta_corrente_lote'),
    ALTER COLUMN data_criacao SET DEFAULT localtimestamp;

-- Movements of a box by day.
CREATE INDEX ix_conta_corrente_lote_id_lote_entrada_data_criacao
    ON vorna_pcp.conta_corrente_lote (id_lote_entrada, data_criacao);

-- The five document references are the plant's accounting links; the label
-- thread passes none of them, so they are not kept here.
CREATE FUNCTION vorna_pcp.pkg_conta_corrente_lote_incluir(
    p_id_lote_entrada numeric, p_ref1 numeric, p_ref2 numeric, p_ref3 numeric, p_ref4 numeric,
    p_ref5 numeric, p_sequencial_produto numeric, p_codigo_almoxarifado numeric, p_numero_caixa text,
    p_data_producao timestamp, p_peso numeric, p_id_lote_entrada_origem numeric, p_tipo_movimento numeric,
    p_especie_movimento text, p_observacao text, p_entrada_saida text, p_estorno numeric) RETURNS bigint
    LANGUAGE sql
    AS $$
    INSERT INTO vorna_pcp.conta_corrente_lote
        (id_lote_entrada, sequencial_produto, codigo_almoxarifado, numero_caixa, data_producao, peso,
         id_lote_entrada_origem, tipo_movimento, especie_movimento, observacao, entrada_saida, estorno)
    VALUES (p_id_lote_entrada, p_sequencial_produto, p_codigo_almoxarifado, p_numero_caixa, p_data_producao,
            p_peso, p_id_lote_entrada_origem, p_tipo_movimento, p_especie_movimento, p_observacao,
            p_entrada_saida, coalesce(p_estorno, 0))
    RETURNING id_conta_corrente_lote
$$;

-- Boxes deleted because their label could not be printed, with the reason
-- ("01-" .. "06-") the label thread gave.
CREATE TABLE vorna_pcp.lote_entrada_nao_impresso (
    id_lote_entrada bigint NOT NULL,
    numero_caixa text,
    sequencial_produto bigint,
    peso numeric,
    id_tabela_pcp bigint,
    id_linha_producao bigint,
    nome_terminal text,
    motivo text,
    data_cancelamento timestamp DEFAULT localtimestamp,
    usuario text DEFAULT upper(session_user),
    CONSTRAINT pk_lote_entrada_nao_impresso PRIMARY KEY (id_lote_entrada)
);

CREATE INDEX ix_lote_entrada_nao_impresso_numero_caixa ON vorna_pcp.lote_entrada_nao_impresso (numero_caixa);
CREATE INDEX ix_lote_entrada_nao_impresso_data_cancelamento
    ON vorna_pcp.lote_entrada_nao_impresso (data_cancelamento);

-- A produced box is never deleted, except by the label thread cancelling a
-- box whose label failed. Plant users have no DELETE right on boxes at all;
-- this guard stops everyone else (an administrator too) outside the
-- cancellation routine, which alone runs as vorna_cancelamento.
CREATE FUNCTION vorna_pcp.lote_entrada_antes_excluir() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    IF current_user <> 'vorna_cancelamento' THEN
        RAISE EXCEPTION 'Caixa % não pode ser excluída: utilize o estorno da produção.', OLD.numero_caixa;
    END IF;
    RETURN OLD;
END
$$;

CREATE TRIGGER tg_lote_entrada_antes_excluir BEFORE DELETE ON vorna_pcp.lote_entrada
    FOR EACH ROW EXECUTE FUNCTION vorna_pcp.lote_entrada_antes_excluir();

-- Deletes a box whose label failed and keeps it with its reason. Runs as
-- vorna_cancelamento: the only way a plant user's session deletes a box.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_cancela_impressao(p_id_lote_entrada numeric, p_motivo text)
    RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
DECLARE
    c record;
BEGIN
    DELETE FROM vorna_pcp.lote_entrada
     WHERE id_lote_entrada = vorna.chave(p_id_lote_entrada)
    RETURNING id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp, id_linha_producao,
              nome_terminal
         INTO c;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    INSERT INTO vorna_pcp.lote_entrada_nao_impresso
        (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp, id_linha_producao,
         nome_terminal, motivo)
    VALUES (c.id_lote_entrada, c.numero_caixa, c.sequencial_produto, c.peso, c.id_tabela_pcp,
            c.id_linha_producao, c.nome_terminal, p_motivo)
    ON CONFLICT (id_lote_entrada) DO UPDATE
        SET motivo = EXCLUDED.motivo, data_cancelamento = EXCLUDED.data_cancelamento;
END
$$;
ALTER FUNCTION vorna_pcp.pkg_lote_entrada_cancela_impressao(numeric, text) OWNER TO vorna_cancelamento;

-- The previous box of a reprocessed one leaves stock: flagged reprocessed and
-- cancelled, with an exit movement. Returns the movement's id, which the
-- label job keeps to undo exactly this exit; null when the box does not exist.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_reprocessa_anterior(p_id_lote_anterior numeric) RETURNS bigint
    LANGUAGE plpgsql
    AS $$
DECLARE
    r record;
    v_movimento bigint;
BEGIN
    FOR r IN
        SELECT l.id_lote_entrada, l.sequencial_produto,
               coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado,
               l.numero_caixa, l.data_producao, l.peso, l.tipo_movimento, l.especie_movimento
          FROM vorna_mat.material m, vorna_ven.produto p, vorna_pcp.lote_entrada l
         WHERE l.id_lote_entrada = vorna.chave(p_id_lote_anterior)
           AND p.sequencial_produto = l.sequencial_produto
           AND m.codigo_material = p.codigo_material
    LOOP
        UPDATE vorna_pcp.lote_entrada SET reprocessamento = 1, cancelado = 1
         WHERE id_lote_entrada = r.id_lote_entrada;
        v_movimento := vorna_pcp.pkg_conta_corrente_lote_incluir(
            r.id_lote_entrada, NULL, NULL, NULL, NULL, NULL, r.sequencial_produto, r.codigo_almoxarifado,
            r.numero_caixa, r.data_producao, r.peso, r.id_lote_entrada, r.tipo_movimento, r.especie_movimento,
            NULL, 'S', 0);
    END LOOP;
    RETURN v_movimento;
END
$$;

-- Undoes the above when the new label fails: the previous box is back in
-- stock and the exit movement the label posted for it (that one only, and
-- only while it belongs to that box) is gone. Runs as vorna_cancelamento:
-- plant users may not delete stock movements themselves.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_restaura_anterior(p_id_lote_anterior numeric,
    p_id_conta_corrente_lote numeric) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    UPDATE vorna_pcp.lote_entrada SET reprocessamento = 0, cancelado = 0
     WHERE id_lote_entrada = vorna.chave(p_id_lote_anterior);
    DELETE FROM vorna_pcp.conta_corrente_lote cc
     WHERE cc.id_conta_corrente_lote = vorna.chave(p_id_conta_corrente_lote)
       AND cc.id_lote_entrada = vorna.chave(p_id_lote_anterior)
       AND cc.entrada_saida = 'S';
END
$$;
ALTER FUNCTION vorna_pcp.pkg_lote_entrada_restaura_anterior(numeric, numeric) OWNER TO vorna_cancelamento;

-- Pieces of a slaughter lot in a box: added to the box's row of that lot,
-- or a new row with the id the caller took.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_vincula_lote_abate(p_quantidade_peca numeric,
    p_id_lote_entrada_lote_abate numeric, p_id_lote_entrada numeric, p_id_lote_abate numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorna_pcp.lote_entrada_lote_abate
       SET quantidade_peca = quantidade_peca + p_quantidade_peca
     WHERE id_lote_entrada = vorna.chave(p_id_lote_entrada)
       AND id_lote_abate = vorna.chave(p_id_lote_abate);
    IF NOT FOUND THEN
        INSERT INTO vorna_pcp.lote_entrada_lote_abate
            (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)
        VALUES (p_quantidade_peca, p_id_lote_entrada_lote_abate, p_id_lote_entrada, p_id_lote_abate);
    END IF;
END
$$;

-- Places the box with that number on a free shelf position: product shelves
-- ('P', shelves of the box's product) or mixed shelves ('A'). While some
-- shelf has its last position occupied the shelves are refilled from their
-- lowest free order; otherwise positions advance to the next order. Returns
-- the position taken, null when none qualifies.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_aloca_prateleira(p_tipo_prateleira text, p_sequencial_produto numeric,
    p_numero_caixa text) RETURNS bigint
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_tipo text := upper(coalesce(p_tipo_prateleira, ''));
    v_item bigint;
    v_lote bigint;
BEGIN
    IF v_tipo NOT IN ('P', 'A') THEN
        RETURN NULL;
    END IF;
    -- One box placed at a time per kind, so two stations never take the same position.
    PERFORM pg_advisory_xact_lock(hashtext('vorna_pcp.item_prateleira'), hashtext(v_tipo));

    WITH posicao AS (
        SELECT i.id_item_prateleira, p.numero_prateleira, p.corredor, i.ordem,
               i.id_lote_entrada IS NOT NULL AS ocupada
          FROM vorna_pcp.item_prateleira i
          JOIN vorna_pcp.prateleira p ON p.id_prateleira = i.id_prateleira
         WHERE (v_tipo = 'P' AND p.sequencial_produto = vorna.chave(p_sequencial_produto))
            OR (v_tipo = 'A' AND p.sequencial_produto IS NULL)),
    alguma_cheia AS (
        SELECT coalesce(bool_or(u.ocupada), false) AS cheia
          FROM posicao u
         WHERE u.id_item_prateleira IN (SELECT max(id_item_prateleira) FROM posicao GROUP BY numero_prateleira)),
    reabastece AS (
        SELECT l.id_item_prateleira
          FROM posicao l
         WHERE NOT l.ocupada
           AND l.ordem = (SELECT min(f.ordem) FROM posicao f
                           WHERE f.numero_prateleira IS NOT DISTINCT FROM l.numero_prateleira AND NOT f.ocupada)
         ORDER BY l.corredor, l.numero_prateleira, l.id_item_prateleira
         LIMIT 1),
    avanca AS (
        SELECT l.id_item_prateleira
          FROM posicao l
         WHERE NOT l.ocupada
           AND l.ordem = (SELECT coalesce(max(o.ordem), 0) + 1 FROM posicao o WHERE o.ocupada)
         ORDER BY CASE WHEN v_tipo = 'P' THEN l.corredor END,
                  CASE WHEN v_tipo = 'P' THEN l.numero_prateleira END,
                  l.id_item_prateleira
         LIMIT 1)
    SELECT CASE WHEN (SELECT cheia FROM alguma_cheia) THEN (SELECT id_item_prateleira FROM reabastece)
                ELSE (SELECT id_item_prateleira FROM avanca) END
      INTO v_item;

    IF v_item IS NULL THEN
        RETURN NULL;
    END IF;
    -- A box number may repeat ('ISENTO'): the newest box with it is placed.
    SELECT max(id_lote_entrada) INTO v_lote FROM vorna_pcp.lote_entrada WHERE numero_caixa = p_numero_caixa;
    UPDATE vorna_pcp.item_prateleira SET id_lote_entrada = v_lote WHERE id_item_prateleira = v_item;
    RETURN v_item;
END
$$;

-- Slaughter records of a badge printed as a second copy: the records already
-- printed are marked second copy; when none was printed they become printed.
CREATE FUNCTION vorna_pec.pkg_registro_abate_marca_segunda_via(p_cracha text, p_data_abate timestamp,
    p_codigo_empresa numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorna_pec.registro_abate
       SET segunda_via = 1,
           usuario_segunda_via = trim(vorna.usuario())
     WHERE substr(cracha, 1, 4) = substr(p_cracha, 1, 4)
       AND data_abate = p_data_abate
       AND codigo_empresa = vorna.chave(p_codigo_empresa)
       AND coalesce(imprimiu, 0) = 1;
    IF NOT FOUND THEN
        UPDATE vorna_pec.registro_abate SET imprimiu = 1
         WHERE substr(cracha, 1, 4) = substr(p_cracha, 1, 4)
           AND data_abate = p_data_abate
           AND codigo_empresa = vorna.chave(p_codigo_empresa);
    END IF;
END
$$;

-- Slaughter records are looked up by the first four characters of the badge.
CREATE INDEX ix_registro_abate_cracha4_data_abate ON vorna_pec.registro_abate (substr(cracha, 1, 4), data_abate);

-- State of a production order as the production control sees it: "Iniciada"
-- while its time history is open and running.
--
-- PL/pgSQL rather than SQL: the label checks call these routines for every
-- box, and PL/pgSQL keeps a statement's plan for the session while a SQL
-- function that cannot be inlined is planned again on every call.
CREATE FUNCTION vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(p_id_tabela_pcp numeric)
    RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_situacao text;
BEGIN
    SELECT CASE
             WHEN t.data_encerramento IS NOT NULL THEN 'Encerrada'
             WHEN h.situacao IS NULL THEN 'Não Iniciada'
             WHEN h.data_fim IS NOT NULL THEN 'Encerrada'
             WHEN h.situacao = 'A' THEN 'Iniciada'
             WHEN h.situacao = 'S' THEN 'Suspensa'
             ELSE 'Não Iniciada'
           END
      FROM (SELECT 1) um
      LEFT JOIN vorna_pcp.tabela_pcp t ON t.id_tabela_pcp = vorna.chave(p_id_tabela_pcp)
      LEFT JOIN LATERAL (SELECT x.situacao, x.data_fim
                           FROM vorna_pcp.historico_horas_tabela_pcp x
                          WHERE x.id_tabela_pcp = vorna.chave(p_id_tabela_pcp)
                          ORDER BY x.data_inicio DESC NULLS LAST
                          LIMIT 1) h ON true
      INTO v_situacao;
    RETURN v_situacao;
END
$$;

-- Boxes of an order by product (traceable pieces, order item closing) and of
-- a traced reception item.
CREATE INDEX ix_lote_entrada_id_tabela_pcp_sequencial_produto
    ON vorna_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX ix_lote_entrada_id_item_tabela_pcp_sequencial_produto
    ON vorna_pcp.lote_entrada (id_item_tabela_pcp, sequencial_produto);

-- Pieces of a product an order may still pack when traceability is on: the
-- heads that entered the order (deboning weighings of the product group's
-- raw material, carcasses of the order's slaughter day) times the item's
-- factor, less the pieces already packed of the product, of its group (each
-- box weighed by its own item's factor) and of its compositions.
-- PL/pgSQL for its plan kept per session (see above).
CREATE FUNCTION vorna_pcp.quantidade_pc_restante(p_codigo_produto text, p_id_item_tabela_pcp numeric)
    RETURNS numeric
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_restante numeric;
BEGIN
WITH item AS (
    SELECT i.id_tabela_pcp, i.id_ordem_venda, i.sequencial_produto, i.fator_rastreabilidade_desossa AS fator,
           t.data_programacao, t.id_linha_producao, lp.codigo_empresa
      FROM vorna_pcp.item_tabela_pcp i
      JOIN vorna_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
      LEFT JOIN vorna_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
     WHERE i.id_item_tabela_pcp = vorna.chave(p_id_item_tabela_pcp)),
produto AS (
    SELECT p.sequencial_produto, p.id_grupo
      FROM vorna_ven.produto p, item
     WHERE p.codigo_produto = p_codigo_produto
     ORDER BY (p.sequencial_produto = item.sequencial_produto) DESC NULLS LAST, p.sequencial_produto
     LIMIT 1),
-- The order's boxes read once, one row per product, item and pieces per
-- box; the sums below add "boxes × pieces" over these rows, which is exact.
caixas AS (
    SELECT l.sequencial_produto, l.id_item_tabela_pcp, l.quantidade, count(*) AS caixas
      FROM vorna_pcp.lote_entrada l, item
     WHERE l.id_tabela_pcp = item.id_tabela_pcp
     GROUP BY l.sequencial_produto, l.id_item_tabela_pcp, l.quantidade),
produzido_produto AS (
    SELECT coalesce(sum(c.quantidade * c.caixas), 0) AS pecas
      FROM caixas c, produto
     WHERE c.sequencial_produto = produto.sequencial_produto),
produzido_grupo AS (
    SELECT coalesce(round(sum(c.caixas * CASE WHEN coalesce(ii.fator_rastreabilidade_desossa, 1) = 0 THEN c.quantidade
                                              ELSE c.quantidade / coalesce(ii.fator_rastreabilidade_desossa, 1) END)
                          * max(item.fator), 2), 0) AS pecas
      FROM caixas c
      JOIN vorna_ven.produto pg ON pg.sequencial_produto = c.sequencial_produto
      LEFT JOIN vorna_pcp.item_tabela_pcp ii ON ii.id_item_tabela_pcp = c.id_item_tabela_pcp,
           item, produto
     WHERE pg.id_grupo = produto.id_grupo
       AND c.sequencial_produto <> produto.sequencial_produto),
composicao_do_produto AS (
    SELECT coalesce(max(s.pecas), 0) AS pecas
      FROM (SELECT sum(c.quantidade * c.caixas) AS pecas
              FROM caixas c
              JOIN vorna_ven.produto pc ON pc.sequencial_produto = c.sequencial_produto, produto
             WHERE pc.id_grupo IN (SELECT f.id_grupo FROM vorna_pcp.familia_composicao_produto f
                                    WHERE f.sequencial_produto = produto.sequencial_produto)
             GROUP BY c.sequencial_produto) s),
composicao_do_grupo AS (
    SELECT coalesce(sum(c.quantidade * c.caixas), 0) AS pecas
      FROM caixas c, produto
     WHERE c.sequencial_produto IN (SELECT f.sequencial_produto FROM vorna_pcp.familia_composicao_produto f
                                     WHERE f.id_grupo = produto.id_grupo)),
desossa AS (
    SELECT count(*) AS cabecas
      FROM vorna_pec.pesagem_desossa d
      JOIN vorna_pcp.linha_producao ld ON ld.id_linha_producao = d.id_linha_producao AND ld.tipo_processo = 'D'
      JOIN vorna_ven.produto pd ON pd.sequencial_produto = d.sequencial_produto, item, produto
     WHERE d.id_tabela_pcp = item.id_tabela_pcp
       AND (pd.codigo_material IN (SELECT g.codigo_material FROM vorna_pcp.grupo_materia_prima g
                                    WHERE g.id_grupo = produto.id_grupo)
            OR NOT EXISTS (SELECT 1 FROM vorna_pcp.grupo_materia_prima g WHERE g.id_grupo = produto.id_grupo))),
carcacas AS (
    SELECT count(*) AS cabecas
      FROM vorna_pec.carcaca_pesagem c
      JOIN vorna_pec.lote_abate la ON la.id_lote_abate = c.id_lote_abate
      JOIN vorna_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = la.id_ordem_compra_gado, item
      JOIN vorna_pcp.linha_producao lm ON lm.id_linha_producao = item.id_linha_producao AND lm.tipo_processo = 'M'
      LEFT JOIN vorna_ven.ordem_venda ov ON ov.id_ordem_venda = item.id_ordem_venda
      LEFT JOIN vorna_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
     WHERE date_trunc('day', o.data_abate) = date_trunc('day', item.data_programacao)
       AND o.codigo_empresa = item.codigo_empresa
       AND ((item.id_ordem_venda IS NOT NULL
             AND ((da.modelo_rastreabilidade = 'N' AND c.resultado_classificacao IN ('EX', 'NR'))
                  OR (da.modelo_rastreabilidade IN ('S', 'B') AND c.resultado_classificacao = 'EX')))
            OR (item.id_ordem_venda IS NULL
                AND c.resultado_classificacao IN ('EX', 'NR')
                AND EXISTS (SELECT 1 FROM vorna_pec.destino_abate dd
                             WHERE dd.mercado_interno = 1 AND dd.tipo_destino = 'D'))))
SELECT round((desossa.cabecas + carcacas.cabecas) * item.fator
             - (produzido_produto.pecas + produzido_grupo.pecas
                + composicao_do_produto.pecas + composicao_do_grupo.pecas), 2)
  INTO v_restante
  FROM item, desossa, carcacas, produzido_produto, produzido_grupo, composicao_do_produto, composicao_do_grupo;
RETURN v_restante;
END
$$;

-- Weighings of an order by line; carcasses by slaughter day.
CREATE INDEX ix_ordem_compra_gado_data_abate ON vorna_pec.ordem_compra_gado (date_trunc('day', data_abate));
