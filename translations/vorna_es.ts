<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AberturaCanal</name>
    <message>
        <location filename="../automation/core/AberturaCanal.cpp" line="+107"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ATENÇÃO! Terminal sem porta serial configurada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Terminal sin puerto serie configurado. Por favor verifique.</translation>
    </message>
</context>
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
    <name>vorna::automation::CanalAplipack</name>
    <message>
        <location filename="../automation/core/CanalAplipack.cpp" line="+52"/>
        <location line="+7"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;</translation>
    </message>
</context>
<context>
    <name>vorna::automation::CanalLeitorBalanca</name>
    <message>
        <location filename="../automation/core/CanalLeitorBalanca.cpp" line="+65"/>
        <source>A balança &quot;%1&quot; (rotina &quot;%2&quot;) não é lida pela linha automática. Use a rotina genérica ou uma balança TOLEDO.</source>
        <translation>La balanza &quot;%1&quot; (rutina &quot;%2&quot;) no es leída por la línea automática. Use la rutina genérica o una balanza TOLEDO.</translation>
    </message>
</context>
<context>
    <name>vorna::automation::CanalTorfresma</name>
    <message>
        <location filename="../automation/core/CanalTorfresma.cpp" line="+49"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;</translation>
    </message>
</context>
<context>
    <name>vorna::automation::TF_ProducaoAutomatizada</name>
    <message>
        <location filename="../automation/TF_ProducaoAutomatizada.cpp" line="+263"/>
        <source>Produção Automática - Asuan</source>
        <translation>Producción Automática - Asuan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produção Automática - Conexão Balança/Leitor Serial</source>
        <translation>Producción Automática - Conexión Balanza/Lector Serial</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <location line="+37"/>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+190"/>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualiza Informações</source>
        <translation>Actualiza Informaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erros</source>
        <translation>Errores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabela de Erros PLC/ERP</source>
        <translation>Tabla de Errores PLC/ERP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legendas:</source>
        <translation>Leyendas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erros gerais</source>
        <translation>Errores generales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caixa já utilizada</source>
        <translation>Caja ya utilizada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Parar Automação Asuan</source>
        <translation>- Detener Automatización Asuan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reiniciar Processo Automaticamente</source>
        <translation>Reiniciar Proceso Automáticamente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Aguardando iniciar o processo...</source>
        <translation>Esperando iniciar el proceso...</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+263"/>
        <source>Aguardando a pesagem...</source>
        <translation>Esperando el pesaje...</translation>
    </message>
    <message>
        <location line="-210"/>
        <location line="+48"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+4"/>
        <location line="+38"/>
        <source>Parado</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Registro</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Liquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qtd</source>
        <translation>Cant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tabela de Erros do PLC / ERP</source>
        <translation>Tabla de Errores del PLC / ERP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código DataMatrix</source>
        <translation>Código DataMatrix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição do Erro</source>
        <translation>Descripción del Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exemplo Leitor</source>
        <translation>Ejemplo Lector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exemplo Esteira</source>
        <translation>Ejemplo Cinta</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sincronizando...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recebendo do equipamento...</source>
        <translation>Recibiendo del equipo...</translation>
    </message>
</context>
<context>
    <name>vorna::devices::RotinasPeriferico</name>
    <message>
        <location filename="../devices/RotinasPeriferico.cpp" line="+89"/>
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
        <location line="+100"/>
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
        <location filename="../forms/TF_EntryGrid5.cpp" line="+102"/>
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
        <location filename="../forms/TF_EntryGrid5.h" line="+75"/>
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
    <name>vorna::integration::ClienteHttp</name>
    <message>
        <location filename="../integration/core/ClienteHttp.cpp" line="+105"/>
        <source>nenhum certificado legível em %1</source>
        <translation>ningún certificado legible en %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS recusado: %1</source>
        <translation>TLS rechazado: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sem resposta em %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
    </message>
</context>
<context>
    <name>vorna::integration::ContingenciaApi</name>
    <message>
        <location filename="../integration/core/ContingenciaApi.cpp" line="+119"/>
        <source>A contingência desta linha está sendo encerrada em outra estação; aguarde e tente novamente.</source>
        <translation>La contingencia de esta línea se está cerrando en otra estación; espere e intente de nuevo.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Não foi possível ativar o modo Online, existe </source>
        <translation>No fue posible activar el modo Online, existe </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> log pendente</source>
        <translation> log pendiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível ativar o modo Online, existem </source>
        <translation>No fue posible activar el modo Online, existen </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> logs pendentes</source>
        <translation> logs pendientes</translation>
    </message>
</context>
<context>
    <name>vorna::integration::TF_LinhaProducaoDetalheMorlavikAPIContingencia</name>
    <message>
        <location filename="../integration/TF_LinhaProducaoDetalheMorlavikAPIContingencia.cpp" line="+75"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Morlavik API - Contingência</source>
        <translation>Morlavik API - Contingencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs Pendentes</source>
        <translation>Logs Pendientes</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Ativar Modo Offline</source>
        <translation>Activar Modo Offline</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>API Online</source>
        <translation>API en línea</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>API Offline</source>
        <translation>API fuera de línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ativar Modo Online</source>
        <translation>Activar Modo Online</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data/Hora do envio</source>
        <translation>Fecha/Hora del envío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mensagem Retorno</source>
        <translation>Mensaje de Retorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (Enviado)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (Retorno)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Informe o motivo de contingência!</source>
        <translation>¡Informe el motivo de la contingencia!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operação Relizada com Sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
</context>
<context>
    <name>vorna::integration::tMorlavikApi</name>
    <message>
        <location filename="../integration/core/tMorlavikApi.cpp" line="+217"/>
        <source>Porta de comunicação não detectada na url MorlavikAPI&quot; Por favor verifique</source>
        <translation>Puerto de comunicación no detectado en la url MorlavikAPI&quot; Por favor verifique</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recurso %1 não parametrizado na MorlavikAPI! Por forvor verifique</source>
        <translation>¡Recurso %1 no configurado en MorlavikAPI! Por favor verifique</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+2"/>
        <source>Erro na requisição</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Ordem de Compra Integração não Informada!</source>
        <translation>¡Orden de Compra de Integración no informada!</translation>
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
        <location line="+3"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não é uma pasta.</source>
        <translation>La carpeta de etiquetas %1 no se puede usar: no es una carpeta.</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../labels/GravacaoProducao.cpp" line="+40"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/>%1</source>
        <translation>¡Problemas al generar la Etiqueta de Caja! <byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>O banco de dados não respondeu: a caixa %1 ficou sem etiqueta e pode não ter sido gravada.<byte value="xd"/>Confirme a pesagem desta caixa novamente quando o banco voltar.<byte value="xd"/>%2</source>
        <translation>La base de datos no respondió: la caja %1 quedó sin etiqueta y puede no haber sido grabada.<byte value="xd"/>Confirme de nuevo el pesaje de esta caja cuando vuelva la base.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Não foi possível cancelar a caixa %1, que ficou gravada sem etiqueta!<byte value="xd"/>Motivo do cancelamento: %2<byte value="xd"/>%3</source>
        <translation>¡No fue posible cancelar la caja %1, que quedó grabada sin etiqueta!<byte value="xd"/>Motivo de la cancelación: %2<byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ImpressaoZPL</name>
    <message>
        <location filename="../labels/ImpressaoZPL.cpp" line="+38"/>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL %1 dpi del Layout de Etiqueta (%2) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de Etiqueta (%1) no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location line="+118"/>
        <source>O valor da coluna %1 contém caracteres de comando da impressora (^ ou ~) fora de um campo de dados do layout.</source>
        <translation>El valor de la columna %1 contiene caracteres de comando de la impresora (^ o ~) fuera de un campo de datos del layout.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::PreviaEtiquetaZpl</name>
    <message>
        <location filename="../labels/ui/PreviaEtiquetaZpl.cpp" line="+28"/>
        <source>Etiqueta %1, byte %2</source>
        <translation>Etiqueta %1, byte %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Byte %1</source>
        <translation>Byte %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+104"/>
        <source>Prévia da etiqueta</source>
        <translation>Vista previa de la etiqueta</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Etiqueta %1 (%2 cópias)</source>
        <translation>Etiqueta %1 (%2 copias)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etiqueta %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O texto não tem nenhuma etiqueta (^XA ... ^XZ).</source>
        <translation>El texto no tiene ninguna etiqueta (^XA ... ^XZ).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem etiqueta</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mais %1 problemas não listados.</source>
        <translation>%1 problemas más no listados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nenhum problema encontrado.</source>
        <translation>Ningún problema encontrado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Problemas encontrados:</source>
        <translation>Problemas encontrados:</translation>
    </message>
