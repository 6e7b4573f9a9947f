/* Modelo 22: the additional credits opened by decree (entries of sources 1 to 4 with a
   positive value) and the annulments that fund them (source 1, negative), by decree, law,
   publication, budget line, nature and origin; by decree, then from the largest value.
   A credit's nature is its line's: supplementary on a line with an initial allocation (or
   none and no other kind), else special or extraordinary. An annulment funds the credits
   its decree opens from annulments, so it bears their nature (an ordinary line annulled for
   a special credit is printed as special); only when those credits are of several natures,
   or there are none, does it bear its own line's. */
WITH LINHA AS (
  SELECT X.FICHA, X.CODLO || ' - ' || X.CFPRO AS FUNCIONAL,
    CASE WHEN (X.DOTAC > 0) OR (X.DOTAC = 0 AND X.CREDITO NOT IN ('ES', 'EX')) THEN 'Suplementar'
      WHEN X.DOTAC = 0 AND X.CREDITO = 'ES' THEN 'Especial'
      WHEN X.DOTAC = 0 AND X.CREDITO = 'EX' THEN 'Extraordinário' ELSE '' END AS NATUREZA
  FROM DESDIS X
),
CREDITO_ANULACAO AS (
  SELECT Z.DECRETO, MIN(L.NATUREZA) AS NATUREZA
  FROM DESALD Z
  INNER JOIN LINHA L ON L.FICHA = Z.FICHA
  WHERE Z.IE = 1 AND Z.VALOR > 0
  GROUP BY Z.DECRETO
  HAVING MIN(L.NATUREZA) = MAX(L.NATUREZA)
)
SELECT A.DECRETONUM AS DECRETO, A.LEI, A.DATAPUB, L.FUNCIONAL, L.NATUREZA,
  CASE Z.IE WHEN 1 THEN 'Anulação Total ou Parcial' WHEN 2 THEN 'Excesso de Arrecadação'
    WHEN 3 THEN 'Superávit Financeiro' WHEN 4 THEN 'Operação de Crédito' ELSE '' END AS ORIGEM,
  SUM(Z.VALOR) AS VALOR
FROM DESALD Z
INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
INNER JOIN LINHA L ON L.FICHA = Z.FICHA
WHERE Z.IE >= 1 AND Z.IE < 5 AND Z.VALOR > 0
GROUP BY 1, 2, 3, 4, 5, 6
UNION ALL
SELECT A.DECRETONUM, A.LEI, A.DATAPUB, L.FUNCIONAL, COALESCE(K.NATUREZA, L.NATUREZA),
  'Anulação Total ou Parcial', SUM(Z.VALOR)
FROM DESALD Z
INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
INNER JOIN LINHA L ON L.FICHA = Z.FICHA
LEFT JOIN CREDITO_ANULACAO K ON K.DECRETO = Z.DECRETO
WHERE Z.IE = 1 AND Z.VALOR < 0
GROUP BY 1, 2, 3, 4, 5, 6
ORDER BY 1, 7 DESC, 4
