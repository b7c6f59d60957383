-- Turns the error text a client received into a message for the operator.
--
-- The text is the server's message as the client shows it ("ERROR:  ...",
-- followed by DETAIL and CONTEXT lines). Server messages are read in English,
-- the cluster's message language. Returns null when nothing is recognised.
CREATE FUNCTION vorna.pkg_erro_mensagem_erro(p_erro text) RETURNS text
    LANGUAGE plpgsql STABLE
    AS $$
DECLARE
    v_texto text;
    v_restricao text;
    v_mensagem text;
    m text[];
BEGIN
    IF p_erro IS NULL OR btrim(p_erro) = '' THEN
        RETURN NULL;
    END IF;
    -- The message line itself, without severity prefix.
    v_texto := btrim(regexp_replace(split_part(p_erro, E'\n', 1), '^\s*(ERROR|FATAL|ERRO):\s*', ''));

    m := regexp_match(p_erro, 'constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        v_restricao := m[1];
        SELECT r.mensagem INTO v_mensagem
          FROM vorna.mensagem_restricao r
         WHERE r.nome_restricao = lower(v_restricao);
        IF v_mensagem IS NOT NULL THEN
            RETURN v_mensagem;
        END IF;
    END IF;

    IF p_erro ~ 'duplicate key value violates unique constraint' THEN
        m := regexp_match(p_erro, 'Key \((.*)\)=\((.*)\) already exists');
        IF m IS NOT NULL THEN
            RETURN 'Registro duplicado: já existe um registro com ' || upper(m[1]) || ' = ' || m[2] || '.';
        END IF;
        RETURN 'Registro duplicado: já existe um registro com estes dados (' || upper(v_restricao) || ').';
    END IF;

    IF p_erro ~ 'update or delete on table "[^"]+" violates foreign key constraint' THEN
        m := regexp_match(p_erro, 'violates foreign key constraint "[^"]+" on table "([^"]+)"');
        RETURN 'Existem registros dependentes em ' || upper(coalesce(m[1], '?'))
               || ': o registro não pode ser excluído nem alterado.';
    END IF;

    IF p_erro ~ 'insert or update on table "[^"]+" violates foreign key constraint' THEN
        m := regexp_match(p_erro, 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
        IF m IS NOT NULL THEN
            RETURN 'Registro relacionado não encontrado: ' || upper(m[1]) || ' = ' || m[2]
                   || ' não existe em ' || upper(m[3]) || '.';
        END IF;
        RETURN 'Registro relacionado não encontrado (' || upper(v_restricao) || ').';
    END IF;

    m := regexp_match(p_erro, 'null value in column "([^"]+)"');
    IF m IS NOT NULL AND p_erro ~ 'violates not-null constraint' THEN
        RETURN 'Campo obrigatório não informado: ' || upper(m[1]);
    END IF;

    IF p_erro ~ 'violates check constraint' THEN
        RETURN 'Valor não permitido (' || upper(v_restricao) || ').';
    END IF;

    m := regexp_match(p_erro, 'value too long for type character varying\((\d+)\)');
    IF m IS NOT NULL THEN
        RETURN 'Valor maior que o tamanho permitido (' || m[1] || ' caracteres).';
    END IF;

    -- A message raised on purpose by a trigger or routine of the plant.
    IF p_erro ~ 'PL/pgSQL function [^\n]* at RAISE' AND v_texto <> '' THEN
        RETURN v_texto;
    END IF;

    RETURN NULL;
END
$$;

INSERT INTO vorna.mensagem_restricao (nome_restricao, mensagem) VALUES
    ('ck_linha_producao_tipo_processo',
     'Tipo de processo da linha inválido: use D, M, T, E, I ou B.');