</context>
<context>
    <name>vorna::labels::SaidaImpressora</name>
    <message>
        <location filename="../labels/SaidaImpressora.cpp" line="+34"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al acceder al archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>¡Problemas al leer el archivo de impresión &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+22"/>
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
        <location filename="../labels/TGeraEtiquetaTesteira.cpp" line="+245"/>
        <source>A etiqueta da caixa %1 já foi impressa.</source>
        <translation>La etiqueta de la caja %1 ya fue impresa.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Layout Informado(%1)!</translation>
    </message>
    <message>
        <location line="+71"/>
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
        <location line="+15"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Lay-Out de Impresión !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+83"/>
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
        <location line="+65"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>¡Problemas con la impresión de la Etiqueta de Pallet!</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ValidacaoEtiqueta</name>
    <message>
        <location filename="../labels/ValidacaoEtiqueta.cpp" line="+116"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>¡Cantidad inferior a la cantidad mínima exigida para cada caja!<byte value="xd"/>( Mínimo: %1 )</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>¡Es necesario configurar el Código de Fábrica en el Registro de Líneas de Producción! Línea código =&gt; %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>¡Trazabilidad Activada para esta OP!<byte value="xd"/><byte value="xd"/>¡La Cantidad de Piezas informada (%1) superó la cantidad restante posible(%2) en Relación a la Materia Prima que Entró en la Producción!</translation>
    </message>
    <message>
        <location line="+37"/>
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
        <location line="+32"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>¡Idioma no registrado para el producto seleccionado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>¡Peso inválido!<byte value="xd"/>Debe estar entre %1 y %2</translation>
    </message>
    <message>
        <location line="+42"/>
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
        <location line="+37"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>¡¡Fecha de Producción(%1) inválida!!<byte value="xd"/>La mayor fecha posible configurada en los parámetros de Materiales (parámetro &quot;Dias Futuro Estoque&quot;) es %2.<byte value="xd"/>Modifique el parámetro o cambie la fecha de producción en la Orden de Producción.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>¡¡Fecha de Vencimiento(%1) inválida!!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>¡Orden de Producción no Iniciada por el Control de Producción!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>¡¡¡Rendimiento activado!!!<byte value="xd"/>El producto %1 no tiene &quot;parámetro de rendimiento&quot; registrado.<byte value="xd"/>¡Proceso abortado!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>¡Atención! ¡Saldo a producir insuficiente! Cantidad recibida: %1 Kg, Cantidad Producida %2 Kg. Orden de Recepción %3 del %4 ID. Trazabilidad: %5</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::Gs1</name>
    <message>
        <location filename="../labels/zpl/Gs1.cpp" line="+179"/>
        <source>Dados GS1 antes do primeiro identificador de aplicação: &quot;%1&quot;.</source>
        <translation>Datos GS1 antes del primer identificador de aplicación: &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identificador de aplicação GS1 sem &quot;)&quot;: &quot;%1&quot;.</source>
        <translation>Identificador de aplicación GS1 sin &quot;)&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Código GS1 sem dados.</source>
        <translation>Código GS1 sin datos.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Identificador de aplicação GS1 (%1) desconhecido.</source>
        <translation>Identificador de aplicación GS1 (%1) desconocido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>GS1 (%1): o valor deve ter %2 caracteres e tem %3.</source>
        <translation>GS1 (%1): el valor debe tener %2 caracteres y tiene %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GS1 (%1): o valor deve ter de 1 a %2 caracteres e tem %3.</source>
        <translation>GS1 (%1): el valor debe tener de 1 a %2 caracteres y tiene %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GS1 (%1): o valor &quot;%2&quot; deve ter só dígitos.</source>
        <translation>GS1 (%1): el valor &quot;%2&quot; debe tener solo dígitos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>GS1 (%1): dígito verificador de %2 errado, o certo é %3.</source>
        <translation>GS1 (%1): dígito verificador de %2 incorrecto, el correcto es %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GS1 (%1): a data %2 não existe (AAMMDD).</source>
        <translation>GS1 (%1): la fecha %2 no existe (AAMMDD).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Código GS1 com %1 caracteres de dados; o máximo é %2.</source>
        <translation>Código GS1 con %1 caracteres de datos; el máximo es %2.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::ZplParser</name>
    <message>
        <location filename="../labels/zpl/ZplParser.cpp" line="+62"/>
        <source>Texto fora de um comando, ignorado.</source>
        <translation>Texto fuera de un comando, ignorado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Campo sem ^FS no fim do texto.</source>
        <translation>Campo sin ^FS al final del texto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta sem ^XZ: o texto acabou antes do fim do formato.</source>
        <translation>Etiqueta sin ^XZ: el texto terminó antes del fin del formato.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Comando incompleto no fim do texto.</source>
        <translation>Comando incompleto al final del texto.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Comando incompleto.</source>
        <translation>Comando incompleto.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parâmetro %1 não é um número: &quot;%2&quot;.</source>
        <translation>El parámetro %1 no es un número: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parâmetro %1 fora do intervalo %2 a %3: %4.</source>
        <translation>Parámetro %1 fuera del intervalo %2 a %3: %4.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Comando fora de ^XA ... ^XZ, ignorado.</source>
        <translation>Comando fuera de ^XA ... ^XZ, ignorado.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Código de barras sem dados (^FD).</source>
        <translation>Código de barras sin datos (^FD).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Campo sem ^FS antes do próximo campo.</source>
        <translation>Campo sin ^FS antes del próximo campo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fonte &quot;%1&quot; inválida.</source>
        <translation>Fuente &quot;%1&quot; inválida.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Escape hexadecimal inválido depois de &quot;%1&quot;.</source>
        <translation>Escape hexadecimal inválido después de &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dados do campo não são UTF-8 válido (^CI28).</source>
        <translation>Los datos del campo no son UTF-8 válido (^CI28).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>^XA dentro de uma etiqueta: a anterior termina aqui.</source>
        <translation>^XA dentro de una etiqueta: la anterior termina aquí.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Código de caracteres ^CI%1 não suportado: lido como Latin-1.</source>
        <translation>Código de caracteres ^CI%1 no soportado: leído como Latin-1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>^XZ sem ^XA.</source>
        <translation>^XZ sin ^XA.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Campo sem ^FS antes de ^XZ.</source>
        <translation>Campo sin ^FS antes de ^XZ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Comando desconhecido, ignorado.</source>
        <translation>Comando desconocido, ignorado.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Razão de barras fora de 2.0 a 3.0: %1.</source>
        <translation>Razón de barras fuera de 2.0 a 3.0: %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Justificação &quot;%1&quot; inválida.</source>
        <translation>Justificación &quot;%1&quot; inválida.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gráfico %1 não foi carregado (~DG) antes do uso.</source>
        <translation>El gráfico %1 no fue cargado (~DG) antes del uso.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Modo &quot;%1&quot; do Code 128 inválido.</source>
        <translation>Modo &quot;%1&quot; del Code 128 inválido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modo U do Code 128 desenhado como modo N.</source>
        <translation>Modo U del Code 128 dibujado como modo N.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR Code modelo 1 desenhado como modelo 2.</source>
        <translation>QR Code modelo 1 dibujado como modelo 2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data Matrix de qualidade %1 desenhado como ECC 200.</source>
        <translation>Data Matrix de calidad %1 dibujado como ECC 200.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Gráfico sem nome, tamanho ou largura.</source>
        <translation>Gráfico sin nombre, tamaño o ancho.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Gráfico %1 com caracteres que não são hexadecimais.</source>
        <translation>Gráfico %1 con caracteres que no son hexadecimales.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico %1 com menos dados que os %2 bytes declarados.</source>
        <translation>Gráfico %1 con menos datos que los %2 bytes declarados.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::ZplRenderer</name>
    <message>
        <location filename="../labels/zpl/ZplRenderer.cpp" line="+146"/>
        <source>O texto precisa de %1 linhas e o bloco tem %2: o resto não sai.</source>
        <translation>El texto necesita %1 líneas y el bloque tiene %2: el resto no sale.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Código de barras não pôde ser gerado: %1</source>
        <translation>No se pudo generar el código de barras: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Gráfico %1 não existe: não foi desenhado.</source>
        <translation>El gráfico %1 no existe: no fue dibujado.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Fonte %1 não instalada: textos com a fonte padrão.</source>
        <translation>Fuente %1 no instalada: textos con la fuente predeterminada.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Etiqueta de %1 x %2 pontos desenhada só até %3 x %4.</source>
        <translation>Etiqueta de %1 x %2 puntos dibujada solo hasta %3 x %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Campo em %1 fora da etiqueta (%2 x %3 pontos): não sai.</source>
        <translation>Campo en %1 fuera de la etiqueta (%2 x %3 puntos): no sale.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Campo em %1 passa da borda da etiqueta (%2 x %3 pontos): sai cortado.</source>
        <translation>Campo en %1 pasa del borde de la etiqueta (%2 x %3 puntos): sale cortado.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+21"/>
        <location line="+14"/>
        <source>Não foi possível gravar %1.</source>
        <translation>No se pudo grabar %1.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Nenhuma etiqueta para gravar em %1.</source>
        <translation>Ninguna etiqueta para grabar en %1.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::CaixasCodigoLinha</name>
    <message>
        <location filename="../lines/core/CaixasCodigoLinha.cpp" line="+38"/>
        <source>Empresa não informada ou sem permissão para o usuário!</source>
        <translation>¡Empresa no informada o sin permiso para el usuario!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Objeto de Custo inválido ou não cadastrado.</source>
        <translation>Objeto de Costo inválido o no registrado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Almacén no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado Produção informado!</source>
        <translation>¡Ubicación de almacén no registrada o no pertenece al Almacén Producción informado!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Almoxarifado inválido ou não cadastrado para essa empresa.</source>
        <translation>Almacén inválido o no registrado para esta empresa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tipo Movimentação inválida ou não cadastrada.</source>
        <translation>Tipo de Movimiento inválido o no registrado.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Conta Contabil não é de ultimo nível ou não cadastrada.</source>
        <translation>La Cuenta Contable no es de último nivel o no está registrada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation>La Cuenta Contable no está activa o no está registrada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Histórico não está cadastrado.</source>
        <translation>El Historial no está registrado.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!</source>
        <translation>¡Tipo de Movimiento no Registrado en el Sistema o no Informado como Entrada!</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Etiqueta não Cadastrada no Sistema!</source>
        <translation>¡Etiqueta no Registrada en el Sistema!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation>¡ATENCIÓN! Lote no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO! Procedência não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Procedencia no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Informe o Almoxarifado Produção!</source>
        <translation>¡Informe el Almacén Producción!</translation>
    </message>
