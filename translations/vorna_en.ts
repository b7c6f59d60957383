<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AberturaCanal</name>
    <message>
        <location filename="../automation/core/AberturaCanal.cpp" line="+107"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>WARNING! No scales are configured. Please check.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ATENÇÃO! Terminal sem porta serial configurada. Por favor verifique.</source>
        <translation>WARNING! This terminal has no serial port configured. Please check.</translation>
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
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>ScreenLauncher</name>
    <message>
        <location filename="../shell/ScreenLauncher.cpp" line="+58"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../shell/ScreenLauncher.h" line="+22"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date/time is very different from this computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>VornaModule</name>
    <message>
        <location filename="../shell/VornaModule.h" line="+22"/>
        <source>Tela ainda não disponível nesta versão.</source>
        <translation>Screen not yet available in this version.</translation>
    </message>
</context>
<context>
    <name>vorna::automation::CanalAplipack</name>
    <message>
        <location filename="../automation/core/CanalAplipack.cpp" line="+52"/>
        <location line="+7"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>Could not open the communication port &quot;</translation>
    </message>
</context>
<context>
    <name>vorna::automation::CanalLeitorBalanca</name>
    <message>
        <location filename="../automation/core/CanalLeitorBalanca.cpp" line="+65"/>
        <source>A balança &quot;%1&quot; (rotina &quot;%2&quot;) não é lida pela linha automática. Use a rotina genérica ou uma balança TOLEDO.</source>
        <translation>The scale &quot;%1&quot; (routine &quot;%2&quot;) is not read by the automated line. Use the generic routine or a TOLEDO scale.</translation>
    </message>
</context>
<context>
    <name>vorna::automation::CanalTorfresma</name>
    <message>
        <location filename="../automation/core/CanalTorfresma.cpp" line="+49"/>
        <source>Não foi possível abrir a porta de comunicação &quot;</source>
        <translation>Could not open the communication port &quot;</translation>
    </message>
</context>
<context>
    <name>vorna::automation::TF_ProducaoAutomatizada</name>
    <message>
        <location filename="../automation/TF_ProducaoAutomatizada.cpp" line="+263"/>
        <source>Produção Automática - Asuan</source>
        <translation>Automated Production - Asuan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produção Automática - Conexão Balança/Leitor Serial</source>
        <translation>Automated Production - Scale/Serial Reader Connection</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <location line="+37"/>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+190"/>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="-189"/>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualiza Informações</source>
        <translation>Refresh Information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erros</source>
        <translation>Errors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabela de Erros PLC/ERP</source>
        <translation>PLC/ERP Error Table</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legendas:</source>
        <translation>Legend:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erros gerais</source>
        <translation>General errors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Caixa já utilizada</source>
        <translation>Box already used</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Parar Automação Asuan</source>
        <translation>- Stop Asuan Automation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reiniciar Processo Automaticamente</source>
        <translation>Restart Process Automatically</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Aguardando iniciar o processo...</source>
        <translation>Waiting to start the process...</translation>
    </message>
    <message>
        <location line="+99"/>
        <location line="+263"/>
        <source>Aguardando a pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
    <message>
        <location line="-210"/>
        <location line="+48"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+4"/>
        <location line="+38"/>
        <source>Parado</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Registro</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial</source>
        <translation>Serial</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Liquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Qtd</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Tabela de Erros do PLC / ERP</source>
        <translation>PLC / ERP Error Table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código DataMatrix</source>
        <translation>DataMatrix Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição do Erro</source>
        <translation>Error Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exemplo Leitor</source>
        <translation>Reader Sample</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exemplo Esteira</source>
        <translation>Conveyor Sample</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Sincronizando...</source>
        <translation>Synchronizing...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Recebendo do equipamento...</source>
        <translation>Receiving from the equipment...</translation>
    </message>
</context>
<context>
    <name>vorna::devices::RotinasPeriferico</name>
    <message>
        <location filename="../devices/RotinasPeriferico.cpp" line="+89"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.<byte value="xd"/>Please contact technical support!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured communication port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2<byte value="xd"/>%3</source>
        <translation>Could not open the communication port &quot;%1:%2<byte value="xd"/>%3</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the scale is switched on and connected to the workstation!</translation>
    </message>
</context>
<context>
    <name>vorna::devices::SocketCliente</name>
    <message>
        <location filename="../devices/SocketCliente.cpp" line="+17"/>
        <source>Endereço não informado</source>
        <translation>No address given</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Porta não informada</source>
        <translation>No port given</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TCF_Login</name>
    <message>
        <location filename="../forms/TCF_Login.cpp" line="+73"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_DetailGrid5</name>
    <message>
        <location filename="../forms/TF_DetailGrid5.cpp" line="+91"/>
        <location line="+6"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../forms/TF_DetailGrid5.h" line="+59"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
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
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Altera o registro corrente</source>
        <translation>Change the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imprime relatório de conferência</source>
        <translation>Print the checking report</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../forms/TF_EntryGrid5.h" line="+75"/>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_FiltroGlobal2</name>
    <message>
        <location filename="../forms/TF_FiltroGlobal2.cpp" line="+85"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../forms/TF_FiltroGlobal2.h" line="+46"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Global_Form5</name>
    <message>
        <location filename="../forms/TF_Global_Form5.cpp" line="+32"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_MensagemPadrao</name>
    <message>
        <location filename="../forms/TF_MensagemPadrao.cpp" line="+67"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../forms/TF_PesquisaGlobal.h" line="+37"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal5.cpp" line="+153"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+5"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../forms/TF_PesquisaGlobal5Report.cpp" line="+45"/>
        <source>Marcar todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter</source>
        <translation>Invert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Todos</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Preview</name>
    <message>
        <location filename="../forms/TF_Preview.cpp" line="+120"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+19"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;PDF</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportar o relatório para PDF</source>
        <translation>Export the report to PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paginação</source>
        <translation>Pages</translation>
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
        <translation>Page Width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Exportar para PDF</source>
        <translation>Export to PDF</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Relatorio_Default5</name>
    <message>
        <location filename="../forms/TF_Relatorio_Default5.cpp" line="+23"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TF_Single_Form5</name>
    <message>
        <location filename="../forms/TF_Single_Form5.cpp" line="+43"/>
        <location line="+2"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>vorna::forms::TFilter5</name>
    <message>
        <location filename="../forms/TFilter5.cpp" line="+42"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vorna::integration::ClienteHttp</name>
    <message>
        <location filename="../integration/core/ClienteHttp.cpp" line="+105"/>
        <source>nenhum certificado legível em %1</source>
        <translation>no readable certificate in %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TLS recusado: %1</source>
        <translation>TLS refused: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sem resposta em %1 ms</source>
        <translation>no reply within %1 ms</translation>
    </message>
</context>
<context>
    <name>vorna::integration::ContingenciaApi</name>
    <message>
        <location filename="../integration/core/ContingenciaApi.cpp" line="+119"/>
        <source>A contingência desta linha está sendo encerrada em outra estação; aguarde e tente novamente.</source>
        <translation>This line&apos;s contingency is being closed at another station; wait and try again.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Não foi possível ativar o modo Online, existe </source>
        <translation>Could not switch to Online mode, there is </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> log pendente</source>
        <translation> pending log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não foi possível ativar o modo Online, existem </source>
        <translation>Could not switch to Online mode, there are </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> logs pendentes</source>
        <translation> pending logs</translation>
    </message>
</context>
<context>
    <name>vorna::integration::TF_LinhaProducaoDetalheMorlavikAPIContingencia</name>
    <message>
        <location filename="../integration/TF_LinhaProducaoDetalheMorlavikAPIContingencia.cpp" line="+75"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Morlavik API - Contingência</source>
        <translation>Morlavik API - Contingency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Logs Pendentes</source>
        <translation>Pending Logs</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+44"/>
        <source>Ativar Modo Offline</source>
        <translation>Switch to Offline Mode</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>API Online</source>
        <translation>API Online</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>API Offline</source>
        <translation>API Offline</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ativar Modo Online</source>
        <translation>Switch to Online Mode</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data/Hora do envio</source>
        <translation>Sent at</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mensagem Retorno</source>
        <translation>Reply Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (Sent)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (Reply)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Informe o motivo de contingência!</source>
        <translation>Enter the reason for the contingency!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Operação Relizada com Sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
