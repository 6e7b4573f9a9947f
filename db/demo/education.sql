/* Demo rows of the education function (12) of one exercise, in the year of CADCLI.MEXER,
   for RREO annex 8: the education secretariat's budget lines of the fund (FUNDEB: teachers'
   pay and other expense), of the municipality's own taxes (MDE) and of the education-salary
   contribution, in elementary school, day care and pre-school; each commits a twelfth of
   its appropriation a month, liquidated and paid in full the same month (nothing is left
   unpaid, so the unpaid-commitment statements keep their own rows); and the revenue the
   fund's account earns and the education-salary quota, which revenue.sql receives like
   every planned item. Sources and revenue codes are the year's: 2022 on the FUNDEB
   sources 1.540 (pay with complement 1070), MDE 1.500 with 1001, education salary 1.550;
   up to 2021 1.112 (pay), 1.113, 1.111 and 1.120. The fund spends more than it receives
   (its receipts grow through the year, its expense does not): the surplus of the previous
   year it carries in pays the difference, on a line of the fund's services in the source
   of earlier years' resources (2.113, 2022 on 2.540; court source group 02) that commits it
   in the first quarter, in place of as much of the year's line; so the fund's expense of
   the year's sources never exceeds what it has received (RREO annex 8's receipts not
   applied are never negative) and what the surplus paid is the annex's surplus expense.
   Entity 1, the city hall; the lines are the education secretariat's unit and the
   commitments are owed to the payroll, the stationer and the services firm of
   resolution.sql. */