</context>
<context>
    <name>vorna::lines::MensagensLinha</name>
    <message>
        <location filename="../lines/MensagensLinha.cpp" line="+12"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasDetalheLinha</name>
    <message>
        <location filename="../lines/core/RegrasDetalheLinha.cpp" line="+164"/>
        <source>Timeout Ping</source>
        <translation>Timeout Ping</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timeout Pesagem</source>
        <translation>Timeout Pesaje</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasIndicador</name>
    <message>
        <location filename="../lines/core/RegrasIndicador.cpp" line="+38"/>
        <source>É Necessário informar a Cor</source>
        <translation>Es Necesario informar el Color</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! A Faixa Inicial informada é maior que a Faixa Final. Por favor verifique.</source>
        <translation>¡Atención! La Franja Inicial informada es mayor que la Franja Final. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! A Faixa </source>
        <translation>¡Atención! La Franja </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> informada já está dentro de outro intervalo de faixa cadastrado. Por favor verifique.</source>
        <translation> informada ya está dentro de otro intervalo de franja registrado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Inicial</source>
        <translation>Inicial</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasLinhaProducao</name>
    <message>
        <location filename="../lines/core/RegrasLinhaProducao.cpp" line="+85"/>
        <source>Empresa não informada ou sem permissão para o usuário!</source>
        <translation>¡Empresa no informada o sin permiso para el usuario!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado</source>
        <translation>Ubicación de Almacén no registrada o no pertenece al Almacén informado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Código Fábrica!</source>
        <translation>¡Es Necesario informar el Código Fábrica!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar os Dias de duração da Produção!</source>
        <translation>¡Es Necesario informar los Días de duración de la Producción!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Limite Dias Futuro para Data Etiqueta!</source>
        <translation>¡Es Necesario informar el Límite Días Futuro para Fecha Etiqueta!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Limite Dias Reabertura Produção!</source>
        <translation>¡Es Necesario informar el Límite Días Reapertura Producción!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da produção quando Controle de Lote Abate na OP estiver ativado!</source>
        <translation>¡Atención! ¡No es posible desmarcar la opción de informar la cantidad de piezas en el pesaje de producción cuando el Control de Lote de Faena en la OP está activado!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! </source>
        <translation>¡Es necesario Informar el Tipo de Movimiento de Entrada al Stock (Retorno de Materiales)! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! Caso Marcado o campo &quot;Permite Localizar O.P na Saída da Produção com Código de Barras&quot;, é Obrigatório informar o Layout de Etiqueta!</source>
        <translation>¡Atención! ¡Si está marcado el campo &quot;Permite Localizar O.P. en la Salida de la Producción con Código de Barras&quot;, es Obligatorio informar el Layout de Etiqueta!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar o Número do Lote. Por favor verifique.</source>
        <translation>El parámetro Generar Materia Prima, según Ficha Técnica de los Productos a Producir está marcado, por lo tanto es obligatorio informar el Número de Lote. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation>¡ATENCIÓN! Lote no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar a Procedência. Por favor verifique.</source>
        <translation>El parámetro Generar Materia Prima, según Ficha Técnica de los Productos a Producir está marcado, por lo tanto es obligatorio informar la Procedencia. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO! Procedencia não localizada. Por favor verfique.</source>
        <translation>¡ATENCIÓN! Procedencia no encontrada. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! Informe a Data Início da Produção Conjunta.</source>
        <translation>¡ATENCIÓN! Informe la Fecha de Inicio de la Producción Conjunta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta.</source>
        <translation>¡ATENCIÓN! Esta Línea de Producción ya tiene O.P. con producción conjunta.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasProcesso</name>
    <message>
        <location filename="../lines/core/RegrasProcesso.cpp" line="+35"/>
        <source>Atenção! É obrigatório informar uma sequência!</source>
        <translation>¡Atención! ¡Es obligatorio informar una secuencia!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! É obrigatório informar um Processo!</source>
        <translation>¡Atención! ¡Es obligatorio informar un Proceso!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! O campo Agrupar deve ser preenchido!</source>
        <translation>¡Atención! ¡El campo Agrupar debe ser completado!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! Este processo já está cadastrado para esta linha de produção!</source>
        <translation>¡Atención! ¡Este proceso ya está registrado para esta línea de producción!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo seguinte agrupado, cuja a Pesagem de Entrada seja Automática.</source>
        <translation>¡Atención! Para que exista un pesaje de salida marcado como Automático, es necesario tener un proceso siguiente agrupado cuyo Pesaje de Entrada sea Automático.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducao</name>
    <message>
        <location filename="../lines/TF_LinhaProducao.cpp" line="+39"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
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
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalhe</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalhe.cpp" line="+151"/>
        <source>Detalhes Linha de Produção</source>
        <translation>Detalles Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Usuário</source>
        <translation>Incluye Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Usuário</source>
        <translation>Elimina Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Processo Produção</source>
        <translation>Incluye Proceso Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Processo Produção</source>
        <translation>Modifica Proceso Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Processo Produção</source>
        <translation>Elimina Proceso Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Insumo</source>
        <translation>Incluye Insumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Insumo</source>
        <translation>Modifica Insumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Insumo</source>
        <translation>Elimina Insumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Indicadores</source>
        <translation>Incluye Indicadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Indicadores</source>
        <translation>Modifica Indicadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Indicadores</source>
        <translation>Elimina Indicadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerenciar Integração</source>
        <translation>Gestionar Integración</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+359"/>
        <location line="+40"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Processo</source>
        <translation>Tipo Proceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desossa</source>
        <translation>Desposte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abate/Miúdos</source>
        <translation>Faena/Menudencias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industrializado</source>
        <translation>Industrializado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beneficiamento Externo</source>
        <translation>Procesamiento Externo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tipo Abate</source>
        <translation>Tipo Faena</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bovinos</source>
        <translation>Bovinos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suínos</source>
        <translation>Porcinos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Plano de Armazenagem</source>
        <translation>Utiliza Plan de Almacenamiento</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S.I.F.</source>
        <translation>S.I.F.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código Fábrica (uso código barras)</source>
        <translation>Código Fábrica (uso código de barras)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Almoxarifado Produção</source>
        <translation>Almacén Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Almoxarifado</source>
        <translation>Ubicación Almacén</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Dias Reabertura Produção</source>
        <translation>Límite Días Reapertura Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dias de duração da Produção</source>
        <translation>Días de duración de la Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Dias Futuro para Data Etiqueta</source>
        <translation>Límite Días Futuro para Fecha Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Encerramento Produção</source>
        <translation>Fecha Cierre Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Igual Data Última Movimentação</source>
        <translation>Igual Fecha Último Movimiento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maior ou Igual Data Última Movimentação</source>
        <translation>Mayor o Igual Fecha Último Movimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local de Produção</source>
        <translation>Lugar de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identif. Produto (Saída Produção)</source>
        <translation>Identif. Producto (Salida Producción)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Código de Barras EAN</source>
        <translation>Código de Barras EAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Executa Operação</source>
        <translation>Ejecuta Operación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reprocessamento</source>
        <translation>Reprocesamiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informar quantidade de peças na Pesagem Produção</source>
        <translation>Informar cantidad de piezas en el Pesaje de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desativar Controle de Peças Produzidas</source>
        <translation>Desactivar Control de Piezas Producidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção Igual a Data de Programação da O.P.</source>
        <translation>Fecha de Producción Igual a la Fecha de Programación de la O.P.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Possui Etapas de Fabricação</source>
        <translation>Posee Etapas de Fabricación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Turno de Produção</source>
        <translation>Utiliza Turno de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Selecionar OP na Saída da Produção</source>
        <translation>Permite Seleccionar OP en la Salida de la Producción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permite Localizar O.P na Saída da Produção com Código de Barras</source>
        <translation>Permite Localizar O.P. en la Salida de la Producción con Código de Barras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LayOut Etiqueta</source>
        <translation>Layout Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite manipular Data Impressão na Saída da Produção</source>
        <translation>Permite manipular Fecha Impresión en la Salida de la Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar o controle de quantidade de etiquetas internas</source>
        <translation>Activar el control de cantidad de etiquetas internas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permite informar dias de validade nos itens a produzir na Ordem de Produção</source>
        <translation>Permite informar días de validez en los ítems a producir de la Orden de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informar Lote Abate no Lançamento de Condenações</source>
        <translation>Informar Lote de Faena en el Registro de Decomisos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obrigatório Recebimento da Produção - Checagem de caixas produzidas</source>
        <translation>Obligatoria Recepción de la Producción - Verificación de cajas producidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Mix Corte</source>
        <translation>Utiliza Mix Corte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Alterar &quot;Modificar Tara&quot; nos Itens a Produduzir</source>
        <translation>Permite Cambiar &quot;Modificar Tara&quot; en los Ítems a Producir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Matéria-Prima/Insumos</source>
        <translation>Materia Prima/Insumos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forma Entrada Padrão</source>
        <translation>Forma Entrada Predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leitor e Balança</source>
        <translation>Lector y Balanza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)</source>
        <translation>Activar proceso de Entrada de Materia Prima (Pesaje/Lector)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Retorno de Matéria-Prima ao Estoque</source>
        <translation>Utiliza Retorno de Materia Prima al Stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Movimento Entrada</source>
        <translation>Tipo de Movimiento Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+117"/>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+298"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Ativar controle de Consumo de Insumos</source>
        <translation>Activar control de Consumo de Insumos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar Requisição Automática no Fechamento da OP</source>
        <translation>Generar Requisición Automática al Cierre de la OP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Movimentação</source>
        <translation>Tipo Movimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conta Contabil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Unidade de Medida do Insumo Consumido</source>
        <translation>Utiliza Unidad de Medida del Insumo Consumido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir</source>
        <translation>Generar Materia Prima, según Ficha Técnica de los Productos a Producir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir quantidade Programada na Entrada de Produção</source>
        <translation>Mostrar cantidad Programada en la Entrada de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permitir Substituir Matéria Prima na Entrada de Produção</source>
        <translation>Permitir Sustituir Materia Prima en la Entrada de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bloqueia Matéria-Prima vencida na Entrada de Produção</source>
        <translation>Bloquea Materia Prima vencida en la Entrada de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar validação Procedência da Matéria-Prima</source>
        <translation>Activar validación de Procedencia de la Materia Prima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)</source>
        <translation>Obligatorio Informar Orden de Recepción en la OP (Materia Prima)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de Produção)</source>
        <translation>Producción Conjunta (Consumo de Materia Prima y Otros Insumos por Orden de Producción)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Início</source>
        <translation>Fecha Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite dias Data Abate</source>
        <translation>Límite días Fecha Faena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Recebimento de Animais</source>
        <translation>Lugar Recepción de Animales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processos de Produção</source>
        <translation>Procesos de Producción</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Controle de Lote Abate na OP</source>
        <translation>Control de Lote de Faena en la OP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ativar</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite usuário controlar a ativação na OP</source>
        <translation>Permite al usuario controlar la activación en la OP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comportamento Padrão</source>
        <translation>Comportamiento Predeterminado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino</source>
        <translation>Informar Lote de Faena en el Pesaje de Producción de Acuerdo con las Exigencias del Mercado Destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Usuários</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Operacional</source>
        <translation>Operacional</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gerencial</source>
        <translation>Gerencial</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contabilidade</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mão de Obra (M.O)</source>
        <translation>Mano de Obra (M.O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+33"/>
        <source>Conta Débito</source>
        <translation>Cuenta Débito</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+6"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Conta Crédito</source>
        <translation>Cuenta Crédito</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+18"/>
        <location line="+9"/>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Custos Indiretos (C.I.F)</source>
        <translation>Costos Indirectos (C.I.F)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Produto Acabado</source>
        <translation>Producto Terminado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)</source>
        <translation>Permite Cierre Parcial de Órdenes de Producción (Productos en Elaboración)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Produção em Elaboração</source>
        <translation>Producción en Elaboración</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Indicadores</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>API Integração</source>
        <translation>API Integración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Utiliza API de Integração Morlavik</source>
        <translation>Utiliza API de Integración Morlavik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo Operação</source>
        <translation>Modo Operación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Automação</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Utiliza Esteira Automatizada</source>
        <translation>Utiliza Cinta Automatizada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esteira</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conexão Balança/Leitor Serial</source>
        <translation>Conexión Balanza/Lector Serial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout Pesagem</source>
        <translation>Timeout Pesaje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host Server Automação</source>
        <translation>Host Servidor Automatización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta Automação</source>
        <translation>Puerto Automatización</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imprimir Etiqueta de Erro</source>
        <translation>Imprimir Etiqueta de Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatizar Leitura de Pré-Etiqueta na Saída de Produção</source>
        <translation>Automatizar Lectura de Pre-Etiqueta en la Salida de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar Etiqueta de Quantidade de Peças</source>
        <translation>Utilizar Etiqueta de Cantidad de Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar Quantidade de Peças na Pré-Etiquetade Produto</source>
        <translation>Utilizar Cantidad de Piezas en la Pre-Etiqueta de Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar ID Alfanumérico na Pré-Etiqueta</source>
        <translation>Utilizar ID Alfanumérico en la Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Pré-Etiqueta Produto</source>
        <translation>Modelo Pre-Etiqueta Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Pré-Etiqueta Quantidade</source>
        <translation>Modelo Pre-Etiqueta Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Etiqueta de Erro</source>
        <translation>Modelo Etiqueta de Error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código Linha</source>
        <translation>Código Línea</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pesagem Entrada</source>
        <translation>Pesaje Entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pesagem Saída</source>
        <translation>Pesaje Salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agrupar</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Computador</source>
        <translation>Nombre Computadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Família</source>
        <translation>Descripción Familia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Grupo</source>
        <translation>Descripción Grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Conta</source>
        <translation>Descripción Cuenta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Indicador</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <location line="+308"/>
        <location line="+78"/>
        <source>Deseja excluir o Registro?</source>
        <translation>¿Desea eliminar el Registro?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Tela ainda não disponível nesta versão.</source>
        <translation>Pantalla aún no disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheIndicadores</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheIndicadores.cpp" line="+31"/>
        <source>Indicador</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Segmento</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Inferior</source>
        <translation>Límite Inferior</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Faixa Inicial</source>
        <translation>Franja Inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixa Final</source>
        <translation>Franja Final</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Detalhes Linha de Produção - Indicadores</source>
        <translation>Detalles Línea de Producción - Indicadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Item Indicador</source>
        <translation>Incluye Ítem Indicador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item Indicador</source>
        <translation>Modifica Ítem Indicador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item Indicador</source>
        <translation>Elimina Ítem Indicador</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheIndicadoresItens</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheIndicadoresItens.cpp" line="+41"/>
        <source>Segmento</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limite Inferior</source>
        <translation>Límite Inferior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Faixa Inicial</source>
        <translation>Franja Inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Faixa Final</source>
        <translation>Franja Final</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vermelho</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verde</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Azul</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amarelo</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Laranja</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cinza</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preto</source>
        <translation>Negro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Detalhes Linha de Produção - Indicadores Itens</source>
        <translation>Detalles Línea de Producción - Ítems de Indicadores</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheInsumos</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheInsumos.cpp" line="+27"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conta Débito</source>
        <translation>Cuenta Débito</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Linha Produção Insumos</source>
        <translation>Línea Producción Insumos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>É obrigatório informar o grupo! Por favor verifique!</source>
        <translation>¡Es obligatorio informar el grupo! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É obrigatório informar a família! Por favor verifique!</source>
        <translation>¡Es obligatorio informar la familia! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É obrigatório informar a conta contábil de débito! Por favor verifique!</source>
        <translation>¡Es obligatorio informar la cuenta contable de débito! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! O grupo informado não está ativo! Por favor verifique!</source>
        <translation>¡Atención! ¡El grupo informado no está activo! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Família não está cadastrada.</source>
        <translation>La Familia no está registrada.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Grupo não está cadastrado ou não está ativo.</source>
        <translation>El Grupo no está registrado o no está activo.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation>La Cuenta Contable no está activa o no está registrada.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheProcesso</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheProcesso.cpp" line="+38"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AUTOMÁTICA</source>
        <translation>AUTOMÁTICA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MANUAL</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pesagem Entrada</source>
        <translation>Pesaje Entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pesagem Saída</source>
        <translation>Pesaje Salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Agrupar</source>
        <translation>Agrupar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imprimir Etiqueta</source>
        <translation>Imprimir Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custeio - Análise Resultado</source>
        <translation>Costeo - Análisis Resultado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estação de Trabalho Utilizadas no Processo</source>
        <translation>Estaciones de Trabajo Utilizadas en el Proceso</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Computador</source>
        <translation>Nombre Computadora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saída</source>
        <translation>Salida</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Linha de Produção Detalhe Processos Produção</source>
        <translation>Línea de Producción Detalle Procesos Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir terminais de entrada</source>
        <translation>Incluir terminales de entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Altera Terminal</source>
        <translation>Modifica Terminal</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Excluir terminais de entrada</source>
        <translation>Eliminar terminales de entrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir terminais de saída</source>
        <translation>Incluir terminales de salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluir terminais de saída</source>
        <translation>Eliminar terminales de salida</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Processo não cadastrado no sistema! Por favor, verifique! </source>
        <translation>¡Proceso no registrado en el sistema! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Almoxarifado não cadastrado no Sistema! Por favor, verifique! </source>
        <translation>¡Almacén no registrado en el Sistema! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea eliminar el(los) registro(s) seleccionado(s)?</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheProcessoTerminal</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheProcessoTerminal.cpp" line="+34"/>
        <source>Nome Computador</source>
        <translation>Nombre Computadora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Detalhes Estação de Trabalho</source>
        <translation>Detalles Estación de Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir Produtos</source>
        <translation>Incluir Productos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Produtos</source>
        <translation>Eliminar Productos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation>¡Estación no registrada en el Sistema o ya registrada para este proceso!</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea eliminar el(los) registro(s) seleccionado(s)?</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiqueta</name>
    <message>
        <location filename="../prelabels/TF_PreEtiqueta.cpp" line="+118"/>
        <source>Pré Etiqueta</source>
        <translation>Pre Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta Produto</source>
        <translation>Etiqueta Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta Quantidade</source>
        <translation>Etiqueta Cantidad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sobra</source>
        <translation>Sobrante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geradas Hoje</source>
        <translation>Generadas Hoy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumidas</source>
        <translation>Consumidas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nenhuma linha automatizada disponível para o usuário!</source>
        <translation>¡Ninguna línea automatizada disponible para el usuario!</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiquetaProduto</name>
    <message>
        <location filename="../prelabels/TF_PreEtiquetaProduto.cpp" line="+165"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiquetas</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pré Etiqueta Produto</source>
        <translation>Pre Etiqueta Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margem</source>
        <translation>Margen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidades Peças</source>
        <translation>Cantidades Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prévia</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a etiqueta do produto como será impressa (Ctrl+Shift+P)</source>
        <translation>Muestra la etiqueta del producto tal como se imprimirá (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un</source>
        <translation>Un</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Existentes</source>
        <translation>Existentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugerido</source>
        <translation>Sugerido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impressos</source>
        <translation>Impresos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Deseja excluir o registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡El layout (%1) está inactivo! Cambie el layout en el Producto Origen para continuar con la copia.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>¿Desea enviar los datos a la impresora?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Impressão finalizada</source>
        <translation>Impresión finalizada</translation>
    </message>
    <message>
        <location filename="../prelabels/core/RegrasPreEtiqueta.h" line="+13"/>
        <source>Preencher margem com valor numérico!</source>
        <translation>¡Complete el margen con un valor numérico!</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiquetaQuantidade</name>
    <message>
        <location filename="../prelabels/TF_PreEtiquetaQuantidade.cpp" line="+61"/>
        <source>Não enviado</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Pre Etiqueta Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Número Peças</source>
        <translation>Número Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar</source>
        <translation>Generar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡El layout (%1) está inactivo! Cambie el layout en el Producto Origen para continuar con la copia.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>¿Desea enviar los datos a la impresora?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enviado</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falha no envio</source>
        <translation>Falla en el envío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Impressão finalizada</source>
        <translation>Impresión finalizada</translation>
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
    <message>
        <location filename="../station/core/EntradaProduto.cpp" line="+43"/>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Producto no encontrado. Verifique el código GTIN-13 informado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>¡No existe OP activa o el usuario no tiene permiso en el turno de la línea de producción ! ¡Por favor verifique!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>¡Código de Barras de Porcionados inválido!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>¡Es necesario configurar el código EAN en el Registro de Producto!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>El Producto informado está bloqueado. ¡Verifique!</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Parametro Lote Inválido!</source>
        <translation>¡Parámetro de Lote inválido!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifique se a Descrição esta informada no Lote: </source>
        <translation>Verifique si la Descripción está informada en el Lote: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (</source>
        <translation>La cantidad de piezas informada está fuera del intervalo configurado en Programación de Producción - Detalles Programación de Producción - Pestaña - Productos a Producir (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) !</source>
        <translation>) !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> ¡La Fecha No Puede Ser Mayor Que La Actual !</translation>
    </message>
    <message>
        <location filename="../station/core/EstornoEtiqueta.cpp" line="+157"/>
        <source> deverá ser estornada pelo Miúdos!</source>
        <translation> deberá ser anulada por Menudencias!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pela Desossa!</source>
        <translation> deberá ser anulada por Desosado!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Embutidos!</source>
        <translation> deberá ser anulada por Embutidos!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Industrializados!</source>
        <translation> deberá ser anulada por Industrializados!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Tendal!</source>
        <translation> deberá ser anulada por Tendal!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+2"/>
        <source>A Etiqueta </source>
        <translation>La Etiqueta </translation>
    </message>
    <message>
        <location line="-64"/>
        <location filename="../station/core/MontagemEtiqueta.cpp" line="+114"/>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [</source>
        <translation>) está Inactivo! Cambie el diseño del Producto Origen para continuar con la copia! [</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+53"/>
        <source> já passou pelo Estorno!</source>
        <translation> ya fue anulada!</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+53"/>
        <source> já foi Expedida!</source>
        <translation> ya fue Despachada!</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>A quantidade permitida de 2° Via para etiqueta &quot;</source>
        <translation>La cantidad permitida de 2ª Vía para la etiqueta &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; foi atingida. Limite: </source>
        <translation>&quot; fue alcanzada. Límite: </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+12"/>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>¡Número de Etiqueta inexistente! [</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A conexão com o banco de dados caiu durante a gravação do estorno da Etiqueta </source>
        <translation>La conexión con la base de datos cayó durante la grabación de la anulación de la Etiqueta </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: não se sabe se o estorno foi gravado. Localize a etiqueta novamente antes de repetir.</source>
        <translation>: no se sabe si la anulación fue grabada. Localice la etiqueta nuevamente antes de repetir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A conexão com o banco de dados foi perdida: o estorno da Etiqueta </source>
        <translation>Se perdió la conexión con la base de datos: la anulación de la Etiqueta </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> não foi gravado.</source>
        <translation> no fue grabada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O estorno da Etiqueta </source>
        <translation>La anulación de la Etiqueta </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> não foi gravado: </source>
        <translation> no fue grabada: </translation>
    </message>
    <message>
        <location filename="../station/core/MontagemEtiqueta.cpp" line="+1"/>
        <source>) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>) está Inactivo! ¡Cambie el layout en el Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEstorno.cpp" line="+104"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: Es necesario configurar el permiso de Anulación de Producción para el usuario: en Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación Producción.</translation>
    </message>
    <message>
        <location filename="../station/core/ConferenciaEtiquetaInterna.cpp" line="+61"/>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>¡Código de Barras Inválido, debe tener 22 posiciones!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Código de Barras Inválido, deverá possuir somente números!</source>
        <translation>¡Código de Barras Inválido, debe tener solamente números!</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+43"/>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya Leída!</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Etiqueta pertence ao produto (</source>
        <translation>La etiqueta pertenece al producto (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>), diferente do produto da produção!</source>
        <translation>), diferente del producto de la producción!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>¡La Etiqueta Leída no pertenece a la orden de Producción Seleccionada!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível consultar a etiqueta interna. Leia-a novamente.</source>
        <translation>No fue posible consultar la etiqueta interna. Léala nuevamente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>¡Etiqueta Interna no encontrada!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( </source>
        <translation>La etiqueta interna ya fue leída en el armado de la caja ( </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>)!</source>
        <translation>)!</translation>
    </message>
    <message>
        <location filename="../station/core/DetalheEtiqueta.cpp" line="+182"/>
        <source>O Motivo de Estorno informado(</source>
        <translation>El Motivo de Anulación informado(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) não foi encontrado!</source>
        <translation>) no fue encontrado!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta está Cancelada!</source>
        <translation>¡La Etiqueta está Cancelada!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>¡Es necesario informar el motivo de la Anulación!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar o motivo!</source>
        <translation>¡Es necesario informar el motivo!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A Ordem de Produção </source>
        <translation>La Orden de Producción </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> já foi encerrada.</source>
        <translation> ya fue cerrada.</translation>
    </message>
    <message>
        <location filename="../station/core/LeituraPreEtiqueta.cpp" line="+38"/>
        <source>Não foi possível consultar a pré-etiqueta. Leia-a novamente.</source>
        <translation>No fue posible consultar la pre-etiqueta. Léala nuevamente.</translation>
    </message>
