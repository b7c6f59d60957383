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
        <location line="+4"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <location line="-19"/>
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
        <location line="+0"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+32"/>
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
        <location filename="../shell/ScreenLauncher.cpp" line="+60"/>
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
        <location filename="../devices/RotinasPeriferico.cpp" line="+76"/>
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
        <location filename="../devices/SocketCliente.cpp" line="+19"/>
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
        <location filename="../forms/TCF_Login.cpp" line="+71"/>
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
        <location filename="../forms/TF_DetailGrid5.h" line="+60"/>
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
        <location filename="../forms/TF_MensagemPadrao.cpp" line="+68"/>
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
        <location filename="../forms/TF_PesquisaGlobal.h" line="+36"/>
        <source>Erro no filtro!</source>
        <translation>Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal5.cpp" line="+154"/>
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
        <location line="+41"/>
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
        <location line="+110"/>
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
    <name>vorna::shell::TF_Erro</name>
    <message>
        <location filename="../shell/TF_Erro.cpp" line="+75"/>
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
        <location line="+56"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location line="-55"/>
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
        <location line="+37"/>
        <source>Nenhuma impressora disponível para imprimir o relatório.</source>
        <translation>Ninguna impresora disponible para imprimir el informe.</translation>
    </message>
    <message>
        <location line="-130"/>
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
        <location filename="../station/core/LoginEstacao.cpp" line="+206"/>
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
        <location filename="../station/TF_ImpressaoEtiquetas.cpp" line="+279"/>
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
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+123"/>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>¡Es necesario configurar la especie de movimiento de la producción en los Parámetros de Producción!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>É necessário informar os Tipos de Movimento no Cadastro de Parâmetros de Produção! Complete os dados para dar início à Pesagem</source>
        <translation>¡Es necesario informar los Tipos de Movimiento en el Registro de Parámetros de Producción! Complete los datos para iniciar el Pesaje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>¡Es necesario completar el Código de Fábrica en el Registro de Líneas de Producción!</translation>
    </message>
    <message>
        <location line="+117"/>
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
        <location line="+224"/>
        <source>A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.</source>
        <translation>La balanza %1 no tiene dispositivo en esta estación. Verifique la configuración.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLogin.cpp" line="+154"/>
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
        <location filename="../station/TF_LoginLiberacaoPesagemDesossa.cpp" line="+28"/>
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
