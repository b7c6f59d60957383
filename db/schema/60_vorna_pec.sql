-- Schema VORNA_PEC: slaughter lots, carcasses, cattle receipts and destinations.

CREATE TABLE vorna_pec.carcaca_pesagem (
    id_carcaca_pesagem bigint NOT NULL,
    resultado_classificacao varchar(2),
    id_classificacao_pesagem bigint,
    carcaca1 integer,
    carcaca2 integer,
    peso1 numeric,
    peso2 numeric,
    id_qualidade_carcaca bigint,
    id_tipificacao_gado bigint,
    id_lote_abate bigint,
    id_especie_gado bigint,
    id_tipificacao_carcaca bigint,
    id_endereco_almoxarifado bigint,
    origem text,
    modificado smallint,
    tara numeric,
    id_ocorrencia_abate bigint,
    nome_terminal text,
    CONSTRAINT pk_carcaca_pesagem PRIMARY KEY (id_carcaca_pesagem)
);

CREATE INDEX ix_carcaca_pesagem_id_lote_abate ON vorna_pec.carcaca_pesagem (id_lote_abate);

CREATE TABLE vorna_pec.destino_abate (
    id_destino_abate bigint NOT NULL,
    modelo_rastreabilidade varchar(1),
    mercado_interno smallint,
    tipo_destino varchar(1),
    exige_etiqueta_interna smallint,
    utiliza_controle_peca smallint,
    data_producao_data_abate smallint,
    lote_abate_testeira smallint,
    utiliza_separacao_lote smallint,
    controle_lote_por_op smallint,
    qtde_maxima_kg_lote numeric,
    tempo_parada_lote numeric,
    coleta_primeira_caixa_lote smallint,
    coleta_ultima_caixa_lote smallint,
    qtde_caixa_coleta_lote integer,
    utiliza_coleta_lote smallint,
    coleta_aleatoria_caixa_lote smallint,
    CONSTRAINT pk_destino_abate PRIMARY KEY (id_destino_abate)
);


CREATE TABLE vorna_pec.item_nota_fiscal_produtor (
    id_item_nota_fiscal_produtor bigint NOT NULL,
    id_nota_fiscal_produtor bigint,
    CONSTRAINT pk_item_nota_fiscal_produtor PRIMARY KEY (id_item_nota_fiscal_produtor)
);

CREATE INDEX ix_item_nota_fiscal_produtor_id_nota_fiscal_produtor ON vorna_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);

CREATE TABLE vorna_pec.item_recebimento_gado (
    id_item_recebimento_gado bigint NOT NULL,
    id_especie_gado bigint,
    id_recebimento_gado bigint,
    quantidade integer,
    id_raca bigint,
    CONSTRAINT pk_item_recebimento_gado PRIMARY KEY (id_item_recebimento_gado)
);

CREATE INDEX ix_item_recebimento_gado_id_recebimento_gado ON vorna_pec.item_recebimento_gado (id_recebimento_gado);

CREATE TABLE vorna_pec.lote_abate (
    id_lote_abate bigint NOT NULL,
    numero_lote numeric,
    sequencia integer,
    data timestamp,
    id_ordem_compra_gado bigint,
    integral smallint,
    situacao_lote text,
    rastreado smallint,
    habilitado_ue smallint,
    qtde_graxa_boi numeric,
    qtde_graxa_vaca numeric,
    data_fechamento timestamp,
    usuario_fechamento text,
    data_encerramento timestamp,
    usuario_encerramento text,
    CONSTRAINT pk_lote_abate PRIMARY KEY (id_lote_abate)
);

CREATE INDEX ix_lote_abate_id_ordem_compra_gado ON vorna_pec.lote_abate (id_ordem_compra_gado);

CREATE TABLE vorna_pec.lote_abate_curral (
    id_lote_abate_curral bigint NOT NULL,
    id_lote_abate bigint,
    id_item_recebimento_gado bigint,
    numero_curral text,
    quantidade integer,
    quantidade_morto integer,
    quantidade_rejeitado integer,
    quantidade_emergencia integer,
    situacao text,
    observacao text,
    rastreado smallint,
    CONSTRAINT pk_lote_abate_curral PRIMARY KEY (id_lote_abate_curral)
);

CREATE INDEX ix_lote_abate_curral_id_lote_abate ON vorna_pec.lote_abate_curral (id_lote_abate);
CREATE INDEX ix_lote_abate_curral_id_item_recebimento_gado ON vorna_pec.lote_abate_curral (id_item_recebimento_gado);

