-- Demo plant: companies, who may use them, form rights, configuration.

INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, sif, cgc) VALUES
    (1, 'Frigorífico Vorna Demonstração Ltda', '1234', '12.345.678/0001-90'),
    (2, 'Vorna Alimentos Filial Sul Ltda', '5678', '12.345.678/0002-71');

INSERT INTO vorna.empresa_usuario (usuario, codigo_empresa) VALUES
    ('OPERADOR', 1),
    ('SUPERVISOR', 1),
    ('SUPERVISOR', 2);

-- The supervisor may change every register; the operator only plans pre-labels.
INSERT INTO vorna.direito_formulario (usuario, formulario, inserir, alterar, excluir) VALUES
    ('SUPERVISOR', '*', 1, 1, 1),
    ('OPERADOR', 'TF_PREETIQUETA', 1, 1, 0),
    ('OPERADOR', 'TF_PREETIQUETAPRODUTO', 1, 1, 0),
    ('OPERADOR', 'TF_PREETIQUETAQUANTIDADE', 1, 1, 0);

INSERT INTO vorna.config_vorna (arquivo_balanca, utiliza_rendimento, permite_data_abate_impres_etq,
                                utiliza_wf_producao, utiliza_ctb_custo)
VALUES (NULL, 0, 0, 0, 0);

INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES
    (1, 'Câmara de Produtos Acabados', 1, 1),
    (2, 'Almoxarifado de Insumos', 1, 1),
    (3, 'Câmara Filial Sul', 2, 1);

INSERT INTO vorna_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie, descricao,
                                         especie_relacionada, operacao, classificacao) VALUES
    (1, 'PRD', 'Entrada de Produção', NULL, 'E', 'P'),
    (2, 'RPR', 'Reprocessamento', NULL, 'E', 'P'),
    (3, 'RCL', 'Reclassificação', NULL, 'E', 'P'),
    (4, 'REQ', 'Requisição de Insumos', NULL, 'S', 'R');

INSERT INTO vorna_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES
    (1, 'Erro de pesagem'),
    (2, 'Produto trocado');

INSERT INTO vorna_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'Etiqueta danificada'),
    (2, 'Etiqueta ilegível');

INSERT INTO vorna_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES
    (1, '00000000', 1),
    (2, '00000000', 1);

INSERT INTO vorna_pec.parametros (codigo_empresa, habilitado_ue) VALUES
    (1, 0),
    (2, 0);

INSERT INTO vorna_rh.funcionario (username, imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,
                                  imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos,
                                  imprimir_etiq_industrializado, utiliza_peso_padrao,
                                  permite_alterar_data_impressa, permite_impressao_2_via,
                                  permite_reimpressao_etiquetas, permite_alterar_lote_imp_eqta,
                                  solicita_senha_altera_lote) VALUES
    ('OPERADOR', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1),
    ('SUPERVISOR', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0);

-- A small logo (48 x 24 PNG) for the reports of both companies.
UPDATE vorna_fis.empresa
   SET logotipo = decode('89504e470d0a1a0a0000000d4948445200000030000000180802000000339fe98b000000a24944415478daed97490e8030084539846b8fed757561e2420be53389898d4bfb79943294f6668b9a026dcbfafaf705a0ebdc8a214e8be313aa64bad9624356c3f4b422dda16ca6a1fee452e73171caf32ccb60123455691fcb24ab69eb5014d35407288c7e268d0256a93d4ccabd70ebb031e977597a19ca04fd6f6caea8c7283d2545c1105fd7f8a1a928363f293c77ccf91830a0711ddbe361d789f17f75b0eb009ad2bdc9f8ab2be20000000049454e44ae426082', 'hex');
