-- Records when a label layout was last used.
CREATE FUNCTION vorna_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
    LANGUAGE sql
    AS $$
    UPDATE vorna_ven.layout_exp
       SET data_utilizacao = localtimestamp
     WHERE id_layout_exp = vorna.chave(p_id_layout_exp)
    $$;
