-- Routines of the production line register.

-- 1 when some ledger account hangs under the given one (it is not of the last
-- level), else 0.
CREATE FUNCTION vorna_fis.pkg_conta_contabil_possui_filhos(p_id_conta_contabil numeric) RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM vorna_fis.conta_contabil c
                              WHERE c.id_conta_pai = vorna.chave(p_id_conta_contabil))
           THEN 1 ELSE 0 END
    $$;

-- 1 when the account may be used by the company: its own, or one of a company
-- it is linked with as head company or branch.
CREATE FUNCTION vorna_fis.conta_contabil_da_empresa(p_id_conta_contabil numeric, p_codigo_empresa numeric)
    RETURNS integer
    LANGUAGE sql STABLE
    AS $$
    SELECT CASE WHEN EXISTS (
        SELECT 1
          FROM vorna_fis.conta_contabil c
         WHERE c.id_conta_contabil = vorna.chave(p_id_conta_contabil)
           AND (c.codigo_empresa = p_codigo_empresa
                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM vorna_fis.empresa_filial f
                                         WHERE f.codigo_empresa_filial = p_codigo_empresa)
                OR c.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM vorna_fis.empresa_filial f
                                         WHERE f.codigo_empresa = p_codigo_empresa)))
           THEN 1 ELSE 0 END
    $$;

-- A line's own configuration (users, processes with their stations and
-- products, input accounting, indicators with their bands) goes with it.
-- Orders, boxes, contingencies and the other rows that record production
-- keep their foreign keys: they make the whole delete fail, so nothing is
-- left half deleted.
CREATE FUNCTION vorna_pcp.linha_producao_exclui_configuracao() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
BEGIN
    DELETE FROM vorna_pcp.linha_proc_terminal_produto p
     USING vorna_pcp.linha_producao_proc_terminal t, vorna_pcp.linha_producao_processo lp
     WHERE p.id_linha_producao_proc_term = t.id_linha_producao_proc_term
       AND t.id_linha_producao_processo = lp.id_linha_producao_processo
       AND lp.id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.linha_producao_proc_terminal t
     USING vorna_pcp.linha_producao_processo lp
     WHERE t.id_linha_producao_processo = lp.id_linha_producao_processo
       AND lp.id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.linha_producao_processo WHERE id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.linha_producao_indicador_item i
     USING vorna_pcp.linha_producao_indicador li
     WHERE i.id_linha_producao_indicador = li.id_linha_producao_indicador
       AND li.id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.linha_producao_indicador WHERE id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.linha_producao_contabil WHERE id_linha_producao = OLD.id_linha_producao;
    DELETE FROM vorna_pcp.usuario_linha_producao WHERE id_linha_producao = OLD.id_linha_producao;
    RETURN OLD;
END
$$;

CREATE TRIGGER tg_linha_producao_exclui_configuracao
    BEFORE DELETE ON vorna_pcp.linha_producao
    FOR EACH ROW EXECUTE FUNCTION vorna_pcp.linha_producao_exclui_configuracao();
