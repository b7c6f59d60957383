<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ApplicationExceptions</name>
    <message>
        <location filename="../platform/ui/ApplicationExceptions.cpp" line="+99"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencias</name>
    <message>
        <location filename="../shell/RelatorioInconsistencias.cpp" line="+64"/>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>ScreenLauncher</name>
    <message>
        <location filename="../shell/ScreenLauncher.cpp" line="+58"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/ScreenLauncher.h" line="+22"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>VornaModule</name>
    <message>
        <location filename="../shell/VornaModule.h" line="+22"/>
        <source>Tela ainda não disponível nesta versão.</source>
        <translation>Pantalla aún no disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>vorna::devices::RotinasPeriferico</name>
    <message>
        <location filename="../devices/RotinasPeriferico.cpp" line="+90"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.<byte value="xd"/>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡Verifique que la balanza esté encendida y conectada a la estación de trabajo!</translation>
    </message>
</context>
<context>
    <name>vorna::devices::SocketCliente</name>
    <message>
        <location filename="../devices/SocketCliente.cpp" line="+17"/>
        <source>Endereço não informado</source>
        <translation>Dirección no informada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Porta não informada</source>
        <translation>Puerto no informado</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TCF_Login</name>
    <message>
        <location filename="../forms/TCF_Login.cpp" line="+73"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Introduzca el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_DetailGrid5</name>
    <message>
        <location filename="../forms/TF_DetailGrid5.cpp" line="+91"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../forms/TF_DetailGrid5.h" line="+59"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_EntryGrid5</name>
    <message>
        <location filename="../forms/TF_EntryGrid5.cpp" line="+106"/>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../forms/TF_EntryGrid5.h" line="+73"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_FiltroGlobal2</name>
    <message>
        <location filename="../forms/TF_FiltroGlobal2.cpp" line="+85"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../forms/TF_FiltroGlobal2.h" line="+46"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Global_Form5</name>
    <message>
        <location filename="../forms/TF_Global_Form5.cpp" line="+32"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_MensagemPadrao</name>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="+67"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal.cpp" line="+73"/>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../forms/TF_PesquisaGlobal.h" line="+37"/>
        <source>Erro no filtro!</source>
        <translation>Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal5.cpp" line="+153"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal5Report.cpp" line="+45"/>
        <source>Marcar todos</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Preview</name>
    <message>
        <location filename="../forms/TF_Preview.cpp" line="+120"/>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+19"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;PDF</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar o relatório para PDF</source>
        <translation>Exportar el informe a PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Largura da Página</source>
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Exportar para PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Relatorio_Default5</name>
    <message>
        <location filename="../forms/TF_Relatorio_Default5.cpp" line="+23"/>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Single_Form5</name>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="+43"/>
        <location line="+2"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TFilter5</name>
    <message>
        <location filename="../forms/TFilter5.cpp" line="+42"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ArquivoEtiqueta</name>
    <message>
        <location filename="../labels/ArquivoEtiqueta.cpp" line="+40"/>
        <source>A pasta de etiquetas %1 não pode ser usada: %2</source>
        <translation>La carpeta de etiquetas %1 no se puede usar: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não é uma pasta.</source>
        <translation>La carpeta de etiquetas %1 no se puede usar: no es una carpeta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A pasta de etiquetas %1 não pode ser usada: pertence a outro usuário.</source>
        <translation>La carpeta de etiquetas %1 no se puede usar: pertenece a otro usuario.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não foi possível torná-la privada.</source>
        <translation>La carpeta de etiquetas %1 no se puede usar: no fue posible hacerla privada.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::GravacaoProducao</name>
    <message>
        <location filename="../labels/GravacaoProducao.cpp" line="+38"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/>%1</source>
        <translation>¡Problemas al generar la Etiqueta de Caja! <byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+339"/>
        <source>Não foi possível cancelar a caixa %1, que ficou gravada sem etiqueta!<byte value="xd"/>Motivo do cancelamento: %2<byte value="xd"/>%3</source>
        <translation>¡No fue posible cancelar la caja %1, que quedó grabada sin etiqueta!<byte value="xd"/>Motivo de la cancelación: %2<byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ImpressaoZPL</name>
    <message>
        <location filename="../labels/ImpressaoZPL.cpp" line="+34"/>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 dpi del Layout de Etiqueta (%2) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de Etiqueta (%1) no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Layout de Etiqueta (%1) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Layout de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención Problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>O valor da coluna %1 contém caracteres de comando da impressora (^ ou ~) fora de um campo de dados do layout.</source>
        <translation>El valor de la columna %1 contiene caracteres de comando de la impresora (^ o ~) fuera de un campo de datos del layout.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::SaidaImpressora</name>
    <message>
        <location filename="../labels/SaidaImpressora.cpp" line="+33"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al acceder al archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al leer el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora !</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>¡Impresora Predeterminada no encontrada !<byte value="xd"/>¡Si no existe una impresora Predeterminada, instale una o imprima directamente en el puerto de la Impresora seleccionando, por ejemplo, el puerto &quot;LPT1&quot;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Problemas ao adicionar a impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al agregar la impresión a la cola de Impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al transferir los datos de la impresión a la cola de Impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao escalonar impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>¡Problemas al programar la impresión en la cola de Impresión!<byte value="xd"/><byte value="xd"/>Código Técnico del Error =&gt; %1</translation>
    </message>
