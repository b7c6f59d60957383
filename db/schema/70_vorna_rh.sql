-- Schema VORNA_RH: employees and their label rights.

CREATE TABLE vorna_rh.funcionario (
    username text,
    imprimir_etiqueta_desossa smallint,
    imprimir_etiqueta_miudos smallint,
    imprimir_etiqueta_tendal smallint,
    imprimir_etiqueta_embutidos smallint,
    imprimir_etiq_industrializado smallint,
    utiliza_peso_padrao smallint,
    permite_alterar_data_impressa smallint,
    permite_impressao_2_via smallint,
    permite_reimpressao_etiquetas smallint,
    permite_alterar_lote_imp_eqta smallint,
    solicita_senha_altera_lote smallint,
    CONSTRAINT uk_funcionario_username UNIQUE (username)
);

