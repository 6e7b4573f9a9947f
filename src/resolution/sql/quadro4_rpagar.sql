/* Quadro 04, unpaid commitments by year and budget unit. :inicio is 1 January and
   :termino 31 December of the exercise. The lines of earlier years' unpaid commitments
   are those whose extra-budgetary item has a balance account starting with 3211 (RPROC
   'S' processed); annulments are negative committed amounts, hence their sign change in
   BAIXA. 'RD' commitments, and every commitment whose PKEMPA points at one, are left out
   of the inscriptions. TRANSF only contributes its (year, unit) pairs; units missing
   from TABUNIDADE are left out. */
WITH TABELA AS (
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)) AS ANO_RESTO,
         coalesce(despes.CODLO_ANT, desdis.CODLO) AS codlo,
         SUM(a.apagar) AS SALDOANT_NPROC, 0 AS SALDOANT_PROC, 0 AS INSCR_NPROC, 0 AS INSCR_PROC,
         0 AS PAGO_NPROC, 0 AS PAGO_PROC, 0 AS ANU_NPROC, 0 AS ANU_PROC, 0 AS TRANSF
  FROM calcula_apagar(:inicio) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, SUM(a.apagar), 0, 0, 0, 0, 0, 0, 0
  FROM calcula_apagar(:inicio) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT EXTRACT(YEAR FROM DESPES.DATAE), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, SUM(a.NPROCESSADO), 0, 0, 0, 0, 0, 0
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  WHERE DESDIS.EXTRA = 'N'
    AND (NOT DESPES.TPEM = 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE COALESCE(DESPES.PKEMPA, 0) = M.PKEMP AND M.TPEM = 'RD'))
  GROUP BY 1, 2
  UNION
  SELECT EXTRACT(YEAR FROM DESPES.DATAE), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, SUM(a.PROCESSADO), 0, 0, 0, 0, 0
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  WHERE DESDIS.EXTRA = 'N'
    AND (NOT DESPES.TPEM = 'RD' AND NOT EXISTS (SELECT 1 FROM DESPES M WHERE COALESCE(DESPES.PKEMPA, 0) = M.PKEMP AND M.TPEM = 'RD'))
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, SUM(a.VAPAG), 0, 0, 0, 0
  FROM VIEWVAPAG a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND a.DTPAG <= :termino AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, SUM(a.VAPAG), 0, 0, 0
  FROM VIEWVAPAG a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND a.DTPAG <= :termino AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(A.ano_RESTO, extract(year from A.datae)), coalesce(a.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, SUM(a.VADEM), 0, 0
  FROM DESPES a
  INNER JOIN desdis ON desdis.ficha = A.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE A.VADEM < 0 AND a.DATAE <= :termino AND EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(A.ano_RESTO, extract(year from A.datae)), coalesce(a.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, 0, SUM(a.VADEM), 0
  FROM DESPES a
  INNER JOIN desdis ON desdis.ficha = A.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE A.VADEM < 0 AND a.DATAE <= :termino AND EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'S'
  GROUP BY 1, 2
  UNION
  SELECT coalesce(despes.ano_RESTO, extract(year from despes.datae)), coalesce(despes.CODLO_ANT, desdis.CODLO),
         0, 0, 0, 0, 0, 0, 0, 0, sum(A.PROCESSADO)
  FROM calcula_apagar(:termino) a
  INNER JOIN despes ON despes.pkemp = a.pkemp
  INNER JOIN desdis ON desdis.ficha = despes.ficha
  INNER JOIN extra ON extra.extra = desdis.ficha_extra and extra.empresa = desdis.empresa
  WHERE EXTRA.balco LIKE '3211%' AND COALESCE(EXTRA.RPROC, 'N') = 'N'
  GROUP BY 1, 2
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