</context>
<context>
    <name>vorna::labels::TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/TGeraEtiquetaTesteira.cpp" line="+294"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Layout Informado(%1)!</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Etiqueta não impressa: a resolução da impressora Zebra da estação (%1) não é 1, 2 nem 3. Layout (%2) !</source>
        <translation>Etiqueta no impresa: la resolución de la impresora Zebra de la estación (%1) no es 1, 2 ni 3. Layout (%2) !</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3</source>
        <extracomment>%2 lists the data query&apos;s parameters, each &quot;name = value&quot; ending a line of its own.</extracomment>
        <translation>Etiqueta no impresa, realice el pesaje nuevamente.Layout (%1) ! Parámetros: %2Total parámetros: %3</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Etiqueta interrompida: não há nome livre para o arquivo de impressão.</source>
        <translation>Etiqueta interrumpida: no hay un nombre libre para el archivo de impresión.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Layout Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta interrompida: layout inativo.</source>
        <translation>Etiqueta interrumpida: layout inactivo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Problemas ao gravar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al grabar el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Lay-Out de Impresión !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Etiquetas : 1 de %1</source>
        <translation>Etiquetas : 1 de %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Etiquetas Impresas: %1 de %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1<byte value="xd"/>Caixa %2 cancelada.</source>
        <extracomment>%1 is the message shown to the operator, %2 the number of the cancelled box.</extracomment>
        <translation>%1<byte value="xd"/>Caja %2 cancelada.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta de Pallet!</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ValidacaoEtiqueta</name>
    <message>
        <location filename="../labels/ValidacaoEtiqueta.cpp" line="+61"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!<byte value="xd"/>( Mínimo: %1 )</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Es necesario configurar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad Activada para esta OP!<byte value="xd"/><byte value="xd"/>¡La Cantidad de Piezas informada (%1) superó la cantidad restante posible(%2) en Relación a la Materia Prima que Entró en la Producción!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>¡Orden de Producción no informada!<byte value="xd"/>¡Es necesario Informarla!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Lote!</source>
        <translation>¡Informe el Lote!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Produto!</source>
        <translation>¡Informe el Producto!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe a Quantidade de Peças!</source>
        <translation>¡Informe la Cantidad de Piezas!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>¡Tara inválida, no puede ser negativa!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>¡Peso inválido!<byte value="xd"/>¡Peso 0(en cero)!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>¡Cantidad superior a la cantidad máxima permitida para cada caja! ( Máximo: %1 )</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>¡Peso inválido!<byte value="xd"/>Debe estar entre %1 y %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Item em Pausa!</source>
        <translation>¡Ítem en Pausa!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>¡Operación no permitida! ¡Ya existe un registro de producción manual para este producto %1 y OP %2 !</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>¡¡Fecha de Producción(%1) inválida!!<byte value="xd"/>La mayor fecha posible configurada en los parámetros de Materiales (parámetro &quot;Dias Futuro Estoque&quot;) es %2.<byte value="xd"/>Modifique el parámetro o cambie la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡¡Fecha de Vencimiento(%1) inválida!!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>¡¡¡Rendimiento activado!!!<byte value="xd"/>El producto %1 no tiene &quot;parámetro de rendimiento&quot; registrado.<byte value="xd"/>¡Proceso abortado!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: %1 Kg, Cantidad Producida %2 Kg. Orden de Recepción %3 del %4 ID. Trazabilidad: %5</translation>
    </message>