CREATE TABLE vorna_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor bigint NOT NULL,
    id_ordem_compra_gado bigint,
    CONSTRAINT pk_nota_fiscal_produtor PRIMARY KEY (id_nota_fiscal_produtor)
);

CREATE INDEX ix_nota_fiscal_produtor_id_ordem_compra_gado ON vorna_pec.nota_fiscal_produtor (id_ordem_compra_gado);

CREATE TABLE vorna_pec.ordem_compra_gado (
    id_ordem_compra_gado bigint NOT NULL,
    id_ordem_compra_integracao bigint,
    codigo_empresa integer,
    data_abate timestamp,
    id_linha_producao bigint,
    CONSTRAINT pk_ordem_compra_gado PRIMARY KEY (id_ordem_compra_gado)
);

CREATE INDEX ix_ordem_compra_gado_codigo_empresa ON vorna_pec.ordem_compra_gado (codigo_empresa);
CREATE INDEX ix_ordem_compra_gado_id_linha_producao ON vorna_pec.ordem_compra_gado (id_linha_producao);

CREATE TABLE vorna_pec.parametros (
    codigo_empresa integer,
    habilitado_ue smallint
);

CREATE INDEX ix_parametros_codigo_empresa ON vorna_pec.parametros (codigo_empresa);

CREATE TABLE vorna_pec.pesagem_desossa (
    id_pesagem_desossa bigint NOT NULL,
    data_movimento timestamp,
    id_lote_entrada bigint,
    id_tabela_pcp bigint,
    id_linha_producao bigint,
    sequencial_produto bigint,
    nome_terminal text,
    CONSTRAINT pk_pesagem_desossa PRIMARY KEY (id_pesagem_desossa)
);

CREATE INDEX ix_pesagem_desossa_id_lote_entrada ON vorna_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX ix_pesagem_desossa_id_tabela_pcp ON vorna_pec.pesagem_desossa (id_tabela_pcp);
CREATE INDEX ix_pesagem_desossa_id_linha_producao ON vorna_pec.pesagem_desossa (id_linha_producao);
CREATE INDEX ix_pesagem_desossa_sequencial_produto ON vorna_pec.pesagem_desossa (sequencial_produto);
CREATE INDEX ix_pesagem_desossa_data_movimento ON vorna_pec.pesagem_desossa (data_movimento);
CREATE INDEX ix_pesagem_desossa_nome_terminal ON vorna_pec.pesagem_desossa (nome_terminal);

CREATE TABLE vorna_pec.pesagem_gado (
    id_pesagem_gado bigint NOT NULL,
    CONSTRAINT pk_pesagem_gado PRIMARY KEY (id_pesagem_gado)
);


CREATE TABLE vorna_pec.recebimento_gado (
    id_recebimento_gado bigint NOT NULL,
    data_emissao timestamp,
    conferente text,
    id_propriedade_rural bigint,
    id_ordem_compra_gado bigint,
    id_entidade_proprietario bigint,
    observacao text,
    id_pesagem_gado bigint,
    meio_transporte text,
    pecuarista_principal text,
    km_recebimento numeric,
    km_negociado numeric,
    data_embarque timestamp,
    data_chegada timestamp,
    placa_caminhao text,
    valor_frete numeric,
    km_negociado_terra numeric,
    tempo_viagem numeric,
    cabecas_negociada integer,
    uf_placa varchar(2),
    usuario_fechamento text,
    data_fechamento timestamp,
    CONSTRAINT pk_recebimento_gado PRIMARY KEY (id_recebimento_gado)
);

CREATE INDEX ix_recebimento_gado_id_ordem_compra_gado ON vorna_pec.recebimento_gado (id_ordem_compra_gado);
CREATE INDEX ix_recebimento_gado_id_pesagem_gado ON vorna_pec.recebimento_gado (id_pesagem_gado);

CREATE TABLE vorna_pec.registro_abate (
    cracha text,
    data_abate timestamp,
    codigo_empresa integer,
    imprimiu smallint,
    segunda_via smallint,
    usuario_segunda_via text
);

CREATE INDEX ix_registro_abate_codigo_empresa ON vorna_pec.registro_abate (codigo_empresa);
CREATE INDEX ix_registro_abate_cracha ON vorna_pec.registro_abate (cracha);
CREATE INDEX ix_registro_abate_data_abate ON vorna_pec.registro_abate (data_abate);
