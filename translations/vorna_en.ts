<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>vorna::forms::TCF_Login</name>
    <message>
        <location filename="../forms/TCF_Login.cpp" line="+71"/>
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
        <location filename="../forms/TF_MensagemPadrao.cpp" line="+68"/>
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
</TS>