</context>
<context>
    <name>vorna::integration::tMorlavikApi</name>
    <message>
        <location filename="../integration/core/tMorlavikApi.cpp" line="+217"/>
        <source>Porta de comunicação não detectada na url MorlavikAPI&quot; Por favor verifique</source>
        <translation>Communication port not found in the MorlavikAPI url&quot; Please check</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Recurso %1 não parametrizado na MorlavikAPI! Por forvor verifique</source>
        <translation>Resource %1 not configured in MorlavikAPI! Please check</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+2"/>
        <source>Erro na requisição</source>
        <translation>Request error</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Ordem de Compra Integração não Informada!</source>
        <translation>Integration Purchase Order not given!</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ArquivoEtiqueta</name>
    <message>
        <location filename="../labels/ArquivoEtiqueta.cpp" line="+40"/>
        <source>A pasta de etiquetas %1 não pode ser usada: %2</source>
        <translation>The label folder %1 cannot be used: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não é uma pasta.</source>
        <translation>The label folder %1 cannot be used: it is not a folder.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A pasta de etiquetas %1 não pode ser usada: pertence a outro usuário.</source>
        <translation>The label folder %1 cannot be used: it belongs to another user.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não foi possível torná-la privada.</source>
        <translation>The label folder %1 cannot be used: it could not be made private.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::GravacaoProducao</name>
    <message>
        <location filename="../labels/GravacaoProducao.cpp" line="+40"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/>%1</source>
        <translation>Problems generating the Box Label! <byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>O banco de dados não respondeu: a caixa %1 ficou sem etiqueta e pode não ter sido gravada.<byte value="xd"/>Confirme a pesagem desta caixa novamente quando o banco voltar.<byte value="xd"/>%2</source>
        <translation>The database did not answer: box %1 has no label and may not have been recorded.<byte value="xd"/>Confirm the weighing of this box again once the database is back.<byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+349"/>
        <source>Não foi possível cancelar a caixa %1, que ficou gravada sem etiqueta!<byte value="xd"/>Motivo do cancelamento: %2<byte value="xd"/>%3</source>
        <translation>Box %1 could not be cancelled and stayed recorded without a label!<byte value="xd"/>Cancellation reason: %2<byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ImpressaoZPL</name>
    <message>
        <location filename="../labels/ImpressaoZPL.cpp" line="+38"/>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 dpi field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) used in the SQL of Label Layout (%2) is not provided by the Printing Routine</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention Problems with parameter %1 with value %2 and data type %3</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>O valor da coluna %1 contém caracteres de comando da impressora (^ ou ~) fora de um campo de dados do layout.</source>
        <translation>The value of column %1 contains printer command characters (^ or ~) outside a data field of the layout.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::PreviaEtiquetaZpl</name>
    <message>
        <location filename="../labels/ui/PreviaEtiquetaZpl.cpp" line="+28"/>
        <source>Etiqueta %1, byte %2</source>
        <translation>Label %1, byte %2</translation>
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
        <translation>Label preview</translation>
    </message>
    <message>
        <location line="-81"/>
        <source>Etiqueta %1 (%2 cópias)</source>
        <translation>Label %1 (%2 copies)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etiqueta %1</source>
        <translation>Label %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O texto não tem nenhuma etiqueta (^XA ... ^XZ).</source>
        <translation>The text has no label (^XA ... ^XZ).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sem etiqueta</source>
        <translation>No label</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mais %1 problemas não listados.</source>
        <translation>%1 more problems not listed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nenhum problema encontrado.</source>
        <translation>No problem found.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Problemas encontrados:</source>
        <translation>Problems found:</translation>
    </message>
</context>
<context>
    <name>vorna::labels::SaidaImpressora</name>
    <message>
        <location filename="../labels/SaidaImpressora.cpp" line="+34"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1 !</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems accessing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems reading the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1 !</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer !</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Impressora Padrão não localizada !<byte value="xd"/>Caso não exista impressora Padrão Instale uma ou use impressão diretamente para porta da Impressora selecionando por exemplo a porta &quot;LPT1&quot;!</source>
        <translation>Default Printer not found !<byte value="xd"/>If there is no Default printer, install one or print straight to the Printer port by selecting, for example, port &quot;LPT1&quot;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Problemas ao adicionar a impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>Problems adding the print job to the Print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao transferir dados da impressão para fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>Problems transferring the print data to the Print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Problemas ao escalonar impressão na fila de Impressão!<byte value="xd"/><byte value="xd"/>Código Técnico do Erro =&gt; %1</source>
        <translation>Problems scheduling the print job in the Print queue!<byte value="xd"/><byte value="xd"/>Technical Error Code =&gt; %1</translation>
    </message>
