-- Schema VORNA_PCP: production lines, stations and scales, production orders,
-- boxes, pre-labels, automatic production, pallets and stops.

-- Sequences the module draws keys (and box numbers) from.
CREATE SEQUENCE vorna_pcp.sq_arquivos_grf_impressao;
CREATE SEQUENCE vorna_pcp.sq_controle_parada_producao;
CREATE SEQUENCE vorna_pcp.sq_linha_producao;
CREATE SEQUENCE vorna_pcp.sq_usuario_linha_producao;
CREATE SEQUENCE vorna_pcp.sq_linha_producao_processo;
CREATE SEQUENCE vorna_pcp.sq_linha_producao_proc_term;
CREATE SEQUENCE vorna_pcp.sq_linha_proc_terminal_produto;
CREATE SEQUENCE vorna_pcp.sq_linha_producao_contabil;
CREATE SEQUENCE vorna_pcp.sq_linha_producao_indicador;
CREATE SEQUENCE vorna_pcp.sq_linha_producao_indicador_it;
CREATE SEQUENCE vorna_pcp.sq_lote_entrada;
CREATE SEQUENCE vorna_pcp.sq_lote_entrada_lote_abate;
CREATE SEQUENCE vorna_pcp.sq_lote_separacao;
CREATE SEQUENCE vorna_pcp.sq_morlavikapi_contingencia;
-- Box numbers: no key, the value is formatted into LOTE_ENTRADA.NUMERO_CAIXA.
CREATE SEQUENCE vorna_pcp.sq_numero_caixa;
CREATE SEQUENCE vorna_pcp.sq_pallet;
-- Pre-label ids are printed and read back as 10 digits of the pre-label code.
CREATE SEQUENCE vorna_pcp.sq_pre_etiqueta MAXVALUE 9999999999;
CREATE SEQUENCE vorna_pcp.sq_producao_automatica;
CREATE SEQUENCE vorna_pcp.sq_produto_pecas;

CREATE TABLE vorna_pcp.arquivos_grf (
    id_arquivos_grf bigint NOT NULL,
    id_pacote_grf bigint,
    nome_arquivo text,
    arquivo text,
    CONSTRAINT pk_arquivos_grf PRIMARY KEY (id_arquivos_grf)
);

CREATE INDEX ix_arquivos_grf_id_pacote_grf ON vorna_pcp.arquivos_grf (id_pacote_grf);

CREATE TABLE vorna_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao bigint NOT NULL,
    id_arquivos_grf bigint,
    descricao_pacote text,
    nome_arquivo text,
    data_impressao timestamp,
    usuario_impressao text,
    estacao_trabalho text,
    porta_impressao text,
    CONSTRAINT pk_arquivos_grf_impressao PRIMARY KEY (id_arquivos_grf_impressao)
);

CREATE INDEX ix_arquivos_grf_impressao_id_arquivos_grf ON vorna_pcp.arquivos_grf_impressao (id_arquivos_grf);
CREATE INDEX ix_arquivos_grf_impressao_data_impressao ON vorna_pcp.arquivos_grf_impressao (data_impressao);

CREATE TABLE vorna_pcp.balanca (
    id_balanca bigint NOT NULL,
    nome_modelo_balanca text,
    rotina text,
    forma_envio_peso smallint,
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem integer,
    CONSTRAINT pk_balanca PRIMARY KEY (id_balanca)
);


CREATE TABLE vorna_pcp.categoria_parada (
    id_categoria_parada bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_categoria_parada PRIMARY KEY (id_categoria_parada)
);


CREATE TABLE vorna_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo bigint NOT NULL,
    id_categoria_parada bigint,
    descricao text,
    CONSTRAINT pk_categoria_parada_motivo PRIMARY KEY (id_categoria_parada_motivo)
);

CREATE INDEX ix_categoria_parada_motivo_id_categoria_parada ON vorna_pcp.categoria_parada_motivo (id_categoria_parada);

CREATE TABLE vorna_pcp.conta_corrente_lote (
    id_conta_corrente_lote bigint NOT NULL,
    id_lote_entrada bigint,
    data_criacao timestamp,
    CONSTRAINT pk_conta_corrente_lote PRIMARY KEY (id_conta_corrente_lote)
);

CREATE INDEX ix_conta_corrente_lote_id_lote_entrada ON vorna_pcp.conta_corrente_lote (id_lote_entrada);
CREATE INDEX ix_conta_corrente_lote_data_criacao ON vorna_pcp.conta_corrente_lote (data_criacao);

CREATE TABLE vorna_pcp.contrato (
    id_contrato bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_contrato PRIMARY KEY (id_contrato)
);


CREATE TABLE vorna_pcp.controle_parada_producao (
    id_controle_parada_producao bigint NOT NULL,
    id_linha_producao bigint,
    id_tabela_pcp bigint,
    estacao_trabalho text,
    data_hora_inicio timestamp,
    operador text,
    origem_parada smallint,
    data_hora_final timestamp,
    id_categoria_parada_motivo bigint,
    CONSTRAINT pk_controle_parada_producao PRIMARY KEY (id_controle_parada_producao)
);

CREATE INDEX ix_controle_parada_producao_id_linha_producao ON vorna_pcp.controle_parada_producao (id_linha_producao);
CREATE INDEX ix_controle_parada_producao_id_tabela_pcp ON vorna_pcp.controle_parada_producao (id_tabela_pcp);
CREATE INDEX ix_controle_parada_producao_id_categoria_parada_motivo ON vorna_pcp.controle_parada_producao (id_categoria_parada_motivo);
CREATE INDEX ix_controle_parada_producao_estacao_trabalho ON vorna_pcp.controle_parada_producao (estacao_trabalho);
CREATE INDEX ix_controle_parada_producao_data_hora_inicio ON vorna_pcp.controle_parada_producao (data_hora_inicio);

CREATE TABLE vorna_pcp.etiqueta_interna (
    id_etiqueta_interna bigint NOT NULL,
    id_lote_entrada bigint,
    codigo_barra varchar(22),
    CONSTRAINT pk_etiqueta_interna PRIMARY KEY (id_etiqueta_interna)
);

CREATE INDEX ix_etiqueta_interna_id_lote_entrada ON vorna_pcp.etiqueta_interna (id_lote_entrada);
CREATE INDEX ix_etiqueta_interna_codigo_barra ON vorna_pcp.etiqueta_interna (codigo_barra);

