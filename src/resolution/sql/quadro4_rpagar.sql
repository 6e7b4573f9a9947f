/* Quadro 04, unpaid commitments by year and budget unit. :inicio is 1 January and
   :termino 31 December of the exercise. The lines of earlier years' unpaid commitments
   are those whose extra-budgetary item has a balance account starting with 3211 (RPROC
   'S' processed); annulments are negative committed amounts, hence their sign change in
   BAIXA. 'RD' commitments, and every commitment whose PKEMPA points at one, are left out
   of the inscriptions. TRANSF only contributes its (year, unit) pairs; units missing
   from TABUNIDADE are left out.

   CALCULA_APAGAR is a pass over every commitment and its movements, so it is called once
   per date (PASSO 1 at :inicio, 2 at :termino); SALDOS keeps its amounts grouped by
   everything the members below select on, and each grouped row is handed to the members
   it belongs to (MEMBRO): 1 and 2 the balances at 1 January of the carried commitments not
   processed and processed, 3 and 4 the year's inscriptions not processed and processed, 5
   the (year, unit) pairs of TRANSF. A member only makes a row where its commitments are,
   and each keeps its own sum, nulls included, as when each called the procedure itself.
   Likewise the payments and the annulments of the carried commitments are one pass each,
   grouped by RPROC as well, so the rows of the processed and the not processed ones stay
   apart. The payments are summed by commitment before their commitment is looked up: one
   look-up per commitment in key order, where one per payment in date order read the
   commitments' pages over and over once they outgrew the page cache. */