</context>
<context>
    <name>vorna::labels::TGeraEtiquetaTesteira</name>
    <message>
        <location filename="../labels/TGeraEtiquetaTesteira.cpp" line="+245"/>
        <source>A etiqueta da caixa %1 já foi impressa.</source>
        <translation>The label of box %1 was already printed.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Etiqueta não impressa: a resolução da impressora Zebra da estação (%1) não é 1, 2 nem 3. Layout (%2) !</source>
        <translation>Label not printed: the resolution of the station&apos;s Zebra printer (%1) is not 1, 2 or 3. Layout (%2) !</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: %2Total parametros: %3</source>
        <extracomment>%2 lists the data query&apos;s parameters, each &quot;name = value&quot; ending a line of its own.</extracomment>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: %2Total parameters: %3</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Etiqueta interrompida: não há nome livre para o arquivo de impressão.</source>
        <translation>Label stopped: there is no free name for the print file.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given Layout(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta interrompida: layout inativo.</source>
        <translation>Label stopped: inactive layout.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Problemas ao gravar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems writing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error Printing Label. Check the Print Lay-Out !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Etiquetas : 1 de %1</source>
        <translation>Labels : 1 of %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Etiquetas Impressas: %1 de %2</source>
        <translation>Labels Printed: %1 of %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1<byte value="xd"/>Caixa %2 cancelada.</source>
        <extracomment>%1 is the message shown to the operator, %2 the number of the cancelled box.</extracomment>
        <translation>%1<byte value="xd"/>Box %2 cancelled.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the Pallet Label!</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ValidacaoEtiqueta</name>
    <message>
        <location filename="../labels/ValidacaoEtiqueta.cpp" line="+116"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>Quantity below the minimum required for each box!<byte value="xd"/>( Minimum: %1 )</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The Plant Code must be set in the Production Lines register! Line code =&gt; %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability Enabled for this Production Order!<byte value="xd"/><byte value="xd"/>The Quantity of Pieces entered (%1) exceeded the remaining possible quantity(%2) in Relation to the Raw Material that Entered Production!</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Ordem de Produção não informada!<byte value="xd"/>É necessário Informar!</source>
        <translation>Production Order not entered!<byte value="xd"/>It must be Entered!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Lote!</source>
        <translation>Enter the Lot!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe o Produto!</source>
        <translation>Enter the Product!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informe a Quantidade de Peças!</source>
        <translation>Enter the Quantity of Pieces!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tara inválida, não pode ser negativa!</source>
        <translation>Invalid tare, it cannot be negative!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Peso inválido!<byte value="xd"/>Peso 0(zerado)!</source>
        <translation>Invalid weight!<byte value="xd"/>Weight 0(zero)!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )</source>
        <translation>Quantity above the maximum allowed for each box! ( Maximum: %1 )</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>Invalid weight!<byte value="xd"/>It must be between %1 and %2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Item em Pausa!</source>
        <translation>Item on Hold!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Item já concluído!</source>
        <translation>Item already completed!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !</source>
        <translation>Operation not allowed! A manual production entry already exists for this product %1 and Production Order %2 !</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Production Date(%1) invalid!!<byte value="xd"/>The latest date allowed by the Materials settings (parameter &quot;Dias Futuro Estoque&quot;) is %2.<byte value="xd"/>Change the parameter or the production date in the Production Order.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Expiry Date(%1) invalid!!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production Order not Started by Production Control!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>Yield enabled!!!<byte value="xd"/>Product %1 has no &quot;yield parameter&quot; registered.<byte value="xd"/>Process aborted!</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Insufficient balance to produce! Quantity received: %1 Kg, Quantity Produced %2 Kg. Receiving Order %3 of %4 Trace ID: %5</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::Gs1</name>
    <message>
        <location filename="../labels/zpl/Gs1.cpp" line="+179"/>
        <source>Dados GS1 antes do primeiro identificador de aplicação: &quot;%1&quot;.</source>
        <translation>GS1 data before the first application identifier: &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Identificador de aplicação GS1 sem &quot;)&quot;: &quot;%1&quot;.</source>
        <translation>GS1 application identifier without &quot;)&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Código GS1 sem dados.</source>
        <translation>GS1 code without data.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Identificador de aplicação GS1 (%1) desconhecido.</source>
        <translation>Unknown GS1 application identifier (%1).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>GS1 (%1): o valor deve ter %2 caracteres e tem %3.</source>
        <translation>GS1 (%1): the value must have %2 characters and has %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GS1 (%1): o valor deve ter de 1 a %2 caracteres e tem %3.</source>
        <translation>GS1 (%1): the value must have 1 to %2 characters and has %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GS1 (%1): o valor &quot;%2&quot; deve ter só dígitos.</source>
        <translation>GS1 (%1): the value &quot;%2&quot; must have digits only.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>GS1 (%1): dígito verificador de %2 errado, o certo é %3.</source>
        <translation>GS1 (%1): wrong check digit in %2, the right one is %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>GS1 (%1): a data %2 não existe (AAMMDD).</source>
        <translation>GS1 (%1): the date %2 does not exist (YYMMDD).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Código GS1 com %1 caracteres de dados; o máximo é %2.</source>
        <translation>GS1 code with %1 data characters; the maximum is %2.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::ZplParser</name>
    <message>
        <location filename="../labels/zpl/ZplParser.cpp" line="+62"/>
        <source>Texto fora de um comando, ignorado.</source>
        <translation>Text outside a command, ignored.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Campo sem ^FS no fim do texto.</source>
        <translation>Field without ^FS at the end of the text.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta sem ^XZ: o texto acabou antes do fim do formato.</source>
        <translation>Label without ^XZ: the text ended before the end of the format.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Comando incompleto no fim do texto.</source>
        <translation>Incomplete command at the end of the text.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Comando incompleto.</source>
        <translation>Incomplete command.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parâmetro %1 não é um número: &quot;%2&quot;.</source>
        <translation>Parameter %1 is not a number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parâmetro %1 fora do intervalo %2 a %3: %4.</source>
        <translation>Parameter %1 outside the range %2 to %3: %4.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Comando fora de ^XA ... ^XZ, ignorado.</source>
        <translation>Command outside ^XA ... ^XZ, ignored.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Código de barras sem dados (^FD).</source>
        <translation>Bar code without data (^FD).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Campo sem ^FS antes do próximo campo.</source>
        <translation>Field without ^FS before the next field.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Fonte &quot;%1&quot; inválida.</source>
        <translation>Invalid font &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Escape hexadecimal inválido depois de &quot;%1&quot;.</source>
        <translation>Invalid hexadecimal escape after &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dados do campo não são UTF-8 válido (^CI28).</source>
        <translation>The field data is not valid UTF-8 (^CI28).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>^XA dentro de uma etiqueta: a anterior termina aqui.</source>
        <translation>^XA inside a label: the previous one ends here.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Código de caracteres ^CI%1 não suportado: lido como Latin-1.</source>
        <translation>Character set ^CI%1 not supported: read as Latin-1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>^XZ sem ^XA.</source>
        <translation>^XZ without ^XA.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Campo sem ^FS antes de ^XZ.</source>
        <translation>Field without ^FS before ^XZ.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Comando desconhecido, ignorado.</source>
        <translation>Unknown command, ignored.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Razão de barras fora de 2.0 a 3.0: %1.</source>
        <translation>Bar ratio outside 2.0 to 3.0: %1.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Justificação &quot;%1&quot; inválida.</source>
        <translation>Invalid justification &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Gráfico %1 não foi carregado (~DG) antes do uso.</source>
        <translation>Graphic %1 was not loaded (~DG) before its use.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Modo &quot;%1&quot; do Code 128 inválido.</source>
        <translation>Invalid Code 128 mode &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Modo U do Code 128 desenhado como modo N.</source>
        <translation>Code 128 mode U drawn as mode N.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>QR Code modelo 1 desenhado como modelo 2.</source>
        <translation>QR Code model 1 drawn as model 2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data Matrix de qualidade %1 desenhado como ECC 200.</source>
        <translation>Data Matrix of quality %1 drawn as ECC 200.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Gráfico sem nome, tamanho ou largura.</source>
        <translation>Graphic without name, size or width.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Gráfico %1 com caracteres que não são hexadecimais.</source>
        <translation>Graphic %1 with characters that are not hexadecimal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gráfico %1 com menos dados que os %2 bytes declarados.</source>
        <translation>Graphic %1 with less data than the %2 bytes declared.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::zpl::ZplRenderer</name>
    <message>
        <location filename="../labels/zpl/ZplRenderer.cpp" line="+146"/>
        <source>O texto precisa de %1 linhas e o bloco tem %2: o resto não sai.</source>
        <translation>The text needs %1 lines and the block has %2: the rest is not printed.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Código de barras não pôde ser gerado: %1</source>
        <translation>The bar code could not be generated: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Gráfico %1 não existe: não foi desenhado.</source>
        <translation>Graphic %1 does not exist: not drawn.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Fonte %1 não instalada: textos com a fonte padrão.</source>
        <translation>Font %1 not installed: texts in the default font.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Etiqueta de %1 x %2 pontos desenhada só até %3 x %4.</source>
        <translation>Label of %1 x %2 dots drawn only up to %3 x %4.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Campo em %1 fora da etiqueta (%2 x %3 pontos): não sai.</source>
        <translation>Field at %1 outside the label (%2 x %3 dots): not printed.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Campo em %1 passa da borda da etiqueta (%2 x %3 pontos): sai cortado.</source>
        <translation>Field at %1 runs past the label&apos;s edge (%2 x %3 dots): printed cut.</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+21"/>
        <location line="+14"/>
        <source>Não foi possível gravar %1.</source>
        <translation>Could not write %1.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Nenhuma etiqueta para gravar em %1.</source>
        <translation>No label to write to %1.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::CaixasCodigoLinha</name>
    <message>
        <location filename="../lines/core/CaixasCodigoLinha.cpp" line="+38"/>
        <source>Empresa não informada ou sem permissão para o usuário!</source>
        <translation>Company not entered or not allowed for the user!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Objeto de Custo inválido ou não cadastrado.</source>
        <translation>Cost Object invalid or not registered.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Store not registered or inactive in the System!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado Produção informado!</source>
        <translation>Store address not registered or not of the Production Store entered!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Almoxarifado inválido ou não cadastrado para essa empresa.</source>
        <translation>Store invalid or not registered for this company.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tipo Movimentação inválida ou não cadastrada.</source>
        <translation>Movement Type invalid or not registered.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Conta Contabil não é de ultimo nível ou não cadastrada.</source>
        <translation>Ledger Account is not of the last level or not registered.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation>Ledger Account is not active or not registered.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Histórico não está cadastrado.</source>
        <translation>History is not registered.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!</source>
        <translation>Movement Type not Registered in the System or not an Entry!</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Etiqueta não Cadastrada no Sistema!</source>
        <translation>Label not Registered in the System!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation>WARNING! Lot not found. Please check.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO! Procedência não localizada. Por favor verifique.</source>
        <translation>WARNING! Origin not found. Please check.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Informe o Almoxarifado Produção!</source>
        <translation>Enter the Production Store!</translation>
    </message>
