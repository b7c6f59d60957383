-- Demo plant: label layouts (ZPL templates filled from a data query), the
-- packaging, materials and products.
--
-- The data queries name their columns in upper case with quoted aliases:
-- the template placeholders <<COLUMN>> are matched against the column names
-- as the server reports them.

INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,
                                  layout_etiqueta_300dpi, layout_etiqueta_600dpi, codigo_empresa)
VALUES
(1, 'Etiqueta de Caixa - Produção',
 'SELECT l.numero_caixa AS "NUMERO_CAIXA",
       p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "DESCRICAO",
       to_char(l.peso, ''FM999990.000'') AS "PESO",
       to_char(l.peso + coalesce(l.tara_total, 0), ''FM999990.000'') AS "PESO_BRUTO",
       to_char(l.data_producao, ''DD/MM/YYYY'') AS "DATA_PRODUCAO",
       to_char(l.data_validade, ''DD/MM/YYYY'') AS "DATA_VALIDADE",
       e.razao_social AS "EMPRESA",
       e.sif AS "SIF"
  FROM vorna_pcp.lote_entrada l
  JOIN vorna_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN vorna_pcp.linha_producao li ON li.id_linha_producao = l.id_linha_producao
  JOIN vorna_fis.empresa e ON e.codigo_empresa = li.codigo_empresa
 WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA',
 1, 1,
 '^XA
^CI28
^FO30,20^A0N,28,28^FD<<EMPRESA>> - SIF <<SIF>>^FS
^FO30,60^A0N,45,45^FD<<DESCRICAO>>^FS
^FO30,120^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO30,160^A0N,30,30^FDPeso Líquido: <<PESO>> Kg   Peso Bruto: <<PESO_BRUTO>> Kg^FS
^FO30,200^A0N,30,30^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO30,250^BY3^BCN,100,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ',
 '^XA
^CI28
^FO45,30^A0N,42,42^FD<<EMPRESA>> - SIF <<SIF>>^FS
^FO45,90^A0N,68,68^FD<<DESCRICAO>>^FS
^FO45,180^A0N,45,45^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO45,240^A0N,45,45^FDPeso Líquido: <<PESO>> Kg   Peso Bruto: <<PESO_BRUTO>> Kg^FS
^FO45,300^A0N,45,45^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO45,375^BY4^BCN,150,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ',
 '^XA
^CI28
^FO90,60^A0N,84,84^FD<<EMPRESA>> - SIF <<SIF>>^FS
^FO90,180^A0N,135,135^FD<<DESCRICAO>>^FS
^FO90,360^A0N,90,90^FDProduto: <<CODIGO_PRODUTO>>^FS
^FO90,480^A0N,90,90^FDPeso Líquido: <<PESO>> Kg   Peso Bruto: <<PESO_BRUTO>> Kg^FS
^FO90,600^A0N,90,90^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO90,750^BY8^BCN,300,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ',
 1),
(2, 'Etiqueta de Produto',
 'SELECT p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "DESCRICAO",
       to_char(CAST(:PESO AS numeric), ''FM999990.000'') AS "PESO"
  FROM vorna_ven.produto p
 WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO',
 1, 1,
 '^XA
^CI28
^FO30,30^A0N,45,45^FD<<DESCRICAO>>^FS
^FO30,100^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>   Peso: <<PESO>> Kg^FS
^XZ',
 NULL, NULL, 1);

INSERT INTO vorna_ven.embalagem (id_embalagem, utiliza_embalagem_plastica, peso_embalagem_plastica, peso) VALUES
    (1, 1, 0.020, 0.800),
    (2, 0, 0, 0.450);

INSERT INTO vorna_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES
    (1001, 1, 1),
    (1002, 1, 1),
    (2001, 1, 1),
    (3001, 3, 1);

INSERT INTO vorna_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
                               codigo_material, peso_bruto, id_embalagem, permite_peso_padrao,
                               tipo_peso_padrao, quantidade_embalagem, peso_liquido, dias_validade,
                               calcula_validade_sobre, utiliza_pre_pesagem, imprimir_etiqueta_producao,
                               quantidade_minima_pecas, quantidade_maxima_pecas, tara_producao)
VALUES
    (1, '1001', 'Contrafilé Bovino Resfriado', 'KG', 1001, 0, 1, 0, 'V', 1, 20.000, 90, 'E', 0, 1, 1, 10, 0.800),
    (2, '1002', 'Alcatra Bovina Resfriada', 'KG', 1002, 0, 1, 0, 'V', 1, 18.000, 90, 'E', 0, 1, 1, 8, 0.800),
    (3, '2001', 'Fígado Bovino Congelado', 'KG', 2001, 0, 2, 1, 'A', 1, 10.000, 365, 'E', 0, 1, 1, 20, 0.450),
    (4, '3001', 'Linguiça Toscana', 'KG', 3001, 0, 2, 1, 'A', 10, 5.000, 60, 'E', 0, 1, 0, 0, 0.450);

INSERT INTO vorna_ven.produto_pcp (sequencial_produto, id_idioma, descricao) VALUES
    (1, 1, 'Contrafilé Bovino Resfriado'),
    (1, 2, 'Bife Angosto Refrigerado'),
    (1, 3, 'Chilled Beef Striploin'),
    (2, 1, 'Alcatra Bovina Resfriada'),
    (3, 1, 'Fígado Bovino Congelado'),
    (4, 1, 'Linguiça Toscana');

INSERT INTO vorna_ven.produto_ean (codigo_ean, sequencial_produto, codigo_empresa, padrao) VALUES
    ('7890000010014', 1, 1, '13'),
    ('7890000010021', 2, 1, '13');
