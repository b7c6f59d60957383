-- The integration service of the demo plant: tools/integration-sim, which
-- scripts/run-demo starts on port 8099 with these credentials. Line 2
-- (Miúdos) sends its slaughter data to it; purchase order 900 is known to the
-- service (integration id 55001), order 901 is not.
INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
    (2, 'MORLAVIKAPI', 'http://127.0.0.1:8099', 'vorna', 'morlavik-demo');

INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
    (1, 2, 'EscalaAbate', '/api/escala-abate'),
    (2, 2, 'PesagemAbate', '/api/pesagem-abate'),
    (3, 2, 'Recebimento', '/api/recebimento');

UPDATE vorna_pcp.linha_producao
   SET utiliza_integ_api_morlavik = 1, id_integracao_api = 2, modo_operacao_integracao = 0
 WHERE id_linha_producao = 2;

INSERT INTO vorna_pec.pesagem_gado (id_pesagem_gado) VALUES (900);

INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, id_ordem_compra_integracao, codigo_empresa, data_abate,
                                         id_linha_producao) VALUES
    (900, 55001, 1, '2026-03-16', 2),
    (901, NULL, 1, '2026-03-16', 2);

INSERT INTO vorna_pec.recebimento_gado (id_recebimento_gado, data_emissao, conferente, id_propriedade_rural,
                                        id_ordem_compra_gado, id_entidade_proprietario, observacao, id_pesagem_gado,
                                        meio_transporte, pecuarista_principal, km_recebimento, km_negociado,
                                        data_embarque, data_chegada, placa_caminhao, valor_frete, km_negociado_terra,
                                        tempo_viagem, cabecas_negociada, uf_placa, usuario_fechamento,
                                        data_fechamento) VALUES
    (900, '2026-03-15 07:10:00', 'João Conferente', 31, 900, 4102, 'Chegada com chuva; "lote" conferido', 900,
     'Rodoviário', 'Fazenda Boa Esperança', 245.3, 240, '2026-03-15 01:30:00', '2026-03-15 06:35:00', 'ABC1D23',
     1850.75, 12.5, 5.08, 42, 'MS', 'SUPERVISOR', '2026-03-15 08:00:00');

INSERT INTO vorna_pec.item_recebimento_gado (id_item_recebimento_gado, id_especie_gado, id_recebimento_gado,
                                             quantidade, id_raca) VALUES
    (900, 1, 900, 30, 2),
    (901, 2, 900, 12, NULL);

INSERT INTO vorna_pec.lote_abate (id_lote_abate, numero_lote, sequencia, data, id_ordem_compra_gado, integral,
                                  situacao_lote, rastreado, habilitado_ue, qtde_graxa_boi, qtde_graxa_vaca,
                                  data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento) VALUES
    (900, 9001, 1, '2026-03-16', 900, 1, 'F', 1, 0, 1.5, 0, '2026-03-16 17:00:00', 'SUPERVISOR', NULL, NULL),
    (901, 9002, 2, '2026-03-16', 901, 0, 'A', 0, 0, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO vorna_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral,
                                         quantidade, quantidade_morto, quantidade_rejeitado, quantidade_emergencia,
                                         situacao, observacao, rastreado) VALUES
    (900, 900, 900, 'C-07', 30, 0, 1, 0, 'A', NULL, 1),
    (901, 900, 901, 'C-08', 12, 1, 0, 0, 'A', 'Vaca caída no desembarque', 0);

INSERT INTO vorna_pec.carcaca_pesagem (id_carcaca_pesagem, id_classificacao_pesagem, carcaca1, carcaca2, peso1, peso2,
                                       id_qualidade_carcaca, id_tipificacao_gado, id_lote_abate, id_especie_gado,
                                       id_tipificacao_carcaca, id_endereco_almoxarifado, origem, modificado, tara,
                                       id_ocorrencia_abate, nome_terminal) VALUES
    (900, 1, 1, 2, 132.4, 131.9, 1, 3, 900, 1, 2, NULL, 'B', 0, 0.8, NULL, 'BALANCA-01'),
    (901, 1, 3, 4, 128, 127.65, 1, 3, 900, 1, 2, NULL, 'B', 1, 0.8, NULL, 'BALANCA-01');

INSERT INTO vorna_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado) VALUES (900, 900);

INSERT INTO vorna_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor) VALUES
    (900, 900),
    (901, 900);
