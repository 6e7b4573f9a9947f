/* The year's end the annual accounts read from the accounting tables (after
   submission_bimester.sql, whose bank accounts they split): entries on the obligation
   accounts (INSS, FGTS, other taxes, a loan, a court-ordered payment) with their opening
   balances, and the bank accounts' detail lines by funding source with their movements,
   in the year of CADCLI.MEXER (after education.sql, revenue.sql and resolution.sql, whose
   receipts and payments of the FUNDEB and the education salary their lines carry). The unpaid commitments are results.sql's and
   resolution.sql's. */
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('221430101', 'INSS A RECOLHER', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('221410300', 'FGTS A RECOLHER', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('224110100', 'ISS A RECOLHER', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('224310200', 'IRRF A RECOLHER', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('222110101', 'EMPRÉSTIMOS INTERNOS - BANCO OFICIAL', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('221110301', 'PRECATÓRIOS DE PESSOAL', 'A') MATCHING (BALCO);

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE DAY_ DATE;
DECLARE FUND_SOURCES VARCHAR(60);
DECLARE SALARY_SOURCE VARCHAR(3);
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;

  /* Opening balances on 1 January (IE 1), the closing entries (IE 34) that count nowhere. */
  DAY_ = CAST(:Y || '-01-01' AS DATE);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221430101', :DAY_, 1, 0, 48210.35);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221410300', :DAY_, 1, 0, 12880.10);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '224110100', :DAY_, 1, 0, 3120.00);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '222110101', :DAY_, 1, 0, 1500000.00);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221110301', :DAY_, 1, 0, 86400.00);

  /* Each month: payroll contributions retained and paid over, taxes withheld and paid,
     a loan instalment. */
  M = 1;
  WHILE (M <= 12) DO
  BEGIN
    DAY_ = CAST(:Y || '-' || :M || '-20' AS DATE);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221430101', :DAY_, 5, 0, 41000 + :M * 125.50);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221430101', :DAY_ + 5, 5, 40500 + :M * 125.50, 0);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221410300', :DAY_, 5, 0, 11250.40);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221410300', :DAY_ + 5, 5, 11250.40, 0);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '224110100', :DAY_, 5, 0, 2600 + :M * 10);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '224310200', :DAY_, 5, 0, 5400.75);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '224310200', :DAY_ + 3, 5, 5400.75, 0);
    INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '222110101', :DAY_, 5, 25000.00, 0);
    M = M + 1;
  END
  /* An ISS withholding cancelled (IE 10), a court-ordered payment paid in part, and the
     closing entry of the INSS account. */
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '224110100', CAST(:Y || '-06-30' AS DATE), 10, 480.00, 0);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221110301', CAST(:Y || '-08-15' AS DATE), 5, 43200.00, 0);
  INSERT INTO CONDIA_VQT (ID, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (0, 1, '221430101', CAST(:Y || '-12-31' AS DATE), 34, 99999.99, 0);

  /* The bank accounts' lines, in the national sources of the year's structure (to 2021 the
     ordinary resources 1.001, the FUNDEB's 1.112, the education salary's 1.120) and coded
     as the budget lines they pay are (0.01.0001 the ordinary resources, 0.01.0005 the
     FUNDEB, 0.01.0006 the education salary): the general account's ordinary resources on
     current account and invested (3114), its cash (3111, no bank line); the education
     account's FUNDEB and education salary on current account. */
  INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
  VALUES (1000101, '10001', '311200000', TRIM(IIF(:Y >= 2022, '1.500.0000', '1.001')), '0', '01', '0001');
  INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
  VALUES (1000102, '10001', '311400000', TRIM(IIF(:Y >= 2022, '1.500.0000', '1.001')), '0', '01', '0001');
  INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
  VALUES (1000103, '10001', '311100000', TRIM(IIF(:Y >= 2022, '1.500.0000', '1.001')), '0', '01', '0001');
  INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
  VALUES (1000201, '10002', '311200000', TRIM(IIF(:Y >= 2022, '1.540.0000', '1.112.0000')), '0', '01', '0005');
  INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
  VALUES (1000202, '10002', '311200000', TRIM(IIF(:Y >= 2022, '1.550.0000', '1.120.0000')), '0', '01', '0006');
  /* Up to 2020 the fund's surplus of the previous year is on a line of its own in the source
     of earlier years' resources, as education.sql's line of that surplus is coded: RREO
     annex 8 of those years counts what the surplus paid by the paying line's source. From
     2021 the annex reads that surplus as the fund's own lines' balance on 1 January. */
  IF (Y <= 2020) THEN
    INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN, FONINDUSO, FONGRUPO, FONCODIGO)
    VALUES (1000203, '10002', '311200000', '2.113.0000', '0', '02', '0005');
  DAY_ = CAST(:Y || '-01-01' AS DATE);
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000101, :DAY_, 385400.12, 0);
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000102, :DAY_, 1200000.00, 0);
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000103, :DAY_, 1520.30, 0);
  /* The FUNDEB carries 300,000.00 into the year, 32,000.00 of it owed to the previous
     year's commitments (resolution.sql): with it the year's receipts pay the year's expense
     (8,700,000.00 against 8,502,300.00 received) and the account is never overdrawn. Up to
     2020 the 255,000.00 of it that education.sql's surplus line spends is on the surplus's
     line, which pays that line's commitments; the rest on the fund's. */
  IF (Y <= 2020) THEN
  BEGIN
    INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10002', 1000201, :DAY_, 45000.00, 0);
    INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10002', 1000203, :DAY_, 255000.00, 0);
  END
  ELSE
    INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10002', 1000201, :DAY_, 300000.00, 0);
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000101, CAST(:Y || '-06-10' AS DATE), 0, 152880.47);
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000102, CAST(:Y || '-12-31' AS DATE), 9365.88, 0);
  /* A movement of the next year: not in the balance. */
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES (0, '10001', 1000101, CAST((:Y + 1) || '-01-05' AS DATE), 50000.00, 0);

  /* The FUNDEB's and the education salary's money goes through their lines: the receipts
     of their revenue items (the fund's transfers and its account's income, the quota) are
     collected there and the payments of their budget lines and of the lines of their
     earlier years' commitments made from there, each entered in the line's book on its
     day. So what RREO annex 8 counts in and out of that money is what the bank holds. */
  FUND_SOURCES = IIF(:Y >= 2022, ',540,541,542,', ',112,113,114,115,116,117,118,119,129,');
  SALARY_SOURCE = IIF(:Y >= 2022, '550', '120');
  UPDATE RECEIT A SET A.CONTA = '10002',
      A.CONTAD = (SELECT IIF(SUBSTRING(R.FONTE_STN FROM 3 FOR 3) = :SALARY_SOURCE, 1000202, 1000201)
                  FROM RECDIS R WHERE R.FICHA = A.FICHA)
    WHERE EXISTS (SELECT 1 FROM RECDIS R WHERE R.FICHA = A.FICHA AND R.EXTRA = 'N'
        AND (:FUND_SOURCES CONTAINING ',' || SUBSTRING(R.FONTE_STN FROM 3 FOR 3) || ','
             OR SUBSTRING(R.FONTE_STN FROM 3 FOR 3) = :SALARY_SOURCE));
  UPDATE RATEIO_PAGAMENTO P SET P.CONTA = '10002',
      P.CONTAD = (SELECT CASE WHEN SUBSTRING(F.FONTE_STN FROM 3 FOR 3) = :SALARY_SOURCE THEN 1000202
                                WHEN F.FONTE_STN STARTING WITH '2.' AND :Y <= 2020 THEN 1000203 ELSE 1000201 END
                  FROM DESPES E INNER JOIN DESDIS F ON F.FICHA = E.FICHA WHERE E.PKEMP = P.PKEMP)
    WHERE EXISTS (SELECT 1 FROM DESPES E INNER JOIN DESDIS F ON F.FICHA = E.FICHA WHERE E.PKEMP = P.PKEMP
        AND (:FUND_SOURCES CONTAINING ',' || SUBSTRING(F.FONTE_STN FROM 3 FOR 3) || ','
             OR SUBSTRING(F.FONTE_STN FROM 3 FOR 3) = :SALARY_SOURCE));
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT)
    SELECT 0, A.CONTA, A.CONTAD, A.DTLAN, IIF(A.VAREC > 0, A.VAREC, 0), IIF(A.VAREC < 0, -A.VAREC, 0)
      FROM RECEIT A WHERE A.CONTAD IN (1000201, 1000202) ORDER BY A.DTLAN, A.NLANC;
  INSERT INTO ORDCAI (ID, CONTA, CONTAD, DTLAN, CREDI, DEBIT)
    SELECT 0, P.CONTA, P.CONTAD, P.DTLAN, IIF(P.VALOR < 0, -P.VALOR, 0), IIF(P.VALOR > 0, P.VALOR, 0)
      FROM RATEIO_PAGAMENTO P WHERE P.CONTAD IN (1000201, 1000202, 1000203) ORDER BY P.DTLAN, P.ID;
END^
SET TERM ; ^
