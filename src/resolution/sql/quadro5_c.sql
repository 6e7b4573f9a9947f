/* Quadro 05, block C: the allocation's movement. (1) the initial budget; (2) every
   additional credit opened; 2.1 to 2.3 those credits split by the kind of their line
   (special 'ES' and extraordinary 'EX' lines have no initial allocation; any other line
   counts as supplementary); (3) the allocations annulled, a negative amount. */
SELECT 1 AS ORDEM, '(1) Orçamento Inicial - LOA' AS DESCRICAO, SUM(A.DOTAC) AS VALOR
FROM DESORC A
GROUP BY 1, 2
UNION ALL
SELECT 2, '(2) Créditos Adicionais (2.1+2.2+2.3)', SUM(Z.VALOR)
FROM DESALD Z
WHERE (Z.IE >= 1 AND Z.IE <= 5) AND Z.VALOR > 0
GROUP BY 1, 2
UNION ALL
SELECT CASE WHEN X.DOTAC = 0 AND X.CREDITO = 'ES' THEN 4
            WHEN X.DOTAC = 0 AND X.CREDITO = 'EX' THEN 5
            ELSE 3 END,
       CASE WHEN X.DOTAC = 0 AND X.CREDITO = 'ES' THEN '2.2 - Créditos Especiais'
            WHEN X.DOTAC = 0 AND X.CREDITO = 'EX' THEN '2.3 -Créditos Extraordinários'
            ELSE '2.1 - Créditos Suplementares' END,
       SUM(Z.VALOR)
FROM DESALD Z
INNER JOIN CADDECRETO A ON A.DECRETO = Z.DECRETO
INNER JOIN DESDIS X ON X.FICHA = Z.FICHA
WHERE (Z.IE >= 1 AND Z.IE <= 5) AND Z.VALOR > 0
GROUP BY 1, 2
UNION ALL
SELECT 6, '(3) Anulações de Dotações(deduzir)', SUM(Z.VALOR)
FROM DESALD Z
WHERE Z.IE = 1 AND Z.VALOR < 0
GROUP BY 1, 2
