/* Demo rows for the entity and fund registries: a fund still without its court organ
   code, in both exercises, for the "Fundos" screen to fill in. */

UPDATE OR INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, CGC, ENDERECO, BAIRRO, CEP, COD_VQT)
VALUES (3, 'FMDCA', 'FUNDO MUNICIPAL DOS DIREITOS DA CRIANÇA E DO ADOLESCENTE', '27.384.156/0001-70',
    'RUA SÃO BENEDITO, 12', 'VILA NOVA', '19990-020', NULL)
MATCHING (FUNDO);
