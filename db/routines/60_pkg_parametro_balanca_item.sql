-- Stores the serial port found for a scale item.
CREATE FUNCTION vorna_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(
        p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
    LANGUAGE sql
    AS $$
    UPDATE vorna_pcp.parametro_balanca_item
       SET porta = p_porta
     WHERE id_parametro_balanca_item = vorna.chave(p_id_parametro_balanca_item)
    $$;
