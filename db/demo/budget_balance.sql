/* Demo rows of the budget balance (RREO annex 1) of one exercise, in the year of
   CADCLI.MEXER, besides revenue.sql's revenue, results.sql's expense and pension.sql's
   intra-budget revenue (the employer's contribution): the intra-budget expense line that
   pays that contribution (pension.sql commits, liquidates and pays it every month, in the
   amount the regime receives, from the pay base and rates it holds); a capital transfer
   (its monthly receipts come from revenue.sql, which runs after this file and receives every
   budget revenue item); the contingency reserve. The lines are the administration's unit;
   the contribution is owed to the pension institute (creditor 105 of resolution.sql). */
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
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
END^
SET TERM ; ^
