-- Reversal of produced boxes (the weighing station's F11 and Alt+F11):
-- who reversed a box, when, why, and the pallet it was taken off; the
-- requests waiting for approval when reversals go through the workflow;
-- indexes of the station's last label and of a product's newest box.

ALTER TABLE vorna_pcp.lote_entrada
    ADD COLUMN id_motivo_estorno bigint
        CONSTRAINT fk_lote_entrada_id_motivo_estorno REFERENCES vorna_pcp.motivo_estorno_producao (id_motivo_estorno),
    ADD COLUMN usuario_estorno text,
    ADD COLUMN data_estorno timestamp,
    ADD COLUMN id_pallet_estorno bigint;

CREATE INDEX ix_lote_entrada_id_motivo_estorno ON vorna_pcp.lote_entrada (id_motivo_estorno);
CREATE INDEX ix_lote_entrada_id_pallet_estorno ON vorna_pcp.lote_entrada (id_pallet_estorno);

-- The station's last label ("<F8> Última Etq"): the terminal's newest
-- produced box, of one order or of any.
CREATE INDEX ix_lote_entrada_ultima_etiqueta_ordem
    ON vorna_pcp.lote_entrada (nome_terminal, id_tabela_pcp, data_etiqueta) WHERE producao = 1;
CREATE INDEX ix_lote_entrada_ultima_etiqueta
    ON vorna_pcp.lote_entrada (nome_terminal, data_etiqueta) WHERE producao = 1;
-- A product's newest box in stock (the label lookup by product).
CREATE INDEX ix_lote_entrada_produto_em_estoque
    ON vorna_pcp.lote_entrada (sequencial_produto, numero_caixa) WHERE producao = 1 AND expedido = 0;

-- A reversal asked for while reversals need approval (CONFIG_VORNA.UTILIZA_WF_PRODUCAO):
-- 'P' pending, 'A' approved, 'R' refused. One pending request per box.
CREATE SEQUENCE vorna_pcp.sq_solicitacao_estorno_producao;

CREATE TABLE vorna_pcp.solicitacao_estorno_producao (
    id_solicitacao_estorno bigint NOT NULL DEFAULT nextval('vorna_pcp.sq_solicitacao_estorno_producao'),
    id_lote_entrada bigint NOT NULL,
    id_motivo_estorno bigint,
    usuario text DEFAULT upper(session_user),
    data_solicitacao timestamp DEFAULT localtimestamp,
    situacao varchar(1) NOT NULL DEFAULT 'P',
    CONSTRAINT pk_solicitacao_estorno_producao PRIMARY KEY (id_solicitacao_estorno),
    CONSTRAINT ck_solicitacao_estorno_producao_situacao CHECK (situacao IN ('P', 'A', 'R')),
    CONSTRAINT fk_solicitacao_estorno_producao_id_lote_entrada FOREIGN KEY (id_lote_entrada)
        REFERENCES vorna_pcp.lote_entrada (id_lote_entrada) ON DELETE CASCADE,
    CONSTRAINT fk_solicitacao_estorno_producao_id_motivo_estorno FOREIGN KEY (id_motivo_estorno)
        REFERENCES vorna_pcp.motivo_estorno_producao (id_motivo_estorno)
);

CREATE UNIQUE INDEX uk_solicitacao_estorno_producao_pendente
    ON vorna_pcp.solicitacao_estorno_producao (id_lote_entrada) WHERE situacao = 'P';
CREATE INDEX ix_solicitacao_estorno_producao_id_motivo_estorno
    ON vorna_pcp.solicitacao_estorno_producao (id_motivo_estorno);

-- A deboning weighing made by the automatic process: its box, cancelled,
-- may still be reversed (the label lookup of the reversal reads it).
ALTER TABLE vorna_pec.pesagem_desossa ADD COLUMN gerada_processo_automatico smallint DEFAULT 0;

-- The contract and client an order item is produced for (the station's
-- production balance window groups by them).
ALTER TABLE vorna_pcp.item_tabela_pcp
    ADD COLUMN id_contrato bigint
        CONSTRAINT fk_item_tabela_pcp_id_contrato REFERENCES vorna_pcp.contrato (id_contrato),
    ADD COLUMN codigo_cliente bigint
        CONSTRAINT fk_item_tabela_pcp_codigo_cliente REFERENCES vorna_fin.cliente (codigo_cliente);
CREATE INDEX ix_item_tabela_pcp_id_contrato ON vorna_pcp.item_tabela_pcp (id_contrato);
CREATE INDEX ix_item_tabela_pcp_codigo_cliente ON vorna_pcp.item_tabela_pcp (codigo_cliente);