WITH SALDOS AS (
  SELECT PASSO, ANO_RESTO, ANO_EMPENHO, CODLO, RPROC, INSCRITO,
         SUM(APAGAR) AS APAGAR, SUM(NPROCESSADO) AS NPROCESSADO, SUM(PROCESSADO) AS PROCESSADO
  FROM (SELECT a.PASSO,
               coalesce(despes.ano_RESTO, extract(year from despes.datae)) AS ANO_RESTO,
               EXTRACT(YEAR FROM DESPES.DATAE) AS ANO_EMPENHO,
               coalesce(despes.CODLO_ANT, desdis.CODLO) AS CODLO,
               CASE WHEN EXTRA.balco LIKE '3211%' THEN COALESCE(EXTRA.RPROC, 'N') END AS RPROC,
               CASE WHEN a.PASSO = 2 AND DESDIS.EXTRA = 'N'
                         AND (NOT DESPES.TPEM = 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE COALESCE(DESPES.PKEMPA, 0) = M.PKEMP AND M.TPEM = 'RD'))
                    THEN 1 ELSE 0 END AS INSCRITO,
               a.APAGAR, a.NPROCESSADO, a.PROCESSADO
        FROM (SELECT 1 AS PASSO, c.PKEMP, c.APAGAR, c.NPROCESSADO, c.PROCESSADO FROM calcula_apagar(:inicio) c
              UNION ALL
              SELECT 2, c.PKEMP, c.APAGAR, c.NPROCESSADO, c.PROCESSADO FROM calcula_apagar(:termino) c) a
        INNER JOIN despes ON despes.pkemp = a.pkemp
        INNER JOIN desdis ON desdis.ficha = despes.ficha
        LEFT JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa) x
  GROUP BY PASSO, ANO_RESTO, ANO_EMPENHO, CODLO, RPROC, INSCRITO
),
MEMBROS AS (
  SELECT 1 AS MEMBRO FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE UNION ALL
  SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE UNION ALL SELECT 5 FROM RDB$DATABASE
),
TABELA AS (
  SELECT ANO_RESTO, CODLO, SUM(SALDOANT_NPROC) AS SALDOANT_NPROC, SUM(SALDOANT_PROC) AS SALDOANT_PROC,
         SUM(INSCR_NPROC) AS INSCR_NPROC, SUM(INSCR_PROC) AS INSCR_PROC,
         0 AS PAGO_NPROC, 0 AS PAGO_PROC, 0 AS ANU_NPROC, 0 AS ANU_PROC, SUM(TRANSF) AS TRANSF
  FROM (SELECT m.MEMBRO, IIF(m.MEMBRO IN (3, 4), s.ANO_EMPENHO, s.ANO_RESTO) AS ANO_RESTO, s.CODLO,
               IIF(m.MEMBRO = 1, s.APAGAR, 0) AS SALDOANT_NPROC, IIF(m.MEMBRO = 2, s.APAGAR, 0) AS SALDOANT_PROC,
               IIF(m.MEMBRO = 3, s.NPROCESSADO, 0) AS INSCR_NPROC, IIF(m.MEMBRO = 4, s.PROCESSADO, 0) AS INSCR_PROC,
               IIF(m.MEMBRO = 5, s.PROCESSADO, 0) AS TRANSF
        FROM SALDOS s
        LEFT JOIN MEMBROS m ON (m.MEMBRO = 1 AND s.PASSO = 1 AND s.RPROC = 'N')
                            OR (m.MEMBRO = 2 AND s.PASSO = 1 AND s.RPROC = 'S')
                            OR (m.MEMBRO IN (3, 4) AND s.PASSO = 2 AND s.INSCRITO = 1)
                            OR (m.MEMBRO = 5 AND s.PASSO = 2 AND s.RPROC = 'N')
        WHERE m.MEMBRO IS NOT NULL) x
  GROUP BY MEMBRO, ANO_RESTO, CODLO
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0,
         IIF(MIN(COALESCE(EXTRA.RPROC, 'N')) = 'N', SUM(a.VAPAG), 0), IIF(MIN(COALESCE(EXTRA.RPROC, 'N')) = 'S', SUM(a.VAPAG), 0),
         0, 0, 0
  FROM (SELECT PKEMP, SUM(VAPAG) AS VAPAG FROM VIEWVAPAG WHERE DTPAG <= :termino GROUP BY PKEMP) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') IN ('N', 'S')
  GROUP BY 1, 2, COALESCE(EXTRA.RPROC, 'N')
  UNION
  SELECT coalesce(A.ano_RESTO, extract(year from A.datae)), coalesce(a.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0,
         IIF(MIN(COALESCE(EXTRA.RPROC, 'N')) = 'N', SUM(a.VADEM), 0), IIF(MIN(COALESCE(EXTRA.RPROC, 'N')) = 'S', SUM(a.VADEM), 0),
         0
  FROM DESPES a
  INNER JOIN desdis ON desdis.ficha = A.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE A.VADEM < 0 AND a.DATAE <= :termino AND EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') IN ('N', 'S')
  GROUP BY 1, 2, COALESCE(EXTRA.RPROC, 'N')
)
SELECT CAST(ANO_RESTO AS INTEGER) ANO, tabela.codlo, tabunidade.nome,
       CAST(SUM(SALDOANT_NPROC + SALDOANT_PROC) AS NUMERIC(18,2)) INICIAL,
       CAST(SUM(INSCR_NPROC + INSCR_PROC) AS NUMERIC(18,2)) INCRICAO,
       CAST(SUM(PAGO_NPROC + PAGO_PROC + (ANU_NPROC * -1) + (ANU_PROC * -1)) AS NUMERIC(18,2)) BAIXA,
       CAST(SUM(SALDOANT_NPROC + SALDOANT_PROC) + SUM(INSCR_NPROC + INSCR_PROC)
            - SUM(PAGO_NPROC + PAGO_PROC + (ANU_NPROC * -1) + (ANU_PROC * -1)) AS NUMERIC(18,2)) ATUAL
FROM TABELA
INNER JOIN tabunidade ON tabunidade.codlo = tabela.codlo
GROUP BY 1, 2, 3
ORDER BY 1, 2
