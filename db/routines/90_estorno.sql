-- Reversal of a produced box, as the weighing station asks it after it has
-- freed the box's shelf position, internal labels and automatic-production
-- row (all in the station's one transaction: nothing here commits).

-- The box leaves production: marked reversed with reason, user and time,
-- PRODUCAO 0 (no grid, balance, item quantity, last label or product lookup
-- counts it any more), off its pallet (the pallet kept in ID_PALLET_ESTORNO)
-- and out of stock with an exit movement. With reversals under approval
-- (CONFIG_VORNA.UTILIZA_WF_PRODUCAO not 0) only the request is recorded and
-- the box is marked ESTORNO 2, so it is not asked for twice.
--
-- The box row is locked first: of two stations reversing one box, the second
-- waits for the first and is then refused. A missing, reversed (or
-- requested) or shipped box is refused with the station's own words.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_estorna_lote_entrada(p_id_lote_entrada numeric,
    p_id_motivo_estorno numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    c record;
    v_aprovacao boolean;
BEGIN
    SELECT l.id_lote_entrada, l.numero_caixa, l.estorno, l.expedido, l.id_pallet, l.sequencial_produto,
           coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado, l.data_producao,
           l.peso, l.tipo_movimento, l.especie_movimento
      INTO c
      FROM vorna_pcp.lote_entrada l
      LEFT JOIN vorna_ven.produto p ON p.sequencial_produto = l.sequencial_produto
      LEFT JOIN vorna_mat.material m ON m.codigo_material = p.codigo_material
     WHERE l.id_lote_entrada = vorna.chave(p_id_lote_entrada)
       FOR UPDATE OF l;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Número de Etiqueta inexistente! [id %]', p_id_lote_entrada;
    END IF;
    IF coalesce(c.estorno, 0) <> 0 THEN
        RAISE EXCEPTION 'A Etiqueta % já passou pelo Estorno!', c.numero_caixa;
    END IF;
    IF coalesce(c.expedido, 0) <> 0 THEN
        RAISE EXCEPTION 'A Etiqueta % já foi Expedida!', c.numero_caixa;
    END IF;

    SELECT coalesce(max(coalesce(cv.utiliza_wf_producao, 0)), 0) <> 0 INTO v_aprovacao FROM vorna.config_vorna cv;
    IF v_aprovacao THEN
        INSERT INTO vorna_pcp.solicitacao_estorno_producao (id_lote_entrada, id_motivo_estorno)
        VALUES (c.id_lote_entrada, vorna.chave(p_id_motivo_estorno));
        UPDATE vorna_pcp.lote_entrada
           SET estorno = 2, id_motivo_estorno = vorna.chave(p_id_motivo_estorno),
               usuario_estorno = vorna.usuario(), data_estorno = localtimestamp
         WHERE id_lote_entrada = c.id_lote_entrada;
        RETURN;
    END IF;

    UPDATE vorna_pcp.lote_entrada
       SET estorno = 1, producao = 0, id_motivo_estorno = vorna.chave(p_id_motivo_estorno),
           usuario_estorno = vorna.usuario(), data_estorno = localtimestamp,
           id_pallet_estorno = c.id_pallet, id_pallet = NULL
     WHERE id_lote_entrada = c.id_lote_entrada;
    PERFORM vorna_pcp.pkg_conta_corrente_lote_incluir(
        c.id_lote_entrada, NULL, NULL, NULL, NULL, NULL, c.sequencial_produto, c.codigo_almoxarifado,
        c.numero_caixa, c.data_producao, c.peso, c.id_lote_entrada, c.tipo_movimento, c.especie_movimento,
        'ESTORNO DA PRODUÇÃO', 'S', 1);
END
$$;

-- The manufacturing process rows of a box. This plant keeps none per box
-- (the process outputs are per order), so there is nothing to remove; the
-- routine exists for the station, which calls it before every reversal.
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_apagar_processos_fabricacao(p_id_lote_entrada numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    NULL;
END
$$;