CREATE TABLE vorna_pcp.familia (
    id_familia bigint NOT NULL,
    codigo_familia text,
    CONSTRAINT pk_familia PRIMARY KEY (id_familia)
);


CREATE TABLE vorna_pcp.familia_composicao_produto (
    sequencial_produto bigint,
    id_grupo bigint
);

CREATE INDEX ix_familia_composicao_produto_sequencial_produto ON vorna_pcp.familia_composicao_produto (sequencial_produto);
CREATE INDEX ix_familia_composicao_produto_id_grupo ON vorna_pcp.familia_composicao_produto (id_grupo);

CREATE TABLE vorna_pcp.familia_materia_prima (
    id_familia bigint,
    codigo_material bigint
);

CREATE INDEX ix_familia_materia_prima_id_familia ON vorna_pcp.familia_materia_prima (id_familia);
CREATE INDEX ix_familia_materia_prima_codigo_material ON vorna_pcp.familia_materia_prima (codigo_material);

CREATE TABLE vorna_pcp.ficha_tecnica_item (
    especie varchar(1),
    codigo_material bigint
);

CREATE INDEX ix_ficha_tecnica_item_codigo_material ON vorna_pcp.ficha_tecnica_item (codigo_material);

CREATE TABLE vorna_pcp.grupo (
    id_grupo bigint NOT NULL,
    id_familia bigint,
    CONSTRAINT pk_grupo PRIMARY KEY (id_grupo)
);

CREATE INDEX ix_grupo_id_familia ON vorna_pcp.grupo (id_familia);

CREATE TABLE vorna_pcp.grupo_materia_prima (
    id_grupo bigint,
    codigo_material bigint
);

CREATE INDEX ix_grupo_materia_prima_id_grupo ON vorna_pcp.grupo_materia_prima (id_grupo);
CREATE INDEX ix_grupo_materia_prima_codigo_material ON vorna_pcp.grupo_materia_prima (codigo_material);

CREATE TABLE vorna_pcp.historico_horas_tabela_pcp (
    id_tabela_pcp bigint,
    situacao varchar(1),
    data_fim timestamp,
    data_inicio timestamp
);

CREATE INDEX ix_historico_horas_tabela_pcp_id_tabela_pcp ON vorna_pcp.historico_horas_tabela_pcp (id_tabela_pcp);

CREATE TABLE vorna_pcp.item_parametro_codigo_barras (
    id_parametro_codigo_barras bigint,
    coluna_relacionada text,
    posicao integer,
    qtd_digitos integer
);

CREATE INDEX ix_item_parametro_codigo_barras_id_parametro_codigo_barras ON vorna_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);

CREATE TABLE vorna_pcp.item_prateleira (
    id_item_prateleira bigint NOT NULL,
    id_prateleira bigint,
    ordem integer,
    id_lote_entrada bigint,
    CONSTRAINT pk_item_prateleira PRIMARY KEY (id_item_prateleira)
);

CREATE INDEX ix_item_prateleira_id_prateleira ON vorna_pcp.item_prateleira (id_prateleira);
CREATE INDEX ix_item_prateleira_id_lote_entrada ON vorna_pcp.item_prateleira (id_lote_entrada);

CREATE TABLE vorna_pcp.item_tabela_pcp (
    id_item_tabela_pcp bigint NOT NULL,
    situacao varchar(1),
    quantidade_produzir numeric,
    tolerancia numeric,
    id_tabela_pcp bigint,
    fator_rastreabilidade_desossa numeric,
    quantidade_produzida numeric,
    id_processo bigint,
    prioridade_producao integer,
    data_etiqueta timestamp,
    data_abate timestamp,
    imprimir_data_abate_reprocesso smallint,
    imprime_etiqueta_pallet smallint,
    id_layout_etiqueta_pallet bigint,
    quantidade_produzida_pallet numeric,
    unidade_produzida_pallet varchar(1),
    enderecar_automaticamente smallint,
    id_endereco_almoxarifado bigint,
    pallet_distinto smallint,
    id_ordem_venda bigint,
    tipo_unidade_medida varchar(1),
    sequencial_produto bigint,
    data_producao timestamp,
    qtd_minima_pecas integer,
    qtd_maxima_pecas integer,
    dias_validade integer,
    limite_minimo_peso numeric,
    limite_maximo_peso numeric,
    id_parametro_lote bigint,
    tara_ordem_producao numeric,
    id_idioma bigint,
    imprime_validade smallint,
    tara_embalagem_ordem numeric,
    dias_congelamento integer,
    sexo text,
    percentual_variacao_embalagem numeric,
    id_layout_exp bigint,
    id_layout_exp_secundario bigint,
    id_layout_exp_reprocesso bigint,
    tara_embalagem numeric,
    data_validade timestamp,
    operacao varchar(1),
    CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp)
);

CREATE INDEX ix_item_tabela_pcp_id_tabela_pcp ON vorna_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX ix_item_tabela_pcp_id_processo ON vorna_pcp.item_tabela_pcp (id_processo);
CREATE INDEX ix_item_tabela_pcp_id_layout_etiqueta_pallet ON vorna_pcp.item_tabela_pcp (id_layout_etiqueta_pallet);
CREATE INDEX ix_item_tabela_pcp_id_endereco_almoxarifado ON vorna_pcp.item_tabela_pcp (id_endereco_almoxarifado);
CREATE INDEX ix_item_tabela_pcp_id_ordem_venda ON vorna_pcp.item_tabela_pcp (id_ordem_venda);
CREATE INDEX ix_item_tabela_pcp_sequencial_produto ON vorna_pcp.item_tabela_pcp (sequencial_produto);
CREATE INDEX ix_item_tabela_pcp_id_parametro_lote ON vorna_pcp.item_tabela_pcp (id_parametro_lote);
CREATE INDEX ix_item_tabela_pcp_id_layout_exp ON vorna_pcp.item_tabela_pcp (id_layout_exp);
CREATE INDEX ix_item_tabela_pcp_id_layout_exp_secundario ON vorna_pcp.item_tabela_pcp (id_layout_exp_secundario);
CREATE INDEX ix_item_tabela_pcp_id_layout_exp_reprocesso ON vorna_pcp.item_tabela_pcp (id_layout_exp_reprocesso);