</context>
<context>
    <name>vorna::lines::MensagensLinha</name>
    <message>
        <location filename="../lines/MensagensLinha.cpp" line="+12"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasDetalheLinha</name>
    <message>
        <location filename="../lines/core/RegrasDetalheLinha.cpp" line="+164"/>
        <source>Timeout Ping</source>
        <translation>Ping Timeout</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Timeout Pesagem</source>
        <translation>Weighing Timeout</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasIndicador</name>
    <message>
        <location filename="../lines/core/RegrasIndicador.cpp" line="+38"/>
        <source>É Necessário informar a Cor</source>
        <translation>The Colour is required</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Atenção! A Faixa Inicial informada é maior que a Faixa Final. Por favor verifique.</source>
        <translation>Attention! The Initial Band entered is greater than the Final Band. Please check.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! A Faixa </source>
        <translation>Attention! The </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> informada já está dentro de outro intervalo de faixa cadastrado. Por favor verifique.</source>
        <translation> entered is already inside another registered band range. Please check.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Final</source>
        <translation>Final Band</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>Inicial</source>
        <translation>Initial Band</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasLinhaProducao</name>
    <message>
        <location filename="../lines/core/RegrasLinhaProducao.cpp" line="+85"/>
        <source>Empresa não informada ou sem permissão para o usuário!</source>
        <translation>Company not entered or not allowed for the user!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado</source>
        <translation>Store Address not registered or not of the Store entered</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Código Fábrica!</source>
        <translation>The Factory Code is required!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar os Dias de duração da Produção!</source>
        <translation>The Production Duration Days are required!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Limite Dias Futuro para Data Etiqueta!</source>
        <translation>The Future Days Limit for Label Date is required!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É Necessário informar o Limite Dias Reabertura Produção!</source>
        <translation>The Production Reopening Days Limit is required!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da produção quando Controle de Lote Abate na OP estiver ativado!</source>
        <translation>Attention! The piece count at production weighing cannot be switched off while Slaughter Lot Control on the P.O. is active!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! </source>
        <translation>The Stock Entry Movement Type (Material Return) is required! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Atenção! Caso Marcado o campo &quot;Permite Localizar O.P na Saída da Produção com Código de Barras&quot;, é Obrigatório informar o Layout de Etiqueta!</source>
        <translation>Attention! When &quot;Allow finding the P.O. at Production Output by Bar Code&quot; is ticked, the Label Layout is required!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar o Número do Lote. Por favor verifique.</source>
        <translation>Generate Raw Material from the Technical Sheet of the Products to Produce is ticked, so the Lot Number is required. Please check.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation>WARNING! Lot not found. Please check.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar a Procedência. Por favor verifique.</source>
        <translation>Generate Raw Material from the Technical Sheet of the Products to Produce is ticked, so the Origin is required. Please check.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ATENÇÃO! Procedencia não localizada. Por favor verfique.</source>
        <translation>WARNING! Origin not found. Please check.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ATENÇÃO! Informe a Data Início da Produção Conjunta.</source>
        <translation>WARNING! Enter the Start Date of the Joint Production.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta.</source>
        <translation>WARNING! This Production Line already has a P.O. with joint production.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::RegrasProcesso</name>
    <message>
        <location filename="../lines/core/RegrasProcesso.cpp" line="+35"/>
        <source>Atenção! É obrigatório informar uma sequência!</source>
        <translation>Attention! A sequence is required!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Atenção! É obrigatório informar um Processo!</source>
        <translation>Attention! A Process is required!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Atenção! O campo Agrupar deve ser preenchido!</source>
        <translation>Attention! The Group field must be filled in!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! Este processo já está cadastrado para esta linha de produção!</source>
        <translation>Attention! This process is already registered for this production line!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo seguinte agrupado, cuja a Pesagem de Entrada seja Automática.</source>
        <translation>Attention! An exit weighing marked Automatic needs a following grouped process whose Entry Weighing is Automatic.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducao</name>
    <message>
        <location filename="../lines/TF_LinhaProducao.cpp" line="+39"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalhe</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalhe.cpp" line="+151"/>
        <source>Detalhes Linha de Produção</source>
        <translation>Production Line Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Usuário</source>
        <translation>Add User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Usuário</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Processo Produção</source>
        <translation>Add Production Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Processo Produção</source>
        <translation>Change Production Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Processo Produção</source>
        <translation>Delete Production Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Insumo</source>
        <translation>Add Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Insumo</source>
        <translation>Change Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Insumo</source>
        <translation>Delete Input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Indicadores</source>
        <translation>Add Indicators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Indicadores</source>
        <translation>Change Indicators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Indicadores</source>
        <translation>Delete Indicators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerenciar Integração</source>
        <translation>Manage Integration</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+359"/>
        <location line="+40"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-398"/>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Processo</source>
        <translation>Process Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abate/Miúdos</source>
        <translation>Slaughter/Offal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tendal</source>
        <translation>Hanging Room</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Industrializado</source>
        <translation>Processed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Beneficiamento Externo</source>
        <translation>External Processing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tipo Abate</source>
        <translation>Slaughter Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bovinos</source>
        <translation>Cattle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Suínos</source>
        <translation>Pigs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Plano de Armazenagem</source>
        <translation>Uses a Storage Plan</translation>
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
        <translation>Factory Code (bar code use)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Almoxarifado Produção</source>
        <translation>Production Store</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endereço Almoxarifado</source>
        <translation>Store Address</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Dias Reabertura Produção</source>
        <translation>Production Reopening Days Limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dias de duração da Produção</source>
        <translation>Production Duration Days</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Dias Futuro para Data Etiqueta</source>
        <translation>Future Days Limit for Label Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Encerramento Produção</source>
        <translation>Production Closing Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Igual Data Última Movimentação</source>
        <translation>Equal to Last Movement Date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Maior ou Igual Data Última Movimentação</source>
        <translation>On or After Last Movement Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local de Produção</source>
        <translation>Production Place</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identif. Produto (Saída Produção)</source>
        <translation>Product Identif. (Production Output)</translation>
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
        <translation>EAN Bar Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Executa Operação</source>
        <translation>Runs Operation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reprocessamento</source>
        <translation>Reprocessing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Informar quantidade de peças na Pesagem Produção</source>
        <translation>Enter piece count at Production Weighing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desativar Controle de Peças Produzidas</source>
        <translation>Switch off Produced Pieces Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção Igual a Data de Programação da O.P.</source>
        <translation>Production Date Equal to the P.O. Schedule Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Possui Etapas de Fabricação</source>
        <translation>Has Manufacturing Steps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Turno de Produção</source>
        <translation>Uses Production Shifts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Selecionar OP na Saída da Produção</source>
        <translation>Allow Choosing the P.O. at Production Output</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permite Localizar O.P na Saída da Produção com Código de Barras</source>
        <translation>Allow finding the P.O. at Production Output by Bar Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LayOut Etiqueta</source>
        <translation>Label Layout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite manipular Data Impressão na Saída da Produção</source>
        <translation>Allow changing the Print Date at Production Output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar o controle de quantidade de etiquetas internas</source>
        <translation>Activate the internal label count control</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Permite informar dias de validade nos itens a produzir na Ordem de Produção</source>
        <translation>Allow entering shelf-life days on the items to produce of the Production Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Informar Lote Abate no Lançamento de Condenações</source>
        <translation>Enter Slaughter Lot when Recording Condemnations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obrigatório Recebimento da Produção - Checagem de caixas produzidas</source>
        <translation>Production Receipt Required - Check of produced boxes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Mix Corte</source>
        <translation>Uses Cut Mix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite Alterar &quot;Modificar Tara&quot; nos Itens a Produduzir</source>
        <translation>Allow Changing &quot;Change Tare&quot; on the Items to Produce</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Matéria-Prima/Insumos</source>
        <translation>Raw Material/Inputs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forma Entrada Padrão</source>
        <translation>Default Entry Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leitor e Balança</source>
        <translation>Reader and Scale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)</source>
        <translation>Activate Raw Material Entry (Weighing/Reader)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Retorno de Matéria-Prima ao Estoque</source>
        <translation>Returns Raw Material to Stock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo de Movimento Entrada</source>
        <translation>Entry Movement Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+117"/>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+298"/>
        <source>Almoxarifado</source>
        <translation>Store</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>Ativar controle de Consumo de Insumos</source>
        <translation>Activate Input Consumption control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar Requisição Automática no Fechamento da OP</source>
        <translation>Generate Automatic Requisition at P.O. Closing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tipo Movimentação</source>
        <translation>Movement Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conta Contabil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utiliza Unidade de Medida do Insumo Consumido</source>
        <translation>Uses the Consumed Input&apos;s Unit of Measure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir</source>
        <translation>Generate Raw Material from the Technical Sheet of the Products to Produce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exibir quantidade Programada na Entrada de Produção</source>
        <translation>Show Scheduled quantity at Production Entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permitir Substituir Matéria Prima na Entrada de Produção</source>
        <translation>Allow Replacing Raw Material at Production Entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bloqueia Matéria-Prima vencida na Entrada de Produção</source>
        <translation>Block expired Raw Material at Production Entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ativar validação Procedência da Matéria-Prima</source>
        <translation>Activate Raw Material Origin validation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)</source>
        <translation>Receiving Order Required on the P.O. (Raw Material)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de Produção)</source>
        <translation>Joint Production (Raw Material and Other Inputs Consumed per Production Order)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Início</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite dias Data Abate</source>
        <translation>Slaughter Date Days Limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Recebimento de Animais</source>
        <translation>Animal Reception Place</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processos de Produção</source>
        <translation>Production Processes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Controle de Lote Abate na OP</source>
        <translation>Slaughter Lot Control on the P.O.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ativar</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Permite usuário controlar a ativação na OP</source>
        <translation>Let the user control the activation on the P.O.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comportamento Padrão</source>
        <translation>Default Behaviour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino</source>
        <translation>Enter Slaughter Lot at Production Weighing as the Destination Market Requires</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Usuários</source>
        <translation>Users</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Operacional</source>
        <translation>Operational</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gerencial</source>
        <translation>Managerial</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mão de Obra (M.O)</source>
        <translation>Labour (L)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <location line="+33"/>
        <source>Conta Débito</source>
        <translation>Debit Account</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+6"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Conta Crédito</source>
        <translation>Credit Account</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+6"/>
        <location line="+6"/>
        <location line="+18"/>
        <location line="+9"/>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Custos Indiretos (C.I.F)</source>
        <translation>Indirect Costs (O.H.)</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Produto Acabado</source>
        <translation>Finished Product</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)</source>
        <translation>Allow Partial Closing of Production Orders (Work in Progress)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Produção em Elaboração</source>
        <translation>Work in Progress</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Indicadores</source>
        <translation>Indicators</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>API Integração</source>
        <translation>Integration API</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Utiliza API de Integração Morlavik</source>
        <translation>Uses the Morlavik Integration API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modo Operação</source>
        <translation>Operation Mode</translation>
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
        <translation>Automation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Utiliza Esteira Automatizada</source>
        <translation>Uses an Automated Conveyor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Esteira</source>
        <translation>Conveyor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conexão Balança/Leitor Serial</source>
        <translation>Serial Scale/Reader Connection</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeout Pesagem</source>
        <translation>Weighing Timeout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Host Server Automação</source>
        <translation>Automation Host Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta Automação</source>
        <translation>Automation Port</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imprimir Etiqueta de Erro</source>
        <translation>Print Error Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatizar Leitura de Pré-Etiqueta na Saída de Produção</source>
        <translation>Automate Pre-Label Reading at Production Output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar Etiqueta de Quantidade de Peças</source>
        <translation>Use Piece Quantity Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar Quantidade de Peças na Pré-Etiquetade Produto</source>
        <translation>Use Piece Quantity on the Product Pre-Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Utilizar ID Alfanumérico na Pré-Etiqueta</source>
        <translation>Use an Alphanumeric ID on the Pre-Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Pré-Etiqueta Produto</source>
        <translation>Product Pre-Label Template</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Pré-Etiqueta Quantidade</source>
        <translation>Quantity Pre-Label Template</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modelo Etiqueta de Erro</source>
        <translation>Error Label Template</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código Linha</source>
        <translation>Line Code</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pesagem Entrada</source>
        <translation>Entry Weighing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pesagem Saída</source>
        <translation>Exit Weighing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Agrupar</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Computador</source>
        <translation>Computer Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Família</source>
        <translation>Family Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Grupo</source>
        <translation>Group Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição Conta</source>
        <translation>Account Description</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Indicador</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <location line="+308"/>
        <location line="+78"/>
        <source>Deseja excluir o Registro?</source>
        <translation>Delete the Record?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Tela ainda não disponível nesta versão.</source>
        <translation>Screen not yet available in this version.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheIndicadores</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheIndicadores.cpp" line="+31"/>
        <source>Indicador</source>
        <translation>Indicator</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limite Inferior</source>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Faixa Inicial</source>
        <translation>Initial Band</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faixa Final</source>
        <translation>Final Band</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Detalhes Linha de Produção - Indicadores</source>
        <translation>Production Line Details - Indicators</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inclui Item Indicador</source>
        <translation>Add Indicator Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altera Item Indicador</source>
        <translation>Change Indicator Item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclui Item Indicador</source>
        <translation>Delete Indicator Item</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheIndicadoresItens</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheIndicadoresItens.cpp" line="+41"/>
        <source>Segmento</source>
        <translation>Segment</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Limite Inferior</source>
        <translation>Lower Limit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Faixa Inicial</source>
        <translation>Initial Band</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Faixa Final</source>
        <translation>Final Band</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vermelho</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verde</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Azul</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amarelo</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Laranja</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cinza</source>
        <translation>Grey</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Detalhes Linha de Produção - Indicadores Itens</source>
        <translation>Production Line Details - Indicator Items</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheInsumos</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheInsumos.cpp" line="+27"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Conta Débito</source>
        <translation>Debit Account</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Linha Produção Insumos</source>
        <translation>Production Line Inputs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>É obrigatório informar o grupo! Por favor verifique!</source>
        <translation>The group is required! Please check!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É obrigatório informar a família! Por favor verifique!</source>
        <translation>The family is required! Please check!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É obrigatório informar a conta contábil de débito! Por favor verifique!</source>
        <translation>The debit ledger account is required! Please check!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Atenção! O grupo informado não está ativo! Por favor verifique!</source>
        <translation>Attention! The group entered is not active! Please check!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Família não está cadastrada.</source>
        <translation>Family is not registered.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Grupo não está cadastrado ou não está ativo.</source>
        <translation>Group is not registered or not active.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation>Ledger Account is not active or not registered.</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheProcesso</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheProcesso.cpp" line="+38"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Almoxarifado</source>
        <translation>Store</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AUTOMÁTICA</source>
        <translation>AUTOMATIC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MANUAL</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pesagem Entrada</source>
        <translation>Entry Weighing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pesagem Saída</source>
        <translation>Exit Weighing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Agrupar</source>
        <translation>Group</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Imprimir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custeio - Análise Resultado</source>
        <translation>Costing - Result Analysis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estação de Trabalho Utilizadas no Processo</source>
        <translation>Work Stations Used in the Process</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nome Computador</source>
        <translation>Computer Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saída</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Linha de Produção Detalhe Processos Produção</source>
        <translation>Production Line Production Process Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir terminais de entrada</source>
        <translation>Add entry terminals</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Altera Terminal</source>
        <translation>Change Terminal</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Excluir terminais de entrada</source>
        <translation>Delete entry terminals</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir terminais de saída</source>
        <translation>Add exit terminals</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excluir terminais de saída</source>
        <translation>Delete exit terminals</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Processo não cadastrado no sistema! Por favor, verifique! </source>
        <translation>Process not registered in the system! Please check! </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Almoxarifado não cadastrado no Sistema! Por favor, verifique! </source>
        <translation>Store not registered in the System! Please check! </translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
