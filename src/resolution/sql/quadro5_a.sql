/* Quadro 05, block A: the decrees of supplementary credits, one line per decree with
   the credits it opened by source (1 annulment of allocations, 2 excess revenue,
   3 financial surplus, 4 credit operations). A line is supplementary when it has an
   initial allocation, or none and a credit kind other than special or extraordinary. */
WITH RECURSIVE TABELA AS (
  SELECT A.DECRETO, A.DATAPUB, A.VEICPUB, SUM(Z.VALOR) AS ANULACAO, 0 AS EXCESSO, 0 AS SUPERAVIT, 0 AS OPERACAO
  FROM DESALD Z
  INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
  INNER JOIN DESDIS X ON X.ficha = Z.ficha
  WHERE Z.IE = 1 AND ((X.dotac > 0) OR (X.dotac = 0 AND X.credito NOT IN ('ES','EX'))) AND Z.VALOR > 0
  GROUP BY 1, 2, 3
  UNION ALL
  SELECT A.DECRETO, A.DATAPUB, A.VEICPUB, 0, SUM(Z.VALOR), 0, 0
  FROM DESALD Z
  INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
  INNER JOIN DESDIS X ON X.ficha = Z.ficha
  WHERE Z.IE = 2 AND ((X.dotac > 0) OR (X.dotac = 0 AND X.credito NOT IN ('ES','EX'))) AND Z.VALOR > 0
  GROUP BY 1, 2, 3
  UNION ALL
  SELECT A.DECRETO, A.DATAPUB, A.VEICPUB, 0, 0, SUM(Z.VALOR), 0
  FROM DESALD Z
  INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
  INNER JOIN DESDIS X ON X.ficha = Z.ficha
  WHERE Z.IE = 3 AND ((X.dotac > 0) OR (X.dotac = 0 AND X.credito NOT IN ('ES','EX'))) AND Z.VALOR > 0
  GROUP BY 1, 2, 3
  UNION ALL
  SELECT A.DECRETO, A.DATAPUB, A.VEICPUB, 0, 0, 0, SUM(Z.VALOR)
  FROM DESALD Z
  INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
  INNER JOIN DESDIS X ON X.ficha = Z.ficha
  WHERE Z.IE = 4 AND ((X.dotac > 0) OR (X.dotac = 0 AND X.credito NOT IN ('ES','EX'))) AND Z.VALOR > 0
  GROUP BY 1, 2, 3
)
SELECT DECRETO, DATAPUB, VEICPUB, SUM(ANULACAO) AS ANULACAO, SUM(EXCESSO) AS EXCESSO,
       SUM(SUPERAVIT) AS SUPERAVIT, SUM(OPERACAO) AS OPERACAO
FROM TABELA
GROUP BY 1, 2, 3
