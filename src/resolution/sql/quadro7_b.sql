/* Quadro 07, block B: the health spending financed by the entity's own resources from
   :INICIO to :FIM; rows 1 and 2 add to it, rows 3 to 9 are deductions (all positive).
   Each row is listed once per category matching the root code of current expenses.
   The IN lists of deductions 5 to 7 are the stored category lists, put in by the module:
   quoted codes with their own quotes doubled. Row 2 sums each liquidation's own amount,
   so a commitment liquidated in two parts is not counted twice. */
WITH RECURSIVE BLOCOB AS(
  SELECT 1 AS ORDEM, '(+) Gastos com Saúde – FUNÇÃO 10' AS DESCRICAO,
         CAST(COALESCE((SELECT COALESCE(SUM(DN.EMPMES), 0)
                        FROM DESPESA_NIVEL(:INICIO, :FIM) DN
                        INNER JOIN DESDIS DD ON DD.FICHA = DN.FICHA
                        INNER JOIN TABACAO TA ON TA.PROJATIV = DD.PROJATIV AND TA.ACAO = DD.ACAO
                        INNER JOIN TABCATEC TC ON TC.CATEC = DN.CATEC
                        WHERE (DD.FUNCAO = '10') AND (DD.BALCO NOT LIKE '3211%' OR DD.BALCO IS NULL)), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 2 AS ORDEM, '(+) Restosa Pagar Inscritos em Exercícios Anteriores e Liquidados no Atual Exercício' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(VL.VADEM) AS VALOR
                        FROM DESPES DP
                        INNER JOIN VIEWLIQ VL ON VL.PKEMP = DP.PKEMP
                        INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA
                        WHERE DP.CFPRO_ANT LIKE '10%' AND
                              DD.BALCO LIKE '3211%' AND
                              DD.RPROC = 'N' AND
                              VL.DATAE >= :INICIO), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 3 AS ORDEM, '(-) Restos a Pagar Não Processados relativos à Saúde, Inscritos no Exercício' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(CA.NPROCESSADO) AS VALOR
                        FROM CALCULA_APAGAR(:FIM) CA
                        INNER JOIN DESDIS DD ON DD.FICHA = CA.FICHA
                        WHERE DD.EXTRA = 'N' AND DD.CFPRO LIKE '10%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 4 AS ORDEM, '(-) Inativos e Pensionistas' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(DESPES.VADEM) AS VALOR
                        FROM DESPES
                        INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
                        WHERE DESPES.DATAE <= :FIM AND
                              (DESDIS.CFPRO LIKE '10%') AND
                              ((DESDIS.CATEC LIKE '_._.__.01%') OR (DESDIS.CATEC LIKE '_._.__.03%')) AND
                              DESDIS.MODALIDADE <> '91'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 5 AS ORDEM, '(-) Serviços de limpeza e tratamento de resíduos sólidos' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(DESPES.VADEM) AS VALOR
                        FROM DESPES
                        INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
                        WHERE DESPES.DATAE <= :FIM AND
                              DESDIS.CFPRO LIKE '10%' AND
                              DESDIS.CATEC IN ({{CATEC_ITEM5}}) AND
                              DESDIS.FONCODIGO LIKE '00%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 6 AS ORDEM, '(-) Assistência Médica e Odontológica a Servidores' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(DESPES.VADEM) AS VALOR
                        FROM DESPES
                        INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
                        WHERE DESPES.DATAE <= :FIM AND
                              DESDIS.CFPRO LIKE '10%' AND
                              DESDIS.CATEC IN ({{CATEC_ITEM6}}) AND
                              DESDIS.FONCODIGO LIKE '00%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 7 AS ORDEM, '(-) Saneamento Básico (Exceto para controle de vetores)' AS DESCRICAO,
         CAST(COALESCE((SELECT SUM(DESPES.VADEM) AS VALOR
                        FROM DESPES
                        INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA
                        WHERE DESPES.DATAE <= :FIM AND
                              DESDIS.CFPRO LIKE '10%' AND
                              DESDIS.CATEC IN ({{CATEC_ITEM7}}) AND
                              DESDIS.FONCODIGO LIKE '00%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 8 AS ORDEM, '(-) Despesas Realizadas com Recursos de Transferências Voluntárias' AS DESCRICAO,
         CAST(COALESCE((select cast(coalesce(sum(DESPES.VADEM), 0) as NUMERIC(18,2)) PERIODO
                        from DESPES
                        inner join DESDIS on DESDIS.FICHA = DESPES.FICHA
                        where (DESDIS.FUNCAO = '10') and
                              DESPES.DATAE <= :FIM and
                              (DESPES.VINGRUPO like '310%') and
                              (DESDIS.CATEC LIKE '3.1%') and
                              DESDIS.MODALIDADE <> '91'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
    UNION ALL
  SELECT 9 AS ORDEM, '(-) Outras Ações e Serviços Não Computados (Art. 4º da LC 141/2012)' AS DESCRICAO,
         CAST(COALESCE((select cast(coalesce(sum(DESPES.VADEM), 0) as NUMERIC(18,2)) PERIODO
                        from DESPES
                        inner join DESDIS on DESDIS.FICHA = DESPES.FICHA
                        where (DESDIS.FUNCAO = '10') and
                              DESPES.DATAE <= :FIM and
                              (DESPES.VINGRUPO like '310%') and
                              ((DESDIS.CATEC LIKE '3.3%') OR (DESDIS.CATEC LIKE '4%')) and
                              DESDIS.MODALIDADE <> '91'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM TABCATEC
  WHERE CATEC LIKE '3.0.00.00.00%'
) 
SELECT ORDEM, DESCRICAO, VALOR, (VALOR*-1) AS VALOR_NEGATIVO 
FROM BLOCOB 
ORDER BY ORDEM 