UPDATE OR INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'PODER EXECUTIVO') MATCHING (PODER);
UPDATE OR INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '03', 'SECRETARIA DE EDUCAÇÃO') MATCHING (PODER, ORGAO);

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE F INTEGER;
DECLARE E INTEGER = 120000;
DECLARE D NUMERIC(15,2);
DECLARE V NUMERIC(15,2);
DECLARE DAY_ DATE;
DECLARE PAY VARCHAR(20);
DECLARE OTHER VARCHAR(20);
DECLARE MDE VARCHAR(20);
DECLARE SALARY VARCHAR(20);
DECLARE SURPLUS VARCHAR(20);
DECLARE FROM_SURPLUS NUMERIC(15,2) = 255000;
DECLARE PAY_COMPLEMENT VARCHAR(10);
DECLARE MDE_COMPLEMENT VARCHAR(10);
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;
  IF (Y IS NULL) THEN Y = EXTRACT(YEAR FROM CURRENT_DATE);

  IF (Y >= 2022) THEN
  BEGIN
    PAY = '1.540.0000'; OTHER = '1.540.0000'; MDE = '1.500.0000'; SALARY = '1.550.0000'; SURPLUS = '2.540.0000';
    PAY_COMPLEMENT = '1070'; MDE_COMPLEMENT = '1001';
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (121, '1714.50.0.1.01', 1, :SALARY, 720000);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (122, '1321.01.0.1.02', 1, :PAY, 60000);
  END
  ELSE
  BEGIN
    PAY = '1.112.0000'; OTHER = '1.113.0000'; MDE = '1.111.0000'; SALARY = '1.120.0000'; SURPLUS = '2.113.0000';
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (121, '1718.05.1.1.01', 1, :SALARY, 720000);
    INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR) VALUES (122, '1321.00.1.1.02', 1, :PAY, 60000);
  END

  /* The budget lines: program 0005, one action each; TIPO_ZOLT tells the school level. */
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, COMPFR_STN, TIPO_ZOLT, DOTAC)
  VALUES (1251, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2020', '3.1.90.11.00', :PAY, :PAY_COMPLEMENT, 'EF', 6000000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, TIPO_ZOLT, DOTAC)
  VALUES (1252, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2021', '3.3.90.39.00', :OTHER, 'EF', 1800000 - :FROM_SURPLUS);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, COMPFR_STN, TIPO_ZOLT, DOTAC)
  VALUES (1253, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '365', '12.365.0005.2022', '3.1.90.11.00', :PAY, :PAY_COMPLEMENT, 'CR', 900000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, COMPFR_STN, TIPO_ZOLT, DOTAC)
  VALUES (1254, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '365', '12.365.0005.2023', '3.3.90.30.00', :MDE, :MDE_COMPLEMENT, 'PE', 720000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, COMPFR_STN, TIPO_ZOLT, DOTAC)
  VALUES (1255, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2024', '3.3.90.39.00', :MDE, :MDE_COMPLEMENT, 'EF', 6600000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, COMPFR_STN, TIPO_ZOLT, DOTAC)
  VALUES (1256, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2025', '3.1.90.11.00', :MDE, :MDE_COMPLEMENT, 'EF', 6000000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, TIPO_ZOLT, DOTAC)
  VALUES (1257, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2026', '3.3.90.30.00', :SALARY, 'EF', 600000);
  /* The same services paid from the fund's surplus of the previous year: within the
     268,000.00 it carries in free of earlier commitments, and at least what its expense
     runs ahead of its receipts in any bimester (about 245,000.00 by August). */
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, TIPO_ZOLT, DOTAC)
  VALUES (1258, 1, 'N', '522110100', '01', '03', '01', '010301', '12', '361', '12.361.0005.2021', '3.3.90.39.00', :SURPLUS, 'EF', :FROM_SURPLUS);

  /* The sources: the fund (its surplus in the group of earlier years' resources), the taxes
     for education, the education salary. */
  UPDATE DESDIS SET FONINDUSO = '0', FONGRUPO = IIF(FONTE_STN = :SURPLUS, '02', '01'),
      FONCODIGO = CASE WHEN FONTE_STN IN (:PAY, :OTHER, :SURPLUS) THEN '0005' WHEN FONTE_STN = :SALARY THEN '0006' ELSE '0002' END
  WHERE FICHA BETWEEN 1251 AND 1258;

  /* A twelfth of each appropriation committed on the 8th of every month, liquidated on the
     12th and paid on the 18th; the surplus line's in thirds from January to March, which
     the fund's services of the year's source leave out of their twelfth, so the fund pays
     the same each month. */
  FOR SELECT FICHA, DOTAC FROM DESDIS WHERE FICHA BETWEEN 1251 AND 1258 ORDER BY FICHA INTO :F, :D DO
  BEGIN
    M = 1;
    WHILE (M <= 12) DO
    BEGIN
      DAY_ = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-08' AS DATE));
      V = CAST(:D / 12 AS NUMERIC(15,2));
      IF (F = 1258) THEN
        V = IIF(M <= 3, CAST(:D / 3 AS NUMERIC(15,2)), 0);
      IF (F = 1252) THEN
        V = CAST((:D + :FROM_SURPLUS) / 12 AS NUMERIC(15,2)) - IIF(M <= 3, CAST(:FROM_SURPLUS / 3 AS NUMERIC(15,2)), 0);
      IF (V > 0) THEN
      BEGIN
        E = E + 1;
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN, FONTE_STN)
        SELECT :E, :E, :F, CASE WHEN CATEC LIKE '3.1%' THEN 104 WHEN CATEC LIKE '3.3.90.30%' THEN 102 ELSE 103 END,
            :DAY_, 'OR', :V, CATEC, FONTE_STN FROM DESDIS WHERE FICHA = :F;
        INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC)
        VALUES (:E, 1, :E, DATEADD(4 DAY TO :DAY_), :V, 'NOTA FISCAL');
        INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR)
        VALUES (:E, :E, 1, 'S', DATEADD(10 DAY TO :DAY_), :V);
        INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
        VALUES (0, :E, :E, 1, DATEADD(10 DAY TO :DAY_), :V, 1);
      END
      M = M + 1;
    END
  END
END^
SET TERM ; ^
