-- Schema VORNA_MAT: materials, stores, movement types and the integration API.

CREATE TABLE vorna_mat.almoxarifado (
    codigo_almoxarifado integer NOT NULL,
    nome text,
    codigo_empresa integer,
    ativo smallint,
    CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado)
);

CREATE INDEX ix_almoxarifado_codigo_empresa ON vorna_mat.almoxarifado (codigo_empresa);

CREATE TABLE vorna_mat.endereco_almoxarifado (
    id_endereco_almoxarifado bigint NOT NULL,
    id_camara bigint,
    codigo_almoxarifado integer,
    descricao text,
    CONSTRAINT pk_endereco_almoxarifado PRIMARY KEY (id_endereco_almoxarifado)
);


CREATE TABLE vorna_mat.grupo (
    codigo_grupo integer NOT NULL,
    codigo_familia integer NOT NULL,
    ativo smallint,
    descricao text,
    CONSTRAINT pk_grupo PRIMARY KEY (codigo_grupo, codigo_familia)
);


CREATE TABLE vorna_mat.historico_bloqueio_material (
    tipo varchar(1),
    codigo_material bigint,
    data timestamp
);

CREATE INDEX ix_historico_bloqueio_material_codigo_material ON vorna_mat.historico_bloqueio_material (codigo_material);

CREATE TABLE vorna_mat.integracao_api (
    id_integracao_api bigint NOT NULL,
    nome text,
    url text,
    usuario text,
    senha text,
    CONSTRAINT pk_integracao_api PRIMARY KEY (id_integracao_api)
);


CREATE TABLE vorna_mat.integracao_log (
    id_integracao_log bigint NOT NULL,
    identificador text,
    chave text,
    chave_caracter text,
    id_integracao_recurso bigint,
    id_morlavikapi_contingencia bigint,
    timestamp_log varchar(19),
    situacao text,
    json_envio text,
    json_retorno text,
    mensagem_retorno text,
    resolve_integracao smallint,
    id_resolve_integracao bigint,
    CONSTRAINT pk_integracao_log PRIMARY KEY (id_integracao_log)
);

CREATE INDEX ix_integracao_log_id_integracao_recurso ON vorna_mat.integracao_log (id_integracao_recurso);
CREATE INDEX ix_integracao_log_id_resolve_integracao ON vorna_mat.integracao_log (id_resolve_integracao);
CREATE INDEX ix_integracao_log_identificador ON vorna_mat.integracao_log (identificador);
CREATE INDEX ix_integracao_log_chave ON vorna_mat.integracao_log (chave);

CREATE TABLE vorna_mat.integracao_recurso (
    id_integracao_recurso bigint NOT NULL,
    id_integracao_api bigint,
    nome_recurso text,
    stored_procedure text,
    CONSTRAINT pk_integracao_recurso PRIMARY KEY (id_integracao_recurso)
);

CREATE INDEX ix_integracao_recurso_id_integracao_api ON vorna_mat.integracao_recurso (id_integracao_api);

CREATE TABLE vorna_mat.material (
    codigo_material bigint NOT NULL,
    codigo_almoxarifado integer,
    id_layout_exp bigint,
    CONSTRAINT pk_material PRIMARY KEY (codigo_material)
);

CREATE INDEX ix_material_id_layout_exp ON vorna_mat.material (id_layout_exp);

CREATE TABLE vorna_mat.parametro_materiais (
    codigo_empresa integer NOT NULL,
    dias_futuros_estoque integer,
    CONSTRAINT pk_parametro_materiais PRIMARY KEY (codigo_empresa)
);


CREATE TABLE vorna_mat.tipo_movimentacao (
    codigo_tipo_movimentacao integer NOT NULL,
    codigo_especie text,
    descricao text,
    especie_relacionada text,
    operacao varchar(1),
    classificacao varchar(1),
    CONSTRAINT pk_tipo_movimentacao PRIMARY KEY (codigo_tipo_movimentacao)
);

-- Stores as the line register lists them.
CREATE VIEW vorna_mat.v_almoxarifado AS
    SELECT codigo_almoxarifado, nome, codigo_empresa, ativo
      FROM vorna_mat.almoxarifado;