</context>
<context>
    <name>vorna::lines::TF_LinhaProducaoDetalheProcessoTerminal</name>
    <message>
        <location filename="../lines/TF_LinhaProducaoDetalheProcessoTerminal.cpp" line="+34"/>
        <source>Nome Computador</source>
        <translation>Computer Name</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Detalhes Estação de Trabalho</source>
        <translation>Work Station Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incluir Produtos</source>
        <translation>Add Products</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir Produtos</source>
        <translation>Delete Products</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation>Station not registered in the System or already registered for this process!</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiqueta</name>
    <message>
        <location filename="../prelabels/TF_PreEtiqueta.cpp" line="+118"/>
        <source>Pré Etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta Produto</source>
        <translation>Product Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta Quantidade</source>
        <translation>Quantity Label</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sobra</source>
        <translation>Left over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geradas Hoje</source>
        <translation>Made Today</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Consumidas</source>
        <translation>Consumed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not chosen!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nenhuma linha automatizada disponível para o usuário!</source>
        <translation>No automated line is available to the user!</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiquetaProduto</name>
    <message>
        <location filename="../prelabels/TF_PreEtiquetaProduto.cpp" line="+165"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiquetas</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Pré Etiqueta Produto</source>
        <translation>Product Pre-label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programação</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Margem</source>
        <translation>Margin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidades Peças</source>
        <translation>Piece Quantities</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adicionar</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prévia</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a etiqueta do produto como será impressa (Ctrl+Shift+P)</source>
        <translation>Shows the product label as it will print (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Existentes</source>
        <translation>Existing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sugerido</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar</source>
        <translation>Make</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impressos</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Deseja excluir o registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout in the source product to go on with the copy!</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>Send the data to the printer?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Impressão finalizada</source>
        <translation>Printing finished</translation>
    </message>
    <message>
        <location filename="../prelabels/core/RegrasPreEtiqueta.h" line="+13"/>
        <source>Preencher margem com valor numérico!</source>
        <translation>Fill in the margin with a number!</translation>
    </message>
</context>
<context>
    <name>vorna::prelabels::TF_PreEtiquetaQuantidade</name>
    <message>
        <location filename="../prelabels/TF_PreEtiquetaQuantidade.cpp" line="+61"/>
        <source>Não enviado</source>
        <translation>Not sent</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Pré Etiqueta Quantidade</source>
        <translation>Quantity Pre-label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Número Peças</source>
        <translation>Number of Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerar</source>
        <translation>Make</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>Layout (%1) is inactive! Change the layout in the source product to go on with the copy!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Deseja enviar os dados para impressora?</source>
        <translation>Send the data to the printer?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Enviado</source>
        <translation>Sent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Falha no envio</source>
        <translation>Sending failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Impressão finalizada</source>
        <translation>Printing finished</translation>
    </message>
</context>
<context>
    <name>vorna::shell::TF_Erro</name>
    <message>
        <location filename="../shell/TF_Erro.cpp" line="+74"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Falha ao traduzir a mensagem:</source>
        <translation>The message could not be translated:</translation>
    </message>
</context>
<context>
    <name>vorna::shell::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../shell/TF_ProcessarContabilizacaoInconsistencia.cpp" line="+109"/>
        <location line="+55"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Nenhuma impressora disponível para imprimir o relatório.</source>
        <translation>No printer is available to print the report.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>vorna::station</name>
    <message>
        <location filename="../station/core/LoginEstacao.cpp" line="+209"/>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>User without permission for this operation! </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não é possível iniciar a pesagem! </source>
        <translation>Weighing cannot be started! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Não existe Ordem de Produção ativa  para a linha </source>
        <translation>There is no active Production Order for line </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nenhhum </source>
        <translation>No </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local de Produção</source>
        <translation>Production Location</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> cadastrado para o usuário </source>
        <translation> registered for user </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation> Enter the Production Location in the Parameters to continue!</translation>
    </message>
    <message>
        <location filename="../station/core/EntradaProduto.cpp" line="+43"/>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Product not found. Check the GTIN-13 code entered.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>There is no active PO or the user has no permission in the production line&apos;s shift ! Please check!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>Invalid portioned-product bar code!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>The EAN code must be set up in the Product register!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>The Product entered is blocked. Check!</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Parametro Lote Inválido!</source>
        <translation>Invalid Lot Parameter!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifique se a Descrição esta informada no Lote: </source>
        <translation>Check that the Description is filled in for Lot: </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (</source>
        <translation>The number of pieces entered is outside the range set in Production Schedule - Production Schedule Details - Tab - Products to Produce (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) !</source>
        <translation>) !</translation>
    </message>
    <message>
        <location line="+8"/>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> The Date Cannot Be After Today !</translation>
    </message>
    <message>
        <location filename="../station/core/EstornoEtiqueta.cpp" line="+157"/>
        <source> deverá ser estornada pelo Miúdos!</source>
        <translation> must be reversed by Offal!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pela Desossa!</source>
        <translation> must be reversed by Deboning!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Embutidos!</source>
        <translation> must be reversed by Sausages!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Industrializados!</source>
        <translation> must be reversed by Processed Products!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> deverá ser estornada pelo Tendal!</source>
        <translation> must be reversed by Carcass Hall!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+2"/>
        <location line="+51"/>
        <location line="+2"/>
        <source>A Etiqueta </source>
        <translation>Label </translation>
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
        <translation>) is Inactive! Change the source product&apos;s layout to go on with the copy! [</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+53"/>
        <source> já passou pelo Estorno!</source>
        <translation> has already been reversed!</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+53"/>
        <source> já foi Expedida!</source>
        <translation> has already been Shipped!</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>A quantidade permitida de 2° Via para etiqueta &quot;</source>
        <translation>The allowed number of second copies of label &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; foi atingida. Limite: </source>
        <translation>&quot; has been reached. Limit: </translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+12"/>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>Label number does not exist! [</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A conexão com o banco de dados caiu durante a gravação do estorno da Etiqueta </source>
        <translation>The database connection dropped while the reversal of label </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>: não se sabe se o estorno foi gravado. Localize a etiqueta novamente antes de repetir.</source>
        <translation> was being saved: whether it was saved is unknown. Look the label up again before repeating.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A conexão com o banco de dados foi perdida: o estorno da Etiqueta </source>
        <translation>The database connection was lost: the reversal of label </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> não foi gravado.</source>
        <translation> was not saved.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>O estorno da Etiqueta </source>
        <translation>The reversal of label </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> não foi gravado: </source>
        <translation> was not saved: </translation>
    </message>
    <message>
        <location filename="../station/core/MontagemEtiqueta.cpp" line="+1"/>
        <source>) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>) is Inactive! Change the layout in the Source Product to go on with the copy!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEstorno.cpp" line="+104"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATTENTION: The user&apos;s production reversal permission must be set: Production Module Parameters -&gt; Permissions tab -&gt; Production Reversal tab.</translation>
    </message>
    <message>
        <location filename="../station/core/ConferenciaEtiquetaInterna.cpp" line="+61"/>
        <source>Código de Barras Inválido, deverá possuir 22 posições!</source>
        <translation>Invalid bar code, it must have 22 positions!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Código de Barras Inválido, deverá possuir somente números!</source>
        <translation>Invalid bar code, it must have digits only!</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+43"/>
        <source>Etiqueta já Lida!</source>
        <translation>Label already read!</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Etiqueta pertence ao produto (</source>
        <translation>The label belongs to product (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>), diferente do produto da produção!</source>
        <translation>), not the product being produced!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta Lida não pertence a ordem de Produção Selecionada !</source>
        <translation>The label read does not belong to the selected Production Order!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Não foi possível consultar a etiqueta interna. Leia-a novamente.</source>
        <translation>The internal label could not be looked up. Read it again.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta Interna não encontrada!</source>
        <translation>Internal label not found!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Etiqueta interna já foi lida já na montagem da caixa ( </source>
        <translation>The internal label was already read into box ( </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>)!</source>
        <translation>)!</translation>
    </message>
    <message>
        <location filename="../station/core/DetalheEtiqueta.cpp" line="+182"/>
        <source>O Motivo de Estorno informado(</source>
        <translation>The reversal reason given(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>) não foi encontrado!</source>
        <translation>) was not found!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Etiqueta está Cancelada!</source>
        <translation>The label is Cancelled!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>The reversal reason is required!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>É necessário informar o motivo!</source>
        <translation>The reason is required!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A Ordem de Produção </source>
        <translation>Production order </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> já foi encerrada.</source>
        <translation> has already been closed.</translation>
    </message>
    <message>
        <location filename="../station/core/LeituraPreEtiqueta.cpp" line="+38"/>
        <source>Não foi possível consultar a pré-etiqueta. Leia-a novamente.</source>
        <translation>The pre-label could not be looked up. Read it again.</translation>
    </message>