CREATE TABLE vorna_pcp.linha_proc_terminal_produto (
    id_linha_proc_terminal_produto bigint NOT NULL,
    sequencial_produto bigint,
    id_linha_producao_proc_term bigint,
    CONSTRAINT pk_linha_proc_terminal_produto PRIMARY KEY (id_linha_proc_terminal_produto)
);

CREATE INDEX ix_linha_proc_terminal_produto_sequencial_produto ON vorna_pcp.linha_proc_terminal_produto (sequencial_produto);
CREATE INDEX ix_linha_proc_terminal_produto_id_linha_producao_proc_term ON vorna_pcp.linha_proc_terminal_produto (id_linha_producao_proc_term);

CREATE TABLE vorna_pcp.linha_producao (
    id_linha_producao bigint NOT NULL,
    codigo_empresa integer,
    codigo_fabrica text,
    tipo_processo varchar(1) DEFAULT 'D',
    descricao text,
    codigo_almoxarifado_producao integer,
    desativar_controle_pc_produz smallint DEFAULT 0,
    permite_selecionar_op smallint DEFAULT 0,
    lote_abate_etiqueta_op_destino smallint DEFAULT 0,
    informar_qtde_pecas smallint DEFAULT 1,
    possui_etapas_producao smallint DEFAULT 0,
    localiza_op_said_prod_codbarra smallint DEFAULT 0,
    identifica_produto_produzir varchar(1) DEFAULT 'P',
    permite_alt_dt_impres_sd_prd smallint DEFAULT 1,
    id_layout_etq_entrada_desossa bigint,
    utiliza_esteira_automatizada smallint DEFAULT 0,
    obriga_ordem_recebimento_op smallint DEFAULT 0,
    utiliza_pre_etq_quantidade smallint DEFAULT 0,
    pre_etiqueta_saida_producao smallint DEFAULT 0,
    fornecedor_esteira_automat text,
    pre_etiqueta_idalfanumerico smallint DEFAULT 0,
    ativa smallint DEFAULT 1,
    imprime_etiqueta_erro smallint DEFAULT 1,
    timeout_pesagem integer,
    host_automatizacao text,
    port_automatizacao integer,
    id_layout_pre_etq_produto bigint,
    id_layout_pre_etq_erro bigint,
    id_layout_pre_etq_quantidade bigint,
    pre_etiqueta_qtd_produtos smallint DEFAULT 0,
    codigo_objeto_custo integer,
    tipo_abate varchar(1),
    utiliza_plano_armazenagem smallint DEFAULT 0,
    sif text,
    id_endereco_almoxarifado bigint,
    reabertura_producao integer DEFAULT 2,
    dias_producao integer DEFAULT 1,
    dias_futuro_data_etiqueta integer DEFAULT 0,
    valida_data_encerramento_op varchar(1) DEFAULT 'M',
    local_producao text,
    operacao_producao smallint DEFAULT 1,
    operacao_reprocesso smallint DEFAULT 1,
    operacao_reclassificacao smallint DEFAULT 0,
    data_producao_igual_program smallint DEFAULT 0,
    utiliza_turno_producao smallint DEFAULT 0,
    ativar_controle_qtd_etq_int smallint DEFAULT 0,
    permite_informar_dias_validade smallint,
    lote_abate_condenacoes smallint DEFAULT 0,
    ativa_recebimento_producao smallint DEFAULT 0,
    utiliza_mix_corte smallint DEFAULT 0,
    editar_modificar_tara smallint DEFAULT 0,
    forma_entrada_padrao varchar(1) DEFAULT 'B',
    pesagem smallint DEFAULT 1,
    utiliza_retorno_materia_prima smallint DEFAULT 0,
    tp_mov_entrada_retorno_des integer,
    codigo_almoxarifado_insumo integer,
    controlar_insumo smallint DEFAULT 0,
    gera_requisicao_automatica smallint DEFAULT 0,
    tipo_movimentacao_requisicao integer,
    codigo_conta_contabil_consumo bigint,
    utiliza_un_medida_insumo_cons smallint DEFAULT 0,
    gera_materia_prima_produto smallint DEFAULT 0,
    id_parametro_lote bigint,
    id_procedencia bigint,
    exibir_qntd_prog_ent_prod smallint DEFAULT 1,
    permitir_subst_mp_ent_prod smallint DEFAULT 0,
    bloqueia_materia_prima_vencida smallint DEFAULT 0,
    ativar_validacao_procedencia smallint DEFAULT 0,
    producao_conjunta smallint DEFAULT 0,
    inicio_producao_conjunta timestamp,
    dias_limite_data_abate integer DEFAULT 5,
    local_recebimento_animais text,
    codigo_almoxarifado_mp integer,
    lote_abate_etiqueta smallint DEFAULT 0,
    lote_abate_etiqueta_op smallint DEFAULT 0,
    lote_abate_etiqueta_op_default varchar(1) DEFAULT '0',
    conta_debito_mao_obra bigint,
    conta_credito_mao_obra bigint,
    id_historico_mao_obra bigint,
    conta_debito_custos_indiretos bigint,
    conta_credito_custos_indiretos bigint,
    id_historico_custos_indiretos bigint,
    id_historico_insumos bigint,
    conta_credito_produto_acabado bigint,
    id_historico_produto_acabado bigint,
    permite_fechar_op_elaboracao smallint DEFAULT 0,
    conta_debito_produto_elabora bigint,
    conta_credito_produto_elabora bigint,
    id_historico_produto_elabora bigint,
    utiliza_integ_api_morlavik smallint DEFAULT 0,
    id_integracao_api bigint,
    modo_operacao_integracao smallint DEFAULT 0,
    pre_etiqueta_linhaproducao text,
    CONSTRAINT pk_linha_producao PRIMARY KEY (id_linha_producao),
    CONSTRAINT ck_linha_producao_tipo_processo CHECK (tipo_processo in ('D','M','T','E','I','B'))
);

