/* Demo rows of the health statement (RREO annex 12) of one exercise, in the year of
   CADCLI.MEXER: the SUS transfers of the Union and of the state (revenue items; revenue.sql
   gives them their receipts), health budget lines of the health taxes and of the transfers
   with a year of commitments, liquidations and payments, owed to the creditors of
   resolution.sql (medicines, equipment, services, the payroll).
   Sources and revenue codes of the year's structure (2022 on, or up to 2021). */
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE F INTEGER;
DECLARE E INTEGER = 8500;
DECLARE D NUMERIC(15,2);
DECLARE V NUMERIC(15,2);
DECLARE DAY_ DATE;
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;
  IF (Y IS NULL) THEN Y = EXTRACT(YEAR FROM CURRENT_DATE);

  IF (Y >= 2022) THEN
  BEGIN
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (711, '1713.50.0.1.01', 1, '1.600', 2400000);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (712, '1723.50.0.1.01', 1, '1.621', 600000);
  END
  ELSE
  BEGIN
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (711, '1718.03.1.1.01', 1, '1.214', 2400000);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (712, '1728.03.1.1.01', 1, '1.213', 600000);
  END

  /* Primary care and hospital care from the health taxes; primary care and epidemiological
     surveillance from the Union's and the state's transfers. */
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, PROGRAMA, PROJATIV, ACAO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, MODALIDADE, FONTE_STN, COMPFR_STN, TIPO_MSC, DOTAC)
  VALUES (1211, 1, 'N', '522110100', '01', '04', '01', '010401', '0010', '2040', '0001', '10', '301', '10.301.0010.2040', '3.3.90.30.01', '90',
          IIF(:Y >= 2022, '1.500', '1.211'), IIF(:Y >= 2022, '1002', NULL), NULL, 8400000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, PROGRAMA, PROJATIV, ACAO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, MODALIDADE, FONTE_STN, COMPFR_STN, TIPO_MSC, DOTAC)
  VALUES (1212, 1, 'N', '522110100', '01', '04', '01', '010401', '0010', '2040', '0001', '10', '302', '10.302.0010.2040', '4.4.90.52.00', '90',
          IIF(:Y >= 2022, '1.500', '1.001'), IIF(:Y >= 2022, '1002', NULL), 'SD', 2100000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, PROGRAMA, PROJATIV, ACAO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, MODALIDADE, FONTE_STN, DOTAC)
  VALUES (1213, 1, 'N', '522110100', '01', '04', '01', '010401', '0010', '2040', '0001', '10', '301', '10.301.0010.2040', '3.3.90.39.05', '90',
          IIF(:Y >= 2022, '1.600', '1.214'), 1800000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, PROGRAMA, PROJATIV, ACAO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, MODALIDADE, FONTE_STN, DOTAC)
  VALUES (1214, 1, 'N', '522110100', '01', '04', '01', '010401', '0010', '2040', '0001', '10', '305', '10.305.0010.2040', '3.1.90.11.01', '90',
          IIF(:Y >= 2022, '1.621', '1.213'), 300000);

  /* The sources: the health taxes (own resources) and the SUS transfers. */
  UPDATE DESDIS SET FONINDUSO = '0', FONGRUPO = '01', FONCODIGO = IIF(FICHA IN (1211, 1212), '0010', '0007')
  WHERE FICHA BETWEEN 1211 AND 1214;

  /* Each line commits a twelfth of its appropriation a month, liquidated five days later
     and paid in full a week after. Only December leaves something for the next year: half
     of the materials' invoice (1211) liquidated and paid in January (processed), the equipment
     (1212) not yet delivered (not processed); the services and the pay are paid. */
  FOR SELECT FICHA, DOTAC FROM DESDIS WHERE FICHA BETWEEN 1211 AND 1214 INTO :F, :D DO
  BEGIN
    M = 1;
    WHILE (M <= 12) DO
    BEGIN
      E = E + 1;
      DAY_ = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-12' AS DATE));
      V = CAST(:D * (93 + MOD(:M, 4)) / 1200 AS NUMERIC(15,2));
      INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC, CATEC_STN)
      SELECT :E, :E, :F, DECODE(:F, 1211, 101, 1212, 102, 1213, 103, 104), :DAY_, 'OR', :V, CATEC, CATEC
      FROM DESDIS WHERE FICHA = :F;
      IF (NOT (M = 12 AND F = 1212)) THEN
        INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC)
        VALUES (:E, 1, :E, DATEADD(5 DAY TO :DAY_), :V, 'NOTA FISCAL');
      IF (M = 12 AND F = 1211) THEN
        V = CAST(:V / 2 AS NUMERIC(15,2));
      IF (NOT (M = 12 AND F = 1212)) THEN
      BEGIN
        INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR)
        VALUES (:E, :E, 1, 'S', DATEADD(12 DAY TO :DAY_), :V);
        INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
        VALUES (0, :E, :E, 1, DATEADD(12 DAY TO :DAY_), :V, 1);
      END
      M = M + 1;
    END
  END

END^
SET TERM ; ^