</context>
<context>
    <name>vorna::station::AvisoEsperaBanco</name>
    <message>
        <location filename="../station/AvisoEsperaBanco.cpp" line="+60"/>
        <source>Aguardando o banco de dados… %1 s</source>
        <translation>Waiting for the database… %1 s</translation>
    </message>
</context>
<context>
    <name>vorna::station::ConfirmacaoEtiqueta</name>
    <message>
        <location filename="../station/core/ConfirmacaoEtiqueta.cpp" line="+29"/>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>The internal labels must be entered &lt;F3&gt; </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>The Lots must be confirmed &lt;F3&gt; </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Item já concluído!</source>
        <translation>Item already concluded!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ordem de Produção inválida!</source>
        <translation>Invalid Production Order!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>Check that the PO exists and was started by Production control</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>&quot;Production Limit Days&quot; must be set in the production parameters, Deboning Weighing tab</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Data de Impressão não permitida! </source>
        <translation>Print date not allowed! </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>São válidas apenas datas entre </source>
        <translation>Only dates between </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> conforme limite de </source>
        <translation> are valid, by the limit of </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation> days set in the production parameters, Deboning Weighing tab!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Peso Líquido inválido!</source>
        <translation>Invalid net weight!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Verifique o peso para não ser negativo</source>
        <translation>Check that the weight is not negative</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>The Pre-Label must be read!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Peso Líquido Inválido</source>
        <translation>Invalid Net Weight</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deve estar entre </source>
        <translation>Must be between </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kg e </source>
        <translation> Kg and </translation>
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
        <translation>Serial Port Settings</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bits de Dados</source>
        <translation>Data Bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bits de Parada</source>
        <translation>Stop Bits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paridade</source>
        <translation>Parity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controle de Fluxo</source>
        <translation>Flow Control</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nenhum</source>
        <translation>None</translation>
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
        <translation>Enter the reader&apos;s serial port.</translation>
    </message>
