/* The field catalogues of the demo's court database (made from db/court/court.sql): the
   court's program numbers its fields itself; here every field its statement has, numbered
   as the export's maps give them, so every export of the demo writes its rows. */
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 35)
INSERT INTO tabanexo03Campos (CAMPO, ORDEM) SELECT x, x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 152)
INSERT INTO TabAnexo04Campos (CAMPO) SELECT x FROM n WHERE x <= 60 OR x >= 101;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 88)
INSERT INTO tabanexo06campos (idAnexo06Campos) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 118)
INSERT INTO TABANEXO11MUNCAMPOS (CAMPO, ORDEM) SELECT x, x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 59)
INSERT INTO tabanexo12campos (CAMPO) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 24)
INSERT INTO tabanexo15campos (idAnexo15_Campos) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 40)
INSERT INTO tabanexo16campos (CAMPO) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 40)
INSERT INTO TABANEXO18CAMPOS (CAMPO) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 15)
INSERT INTO tabanexo19campos (idAnexo19_CAMPOS) SELECT x FROM n;
WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 18)
INSERT INTO TABANEXO39CAMPOS (CAMPO) SELECT x FROM n;
