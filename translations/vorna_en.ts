<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
    <name>vorna::devices::RotinasPeriferico</name>
    <message>
        <location filename="../devices/RotinasPeriferico.cpp" line="+90"/>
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
        <location line="+108"/>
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
        <location filename="../forms/TF_EntryGrid5.cpp" line="+106"/>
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
        <location filename="../forms/TF_EntryGrid5.h" line="+73"/>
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
    <name>vorna::labels::ArquivoEtiqueta</name>
    <message>
        <location filename="../labels/ArquivoEtiqueta.cpp" line="+40"/>
        <source>A pasta de etiquetas %1 não pode ser usada: %2</source>
        <translation>The label folder %1 cannot be used: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A pasta de etiquetas %1 não pode ser usada: não é uma pasta.</source>
        <translation>The label folder %1 cannot be used: it is not a folder.</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location filename="../labels/GravacaoProducao.cpp" line="+38"/>
        <source>Problemas ao gerar Etiqueta Testeira! <byte value="xd"/>%1</source>
        <translation>Problems generating the Box Label! <byte value="xd"/>%1</translation>
    </message>
    <message>
        <location line="+339"/>
        <source>Não foi possível cancelar a caixa %1, que ficou gravada sem etiqueta!<byte value="xd"/>Motivo do cancelamento: %2<byte value="xd"/>%3</source>
        <translation>Box %1 could not be cancelled and stayed recorded without a label!<byte value="xd"/>Cancellation reason: %2<byte value="xd"/>%3</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ImpressaoZPL</name>
    <message>
        <location filename="../labels/ImpressaoZPL.cpp" line="+34"/>
        <source>O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code %1 dpi field of Label Layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location line="+92"/>
        <source>O valor da coluna %1 contém caracteres de comando da impressora (^ ou ~) fora de um campo de dados do layout.</source>
        <translation>The value of column %1 contains printer command characters (^ or ~) outside a data field of the layout.</translation>
    </message>
</context>
<context>
    <name>vorna::labels::SaidaImpressora</name>
    <message>
        <location filename="../labels/SaidaImpressora.cpp" line="+33"/>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1 !</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Problemas ao acessar o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems accessing the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Problemas ao ler o arquivo de impressão &quot;%1&quot;!</source>
        <translation>Problems reading the print file &quot;%1&quot;!</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../labels/TGeraEtiquetaTesteira.cpp" line="+294"/>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
    <message>
        <location line="+57"/>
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
        <location line="+9"/>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Error Printing Label. Check the Print Lay-Out !<byte value="xd"/>%1!<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <location line="+71"/>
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
        <location line="+58"/>
        <source>Problemas com a impressão da Etiqueta Pallet!</source>
        <translation>Problems printing the Pallet Label!</translation>
    </message>
</context>
<context>
    <name>vorna::labels::ValidacaoEtiqueta</name>
    <message>
        <location filename="../labels/ValidacaoEtiqueta.cpp" line="+61"/>
        <source>Quantidade inferior à quantidade mínima exigida para cada caixa!<byte value="xd"/>( Mínimo: %1 )</source>
        <translation>Quantity below the minimum required for each box!<byte value="xd"/>( Minimum: %1 )</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código =&gt; %1</source>
        <translation>The Plant Code must be set in the Production Lines register! Line code =&gt; %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Rastreabilidade Ativada para esta OP!<byte value="xd"/><byte value="xd"/>Quantidade de Peças informada (%1) ultrapassou a quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!</source>
        <translation>Traceability Enabled for this Production Order!<byte value="xd"/><byte value="xd"/>The Quantity of Pieces entered (%1) exceeded the remaining possible quantity(%2) in Relation to the Raw Material that Entered Production!</translation>
    </message>
    <message>
        <location line="+28"/>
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
        <location line="+17"/>
        <source>Idioma não cadastrado para o produto selecionado!</source>
        <translation>Language not registered for the selected product!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Peso inválido!<byte value="xd"/>Deve estar entre %1 e %2</source>
        <translation>Invalid weight!<byte value="xd"/>It must be between %1 and %2</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location line="+28"/>
        <source>Data de Produção(%1) inválida!!<byte value="xd"/>A maior data possível setada nos parâmetros de Materiais (parâmetro &quot;Dias Futuro Estoque&quot;) é %2.<byte value="xd"/>Altere o parâmetro ou modifique a data de produção na Ordem de Produção.</source>
        <translation>Production Date(%1) invalid!!<byte value="xd"/>The latest date allowed by the Materials settings (parameter &quot;Dias Futuro Estoque&quot;) is %2.<byte value="xd"/>Change the parameter or the production date in the Production Order.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Data de Validade(%1) inválida!!</source>
        <translation>Expiry Date(%1) invalid!!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ordem de Produção não Iniciada pelo Controle de Produção!</source>
        <translation>Production Order not Started by Production Control!</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rendimento ativado!!!<byte value="xd"/>Produto %1 não possui &quot;parâmetro de rendimento&quot; cadastrado.<byte value="xd"/>Processo abortado!</source>
        <translation>Yield enabled!!!<byte value="xd"/>Product %1 has no &quot;yield parameter&quot; registered.<byte value="xd"/>Process aborted!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5</source>
        <translation>Attention! Insufficient balance to produce! Quantity received: %1 Kg, Quantity Produced %2 Kg. Receiving Order %3 of %4 Trace ID: %5</translation>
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
    <name>vorna::station::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetas.cpp" line="+287"/>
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
        <location line="+583"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location line="-582"/>
        <source>Peças (F3)</source>
        <translation>Pieces (F3)</translation>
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
        <location line="+126"/>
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
        <location line="+222"/>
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
        <location line="+116"/>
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
        <location line="+152"/>
        <source>A balança %1 não tem dispositivo nesta estação. Verifique a parametrização.</source>
        <translation>Scale %1 has no device at this station. Check its settings.</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../station/TF_ImpressaoEtiquetasLogin.cpp" line="+156"/>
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
        <location filename="../station/TF_ImpressaoEtiquetasMensagem.cpp" line="+50"/>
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
    <name>vorna::station::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../station/TF_LoginLiberacaoPesagemDesossa.cpp" line="+29"/>
        <source>Login para Liberação</source>
        <translation>Login for Release</translation>
    </message>
</context>
<context>
    <name>vorna::station::TF_VerificaSenha</name>
    <message>
        <location filename="../station/TF_VerificaSenha.cpp" line="+87"/>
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