</context>
<context>
    <name>vorna::station::AvisoEsperaBanco</name>
    <message>
        <location filename="../station/AvisoEsperaBanco.cpp" line="+60"/>
        <source>Aguardando o banco de dados… %1 s</source>
        <translation>Esperando la base de datos… %1 s</translation>
    </message>
</context>
<context>
    <name>vorna::station::ConfirmacaoEtiqueta</name>
    <message>
        <location filename="../station/core/ConfirmacaoEtiqueta.cpp" line="+29"/>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>Es necesario informar las etiquetas Internas &lt;F3&gt; </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>Es necesario confirmar los Lotes &lt;F3&gt; </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ordem de Produção inválida!</source>
        <translation>¡Orden de Producción inválida!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>Verifique si la OP existe y fue iniciada por el control de Producción</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>Es necesario parametrizar &quot;Días Límite de Producción&quot; en el registro de parámetros de producción, pestaña Pesaje Deshuese</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data de Impressão não permitida! </source>
        <translation>¡Fecha de Impresión no permitida! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>São válidas apenas datas entre </source>
        <translation>Solo son válidas fechas entre </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> e </source>
        <translation> y </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> conforme limite de </source>
        <translation> según el límite de </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation> días configurado en los parámetros de producción, pestaña Pesaje Deshuese!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Peso Líquido inválido!</source>
        <translation>¡Peso Neto inválido!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verifique o peso para não ser negativo</source>
        <translation>Verifique que el peso no sea negativo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>¡Es Necesario leer la Pre-Etiqueta!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Peso Líquido Inválido</source>
        <translation>Peso Neto Inválido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deve estar entre </source>
        <translation>Debe estar entre </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kg e </source>
        <translation> Kg y </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kg !</source>
        <translation> Kg !</translation>
    </message>
