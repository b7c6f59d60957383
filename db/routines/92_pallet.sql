-- Pallets of the production output (see schema/83_pallets.sql). Every step
-- that decides about a pallet of an order item first locks the item's row
-- (FOR NO KEY UPDATE: the boxes' foreign keys still pass), so opening,
-- closing, reopening and recording a box on one item's pallets take turns:
-- two stations sharing an item never open two pallets, never both close one,
-- and never put a box on a pallet that just filled.

-- What a pallet holds of its item: boxes for unit 'C', else their net weight.
CREATE FUNCTION vorna_pcp.pallet_quantidade_produzida(p_id_pallet bigint, p_id_item_tabela_pcp bigint,
    p_unidade text) RETURNS numeric
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN p_unidade = 'C' THEN count(*) ELSE coalesce(sum(l.peso), 0) END
      FROM vorna_pcp.lote_entrada l
     WHERE l.id_pallet = p_id_pallet AND l.id_item_tabela_pcp = p_id_item_tabela_pcp
$$;

-- Whether an open pallet of the item takes one more box: open, of the item,
-- and below its programmed quantity (no quantity programmed: no limit).
CREATE FUNCTION vorna_pcp.pallet_aceita_caixa(p_id_pallet bigint, p_id_item_tabela_pcp bigint) RETURNS boolean
    LANGUAGE sql STABLE
    AS $$
    SELECT coalesce(bool_and(p.situacao = 'I' AND p.id_item_tabela_pcp = i.id_item_tabela_pcp
                             AND (coalesce(i.quantidade_produzida_pallet, 0) <= 0
                                  OR vorna_pcp.pallet_quantidade_produzida(p.id_pallet, i.id_item_tabela_pcp,
                                         i.unidade_produzida_pallet) < i.quantidade_produzida_pallet)), false)
      FROM vorna_pcp.pallet p, vorna_pcp.item_tabela_pcp i
     WHERE p.id_pallet = p_id_pallet AND i.id_item_tabela_pcp = p_id_item_tabela_pcp
$$;

-- The pallet key of a terminal for an item: its own name when the item fills
-- one pallet per terminal, '' when the terminals share one.
CREATE FUNCTION vorna_pcp.pallet_chave_terminal(p_pallet_distinto numeric, p_nome_terminal text) RETURNS text
    LANGUAGE sql IMMUTABLE
    AS $$ SELECT CASE WHEN p_pallet_distinto = 1 THEN coalesce(p_nome_terminal, '') ELSE '' END $$;

-- The item's row, locked for the pallet steps; an unknown item is an error.
CREATE FUNCTION vorna_pcp.pallet_trava_item(p_id_item_tabela_pcp bigint) RETURNS vorna_pcp.item_tabela_pcp
    LANGUAGE plpgsql
    AS $$
DECLARE
    i vorna_pcp.item_tabela_pcp;
BEGIN
    SELECT * INTO i FROM vorna_pcp.item_tabela_pcp
     WHERE id_item_tabela_pcp = p_id_item_tabela_pcp
       FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item da Ordem de Produção % inexistente!', p_id_item_tabela_pcp;
    END IF;
    RETURN i;
END
$$;

-- Stores a pallet at a warehouse address: the address and its chamber stay
-- on the pallet.
CREATE FUNCTION vorna_pcp.pkg_pallet_alocar_pallet(p_id_pallet numeric, p_id_endereco numeric,
    p_id_camara numeric) RETURNS void
    LANGUAGE plpgsql
    AS $$
BEGIN
    UPDATE vorna_pcp.pallet
       SET id_endereco_almoxarifado = vorna.chave(p_id_endereco), id_camara = vorna.chave(p_id_camara)
     WHERE id_pallet = vorna.chave(p_id_pallet);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pallet % inexistente!', p_id_pallet;
    END IF;
END
$$;

-- The open pallet of the item for the terminal; when there is none and
-- p_cria, a new one is opened for the product (in p_codigo_almoxarifado,
-- PALLET.DESMONTAR_AUTOMATICO := p_desmontar_automatico). 0: none open and
-- none opened.
CREATE FUNCTION vorna_pcp.pkg_pallet_abre_pallet(p_id_item_tabela_pcp numeric, p_nome_terminal text,
    p_codigo_produto text, p_codigo_almoxarifado numeric, p_desmontar_automatico numeric, p_cria boolean)
    RETURNS bigint
    LANGUAGE plpgsql
    AS $$
DECLARE
    i vorna_pcp.item_tabela_pcp;
    v_chave text;
    v_id bigint;
BEGIN
    i := vorna_pcp.pallet_trava_item(vorna.chave(p_id_item_tabela_pcp));
    v_chave := vorna_pcp.pallet_chave_terminal(i.pallet_distinto, p_nome_terminal);
    SELECT p.id_pallet INTO v_id
      FROM vorna_pcp.pallet p
     WHERE p.id_item_tabela_pcp = i.id_item_tabela_pcp AND p.chave_terminal = v_chave
       AND p.situacao = 'I' AND p.origem = 'P';
    IF FOUND THEN
        RETURN v_id;
    END IF;
    IF NOT p_cria THEN
        RETURN 0;
    END IF;
    v_id := nextval('vorna_pcp.sq_pallet');
    INSERT INTO vorna_pcp.pallet
        (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao, codigo_almoxarifado,
         codigo_cliente, id_camara, id_ordem_venda, id_destino_abate, desmontar_automatico, tipo, tara_pallet,
         tara_rack, tara_strech, tara_cantoneira, id_item_tabela_pcp, origem, nome_terminal, chave_terminal)
    VALUES (v_id, (SELECT pr.sequencial_produto FROM vorna_ven.produto pr WHERE pr.codigo_produto = p_codigo_produto),
            localtimestamp, trim(vorna.usuario()), 'I', CAST(trunc(p_codigo_almoxarifado) AS integer), NULL, NULL,
            NULL, NULL, CAST(trunc(p_desmontar_automatico) AS smallint), 'N', 0, 0, 0, 0, i.id_item_tabela_pcp, 'P',
            p_nome_terminal, v_chave);
    RETURN v_id;
END
$$;

-- Closes an open pallet, stored first at the item's address when the item
-- says so (ENDERECAR_AUTOMATICAMENTE 1), all in the caller's one statement.
-- 1: this call closed it (its label is the caller's to print); 0: it was not
-- open any more (another station closed it), or, when p_automatico, it is
-- empty or not full. Closing an empty pallet on request is refused.
CREATE FUNCTION vorna_pcp.pkg_pallet_conclui_pallet(p_id_pallet numeric, p_automatico numeric) RETURNS integer
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_item bigint;
    i vorna_pcp.item_tabela_pcp;
    p vorna_pcp.pallet;
    v_produzido numeric;
BEGIN
    SELECT id_item_tabela_pcp INTO v_item FROM vorna_pcp.pallet WHERE id_pallet = vorna.chave(p_id_pallet);
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pallet % inexistente!', p_id_pallet;
    END IF;
    IF v_item IS NOT NULL THEN
        i := vorna_pcp.pallet_trava_item(v_item);
    END IF;
    SELECT * INTO p FROM vorna_pcp.pallet WHERE id_pallet = vorna.chave(p_id_pallet) FOR UPDATE;
    IF p.situacao IS DISTINCT FROM 'I' THEN
        RETURN 0;
    END IF;
    v_produzido := vorna_pcp.pallet_quantidade_produzida(p.id_pallet, v_item, i.unidade_produzida_pallet);
    IF v_produzido <= 0 THEN
        IF coalesce(p_automatico, 0) <> 0 THEN
            RETURN 0;
        END IF;
        RAISE EXCEPTION 'Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!';
    END IF;
    IF coalesce(p_automatico, 0) <> 0 AND coalesce(i.quantidade_produzida_pallet, 0) - v_produzido > 0 THEN
        RETURN 0;
    END IF;
    IF coalesce(i.enderecar_automaticamente, 0) = 1 THEN
        PERFORM vorna_pcp.pkg_pallet_alocar_pallet(p.id_pallet, i.id_endereco_almoxarifado,
            (SELECT e.id_camara FROM vorna_mat.endereco_almoxarifado e
              WHERE e.id_endereco_almoxarifado = i.id_endereco_almoxarifado));
    END IF;
    UPDATE vorna_pcp.pallet
       SET situacao = 'C', data_fechamento = localtimestamp, usuario_fechamento = trim(vorna.usuario())
     WHERE id_pallet = p.id_pallet;
    RETURN 1;
END
$$;

-- Goes back to the previous pallet: the open pallet p_id_pallet is discarded
-- ('E') and the closed p_id_pallet_anterior of the same item (and terminal)
-- is open again, in one step. Refused when the open pallet received a box
-- meanwhile, or the previous one is not closed.
CREATE FUNCTION vorna_pcp.pkg_pallet_reabre_pallet(p_id_pallet numeric, p_id_pallet_anterior numeric)
    RETURNS void
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_item bigint;
    p vorna_pcp.pallet;
    a vorna_pcp.pallet;
BEGIN
    SELECT id_item_tabela_pcp INTO v_item FROM vorna_pcp.pallet WHERE id_pallet = vorna.chave(p_id_pallet);
    IF NOT FOUND OR v_item IS NULL THEN
        RAISE EXCEPTION 'Pallet % inexistente!', p_id_pallet;
    END IF;
    PERFORM vorna_pcp.pallet_trava_item(v_item);
    SELECT * INTO p FROM vorna_pcp.pallet WHERE id_pallet = vorna.chave(p_id_pallet) FOR UPDATE;
    SELECT * INTO a FROM vorna_pcp.pallet WHERE id_pallet = vorna.chave(p_id_pallet_anterior) FOR UPDATE;
    IF p.situacao IS DISTINCT FROM 'I' OR p.origem IS DISTINCT FROM 'P' THEN
        RAISE EXCEPTION 'O Pallet % não está mais aberto!', p.id_pallet;
    END IF;
    IF EXISTS (SELECT 1 FROM vorna_pcp.lote_entrada l WHERE l.id_pallet = p.id_pallet) THEN
        RAISE EXCEPTION 'O Pallet % já recebeu caixas e não pode ser descartado!', p.id_pallet;
    END IF;
    IF a.id_pallet IS NULL OR a.situacao IS DISTINCT FROM 'C' OR a.origem IS DISTINCT FROM 'P'
       OR a.id_item_tabela_pcp IS DISTINCT FROM p.id_item_tabela_pcp OR a.chave_terminal <> p.chave_terminal THEN
        RAISE EXCEPTION 'O Pallet % não está encerrado e não pode ser reaberto!', p_id_pallet_anterior;
    END IF;
    UPDATE vorna_pcp.pallet SET situacao = 'E' WHERE id_pallet = p.id_pallet;
    UPDATE vorna_pcp.pallet SET situacao = 'I', data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_pallet = a.id_pallet;
END
$$;

-- A box recorded onto a production pallet ('P') lands only on an open pallet
-- of its item that is not full: bound for a closed, discarded, full or other
-- item's pallet, it goes onto the item's open pallet (for its terminal when
-- distinct) when that one takes it; otherwise it is refused and the operator
-- confirms again once the station has moved on to the next pallet.
CREATE FUNCTION vorna_pcp.lote_entrada_verifica_pallet() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
DECLARE
    v_item_pallet bigint;
    v_origem text;
    i vorna_pcp.item_tabela_pcp;
    v_aberto bigint;
BEGIN
    SELECT id_item_tabela_pcp, origem INTO v_item_pallet, v_origem
      FROM vorna_pcp.pallet WHERE id_pallet = NEW.id_pallet;
    IF NOT FOUND OR v_origem IS DISTINCT FROM 'P' THEN
        RETURN NEW;
    END IF;
    i := vorna_pcp.pallet_trava_item(coalesce(NEW.id_item_tabela_pcp, v_item_pallet));
    IF vorna_pcp.pallet_aceita_caixa(NEW.id_pallet, i.id_item_tabela_pcp) THEN
        RETURN NEW;
    END IF;
    SELECT p.id_pallet INTO v_aberto
      FROM vorna_pcp.pallet p
     WHERE p.id_item_tabela_pcp = i.id_item_tabela_pcp
       AND p.chave_terminal = vorna_pcp.pallet_chave_terminal(i.pallet_distinto, NEW.nome_terminal)
       AND p.situacao = 'I' AND p.origem = 'P';
    IF v_aberto IS NOT NULL AND vorna_pcp.pallet_aceita_caixa(v_aberto, i.id_item_tabela_pcp) THEN
        NEW.id_pallet := v_aberto;
        RETURN NEW;
    END IF;
    RAISE EXCEPTION 'O Pallet % está encerrado ou completo e o item não tem outro pallet aberto! Confirme novamente.',
        NEW.id_pallet;
END
$$;

CREATE TRIGGER tg_lote_entrada_verifica_pallet BEFORE INSERT ON vorna_pcp.lote_entrada
    FOR EACH ROW WHEN (NEW.id_pallet IS NOT NULL) EXECUTE FUNCTION vorna_pcp.lote_entrada_verifica_pallet();
