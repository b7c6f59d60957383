-- The box cycle of the label job: what a box whose transaction was rolled
-- back leaves behind.

-- A box whose transaction was rolled back before it committed (recording,
-- slaughter lots or shelf failed) is kept with its reason, as the
-- cancellation of a committed box keeps it. Runs as vorna_cancelamento, the
-- only role that writes the kept boxes; a box that exists is refused (it
-- leaves through pkg_lote_entrada_cancela_impressao).
CREATE FUNCTION vorna_pcp.pkg_lote_entrada_registra_nao_impresso(p_id_lote_entrada numeric, p_numero_caixa text,
    p_sequencial_produto numeric, p_peso numeric, p_id_tabela_pcp numeric, p_id_linha_producao numeric,
    p_nome_terminal text, p_motivo text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
    AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM vorna_pcp.lote_entrada WHERE id_lote_entrada = vorna.chave(p_id_lote_entrada)) THEN
        RAISE EXCEPTION 'Caixa % está gravada: utilize o cancelamento da caixa.', p_numero_caixa;
    END IF;
    INSERT INTO vorna_pcp.lote_entrada_nao_impresso
        (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp, id_linha_producao,
         nome_terminal, motivo)
    VALUES (p_id_lote_entrada, p_numero_caixa, p_sequencial_produto, p_peso, p_id_tabela_pcp,
            p_id_linha_producao, p_nome_terminal, p_motivo)
    ON CONFLICT (id_lote_entrada) DO UPDATE
        SET motivo = EXCLUDED.motivo, data_cancelamento = EXCLUDED.data_cancelamento;
END
$$;
ALTER FUNCTION vorna_pcp.pkg_lote_entrada_registra_nao_impresso(numeric, text, numeric, numeric, numeric, numeric,
    text, text) OWNER TO vorna_cancelamento;

-- Everything the label checks read, in one call: the server clock, the
-- traceable pieces left, the order and the lot, the order item's state, the
-- generic order item's production, the product's language, the future-days
-- limit of stock, the order's state, the yield parameter and the traced
-- reception's balance. Each part is read only when its flag is on and
-- answers for itself: one that fails says so (its *_erro column) and the
-- label job runs that check on its own, where its error has the
-- consequence the check gives it. Read-only; PL/pgSQL keeps the plans of
-- its statements for the session.
CREATE FUNCTION vorna_pcp.checagens_caixa(
    p_pecas_rastreaveis boolean, p_codigo_produto text, p_id_item_tabela_pcp numeric,
    p_cadastro boolean, p_id_tabela_pcp numeric, p_numero_lote numeric, p_ordem_generica boolean,
    p_idioma boolean, p_sequencial_produto numeric, p_id_idioma numeric,
    p_dias_futuros boolean, p_situacao_ordem boolean, p_rendimento boolean, p_id_rastreio_origem numeric,
    OUT agora timestamp,
    OUT pc_restante numeric, OUT pc_erro boolean,
    OUT ordem_existe boolean, OUT lote_existe boolean, OUT cadastro_erro boolean,
    OUT item_achado boolean, OUT item_situacao text, OUT item_quantidade_produzida numeric, OUT item_erro boolean,
    OUT generica_achada boolean, OUT generica_quantidade numeric, OUT generica_peso numeric,
    OUT generica_situacao text, OUT generica_quantidade_produzir numeric, OUT generica_erro boolean,
    OUT idioma_descricao text, OUT idioma_erro boolean,
    OUT dias_achado boolean, OUT dias_futuros_estoque numeric, OUT dias_erro boolean,
    OUT situacao_ordem text, OUT situacao_erro boolean,
    OUT rendimento_existe boolean, OUT rendimento_erro boolean,
    OUT rastreio_achado boolean, OUT rastreio_id_ordem_recebimento numeric, OUT rastreio_data_recepcao timestamp,
    OUT rastreio_id numeric, OUT rastreio_recepcionado numeric, OUT rastreio_produzido numeric,
    OUT rastreio_unidade text, OUT rastreio_erro boolean)
    LANGUAGE plpgsql STABLE
    AS $$
