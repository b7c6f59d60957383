^XA
^CI28
^FO30,30^A0N,45,45^FDContrafilé Bovino Resfriado^FS
^FO30,100^A0N,30,30^FDProduto: 1001   Peso: 12.500 Kg^FS
^XZ