CREATE INDEX ix_linha_producao_codigo_empresa ON vorna_pcp.linha_producao (codigo_empresa);
CREATE INDEX ix_linha_producao_id_layout_etq_entrada_desossa ON vorna_pcp.linha_producao (id_layout_etq_entrada_desossa);
CREATE INDEX ix_linha_producao_id_layout_pre_etq_produto ON vorna_pcp.linha_producao (id_layout_pre_etq_produto);
CREATE INDEX ix_linha_producao_id_layout_pre_etq_erro ON vorna_pcp.linha_producao (id_layout_pre_etq_erro);
CREATE INDEX ix_linha_producao_id_layout_pre_etq_quantidade ON vorna_pcp.linha_producao (id_layout_pre_etq_quantidade);
CREATE INDEX ix_linha_producao_id_endereco_almoxarifado ON vorna_pcp.linha_producao (id_endereco_almoxarifado);
CREATE INDEX ix_linha_producao_id_parametro_lote ON vorna_pcp.linha_producao (id_parametro_lote);
CREATE INDEX ix_linha_producao_id_procedencia ON vorna_pcp.linha_producao (id_procedencia);
CREATE INDEX ix_linha_producao_id_integracao_api ON vorna_pcp.linha_producao (id_integracao_api);

CREATE TABLE vorna_pcp.linha_producao_contabil (
    id_linha_producao_contabil bigint NOT NULL,
    codigo_familia integer,
    codigo_grupo integer,
    id_linha_producao bigint,
    codigo_conta_debito bigint,
    CONSTRAINT pk_linha_producao_contabil PRIMARY KEY (id_linha_producao_contabil)
);

CREATE INDEX ix_linha_producao_contabil_id_linha_producao ON vorna_pcp.linha_producao_contabil (id_linha_producao);

CREATE TABLE vorna_pcp.linha_producao_indicador (
    id_linha_producao_indicador bigint NOT NULL,
    id_indicador bigint,
    id_linha_producao bigint,
    CONSTRAINT pk_linha_producao_indicador PRIMARY KEY (id_linha_producao_indicador)
);

CREATE INDEX ix_linha_producao_indicador_id_linha_producao ON vorna_pcp.linha_producao_indicador (id_linha_producao);

CREATE TABLE vorna_pcp.linha_producao_indicador_item (
    id_linha_producao_indicador_it bigint NOT NULL,
    id_linha_producao_indicador bigint,
    descricao_segmento text,
    limite_inicial numeric(15,3),
    limite_final numeric(15,3),
    cor integer,
    CONSTRAINT pk_linha_producao_indicador_item PRIMARY KEY (id_linha_producao_indicador_it)
);

CREATE INDEX ix_linha_producao_indicador_item_id_linha_producao_indicador ON vorna_pcp.linha_producao_indicador_item (id_linha_producao_indicador);

CREATE TABLE vorna_pcp.linha_producao_processo (
    id_linha_producao_processo bigint NOT NULL,
    id_linha_producao bigint,
    id_processo bigint,
    sequencia integer,
    pesagem_entrada varchar(1),
    pesagem_saida varchar(1),
    agrupar text DEFAULT 'A',
    imprimir_etiqueta smallint DEFAULT 0,
    codigo_almoxarifado integer,
    gerar_resultado_custo smallint DEFAULT 1,
    CONSTRAINT pk_linha_producao_processo PRIMARY KEY (id_linha_producao_processo),
    CONSTRAINT uk_linha_producao_processo_id_linha_producao_id_processo UNIQUE (id_linha_producao, id_processo)
);

CREATE INDEX ix_linha_producao_processo_id_processo ON vorna_pcp.linha_producao_processo (id_processo);

CREATE TABLE vorna_pcp.linha_producao_proc_terminal (
    id_linha_producao_proc_term bigint NOT NULL,
    tipo varchar(1),
    id_linha_producao_processo bigint,
    id_parametro_balanca bigint,
    CONSTRAINT pk_linha_producao_proc_terminal PRIMARY KEY (id_linha_producao_proc_term),
    CONSTRAINT uk_linha_producao_proc_terminal UNIQUE (id_linha_producao_processo, id_parametro_balanca, tipo)
);

CREATE INDEX ix_linha_producao_proc_terminal_id_parametro_balanca ON vorna_pcp.linha_producao_proc_terminal (id_parametro_balanca);

CREATE TABLE vorna_pcp.local_producao (
    id_local_producao bigint NOT NULL,
    id_parametros bigint,
    descricao text,
    CONSTRAINT pk_local_producao PRIMARY KEY (id_local_producao)
);

CREATE INDEX ix_local_producao_id_parametros ON vorna_pcp.local_producao (id_parametros);

CREATE TABLE vorna_pcp.local_producao_usuario (
    id_parametros bigint,
    id_local_producao bigint,
    usuario text
);

CREATE INDEX ix_local_producao_usuario_id_parametros ON vorna_pcp.local_producao_usuario (id_parametros);
CREATE INDEX ix_local_producao_usuario_id_local_producao ON vorna_pcp.local_producao_usuario (id_local_producao);
CREATE INDEX ix_local_producao_usuario_usuario ON vorna_pcp.local_producao_usuario (usuario);

CREATE TABLE vorna_pcp.lote_entrada (
    id_lote_entrada bigint NOT NULL,
    numero_caixa text,
    data_producao timestamp,
    sequencial_produto bigint,
    peso numeric,
    tipo_movimento numeric,
    especie_movimento text,
    id_parametro_lote bigint,
    data_validade timestamp,
    quantidade integer,
    tipo_embalagem numeric,
    tara_total numeric,
    reimpressao smallint,
    producao smallint,
    reprocessamento smallint,
    tara_embalagem numeric,
    tara_caixa numeric,
    id_tabela_pcp bigint,
    id_idioma bigint,
    id_item_tabela_pcp bigint,
    data_impressa timestamp,
    data_abate timestamp,
    id_lote_anterior bigint,
    data_congelamento timestamp,
    sexo text,
    codigo_sif text,
    id_local_producao bigint,
    id_linha_producao bigint,
    id_ordem_venda bigint,
    id_pallet bigint,
    nome_terminal text,
    peso_padrao_real numeric,
    id_processo bigint,
    agruparprocesso text,
    utiliza_processo_producao smallint,
    qtde_vara numeric,
    id_recipiente_industrial bigint,
    tara_total_vara numeric,
    peso_recipiente numeric,
    id_recepcao_origem bigint,
    id_rastreio_origem bigint,
    segunda_via smallint DEFAULT 0,
    cancelado smallint DEFAULT 0,
    codigo_almoxarifado integer,
    id_item_recepcao_produto bigint,
    id_item_lote_devolucao bigint,
    data_etiqueta timestamp DEFAULT localtimestamp,
    id_item_pedido_lote bigint,
    estorno smallint DEFAULT 0,
    expedido smallint DEFAULT 0,
    liberado smallint DEFAULT 0,
    usuario_criacao text DEFAULT upper(session_user),
    origem varchar(1),
    CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada)
);

