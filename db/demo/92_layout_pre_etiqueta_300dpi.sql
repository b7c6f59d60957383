-- Demo plant: the product pre-label also for 300 dpi printers (the 203 dpi
-- template at one and a half times its size), so a station or a conveyor
-- printer set to 300 dpi prints it instead of reporting an empty template.

UPDATE vorna_ven.layout_exp
   SET layout_etiqueta_300dpi =
       '^XA^CI28^FO60,45^A0N,42,42^FD<<DESCRICAO>>^FS^FO60,105^BY3^BCN,135,Y,N,N^FD<<CODIGO>>^FS'
       '^FO60,300^A0N,36,36^FD<<ID_ALFA>> <<PECAS>>^FS^XZ'
 WHERE id_layout_exp = 80;