</context>
<context>
    <name>vorna::station::DialogoPortaSerial</name>
    <message>
        <location filename="../station/DialogoPortaSerial.cpp" line="+76"/>
        <source>Configuração da Porta Serial</source>
        <translation>Configuración del Puerto Serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bits de Dados</source>
        <translation>Bits de Datos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bits de Parada</source>
        <translation>Bits de Parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paridade</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controle de Fluxo</source>
        <translation>Control de Flujo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Informe a porta serial do leitor.</source>
        <translation>Informe el puerto serie del lector.</translation>
    </message>
</context>
<context>
    <name>vorna::station::EnvioArquivosGrf</name>
    <message>
        <location filename="../station/core/EnvioArquivosGrf.cpp" line="+130"/>
        <source>FALHA: </source>
        <translation>FALLA: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>. Arquivo </source>
        <translation>. Archivo </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Porta inválida! (</source>
        <translation>¡Puerto inválido! (</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A porta está ocupada com outra impressão</source>
        <translation>El puerto está ocupado con otra impresión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Acesso Negado</source>
        <translation>Acceso Denegado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SUCESSO: Arquivo </source>
        <translation>ÉXITO: Archivo </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> OK!</source>
        <translation> OK!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>FALHA: o arquivo </source>
        <translation>FALLA: el archivo </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> chegou à impressora, mas o envio não foi registrado: </source>
        <translation> llegó a la impresora, pero el envío no fue registrado: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enviado sem registro</source>
        <translation>Enviado sin registro</translation>
    </message>
</context>
<context>
    <name>vorna::station::LeituraPreEtiqueta</name>
    <message>
        <location filename="../station/core/LeituraPreEtiqueta.cpp" line="+29"/>
        <location line="+17"/>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Código no generado en el encajonado (Caja no existe)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta aún no fue registrada en el Control de Colecta de Muestra!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>¡Operación no permitida! Pre-Etiqueta pertenece a la OP </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Código con etiqueta de caja generada (Caja ya utilizada)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>La cantidad de piezas no puede ser cero.</translation>
    </message>
</context>
<context>
    <name>vorna::station::LoteProducaoEstacao</name>
    <message>
        <location filename="../station/core/LoteProducaoEstacao.cpp" line="+184"/>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>Lote no registrado en los lotes de producción para este tipo de operación o usuario sin permiso para el mismo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lote inválido!</source>
        <translation>¡Lote inválido!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O usuário &quot;</source>
        <translation>El usuario &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; não possui permissão para alterar o lote!</source>
        <translation>&quot; no tiene permiso para cambiar el lote!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>¡Lote inexistente o no permitido para el usuario! Verifique si está registrado en los lotes de producción o si el usuario tiene permiso para el mismo!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>¡El lote no puede ser definitivo porque aún no se encontró la Orden de Producción!</translation>
    </message>
</context>
<context>
    <name>vorna::station::LotesAbateEstacao</name>
    <message>
        <location filename="../station/core/LotesAbateEstacao.cpp" line="+289"/>
        <source>Lote de Abate </source>
        <translation>Lote de Faena </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> não informado na Matéria-Prima da OP!</source>
        <translation> no informado en la Materia Prima de la OP!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>¡Es necesario informar la cantidad de piezas!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>¡Es necesario informar el lote de faena y la cantidad de piezas!</translation>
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
    <name>vorna::station::TF_ControleParadaProducao</name>
    <message>
        <location filename="../station/TF_ControleParadaProducao.cpp" line="+152"/>
        <source>Controle Parada Produção</source>
        <translation>Control de Parada de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la Aplicación?</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaConferencia</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaConferencia.cpp" line="+88"/>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancela</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>Esta operación cancela todas las etiquetas leídas, ¿desea continuar?</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaInternaGRF.cpp" line="+218"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marcar Todos</source>
        <translation>Marcar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location line="-152"/>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de envío concluido!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaQuantidade.cpp" line="+54"/>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Informe la Cantidad de Etiquetas.....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de </source>
        <translation>La cantidad máxima de etiquetas múltiples no puede exceder el valor de </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>Este parámetro está definido en la pestaña Etiquetas.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>Proceso en curso !!!<byte value="xd"/><byte value="xd"/>Aguarde la finalización</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>¡Informe la cantidad de Etiquetas!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Procesando Impresión de Etiquetas...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Processo Cancelado</source>
        <translation>Proceso Cancelado</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaSaldoProducao.cpp" line="+59"/>
        <source>Saldo Produção</source>
        <translation>Saldo Producción</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade Estimada</source>
        <translation>Cantidad Estimada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produzida</source>
        <translation>Producida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falta Produzir</source>
        <translation>Falta Producir</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Não foi possível atualizar o saldo da produção: </source>
        <translation>No fue posible actualizar el saldo de producción: </translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetas.cpp" line="+289"/>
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
        <location line="+590"/>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="+68"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="-589"/>
        <source>Peças (F3)</source>
        <translation>Piezas (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Abate(Rep.)</source>
        <translation>Fecha Faena(Rep.)</translation>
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
        <location line="+147"/>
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
        <location line="+213"/>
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
        <location line="+110"/>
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
        <location line="+167"/>
        <source>A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.</source>
        <translation>La balanza %1 no tiene dispositivo en esta estación. Verifique la configuración.</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasBalanca.cpp" line="+132"/>
        <source>Taras</source>
        <translation>Taras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plástico</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vara</source>
        <translation>Vara</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Aguardando pesagem...</source>
        <translation>Esperando pesaje...</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>¡El valor de la tara no puede ser menor que cero! ¡Verifique en el registro del producto los pesos de los embalajes y taras registrados!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasConfirmacao.cpp" line="+222"/>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Producto informado por el proceso de Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>Este terminal está configurado para no usar puerto serie. ¡Es necesario informar un producto que permita peso estándar!!!</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>¡Producto inexistente en esta Orden de Producción! ¿Desea sustituirla?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>¡Este producto no tiene embalaje! ¡Revise el registro!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>¡Este Producto no pertenece a la Línea de Producto Carne con Hueso!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEstorno.cpp" line="+39"/>
        <location line="+123"/>
        <source>Estorno de Etiqueta</source>
        <translation>Anulación de Etiqueta</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>¡Número de Etiqueta inexistente! [</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Atenção! Essa etiqueta pertence ao Pallet </source>
        <translation>¡Atención! Esta etiqueta pertenece al Pallet </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation> ya finalizado, si confirma la operación se imprimirá una nueva Etiqueta de Pallet!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>¡Anulación enviada para aprobación!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>¡Anulación de Etiqueta realizada con éxito!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Deseja estornar a última pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+24"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATENCIÓN: ¡Es necesario configurar en los parámetros de producción el motivo de anulación!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATENCIÓN: ¡No se encontró la última etiqueta para esta Estación de Trabajo o esta O.P! </translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+102"/>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>¡Operación no permitida! Última etiqueta generada a partir de la Pre-Etiqueta. Utilice el botón &quot;Anulación&quot; !</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>¡Usuario sin permiso para emitir segunda vía de etiqueta! ¡Verifique los permisos en el registro de empleados!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Segunda Via</source>
        <translation>Segunda Vía</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>¡Operación no permitida! ¡Tipo de Etiqueta no informado en el registro de Materiales, en la Pestaña General!</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>¡Usuario sin permiso para Reimprimir Etiquetas! Verificar permisos en el registro de Empleados, pestaña &quot;Producción&quot;!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Layout (</source>
        <translation>Diseño (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>) está Inactivo! ¡Cambie el diseño del Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta &quot;</source>
        <translation>Etiqueta &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; não localizada !</source>
        <translation>&quot; no localizada !</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEtiquetaInterna.cpp" line="+88"/>
        <source>Etiqueta pertence ao produto (</source>
        <translation>La etiqueta pertenece al producto (</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>), diferente do produto da produção!</source>
        <translation>), diferente del producto de la producción!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasPreEtiqueta.cpp" line="+32"/>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>Atención! Pesaje no está activo! </translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLote.cpp" line="+102"/>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../station/TF_ImpressaoEtiquetasLoteAbate.cpp" line="+117"/>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Volver Lote</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLoteAbate.cpp" line="-6"/>
        <source>Lote Abate (F3)</source>
        <translation>Lote Faena (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número Lote</source>
        <translation>Número Lote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtd de peças</source>
        <translation>Cant. de piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma (F5)</source>
        <translation>Confirma (F5)</translation>
    </message>
    <message>
        <location line="+232"/>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasOrdem.cpp" line="+63"/>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>¡Orden de Producción no localizada para la etiqueta leída!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasPallet.cpp" line="+71"/>
        <source>Segunda via etiqueta pallet</source>
        <translation>Segunda vía etiqueta pallet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="+3"/>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Cerrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;F6&gt; Reabrir</source>
        <translation>&lt;F6&gt; Reabrir</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+158"/>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>¡No existe Layout Pallet Homogéneo configurado en los parámetros de producción o el mismo se encuentra Inactivo!</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>&lt;F6&gt; Reabrir </source>
        <translation>&lt;F6&gt; Reabrir </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>O Layout (</source>
        <translation>¡El Layout (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) se encuentra inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>¡Atención! ¡No es posible cerrar un pallet cuya producción aún no comenzó!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja encerrar o Pallet: </source>
        <translation>¿Desea cerrar el Pallet: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> e emitir a etiqueta do mesmo?</source>
        <translation> y emitir su etiqueta?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Deseja reabrir o Pallet: </source>
        <translation>¿Desea reabrir el Pallet: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="-2"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CX</source>
        <translation>CJ</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasAlteraLote.cpp" line="+61"/>
        <source>Informe o Lote</source>
        <translation>Informe el Lote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar Definitivo</source>
        <translation>Cambiar Definitivo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>¡Lote inválido o no permitido para el usuario!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasDetalhe.cpp" line="+241"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prévia</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a etiqueta da caixa como será impressa (Ctrl+Shift+P)</source>
        <translation>Muestra la etiqueta de la caja tal como se imprimirá (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID Pré-Etiqueta</source>
        <translation>ID Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo Estorno</source>
        <translation>Motivo Anulación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido !</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+243"/>
        <source>Número de Etiqueta inexistente !</source>
        <translation>¡Número de Etiqueta inexistente !</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada.!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>¡Número de Etiqueta inexistente o ya despachada!<byte value="xd"/>Si la etiqueta fue despachada, utilice la reimpresión.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>ATENCIÓN: No fue posible anular la última etiqueta producida.<byte value="xd"/>La misma superó el límite de </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> segundos parametrizados. Fecha Producción Etiqueta: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Última ocorrência: </source>
        <translation>Última ocurrencia: </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Produto inválido ou com caixas já expedidas!<byte value="xd"/>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>¡Producto inválido o con cajas ya despachadas!<byte value="xd"/>Si las cajas fueron despachadas, utilice la reimpresión.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLogin.cpp" line="+155"/>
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
        <location filename="../station/TF_ImpressaoEtiquetasMensagem.cpp" line="+54"/>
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
    <name>vorna::station::TF_ImpressaoEtiquetasTara</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasTara.cpp" line="+29"/>
        <source>Informe a Tara...</source>
        <translation>Informe la Tara...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_LeituraPreEtiqueta</name>
    <message>
        <location filename="../station/TF_LeituraPreEtiqueta.cpp" line="+55"/>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Lectura de Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade de Peças</source>
        <translation>Cantidad de Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>La cantidad de piezas no puede ser cero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>La lectura de la Pre-Etiqueta no fue realizada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>La lectura de la etiqueta de cantidad de piezas no fue realizada.</translation>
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
    <name>vorna::station::TF_PortaImpressao</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaInternaGRF.cpp" line="-95"/>
        <source>Porta Impressão</source>
        <translation>Puerto de Impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>No fue posible grabar el puerto de impresión en %1.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_VerificaSenha</name>
    <message>
        <location filename="../station/TF_VerificaSenha.cpp" line="+78"/>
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