CREATE INDEX ix_lote_entrada_sequencial_produto ON vorna_pcp.lote_entrada (sequencial_produto);
CREATE INDEX ix_lote_entrada_id_parametro_lote ON vorna_pcp.lote_entrada (id_parametro_lote);
CREATE INDEX ix_lote_entrada_id_tabela_pcp ON vorna_pcp.lote_entrada (id_tabela_pcp);
CREATE INDEX ix_lote_entrada_id_item_tabela_pcp ON vorna_pcp.lote_entrada (id_item_tabela_pcp);
CREATE INDEX ix_lote_entrada_id_lote_anterior ON vorna_pcp.lote_entrada (id_lote_anterior);
CREATE INDEX ix_lote_entrada_id_local_producao ON vorna_pcp.lote_entrada (id_local_producao);
CREATE INDEX ix_lote_entrada_id_linha_producao ON vorna_pcp.lote_entrada (id_linha_producao);
CREATE INDEX ix_lote_entrada_id_ordem_venda ON vorna_pcp.lote_entrada (id_ordem_venda);
CREATE INDEX ix_lote_entrada_id_pallet ON vorna_pcp.lote_entrada (id_pallet);
CREATE INDEX ix_lote_entrada_id_processo ON vorna_pcp.lote_entrada (id_processo);
CREATE INDEX ix_lote_entrada_id_recipiente_industrial ON vorna_pcp.lote_entrada (id_recipiente_industrial);
CREATE INDEX ix_lote_entrada_id_recepcao_origem ON vorna_pcp.lote_entrada (id_recepcao_origem);
CREATE INDEX ix_lote_entrada_id_rastreio_origem ON vorna_pcp.lote_entrada (id_rastreio_origem);
CREATE INDEX ix_lote_entrada_numero_caixa ON vorna_pcp.lote_entrada (numero_caixa);
CREATE INDEX ix_lote_entrada_data_producao ON vorna_pcp.lote_entrada (data_producao);
CREATE INDEX ix_lote_entrada_data_etiqueta ON vorna_pcp.lote_entrada (data_etiqueta);
CREATE INDEX ix_lote_entrada_nome_terminal ON vorna_pcp.lote_entrada (nome_terminal);
CREATE INDEX ix_lote_entrada_data_validade ON vorna_pcp.lote_entrada (data_validade);

CREATE TABLE vorna_pcp.lote_entrada_lote_abate (
    id_lote_entrada_lote_abate bigint NOT NULL,
    id_lote_entrada bigint,
    id_lote_abate bigint,
    quantidade_peca numeric,
    CONSTRAINT pk_lote_entrada_lote_abate PRIMARY KEY (id_lote_entrada_lote_abate),
    CONSTRAINT uk_lote_entrada_lote_abate_id_lote_entrada_id_lote_abate UNIQUE (id_lote_entrada, id_lote_abate)
);

CREATE INDEX ix_lote_entrada_lote_abate_id_lote_abate ON vorna_pcp.lote_entrada_lote_abate (id_lote_abate);

CREATE TABLE vorna_pcp.lote_separacao (
    id_lote_separacao bigint NOT NULL,
    codigo_empresa integer,
    data_lote timestamp,
    sequencial_produto bigint,
    sequencia_lote integer,
    peso_limite_lote numeric,
    peso_produzido numeric,
    total_amostras integer,
    situacao varchar(1),
    CONSTRAINT pk_lote_separacao PRIMARY KEY (id_lote_separacao)
);

CREATE INDEX ix_lote_separacao_codigo_empresa ON vorna_pcp.lote_separacao (codigo_empresa);
CREATE INDEX ix_lote_separacao_sequencial_produto ON vorna_pcp.lote_separacao (sequencial_produto);
CREATE INDEX ix_lote_separacao_data_lote ON vorna_pcp.lote_separacao (data_lote);

CREATE TABLE vorna_pcp.morlavikapi_contingencia (
    id_morlavikapi_contingencia bigint NOT NULL,
    id_linha_producao bigint,
    data_fim timestamp,
    data_inicio timestamp,
    motivo text,
    usuario_contingencia text,
    usuario_online text,
    CONSTRAINT pk_morlavikapi_contingencia PRIMARY KEY (id_morlavikapi_contingencia)
);

CREATE INDEX ix_morlavikapi_contingencia_id_linha_producao ON vorna_pcp.morlavikapi_contingencia (id_linha_producao);

CREATE TABLE vorna_pcp.motivo_estorno_producao (
    id_motivo_estorno bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_motivo_estorno_producao PRIMARY KEY (id_motivo_estorno)
);


CREATE TABLE vorna_pcp.motivo_segunda_via (
    id_motivo_segunda_via bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_motivo_segunda_via PRIMARY KEY (id_motivo_segunda_via)
);


CREATE TABLE vorna_pcp.ordem_producao (
    id_ordem_producao bigint NOT NULL,
    id_recepcao_produto bigint,
    id_recepcao_item_rastreado bigint,
    id_tabela_pcp bigint,
    CONSTRAINT pk_ordem_producao PRIMARY KEY (id_ordem_producao)
);

CREATE INDEX ix_ordem_producao_id_recepcao_produto ON vorna_pcp.ordem_producao (id_recepcao_produto);
CREATE INDEX ix_ordem_producao_id_recepcao_item_rastreado ON vorna_pcp.ordem_producao (id_recepcao_item_rastreado);
CREATE INDEX ix_ordem_producao_id_tabela_pcp ON vorna_pcp.ordem_producao (id_tabela_pcp);

CREATE TABLE vorna_pcp.ordem_producao_lote (
    id_lote_abate bigint,
    id_ordem_producao bigint
);

CREATE INDEX ix_ordem_producao_lote_id_lote_abate ON vorna_pcp.ordem_producao_lote (id_lote_abate);
CREATE INDEX ix_ordem_producao_lote_id_ordem_producao ON vorna_pcp.ordem_producao_lote (id_ordem_producao);

CREATE TABLE vorna_pcp.pacote_grf (
    id_pacote_grf bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_pacote_grf PRIMARY KEY (id_pacote_grf)
);