</context>
<context>
    <name>vorna::station::EnvioArquivosGrf</name>
    <message>
        <location filename="../station/core/EnvioArquivosGrf.cpp" line="+130"/>
        <source>FALHA: </source>
        <translation>FAILED: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>. Arquivo </source>
        <translation>. File </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Porta inválida! (</source>
        <translation>Invalid port! (</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A porta está ocupada com outra impressão</source>
        <translation>The port is busy with another print job</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Acesso Negado</source>
        <translation>Access Denied</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SUCESSO: Arquivo </source>
        <translation>SUCCESS: File </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> OK!</source>
        <translation> OK!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>FALHA: o arquivo </source>
        <translation>FAILED: file </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> chegou à impressora, mas o envio não foi registrado: </source>
        <translation> reached the printer, but the sending was not logged: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enviado sem registro</source>
        <translation>Sent, not logged</translation>
    </message>
</context>
<context>
    <name>vorna::station::LeituraPreEtiqueta</name>
    <message>
        <location filename="../station/core/LeituraPreEtiqueta.cpp" line="+29"/>
        <location line="+17"/>
        <source>ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)</source>
        <translation>ERROR_0004: Code not generated at packing (box does not exist)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!</source>
        <translation>Operation not allowed! This label has not been recorded in the Sample Collection Control yet!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Operação não permitida! Pré Etiqueta pertente a OP </source>
        <translation>Operation not allowed! Pre-label belongs to production order </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)</source>
        <translation>ERROR_0005: Code with box label already generated (box already used)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>The number of pieces cannot be zero.</translation>
    </message>
</context>
<context>
    <name>vorna::station::LoteProducaoEstacao</name>
    <message>
        <location filename="../station/core/LoteProducaoEstacao.cpp" line="+184"/>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>Lot not registered among the production lots for this operation type, or the user has no permission for it!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Lote inválido!</source>
        <translation>Invalid lot!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>O usuário &quot;</source>
        <translation>The user &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; não possui permissão para alterar o lote!</source>
        <translation>&quot; is not allowed to change the lot!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>Lot does not exist or is not allowed for the user! Check that it is registered among the production lots and that the user is allowed to use it!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>The lot cannot be made definitive because no production order has been found yet!</translation>
    </message>
</context>
<context>
    <name>vorna::station::LotesAbateEstacao</name>
    <message>
        <location filename="../station/core/LotesAbateEstacao.cpp" line="+289"/>
        <source>Lote de Abate </source>
        <translation>Slaughter lot </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> não informado na Matéria-Prima da OP!</source>
        <translation> is not in the production order&apos;s raw material!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>The number of pieces must be entered!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>Slaughter lot and number of pieces must be entered!</translation>
    </message>
