/* Demo rows of personnel expenditure (RGF annex 1) of one exercise, in the year of
   CADCLI.MEXER, beside the payrolls the other areas already commit (results.sql's
   administration and chamber pay and employer contributions, education.sql's teachers,
   pension.sql's retirements and pensions paid from the pension sources, which the annex
   also deducts as inactive staff paid from tied resources): the administration's
   outsourced staff (row 10), voluntary-dismissal indemnities (row 12), court-ordered pay
   (row 13), two payrolls of earlier years (row 14: one accrued before the twelve-month
   window, deducted; one accrued inside it, counted), and the previous year's December
   employer contributions left unliquidated, carried as unprocessed payables (the "RE"
   line, RNPROC) and paid in January. Each monthly line commits on the 5th, liquidates
   on the 9th and pays on the 15th. The fiscal-report parameters (no semesters, no doubled
   trajectory deadlines, no typed legislative rows) and the explanatory note of the first
   quadrimester's annex 1. Entity 1, the city hall.
   The lines are the administration's unit; the commitments are owed to the services firm
   (outsourcing) and the payroll of resolution.sql, and the carried contributions' line is
   resolution.sql's item of unprocessed payables.
   Keys stay clear of the other demo files: budget lines from 2301, commitments and payment
   orders from 230001. */
UPDATE OR INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'PODER EXECUTIVO') MATCHING (PODER);
UPDATE OR INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'SECRETARIA DE ADMINISTRAÇÃO') MATCHING (PODER, ORGAO);

INSERT INTO PARAMSTN (IRRF, PACS, PACS_RE_DESP, CONTR, VERBAS, BRASAO_STN, TIPO_CONTA, PIB, IMPORTADO, SEMESTRAL)
SELECT 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM PARAMSTN);

INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, SEMESTRAL, NOTAEXPLICATIVA)
VALUES ('RGF', 'ANEXO I - DEMONSTRATIVO DA DESPESA COM PESSOAL', '4', 'N',
    'A despesa com pessoal terceirizado refere-se ao contrato de apoio administrativo da Secretaria de Administração. '
    || 'As despesas de exercícios anteriores apuradas antes do período de apuração foram deduzidas.');

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE E INTEGER = 230000;
DECLARE F INTEGER;
DECLARE V NUMERIC(15,2);
DECLARE DAY_ DATE;
DECLARE NATURE VARCHAR(20);
DECLARE ACCRUAL DATE;
DECLARE FONTE VARCHAR(20);
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;
  IF (Y IS NULL) THEN Y = EXTRACT(YEAR FROM CURRENT_DATE);
  IF (Y >= 2022) THEN FONTE = '1.500'; ELSE FONTE = '1.001';

  /* The budget lines: outsourcing, indemnities, court-ordered pay, earlier years' payrolls;
     and the earlier years' unprocessed payables item (extra-budgetary). */
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, DOTAC)
  VALUES (2301, 1, 'N', '522110100', '01', '02', '01', '010201', '04', '122', '04.122.0002.2002', '3.3.90.34.00', :FONTE, 1500000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, DOTAC)
  VALUES (2302, 1, 'N', '522110100', '01', '02', '01', '010201', '04', '122', '04.122.0002.2002', '3.1.90.94.00', :FONTE, 150000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, DOTAC)
  VALUES (2303, 1, 'N', '522110100', '01', '02', '01', '010201', '04', '122', '04.122.0002.2002', '3.1.90.91.00', :FONTE, 180000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, CFPRO, CATEC, FONTE_STN, DOTAC)
  VALUES (2304, 1, 'N', '522110100', '01', '02', '01', '010201', '04', '122', '04.122.0002.2002', '3.1.90.92.00', :FONTE, 150000);
  INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO, RPROC, DOTAC, FONTE_STN, TIPO_MSC, PODER, ORGAO, UNIDADE, CODLO)
  VALUES (2309, 1, 'S', 1001, '321100100', 'N', 0, :FONTE, 'N', '01', '02', '01', '010201');

  /* The ordinary resources, neither the education's nor the health's. */
  UPDATE DESDIS SET FONINDUSO = '0', FONGRUPO = '01', FONCODIGO = '0001', TIPO_MSC = 'N' WHERE FICHA BETWEEN 2301 AND 2304;

  /* Outsourced staff: a twelfth of the year's contract a month. */
  M = 1;
  WHILE (M <= 12) DO
  BEGIN
    E = E + 1;
    DAY_ = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-05' AS DATE));
    V = 118000 + 500 * :M;
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN, FONTE_STN)
    VALUES (:E, :E, 2301, 103, :DAY_, 'OR', :V, '3.3.90.34.01', :FONTE);
    INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:E, 1, :E, DATEADD(4 DAY TO :DAY_), :V, 'NOTA FISCAL');
    INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (:E, :E, 1, 'S', DATEADD(10 DAY TO :DAY_), :V);
    INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
    VALUES (0, :E, :E, 1, DATEADD(10 DAY TO :DAY_), :V, 1);
    M = M + 1;
  END

  /* The single commitments: line, month, nature, amount, accrual date (earlier years'
     payrolls only). */
  FOR SELECT F, M, N, V, A FROM (
        SELECT 2302 AS F, 3 AS M, CAST('3.1.90.94.01' AS VARCHAR(20)) AS N, CAST(62000 AS NUMERIC(15,2)) AS V,
            CAST(NULL AS DATE) AS A FROM RDB$DATABASE
        UNION ALL SELECT 2302, 9, '3.1.90.94.01', 47500, NULL FROM RDB$DATABASE
        UNION ALL SELECT 2303, 2, '3.1.90.91.01', 85300, NULL FROM RDB$DATABASE
        UNION ALL SELECT 2303, 8, '3.1.90.91.01', 51800, NULL FROM RDB$DATABASE
        UNION ALL SELECT 2304, 2, '3.1.90.92.11', 73400, DATEADD(-2 YEAR TO CAST(:Y || '-10-31' AS DATE)) FROM RDB$DATABASE
        UNION ALL SELECT 2304, 4, '3.1.90.92.11', 41200, DATEADD(-1 YEAR TO CAST(:Y || '-12-31' AS DATE)) FROM RDB$DATABASE)
      INTO :F, :M, :NATURE, :V, :ACCRUAL DO
  BEGIN
    E = E + 1;
    DAY_ = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-05' AS DATE));
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN, FONTE_STN, DT_APURACAO)
    VALUES (:E, :E, :F, 104, :DAY_, 'OR', :V, :NATURE, :FONTE, :ACCRUAL);
    INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:E, 1, :E, DATEADD(4 DAY TO :DAY_), :V, 'FOLHA DE PAGAMEN');
    INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (:E, :E, 1, 'S', DATEADD(10 DAY TO :DAY_), :V);
    INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
    VALUES (0, :E, :E, 1, DATEADD(10 DAY TO :DAY_), :V, 1);
  END

  /* December's employer contributions of the year before, committed and left unliquidated:
     carried as unprocessed payables, liquidated and paid in January. */
  E = E + 1;
  INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN, CODLO_ANT, CATEC_ANT, CFPRO_ANT, FRI,
      FRG, FRC, FONTE_STN, TIPO_MSC)
  VALUES (:E, :E, 2309, 104, CAST((:Y - 1) || '-12-22' AS DATE), 'OR', 384600, '3.1.90.13.02', '010201', '3.1.90.13.00',
      '04.122.0002.2002', '0', '02', '0001', :FONTE, 'N');
  INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:E, 1, :E, CAST(:Y || '-01-12' AS DATE), 384600, 'FOLHA DE PAGAMEN');
  INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (:E, :E, 1, 'S', CAST(:Y || '-01-20' AS DATE), 384600);
  INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA)
  VALUES (0, :E, :E, 1, CAST(:Y || '-01-20' AS DATE), 384600, 1);
END^
SET TERM ; ^