CREATE TABLE vorna_pcp.pallet (
    id_pallet bigint NOT NULL,
    situacao varchar(1),
    origem varchar(1),
    id_item_tabela_pcp bigint,
    nome_terminal text,
    sequencial_produto bigint,
    data_abertura timestamp,
    usuario_abertura text,
    codigo_almoxarifado integer,
    codigo_cliente bigint,
    id_camara bigint,
    id_ordem_venda bigint,
    id_destino_abate bigint,
    desmontar_automatico smallint,
    tipo varchar(1),
    tara_pallet numeric,
    tara_rack numeric,
    tara_strech numeric,
    tara_cantoneira numeric,
    CONSTRAINT pk_pallet PRIMARY KEY (id_pallet)
);

CREATE INDEX ix_pallet_id_item_tabela_pcp ON vorna_pcp.pallet (id_item_tabela_pcp);
CREATE INDEX ix_pallet_sequencial_produto ON vorna_pcp.pallet (sequencial_produto);
CREATE INDEX ix_pallet_nome_terminal ON vorna_pcp.pallet (nome_terminal);

CREATE TABLE vorna_pcp.parametros (
    id_parametros bigint NOT NULL,
    codigo_empresa integer,
    producao_por_local smallint,
    producao integer,
    reprocessamento integer,
    reclassificacao integer,
    miudos integer,
    desossa integer,
    hora_inicio_dia varchar(5),
    atualiza_tara_embalagem smallint,
    informar_layout_reprocesso smallint,
    impressao_automatica_producao smallint,
    impressao_automatica_miudos smallint,
    impressao_automatica_tendal smallint,
    sql_carne_com_osso text,
    utiliza_estocagem_producao smallint,
    utiliza_estocagem_miudos smallint,
    tipo_mov_industrializado integer,
    tara_carretilha numeric,
    tara_gancheira numeric,
    desmontar_pallet_ler_etq_exp smallint,
    imprime_lote_abate_testeira smallint,
    utiliza_controle_paradas smallint,
    id_motivo_estorno bigint,
    limite_tempo_estorno_etiqueta integer,
    utiliza_coleta_amostra_lote smallint,
    quantidade_segunda_via integer,
    confirmar_produto_saida_prod smallint,
    utiliza_controle_producao smallint,
    dias_limite_producao integer,
    layout_pallet_homogeneo bigint,
    tempo_ocioso_ctrl_paradas integer,
    quantidade_max_etiq_multipla integer,
    id_tabela_pcp bigint,
    CONSTRAINT pk_parametros PRIMARY KEY (id_parametros),
    CONSTRAINT uk_parametros_codigo_empresa UNIQUE (codigo_empresa)
);

CREATE INDEX ix_parametros_id_motivo_estorno ON vorna_pcp.parametros (id_motivo_estorno);
CREATE INDEX ix_parametros_layout_pallet_homogeneo ON vorna_pcp.parametros (layout_pallet_homogeneo);
CREATE INDEX ix_parametros_id_tabela_pcp ON vorna_pcp.parametros (id_tabela_pcp);

CREATE TABLE vorna_pcp.parametro_balanca (
    id_parametro_balanca bigint NOT NULL,
    armazena_buffer smallint,
    bits_dados integer,
    bits_parada numeric(3,1),
    bits_segundos integer,
    caracter_estab text,
    caracter_zerada text,
    casas_decimais_arredonda_peso integer,
    controle_fluxo text,
    fim_string integer,
    inicio_string integer,
    intervalo_peso integer,
    mascara_string_peso text,
    numero_decimais integer,
    paridade text,
    porta text,
    posicoes_estab integer,
    posicoes_peso integer,
    quantidade_verificacao_peso integer,
    sleep integer,
    tamanho_string integer,
    utiliza_estabilizacao_balanca smallint,
    variacao_verificacao_peso numeric,
    estacao text,
    codigo_empresa integer,
    balanca text,
    utiliza_estabilizacao_balancao smallint,
    porta_leitor text,
    tipo_leitor text,
    string_inicio_leitor text,
    string_fim_leitor text,
    bits_segundos_leitor integer,
    bits_dados_leitor integer,
    bits_parada_leitor numeric(3,1),
    paridade_leitor text,
    controle_fluxo_leitor text,
    enviar_feedback_leitor_serial smallint,
    ativa_leitor_2 smallint,
    porta_leitor_2 text,
    tipo_leitor_2 text,
    string_inicio_leitor_2 text,
    string_fim_leitor_2 text,
    bits_segundos_leitor_2 integer,
    bits_dados_leitor_2 integer,
    bits_parada_leitor_2 numeric(3,1),
    paridade_leitor_2 text,
    controle_fluxo_leitor_2 text,
    env_feedback_leitor_serial_2 smallint,
    tamanho_string_leitor_2 integer,
    porta_leitor_ph text,
    tipo_leitor_ph text,
    bits_segundos_leitor_ph integer,
    bits_dados_leitor_ph integer,
    bits_parada_leitor_ph numeric(3,1),
    paridade_leitor_ph text,
    controle_fluxo_leitor_ph text,
    utiliza_leitor_ph smallint,
    string_inicio_leitor_ph text,
    string_fim_leitor_ph text,
    tamanho_medicao_ph integer,
    posicao_inicio_medicao_ph integer,
    numero_decimais_medicao_ph integer,
    tamanho_string_leitor_ph integer,
    usa_spool_impressao_etiqueta smallint,
    terminal_sem_porta_serial smallint,
    utiliza_rfid smallint,
    equip_clas_utiliza smallint,
    equip_clas_confirmacao_auto smallint,
    equip_clas_carc_ini_str text,
    equip_clas_carc_fim_str text,
    equip_clas_porta text,
    equip_clas_bits_segundos integer,
    equip_clas_bits_dados integer,
    equip_clas_bits_parada numeric(3,1),
    equip_clas_paridade text,
    equip_clas_controle_fluxo text,
    equip_clas_inicio_toucinho smallint,
    equip_clas_tamanho_toucinho smallint,
    equip_clas_inicio_lombo smallint,
    equip_clas_tamanho_lombo smallint,
    equip_clas_inicio_pcm smallint,
    equip_clas_tamanho_pcm smallint,
    trocar_prod_balanca_zerada smallint,
    porta_impressora_1 text,
    porta_impressora_2 text,
    terminal_dif smallint,
    resolucao_impressora_zebra varchar(1),
    nome_alias text,
    plc_comunicacao text,
    plc_tag_server varchar(100),
    plc_tag_identificador varchar(100),
    plc_tag_read_item1 varchar(100),
    plc_tag_write_item1 varchar(100),
    CONSTRAINT pk_parametro_balanca PRIMARY KEY (id_parametro_balanca),
    CONSTRAINT uk_parametro_balanca_codigo_empresa_estacao UNIQUE (codigo_empresa, estacao)
);


