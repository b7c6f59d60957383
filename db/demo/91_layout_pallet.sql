-- Demo plant: a pallet label layout. The data query finds the pallet by its
-- id (the job's ID_PALLET) and sums the boxes on it. It is company 1's
-- homogeneous pallet layout, which the pallet items of 90_pallets.sql print
-- with (they name no layout of their own).

INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, sql, ativo, novo_layout, layout_etiqueta,
                                  layout_etiqueta_300dpi, layout_etiqueta_600dpi, codigo_empresa)
VALUES
(91, 'Etiqueta de Pallet',
 'SELECT lpad(CAST(pl.id_pallet AS text), 10, ''0'') AS "NUMERO_PALLET",
       p.codigo_produto AS "CODIGO_PRODUTO",
       p.descricao AS "DESCRICAO",
       CAST(count(l.id_lote_entrada) AS text) AS "CAIXAS",
       to_char(coalesce(sum(l.peso), 0), ''FM9999990.000'') AS "PESO",
       to_char(pl.data_abertura, ''DD/MM/YYYY'') AS "DATA_ABERTURA"
  FROM vorna_pcp.pallet pl
  JOIN vorna_ven.produto p ON p.sequencial_produto = pl.sequencial_produto
  LEFT JOIN vorna_pcp.lote_entrada l ON l.id_pallet = pl.id_pallet
 WHERE pl.id_pallet = :ID_PALLET
 GROUP BY pl.id_pallet, p.codigo_produto, p.descricao, pl.data_abertura',
 1, 1,
 '^XA
^CI28
^FO30,20^A0N,50,50^FDPALLET <<NUMERO_PALLET>>^FS
^FO30,85^GB740,3,3^FS
^FO30,105^A0N,40,40^FD<<DESCRICAO>>^FS
^FO30,160^A0N,30,30^FDProduto: <<CODIGO_PRODUTO>>   Aberto em: <<DATA_ABERTURA>>^FS
^FO30,205^A0N,30,30^FDCaixas: <<CAIXAS>>   Peso Líquido: <<PESO>> Kg^FS
^FO30,260^BY3^BCN,120,Y,N,N^FD<<NUMERO_PALLET>>^FS
^XZ',
 '^XA
^CI28
^FO45,30^A0N,75,75^FDPALLET <<NUMERO_PALLET>>^FS
^FO45,128^GB1110,4,4^FS
^FO45,158^A0N,60,60^FD<<DESCRICAO>>^FS
^FO45,240^A0N,45,45^FDProduto: <<CODIGO_PRODUTO>>   Aberto em: <<DATA_ABERTURA>>^FS
^FO45,308^A0N,45,45^FDCaixas: <<CAIXAS>>   Peso Líquido: <<PESO>> Kg^FS
^FO45,390^BY4^BCN,180,Y,N,N^FD<<NUMERO_PALLET>>^FS
^XZ',
 NULL,
 1);

UPDATE vorna_pcp.parametros SET layout_pallet_homogeneo = 91 WHERE codigo_empresa = 1;