BEGIN
    agora := CAST(clock_timestamp() AS timestamp);
    pc_erro := false; cadastro_erro := false; item_erro := false; generica_erro := false; idioma_erro := false;
    dias_erro := false; situacao_erro := false; rendimento_erro := false; rastreio_erro := false;

    IF p_pecas_rastreaveis THEN
        BEGIN
            pc_restante := vorna_pcp.quantidade_pc_restante(p_codigo_produto, p_id_item_tabela_pcp);
        EXCEPTION WHEN OTHERS THEN
            pc_erro := true;
        END;
    END IF;

    IF p_cadastro THEN
        BEGIN
            ordem_existe := EXISTS (SELECT 1 FROM vorna_pcp.tabela_pcp
                                     WHERE id_tabela_pcp = vorna.chave(p_id_tabela_pcp));
            lote_existe := EXISTS (SELECT 1 FROM vorna_pcp.parametro_lote WHERE numero_lote = p_numero_lote);
        EXCEPTION WHEN OTHERS THEN
            cadastro_erro := true;
        END;
        BEGIN
            SELECT true, i.situacao, i.quantidade_produzida
              INTO item_achado, item_situacao, item_quantidade_produzida
              FROM vorna_pcp.item_tabela_pcp i, vorna_ven.produto p
             WHERE i.id_item_tabela_pcp = vorna.chave(p_id_item_tabela_pcp)
               AND p.sequencial_produto = i.sequencial_produto
               AND p.codigo_produto = p_codigo_produto
             LIMIT 1;
            item_achado := coalesce(item_achado, false);
        EXCEPTION WHEN OTHERS THEN
            item_erro := true;
        END;
        IF p_ordem_generica THEN
            BEGIN
                SELECT true, count(1), sum(l.peso), i.situacao,
                       i.quantidade_produzir + ((i.quantidade_produzir * coalesce(i.tolerancia, 0)) / 100)
                  INTO generica_achada, generica_quantidade, generica_peso, generica_situacao,
                       generica_quantidade_produzir
                  FROM vorna_pcp.lote_entrada l, vorna_pcp.item_tabela_pcp i, vorna_ven.produto p
                 WHERE l.id_tabela_pcp = vorna.chave(p_id_tabela_pcp)
                   AND l.id_item_tabela_pcp = vorna.chave(p_id_item_tabela_pcp)
                   AND i.id_item_tabela_pcp = l.id_item_tabela_pcp
                   AND p.sequencial_produto = l.sequencial_produto
                   AND p.codigo_produto = p_codigo_produto
                 GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia
                 LIMIT 1;
                generica_achada := coalesce(generica_achada, false);
            EXCEPTION WHEN OTHERS THEN
                generica_erro := true;
            END;
        END IF;
        IF p_idioma THEN
            BEGIN
                SELECT descricao INTO idioma_descricao
                  FROM vorna_ven.produto_pcp
                 WHERE sequencial_produto = vorna.chave(p_sequencial_produto)
                   AND id_idioma = vorna.chave(p_id_idioma)
                 LIMIT 1;
            EXCEPTION WHEN OTHERS THEN
                idioma_erro := true;
            END;
        END IF;
    END IF;

    IF p_dias_futuros THEN
        BEGIN
            SELECT true, coalesce(pm.dias_futuros_estoque, 0) INTO dias_achado, dias_futuros_estoque
              FROM vorna_ven.produto pr, vorna_mat.material m, vorna_mat.almoxarifado a,
                   vorna_mat.parametro_materiais pm
             WHERE pr.codigo_produto = p_codigo_produto
               AND m.codigo_material = pr.codigo_material
               AND a.codigo_almoxarifado = m.codigo_almoxarifado
               AND pm.codigo_empresa = a.codigo_empresa
             LIMIT 1;
            dias_achado := coalesce(dias_achado, false);
        EXCEPTION WHEN OTHERS THEN
            dias_erro := true;
        END;
    END IF;

    IF p_situacao_ordem THEN
        BEGIN
            situacao_ordem := substr(vorna_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(p_id_tabela_pcp),
                                     1, 30);
        EXCEPTION WHEN OTHERS THEN
            situacao_erro := true;
        END;
    END IF;

    IF p_rendimento THEN
        BEGIN
            rendimento_existe := EXISTS (
                SELECT 1
                  FROM vorna_ven.produto p, vorna_pcp.grupo g, vorna_pcp.familia f,
                       vorna_pcp.familia_materia_prima mp, vorna_mat.material m, vorna_ven.produto pmp
                 WHERE p.sequencial_produto = vorna.chave(p_sequencial_produto)
                   AND g.id_grupo = p.id_grupo
                   AND f.id_familia = g.id_familia
                   AND mp.id_familia = f.id_familia
                   AND m.codigo_material = mp.codigo_material
                   AND pmp.codigo_material = m.codigo_material);
        EXCEPTION WHEN OTHERS THEN
            rendimento_erro := true;
        END;
    END IF;

    IF p_id_rastreio_origem IS NOT NULL THEN
        BEGIN
            SELECT true, r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,
                   sum(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso ELSE 0 END),
                   sum(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL
                             AND l.id_item_lote_devolucao IS NULL THEN l.peso ELSE 0 END),
                   pr.codigo_unidade_medida
              INTO rastreio_achado, rastreio_id_ordem_recebimento, rastreio_data_recepcao, rastreio_id,
                   rastreio_recepcionado, rastreio_produzido, rastreio_unidade
              FROM vorna_pcp.recepcao_item_rastreado i, vorna_ven.recepcao_produto r,
                   vorna_ven.produto pr, vorna_pcp.lote_entrada l
             WHERE r.id_recepcao_produto = i.id_recepcao_produto
               AND pr.sequencial_produto = i.sequencial_produto
               AND l.id_rastreio_origem = i.id_recepcao_item_rastreado
               AND coalesce(i.ignorar_recepcao, 0) = 0
               AND i.id_recepcao_item_rastreado = vorna.chave(p_id_rastreio_origem)
             GROUP BY r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,
                      pr.codigo_produto, pr.descricao, i.sif, pr.codigo_unidade_medida
             LIMIT 1;
            rastreio_achado := coalesce(rastreio_achado, false);
        EXCEPTION WHEN OTHERS THEN
            rastreio_erro := true;
        END;
    END IF;
END
$$;