</context>
<context>
    <name>vorna::station::Origem</name>
    <message>
        <location filename="../station/core/RegrasEstacao.cpp" line="+23"/>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tendal</source>
        <translation>Carcass Hall</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ControleParadaProducao</name>
    <message>
        <location filename="../station/TF_ControleParadaProducao.cpp" line="+152"/>
        <source>Controle Parada Produção</source>
        <translation>Production Stop Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Log off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Workstation Stopped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estação de Trabalho</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha de Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parado desde</source>
        <translation>Stopped since</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>WARNING! There is no active Production Order.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Erro na inserção da Parada!</source>
        <translation>Error inserting the stop!</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>WARNING! The reason for the stop must be given!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>Error saving the reason for the stop!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>Confirm logging off the application?</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaConferencia</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaConferencia.cpp" line="+88"/>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;F5 - OK</source>
        <translation>&amp;F5 - OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;ESC - Cancela</source>
        <translation>&amp;ESC - Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Código de Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>This cancels every label read. Continue?</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaInternaGRF.cpp" line="+218"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the printer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marcar Todos</source>
        <translation>Mark All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inverter Seleção</source>
        <translation>Invert Marks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not chosen!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with files must be chosen!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location line="-152"/>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be chosen!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaQuantidade.cpp" line="+54"/>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Enter the Number of Labels.....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sair do programa</source>
        <translation>Leave the program</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de </source>
        <translation>The number of multiple labels may not exceed </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>This parameter is set on the Labels tab.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>Job in progress !!!<byte value="xd"/><byte value="xd"/>Wait until it ends</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>Enter the number of labels!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Printing labels...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Processo Cancelado</source>
        <translation>Job Cancelled</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaSaldoProducao.cpp" line="+59"/>
        <source>Saldo Produção</source>
        <translation>Production Balance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrato</source>
        <translation>Contract</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade Estimada</source>
        <translation>Estimated Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produzida</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Falta Produzir</source>
        <translation>Still to Produce</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Não foi possível atualizar o saldo da produção: </source>
        <translation>The production balance could not be refreshed: </translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetas.cpp" line="+289"/>
        <source>Saída da Produção</source>
        <translation>Production Output</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta O.P(F7)</source>
        <translation>P.O. Label(F7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+590"/>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="+68"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="-589"/>
        <source>Peças (F3)</source>
        <translation>Pieces (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data Abate(Rep.)</source>
        <translation>Slaughter Date(Rep.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Data Impressão</source>
        <translation>Print &amp;Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Fixar</source>
        <translation>&amp;Fix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma Impressão da Etiqueta</source>
        <translation>Confirms the Label Printing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pesagem Automática</source>
        <translation>Automatic &amp;Weighing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Multiple Labels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Padrão</source>
        <translation>Standard Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Peso Padrão Variável</source>
        <translation>Variable Standard &amp;Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oduction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Last Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2nd &amp;Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reversal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;&amp;Rev. Last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo &amp;Produção</source>
        <translation>&amp;Production Balance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Read Pre-Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Load GRF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etq. Pallet</source>
        <translation>Pallet Label</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minha Estação</source>
        <translation>My Station</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Código Produto</source>
        <translation>Product Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mais Produzido</source>
        <translation>Most Produced</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>The production movement species must be set in the Production Parameters!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>É necessário informar os Tipos de Movimento no Cadastro de Parâmetros de Produção! Complete os dados para dar início à Pesagem</source>
        <translation>The Movement Types must be entered in the Production Parameters! Complete the data to start Weighing</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>WARNING! No scales are configured. Please check.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>The Factory Code must be filled in the Production Lines register!</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>A Ordem de Produção escolhida como padrão (</source>
        <translation>The Production Order chosen as default (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) está Inativa! </source>
        <translation>) is Inactive! </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Não existe Ordem de Produção ativa para o Produto </source>
        <translation>There is no active Production Order for Product </translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+167"/>
        <source>A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.</source>
        <translation>Scale %1 has no device at this station. Check its settings.</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasBalanca.cpp" line="+132"/>
        <source>Taras</source>
        <translation>Tares</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plástico</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coletiva</source>
        <translation>Collective</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carretilha</source>
        <translation>Trolley</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gancheira</source>
        <translation>Hook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipiente</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vara</source>
        <translation>Rod</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Aguardando pesagem...</source>
        <translation>Waiting for weighing...</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>The tare cannot be less than zero! Check the packaging weights and tares in the product register!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasConfirmacao.cpp" line="+222"/>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Product entered by the pre-label process</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>This terminal is set up to use no serial port. A product that allows standard weight must be entered!!!</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>Product not in this Production Order! Replace the order?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>This product has no packaging! Please review its record!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>This Product does not belong to the Bone-in Meat product line!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEstorno.cpp" line="+39"/>
        <location line="+123"/>
        <source>Estorno de Etiqueta</source>
        <translation>Label Reversal</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Número de Etiqueta inexistente! [</source>
        <translation>Label number does not exist! [</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Atenção! Essa etiqueta pertence ao Pallet </source>
        <translation>Attention! This label belongs to pallet </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>, already closed; if you confirm, a new pallet label will be printed!</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>Reversal sent for approval!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>Label reversed successfully!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Deseja estornar a última pesagem?</source>
        <translation>Reverse the last weighing?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+24"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATTENTION: The reversal reason must be set in the production parameters!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATTENTION: No last label was found for this workstation or this production order! </translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+102"/>
        <source>Número de Etiqueta inexistente!</source>
        <translation>Label number does not exist!</translation>
    </message>
    <message>
        <location line="-96"/>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>Operation not allowed! The last label came from a pre-label. Use the &quot;Reversal&quot; button !</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!</source>
        <translation>User may not print second copies of labels! Check the permissions in the employee register!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Segunda Via</source>
        <translation>Second Copy</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Operação não permitida! Tipo Etiqueta não informado no cadastro de Materiais, na Aba Geral!</source>
        <translation>Operation not allowed! No label type in the materials register, General tab!</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no cadastro de Funcionários, aba &quot;Produção&quot;!</source>
        <translation>User may not reprint labels! Check the permissions in the employee register, &quot;Production&quot; tab!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Etiqueta Inexistente!</source>
        <translation>Label does not exist!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a copia!</source>
        <translation>) is Inactive! Change the source product&apos;s layout to go on with the copy!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Etiqueta &quot;</source>
        <translation>Label &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot; não localizada !</source>
        <translation>&quot; not found !</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasEtiquetaInterna.cpp" line="+88"/>
        <source>Etiqueta pertence ao produto (</source>
        <translation>The label belongs to product (</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>), diferente do produto da produção!</source>
        <translation>), not the product being produced!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasPreEtiqueta.cpp" line="+32"/>
        <source>Atenção! Pesagem não esta ativa! </source>
        <translation>Warning! Weighing is not active! </translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLote.cpp" line="+102"/>
        <source>&lt;F9&gt;&amp;Lote</source>
        <translation>&lt;F9&gt;&amp;Lot</translation>
    </message>
    <message>
        <location line="+59"/>
        <location filename="../station/TF_ImpressaoEtiquetasLoteAbate.cpp" line="+117"/>
        <source>&lt;F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;F9&gt;&amp;Back to Lot</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLoteAbate.cpp" line="-6"/>
        <source>Lote Abate (F3)</source>
        <translation>Slaughter Lot (F3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número Lote</source>
        <translation>Lot Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qtd de peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma (F5)</source>
        <translation>Confirm (F5)</translation>
    </message>
    <message>
        <location line="+232"/>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasOrdem.cpp" line="+63"/>
        <source>Ordem de Produção não Localizada para a Etiqueta Lida!</source>
        <translation>Production order not found for the label read!</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasPallet.cpp" line="+71"/>
        <source>Segunda via etiqueta pallet</source>
        <translation>Pallet label second copy</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="+3"/>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt;F4&gt;Encerrar</source>
        <translation>&lt;F4&gt;Close</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;F6&gt; Reabrir</source>
        <translation>&lt;F6&gt; Reopen</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+158"/>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>No homogeneous pallet layout is set in the production parameters, or it is inactive!</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>&lt;F6&gt; Reabrir </source>
        <translation>&lt;F6&gt; Reopen </translation>
    </message>
    <message>
        <location line="+50"/>
        <source>O Layout (</source>
        <translation>The layout (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!</source>
        <translation>Attention! A pallet whose production has not started cannot be closed!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deseja encerrar o Pallet: </source>
        <translation>Close pallet </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> e emitir a etiqueta do mesmo?</source>
        <translation> and print its label?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Deseja reabrir o Pallet: </source>
        <translation>Reopen pallet </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasProgresso.cpp" line="-2"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CX</source>
        <translation>BX</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasAlteraLote.cpp" line="+61"/>
        <source>Informe o Lote</source>
        <translation>Enter the Lot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alterar Definitivo</source>
        <translation>Change Permanently</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>Invalid lot or not allowed for the user!</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasDetalhe.cpp" line="+241"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Set up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prévia</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mostra a etiqueta da caixa como será impressa (Ctrl+Shift+P)</source>
        <translation>Shows the box label as it will print (Ctrl+Shift+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Série</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ID Pré-Etiqueta</source>
        <translation>Pre-label ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo Estorno</source>
        <translation>Reversal Reason</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>Código de barra inválido !</source>
        <translation>Invalid bar code !</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+243"/>
        <source>Número de Etiqueta inexistente !</source>
        <translation>Label number does not exist !</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>The pre-label has no production.!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Número de Etiqueta inexistente ou já expedida!<byte value="xd"/>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Label number does not exist or was shipped!<byte value="xd"/>For a shipped label, use the reprint.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.<byte value="xd"/>A mesma ultrapassou o limite de </source>
        <translation>ATTENTION: The last label produced could not be reversed.<byte value="xd"/>It is past the limit of </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> segundos parametrizados. Data Produção Etiqueta: </source>
        <translation> seconds set. Label production date: </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Pré-etiqueta não possui produção relacionada!</source>
        <translation>The pre-label has no production!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Última ocorrência: </source>
        <translation>Last occurrence: </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Produto inválido ou com caixas já expedidas!<byte value="xd"/>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>Invalid product or its boxes were shipped!<byte value="xd"/>For shipped boxes, use the reprint.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLogin.cpp" line="+155"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loga o usuário</source>
        <translation>Logs the user in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasMensagem.cpp" line="+54"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>Enter the Tare...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_LeituraPreEtiqueta</name>
    <message>
        <location filename="../station/TF_LeituraPreEtiqueta.cpp" line="+55"/>
        <source>Leitura de Pré-Etiqueta</source>
        <translation>Pre-label Reading</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quantidade de Peças</source>
        <translation>Number of Pieces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>A quantidade de peças não pode ser zero.</source>
        <translation>The number of pieces cannot be zero.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A leitura da Pré-Etiqueta não foi realizada.</source>
        <translation>The pre-label has not been read.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A leitura da etiqueta de quantidade de peças não foi realizada.</source>
        <translation>The quantity label has not been read.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../station/TF_LoginLiberacaoPesagemDesossa.cpp" line="+29"/>
        <source>Login para Liberação</source>
        <translation>Login for Release</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_PortaImpressao</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetaInternaGRF.cpp" line="-95"/>
        <source>Porta Impressão</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the printer port</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The printer port was not chosen!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Não foi possível gravar a porta de impressão em %1.</source>
        <translation>The printer port could not be saved in %1.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_VerificaSenha</name>
    <message>
        <location filename="../station/TF_VerificaSenha.cpp" line="+78"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Type the user name and the password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
</context>
</TS>