CREATE TABLE vorna_pcp.parametro_balanca_item (
    id_parametro_balanca_item bigint NOT NULL,
    armazena_buffer smallint,
    bits_dados integer,
    bits_parada numeric(3,1),
    bits_segundos integer,
    caracter_estab text,
    caracter_zerada text,
    casas_decimais_arredonda_peso integer,
    controle_fluxo text,
    fim_string integer,
    inicio_string integer,
    intervalo_peso integer,
    mascara_string_peso text,
    numero_decimais integer,
    paridade text,
    porta text,
    posicoes_estab integer,
    posicoes_peso integer,
    quantidade_verificacao_peso integer,
    sleep integer,
    tamanho_string integer,
    utiliza_estabilizacao_balanca smallint,
    variacao_verificacao_peso numeric,
    id_parametro_balanca bigint,
    id_balanca bigint,
    padrao smallint,
    descricao_balanca text,
    ip text,
    ip_porta integer,
    comunicacao varchar(1),
    comando_leitura_balanca smallint,
    protocolo_captura_peso smallint,
    detectar_porta_serial smallint,
    tamanho_buffer integer,
    forma_envio_peso smallint,
    posicao_inicio_seq_pesagem integer,
    tamanho_seq_pesagem integer,
    CONSTRAINT pk_parametro_balanca_item PRIMARY KEY (id_parametro_balanca_item)
);

-- The label engine finds the station by upper(ESTACAO).
CREATE INDEX ix_parametro_balanca_estacao_upper ON vorna_pcp.parametro_balanca (upper(estacao));

CREATE INDEX ix_parametro_balanca_item_id_parametro_balanca ON vorna_pcp.parametro_balanca_item (id_parametro_balanca);
CREATE INDEX ix_parametro_balanca_item_id_balanca ON vorna_pcp.parametro_balanca_item (id_balanca);

CREATE TABLE vorna_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras bigint NOT NULL,
    campo_chave integer,
    CONSTRAINT pk_parametro_codigo_barras PRIMARY KEY (id_parametro_codigo_barras)
);


CREATE TABLE vorna_pcp.parametro_lote (
    id_parametro_lote bigint NOT NULL,
    numero_lote numeric,
    descricao text,
    codigo_empresa integer,
    valida_qtde_peca smallint,
    origem varchar(1),
    operacao varchar(2),
    valida_peso smallint,
    amostra smallint,
    sobra_producao smallint,
    CONSTRAINT pk_parametro_lote PRIMARY KEY (id_parametro_lote)
);

CREATE INDEX ix_parametro_lote_codigo_empresa ON vorna_pcp.parametro_lote (codigo_empresa);

CREATE TABLE vorna_pcp.parametro_lote_usuario (
    id_parametro_lote bigint,
    usuario text
);

CREATE INDEX ix_parametro_lote_usuario_id_parametro_lote ON vorna_pcp.parametro_lote_usuario (id_parametro_lote);
CREATE INDEX ix_parametro_lote_usuario_usuario ON vorna_pcp.parametro_lote_usuario (usuario);

CREATE TABLE vorna_pcp.parametro_numero_etiqueta (
    codigo_empresa integer NOT NULL,
    formato_numero_caixa text,
    imprime_empresa smallint,
    CONSTRAINT pk_parametro_numero_etiqueta PRIMARY KEY (codigo_empresa)
);


CREATE TABLE vorna_pcp.parametro_usuario_estorno (
    codigo_empresa integer,
    tipo_permissao_estorno text,
    forma_leitura text,
    usuario text
);

CREATE INDEX ix_parametro_usuario_estorno_codigo_empresa ON vorna_pcp.parametro_usuario_estorno (codigo_empresa);
CREATE INDEX ix_parametro_usuario_estorno_usuario ON vorna_pcp.parametro_usuario_estorno (usuario);

CREATE TABLE vorna_pcp.prateleira (
    id_prateleira bigint NOT NULL,
    numero_prateleira integer,
    sequencial_produto bigint,
    corredor integer,
    nivel integer,
    CONSTRAINT pk_prateleira PRIMARY KEY (id_prateleira)
);

CREATE INDEX ix_prateleira_sequencial_produto ON vorna_pcp.prateleira (sequencial_produto);

CREATE TABLE vorna_pcp.pre_etiqueta (
    id_pre_etiqueta bigint NOT NULL,
    id_alfa varchar(7),
    sequencial_produto bigint,
    id_linha_producao bigint,
    pecas integer,
    amostra varchar(1),
    data_coleta_amostra timestamp,
    id_tabela_pcp bigint,
    peso_liquido numeric,
    tara numeric,
    id_lote_separacao bigint,
    data_criacao timestamp,
    sequencia_etiqueta integer,
    amostra_automatica smallint,
    data_separacao_amostra timestamp,
    user_separacao_amostra text,
    ultima_etiqueta_lote smallint,
    usuario_criacao text,
    id_familia_rendimento bigint,
    quantidade_pecas integer,
    CONSTRAINT pk_pre_etiqueta PRIMARY KEY (id_pre_etiqueta)
);

CREATE INDEX ix_pre_etiqueta_sequencial_produto ON vorna_pcp.pre_etiqueta (sequencial_produto);
CREATE INDEX ix_pre_etiqueta_id_linha_producao ON vorna_pcp.pre_etiqueta (id_linha_producao);
CREATE INDEX ix_pre_etiqueta_id_lote_separacao ON vorna_pcp.pre_etiqueta (id_lote_separacao);
CREATE INDEX ix_pre_etiqueta_id_familia_rendimento ON vorna_pcp.pre_etiqueta (id_familia_rendimento);
CREATE INDEX ix_pre_etiqueta_data_criacao ON vorna_pcp.pre_etiqueta (data_criacao);
CREATE INDEX ix_pre_etiqueta_id_alfa ON vorna_pcp.pre_etiqueta (id_alfa);

