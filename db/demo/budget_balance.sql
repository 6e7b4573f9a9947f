/* Demo rows of the budget balance (RREO annex 1) of one exercise, in the year of
   CADCLI.MEXER, besides revenue.sql's revenue, results.sql's expense and pension.sql's
   intra-budget revenue (the employer's contribution): the intra-budget expense line that
   pays that contribution, with monthly commitments, liquidations and payments; a capital
   transfer (its monthly receipts come from revenue.sql, which runs after this file and
   receives every budget revenue item); the contingency reserve. The lines are the
   administration's unit; the contribution is owed to the pension institute (creditor 105 of
   resolution.sql). */
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE E INTEGER = 7000;
DECLARE V NUMERIC(15,2);
DECLARE DAY_ DATE;
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;
  IF (Y IS NULL) THEN Y = EXTRACT(YEAR FROM CURRENT_DATE);

  IF (Y >= 2022) THEN
  BEGIN
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (702, '2411.51.0.1.01', 1, 1500000);
  END
  ELSE
  BEGIN
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, TOTOR) VALUES (702, '2418.10.1.1.01', 1, 1400000);
  END

  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CATEC, CATEC_STN, CFPRO, DOTAC)
  VALUES (701, 1, 'N', '522110100', '01', '02', '01', '010201', '04', '122', '3.1.91.13.00', '3.1.91.13.00', '04.122.0001.2001', 2400000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CATEC, CATEC_STN, CFPRO, DOTAC)
  VALUES (702, 1, 'N', '522110100', '01', '02', '01', '010201', '99', '999', '9.9.99.99.00', '9.9.99.99.00', '99.999.9999.9999', 350000);

  UPDATE DESDIS SET FONINDUSO = '0', FONGRUPO = '01', FONCODIGO = '0001', FONTE_STN = IIF(:Y >= 2022, '1.500', '1.001'),
      TIPO_MSC = 'N'
  WHERE FICHA IN (701, 702);

  M = 1;
  WHILE (M <= 12) DO
  BEGIN
    E = E + 1;
    DAY_ = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-20' AS DATE));
    V = CAST(2400000 / 12 AS NUMERIC(15,2));
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN)
    VALUES (:E, :E, 701, 105, :DAY_, 'OR', :V, '3.1.91.13.01');
    INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:E, 1, :E, DATEADD(2 DAY TO :DAY_), :V, 'FOLHA');
    INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR)
    VALUES (:E, :E, 1, 'S', DATEADD(5 DAY TO :DAY_), :V);
    INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
    VALUES (0, :E, :E, 1, DATEADD(5 DAY TO :DAY_), :V, 1);
    M = M + 1;
  END
END^
SET TERM ; ^