</context>
<context>
    <name>vorna::shell::TF_Erro</name>
    <message>
        <location filename="../shell/TF_Erro.cpp" line="+74"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Falha ao traduzir a mensagem:</source>
        <translation>Error al traducir el mensaje:</translation>
    </message>
</context>
<context>
    <name>vorna::shell::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+109"/>
        <location line="+55"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Nenhuma impressora disponível para imprimir o relatório.</source>
        <translation>Ninguna impresora disponible para imprimir el informe.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>vorna::station</name>
    <message>
        <location filename="../station/core/LoginEstacao.cpp" line="+209"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>¡Usuario sin permiso para esta operación! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não é possível iniciar a pesagem! </source>
        <translation>¡No es posible iniciar el pesaje! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>No existe Orden de Producción activa para la línea </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nenhhum </source>
        <translation>Ningún </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local de Produção</source>
        <translation>Local de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> cadastrado para o usuário </source>
        <translation> registrado para el usuario </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> ¡Informe el Local de Producción en los Parámetros para continuar!</translation>
    </message>
</context>
<context>
    <name>vorna::station::Origem</name>
    <message>
        <location filename="../station/core/RegrasEstacao.cpp" line="+23"/>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetas.cpp" line="+287"/>
        <source>Saída da Produção</source>
        <translation>Salida de la Producción</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Produção</source>
        <translation>Orden Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta O.P(F7)</source>
        <translation>Etiqueta O.P(F7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+583"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>Peças (F3)</source>
        <translation>Piezas (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Data Impressão</source>
        <translation>&amp;Fecha Impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixar</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma</source>
        <translation>Confirma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirma la Impresión de la Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Múltiples Etiquetas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Peso Estándar Variable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Última Etq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2ª &amp;Copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reversión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Rev. Última</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo &amp;Produção</source>
        <translation>Saldo &amp;Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Leer Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etq. Pallet</source>
        <translation>Etq. Pallet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minha Estação</source>
        <translation>Mi Estación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mais Produzido</source>
        <translation>Más Producido</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>¡Es necesario configurar la especie de movimiento de la producción en los Parámetros de Producción!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>É necessário informar os Tipos de Movimento no Cadastro de Parâmetros de Produção! Complete os dados para dar início à Pesagem</source>
        <translation>¡Es necesario informar los Tipos de Movimiento en el Registro de Parámetros de Producción! Complete los datos para iniciar el Pesaje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>¡Es necesario completar el Código de Fábrica en el Registro de Líneas de Producción!</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>A Ordem de Produção escolhida como padrão (</source>
        <translation>¡La Orden de Producción elegida como estándar (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) está Inativa! </source>
        <translation>) está Inactiva! </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Não existe Ordem de Produção ativa para o Produto </source>
        <translation>No existe Orden de Producción activa para el Producto </translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.</source>
        <translation>La balanza %1 no tiene dispositivo en esta estación. Verifique la configuración.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLogin.cpp" line="+156"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loga o usuário</source>
        <translation>Inicia la sesión del usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasMensagem.cpp" line="+50"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../station/TF_LoginLiberacaoPesagemDesossa.cpp" line="+29"/>
        <source>Login para Liberação</source>
        <translation>Inicio de sesión para Liberación</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_VerificaSenha</name>
    <message>
        <location filename="../station/TF_VerificaSenha.cpp" line="+87"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Escriba el nombre del usuario y la contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
</TS>