CREATE TABLE vorna_pcp.procedencia (
    id_procedencia bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_procedencia PRIMARY KEY (id_procedencia)
);


CREATE TABLE vorna_pcp.processo (
    id_processo bigint NOT NULL,
    descricao text,
    CONSTRAINT pk_processo PRIMARY KEY (id_processo)
);


CREATE TABLE vorna_pcp.producao_automatica (
    id_producao_automatica bigint NOT NULL,
    id_linha_producao bigint,
    id_pre_etiqueta bigint,
    id_lote_entrada bigint,
    data_producao timestamp,
    data_criacao timestamp,
    usuario_criacao text,
    string_plc text,
    mensagem_erro text,
    id_tabela_pcp bigint,
    origem_automatica smallint DEFAULT 1,
    CONSTRAINT pk_producao_automatica PRIMARY KEY (id_producao_automatica)
);

CREATE INDEX ix_producao_automatica_id_linha_producao ON vorna_pcp.producao_automatica (id_linha_producao);
CREATE INDEX ix_producao_automatica_id_lote_entrada ON vorna_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX ix_producao_automatica_id_pre_etiqueta ON vorna_pcp.producao_automatica (id_pre_etiqueta);
CREATE INDEX ix_producao_automatica_id_tabela_pcp ON vorna_pcp.producao_automatica (id_tabela_pcp);
CREATE INDEX ix_producao_automatica_data_criacao ON vorna_pcp.producao_automatica (data_criacao);

CREATE TABLE vorna_pcp.produto_pecas (
    id_produto_pecas bigint NOT NULL,
    sequencial_produto bigint,
    quantidade_pecas integer,
    quantidade_etiquetas integer,
    data_programacao timestamp,
    CONSTRAINT pk_produto_pecas PRIMARY KEY (id_produto_pecas)
);

CREATE INDEX ix_produto_pecas_sequencial_produto ON vorna_pcp.produto_pecas (sequencial_produto);
CREATE INDEX ix_produto_pecas_data_programacao ON vorna_pcp.produto_pecas (data_programacao);

CREATE TABLE vorna_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint NOT NULL,
    id_recepcao_produto bigint,
    sequencial_produto bigint,
    ignorar_recepcao smallint,
    sif text,
    CONSTRAINT pk_recepcao_item_rastreado PRIMARY KEY (id_recepcao_item_rastreado)
);

CREATE INDEX ix_recepcao_item_rastreado_id_recepcao_produto ON vorna_pcp.recepcao_item_rastreado (id_recepcao_produto);
CREATE INDEX ix_recepcao_item_rastreado_sequencial_produto ON vorna_pcp.recepcao_item_rastreado (sequencial_produto);

CREATE TABLE vorna_pcp.recipiente_industrial (
    id_recipiente_industrial bigint NOT NULL,
    codigo integer,
    descricao text,
    peso numeric,
    CONSTRAINT pk_recipiente_industrial PRIMARY KEY (id_recipiente_industrial)
);


CREATE TABLE vorna_pcp.saida_producao_processos (
    id_saida_producao_processos bigint NOT NULL,
    id_tabela_pcp bigint,
    CONSTRAINT pk_saida_producao_processos PRIMARY KEY (id_saida_producao_processos)
);

CREATE INDEX ix_saida_producao_processos_id_tabela_pcp ON vorna_pcp.saida_producao_processos (id_tabela_pcp);

CREATE TABLE vorna_pcp.segunda_via (
    id_lote_entrada bigint,
    id_motivo_segunda_via bigint,
    estacao text
);

CREATE INDEX ix_segunda_via_id_lote_entrada ON vorna_pcp.segunda_via (id_lote_entrada);
CREATE INDEX ix_segunda_via_id_motivo_segunda_via ON vorna_pcp.segunda_via (id_motivo_segunda_via);

CREATE TABLE vorna_pcp.tabela_pcp (
    id_tabela_pcp bigint NOT NULL,
    id_linha_producao bigint,
    data_encerramento timestamp,
    data_programacao timestamp,
    situacao varchar(1),
    prioridade integer,
    descricao text,
    operacao varchar(1),
    id_ordem_venda bigint,
    origem varchar(1),
    lote_abate_etiqueta smallint,
    id_familia bigint,
    producao_conjunta smallint,
    CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp)
);

CREATE INDEX ix_tabela_pcp_id_linha_producao ON vorna_pcp.tabela_pcp (id_linha_producao);
CREATE INDEX ix_tabela_pcp_id_ordem_venda ON vorna_pcp.tabela_pcp (id_ordem_venda);
CREATE INDEX ix_tabela_pcp_id_familia ON vorna_pcp.tabela_pcp (id_familia);
CREATE INDEX ix_tabela_pcp_data_programacao ON vorna_pcp.tabela_pcp (data_programacao);

CREATE TABLE vorna_pcp.turno_producao (
    id_turno_producao integer NOT NULL,
    descricao text,
    -- 'HH24:MI'; a shift whose end is not after its start runs past midnight.
    hora_inicio varchar(5),
    hora_fim varchar(5),
    CONSTRAINT pk_turno_producao PRIMARY KEY (id_turno_producao)
);


CREATE TABLE vorna_pcp.usuario_linha_producao (
    id_usuario_linha_producao bigint NOT NULL,
    id_linha_producao bigint,
    usuario text,
    turno1 smallint,
    turno2 smallint,
    turno3 smallint,
    turno4 smallint,
    tipo_usuario varchar(1),
    CONSTRAINT pk_usuario_linha_producao PRIMARY KEY (id_usuario_linha_producao),
    CONSTRAINT uk_usuario_linha_producao_id_linha_producao_usuario UNIQUE (id_linha_producao, usuario)
);

-- Indicators a line can show, and the catalogue view the line register reads.
-- TIPO 1 = segments, 2 = weight bands.
CREATE TABLE vorna_pcp.indicador (
    id_indicador bigint NOT NULL,
    descricao text,
    tipo integer,
    CONSTRAINT pk_indicador PRIMARY KEY (id_indicador)
);

CREATE VIEW vorna_pcp.v_indicador AS
    SELECT id_indicador,
           descricao AS descricao_indicador,
           CASE tipo WHEN 1 THEN 'Segmentos' ELSE 'Faixas de Peso' END AS descricao_tipo,
           tipo
      FROM vorna_pcp.indicador;
