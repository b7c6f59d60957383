-- Demo plant: printer graphics packages for the station's "Carregar GRF".
-- The box layouts of order 1 (3, and 1 as the older box label) carry the
-- logo package and the seals package (linked through both layouts); one
-- package has no files, one is linked to no layout.
INSERT INTO vorna_pcp.pacote_grf (id_pacote_grf, descricao)
VALUES
    (91, 'Logotipo Vorna'),
    (92, 'Selos SIF'),
    (93, 'Pacote sem arquivos'),
    (94, 'Selos antigos');

INSERT INTO vorna_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES
    (911, 91, 'LOGO.GRF', '~DGR:LOGO.GRF,8,1,FFFFFFFFFFFFFFFF'),
    (921, 92, 'SIF.GRF', '~DGR:SIF.GRF,4,1,0F0F0F0F'),
    (922, 92, 'INSPECAO.GRF', '~DGR:INSPECAO.GRF,4,1,F0F0F0F0'),
    (941, 94, 'SELO_VELHO.GRF', '~DGR:SELO_VELHO.GRF,2,1,AAAA');

INSERT INTO vorna_ven.layout_exp_grf (id_layout_exp, id_pacote_grf)
VALUES
    (3, 91),
    (3, 92),
    (1, 92);
