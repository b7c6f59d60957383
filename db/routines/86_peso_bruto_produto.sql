-- The packed gross weight of a product: its content, the packaging's weight
-- (or the order's packaging tare when not 0), the individual packaging of
-- each piece and the collective packaging of each box. With content 0 it is
-- the tare of a box; the weighing station reads it so (Q_Tara). Missing
-- packaging weights and a null count of pieces count as 0; an unknown
-- product gives null.
CREATE FUNCTION vorna_ven.peso_bruto_produto(p_sequencial_produto numeric, p_conteudo numeric,
                                             p_pecas numeric, p_caixas numeric, p_tara_ordem numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
    AS $$
    SELECT coalesce(p_conteudo, 0)
         + CASE WHEN coalesce(p_tara_ordem, 0) <> 0 THEN p_tara_ordem ELSE coalesce(e.peso, 0) END
         + coalesce(p_pecas, 0) * coalesce(p.embalagem_individual, 0)
         + coalesce(p_caixas, 0) * coalesce(p.embalagem_coletiva, 0)
      FROM vorna_ven.produto p
      LEFT JOIN vorna_ven.embalagem e ON e.id_embalagem = p.id_embalagem
     WHERE p.sequencial_produto = p_sequencial_produto
$$;
