/* Quadro 07, block A: the revenues from taxes and constitutional transfers received
   from :INICIO to :FIM. Each item sums the receipts of the revenue items its condition
   selects and is listed once for each revenue title its pattern matches (so a pattern
   that matches no title leaves the item out, and one that matches two lists it twice).
   The FPM's title is matched in the same shape as the others' ("1718.01.2.0.00").
   Every receipt enters the total once, on the same lines as the education statement:
   the detail digit (character 11 of the code) splits each revenue. Items 1 to 4 take
   their tax with its own fines and interest, but not its active debt (digit 3) nor the
   debt's fines, interest and correction (digit 4). Item 5 takes the active debt
   collected of groups 11 and 12, those four taxes' included. Item 6 takes the fines,
   interest and correction of the four taxes' debt (digit 4) and, of the other revenues
   of groups 11 and 12, their fines, interest and correction (digits 2 and 4 to 9, as the
   health annex splits them); principal (digit 1) of other taxes, fees and contributions
   is not a base of the 15 %. */
WITH RECURSIVE BLOCOA AS(
  SELECT 1 AS ORDEM, 'Imposto sobre a Propriedade Predial e Territorial Urbana - IPTU' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1118.01.1%'
                          AND SUBSTRING(RD.CODRE FROM 11 FOR 1) NOT IN ('3', '4')), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1118.01.1.0.00%'
    UNION ALL
  SELECT 2 AS ORDEM, 'Imposto sobre Transmissão Inter Vivos - ITBI' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1118.01.4%'
                          AND SUBSTRING(RD.CODRE FROM 11 FOR 1) NOT IN ('3', '4')), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1118.01.4.0.00%'
    UNION ALL
  SELECT 3 AS ORDEM, 'Imposto sobre Serviços de Qualquer Natureza - ISS' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1118.02.3%'
                          AND SUBSTRING(RD.CODRE FROM 11 FOR 1) NOT IN ('3', '4')), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1118.02.3.0.00%'
    UNION ALL
  SELECT 4 AS ORDEM, 'Imposto de Renda Retido na Fonte - IRRF' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1113.03%'
                          AND SUBSTRING(RD.CODRE FROM 11 FOR 1) NOT IN ('3', '4')), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1113.03.0.0.00%'
    UNION ALL
  SELECT 5 AS ORDEM, 'Dívida Ativa Tributária' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE (RD.CODRE LIKE '11__.__._.3%' OR RD.CODRE LIKE '12__.__._.3%')
                          AND RD.EXTRA = 'N'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1100.00.0.0.00%'
    UNION ALL
  SELECT 6 AS ORDEM, 'Multas, Juros de Mora e Atualização Monetária de Impostos e Dívida Ativa (Proveniente de Impostos)' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE (RD.CODRE LIKE '11__.__._._%' OR RD.CODRE LIKE '12__.__._._%')
                          AND (SUBSTRING(RD.CODRE FROM 11 FOR 1) = '4'
                               OR (SUBSTRING(RD.CODRE FROM 11 FOR 1) IN ('2', '5', '6', '7', '8', '9')
                                   AND NOT (RD.CODRE LIKE '1118.01.1%' OR RD.CODRE LIKE '1118.01.4%'
                                            OR RD.CODRE LIKE '1118.02.3%' OR RD.CODRE LIKE '1113.03%')))), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1100.00.0.0.00%'
    UNION ALL
  SELECT 7 AS ORDEM, 'Cota Parte do FPM' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1718.01.2%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1718.01.2.0.00%'
    UNION ALL
  SELECT 8 AS ORDEM, 'Cota Parte do ICMS' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1728.01.1%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1728.01.1.0.00%'
    UNION ALL
  SELECT 9 AS ORDEM, 'ICMS - Desoneração - LC nº 87/1996' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1718.06.1%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1718.06.0.0.00%'
    UNION ALL
  SELECT 10 AS ORDEM, 'Cota Parte do IPI-Exportação' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1728.01.3%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1728.01.3.0.00%'
    UNION ALL
  SELECT 11 AS ORDEM, 'Cota Parte do ITR' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1718.01.5%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1718.01.5.0.00%'
    UNION ALL
  SELECT 12 AS ORDEM, 'Cota Parte do IPVA' AS DESCRICAO, RT.CODRE AS NT,
         UPPER(CAST(RT.NOMRE AS VARCHAR(60))) AS NOMETITULO,
         CAST(COALESCE((SELECT SUM(RN.MES) FROM RECEITA_NIVEL(:INICIO, :FIM) RN
                        INNER JOIN RECDIS RD ON RD.FICHA = RN.FICHA
                        WHERE RD.CODRE LIKE '1728.01.2%'), 0) AS NUMERIC(18,2)) AS VALOR
  FROM RECTAB RT
  WHERE RT.CODRE LIKE '1728.01.2.0.00%'
) 
SELECT ORDEM, DESCRICAO, VALOR 
FROM BLOCOA  
ORDER BY ORDEM 
