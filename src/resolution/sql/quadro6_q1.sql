/* Quadro 06, block C items 4 and 5: not-processed unpaid commitments of teaching staff. */
SELECT COALESCE(SUM(A.VADEM), 0) AS VADEM
FROM DESPES A
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
WHERE B.RPROC = 'N'
  AND (((A.CFPRO_ANT LIKE '12.365%') OR (A.CFPRO_ANT LIKE '12.361%') OR (A.CFPRO_ANT LIKE '12.366%')
        OR (A.CFPRO_ANT LIKE '12.367%')) AND (B.TIPO LIKE 'FM'))
