-- Schema VORNA_VEN: products, packagings, sales orders and label layouts.

CREATE TABLE vorna_ven.embalagem (
    id_embalagem bigint NOT NULL,
    utiliza_embalagem_plastica smallint,
    peso_embalagem_plastica numeric,
    peso numeric,
    CONSTRAINT pk_embalagem PRIMARY KEY (id_embalagem)
);


CREATE TABLE vorna_ven.layout_exp (
    id_layout_exp bigint NOT NULL,
    descricao text,
    sql text,
    ativo smallint,
    novo_layout smallint,
    layout_etiqueta text,
    layout_etiqueta_300dpi text,
    layout_etiqueta_600dpi text,
    prefixo text,
    extensao text,
    tipo text,
    id_idioma bigint,
    codigo_empresa integer,
    data_utilizacao timestamp,
    CONSTRAINT pk_layout_exp PRIMARY KEY (id_layout_exp)
);

CREATE INDEX ix_layout_exp_codigo_empresa ON vorna_ven.layout_exp (codigo_empresa);

CREATE TABLE vorna_ven.layout_exp_campo (
    id_layout_exp_campo bigint NOT NULL,
    id_layout_exp_registro bigint,
    ordem integer,
    tipo varchar(1),
    formato text,
    tamanho integer,
    conteudo text,
    nome text,
    elimina_espaco_vazio smallint,
    CONSTRAINT pk_layout_exp_campo PRIMARY KEY (id_layout_exp_campo)
);

CREATE INDEX ix_layout_exp_campo_id_layout_exp_registro ON vorna_ven.layout_exp_campo (id_layout_exp_registro);

CREATE TABLE vorna_ven.layout_exp_grf (
    id_layout_exp bigint NOT NULL,
    id_pacote_grf bigint NOT NULL,
    CONSTRAINT pk_layout_exp_grf PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE INDEX ix_layout_exp_grf_id_pacote_grf ON vorna_ven.layout_exp_grf (id_pacote_grf);

CREATE TABLE vorna_ven.layout_exp_registro (
    id_layout_exp_registro bigint NOT NULL,
    id_layout_exp bigint,
    ordem integer,
    fixo smallint,
    CONSTRAINT pk_layout_exp_registro PRIMARY KEY (id_layout_exp_registro)
);

CREATE INDEX ix_layout_exp_registro_id_layout_exp ON vorna_ven.layout_exp_registro (id_layout_exp);

CREATE TABLE vorna_ven.linha (
    codigo_linha integer NOT NULL,
    origem varchar(1),
    descricao text,
    CONSTRAINT pk_linha PRIMARY KEY (codigo_linha)
);


CREATE TABLE vorna_ven.ordem_venda (
    id_ordem_venda bigint NOT NULL,
    id_destino_abate bigint,
    CONSTRAINT pk_ordem_venda PRIMARY KEY (id_ordem_venda)
);

CREATE INDEX ix_ordem_venda_id_destino_abate ON vorna_ven.ordem_venda (id_destino_abate);

CREATE TABLE vorna_ven.produto (
    sequencial_produto bigint NOT NULL,
    id_grupo bigint,
    codigo_produto text,
    codigo_unidade_medida text,
    descricao text,
    codigo_material bigint,
    peso_bruto numeric,
    codigo_barra text,
    id_embalagem bigint,
    permite_peso_padrao smallint,
    tipo_peso_padrao varchar(1),
    quantidade_embalagem integer,
    embalagem_individual numeric,
    embalagem_coletiva numeric,
    especie_volume text,
    peso_liquido numeric,
    tipo_classificacao text,
    utiliza_gancheira smallint,
    tara_gancheira numeric,
    tara_carretilha numeric,
    valida_producao_peso_padrao smallint,
    variacao_peso_padrao_minimo numeric,
    variacao_peso_padrao_maximo numeric,
    dias_validade integer,
    calcula_validade_sobre varchar(1),
    utiliza_pre_pesagem smallint,
    imprimir_etiqueta_producao smallint,
    exige_etiqueta_interna smallint,
    quantidade_minima_pecas integer,
    quantidade_maxima_pecas integer,
    utiliza_recipiente_industrial smallint,
    tara_vara numeric,
    tara_producao numeric,
    CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto)
);

CREATE INDEX ix_produto_id_grupo ON vorna_ven.produto (id_grupo);
CREATE INDEX ix_produto_codigo_material ON vorna_ven.produto (codigo_material);
CREATE INDEX ix_produto_id_embalagem ON vorna_ven.produto (id_embalagem);
CREATE INDEX ix_produto_codigo_produto ON vorna_ven.produto (codigo_produto);

CREATE TABLE vorna_ven.produto_ean (
    codigo_ean text,
    sequencial_produto bigint,
    codigo_empresa integer,
    padrao varchar(2)
);

CREATE INDEX ix_produto_ean_sequencial_produto ON vorna_ven.produto_ean (sequencial_produto);
CREATE INDEX ix_produto_ean_codigo_empresa ON vorna_ven.produto_ean (codigo_empresa);
CREATE INDEX ix_produto_ean_codigo_ean ON vorna_ven.produto_ean (codigo_ean);

CREATE TABLE vorna_ven.produto_pcp (
    sequencial_produto bigint,
    id_idioma bigint,
    descricao text
);

CREATE INDEX ix_produto_pcp_sequencial_produto ON vorna_ven.produto_pcp (sequencial_produto);

CREATE TABLE vorna_ven.recepcao_produto (
    id_recepcao_produto bigint NOT NULL,
    data_recepcao timestamp,
    CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto)
);

