-- Demo plant: stop categories and their reasons for the stop screen of the
-- stations of company 1 (its parameters switch the stop control on, 10 idle
-- minutes).

INSERT INTO vorna_pcp.categoria_parada (id_categoria_parada, descricao)
VALUES
    (1, 'Manutenção'),
    (2, 'Falta de Matéria-Prima'),
    (3, 'Limpeza'),
    (4, 'Pausa');

INSERT INTO vorna_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao)
VALUES
    (11, 1, 'Balança com defeito'),
    (12, 1, 'Impressora com defeito'),
    (13, 1, 'Esteira parada'),
    (21, 2, 'Aguardando carcaças'),
    (22, 2, 'Aguardando embalagens'),
    (31, 3, 'Limpeza programada'),
    (32, 3, 'Troca de produto'),
    (41, 4, 'Refeição'),
    (42, 4, 'Ginástica laboral');
