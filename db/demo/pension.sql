/* Demo rows of the municipality's own pension regime (RPPS) for one exercise, in the code
   structure and fund sources of the year of CADCLI.MEXER (2022 on, or 2020-2021): the
   capitalised fund (plan "P", entity 8) and the pay-as-you-go fund (plan "F", entity 9) with
   their contribution revenue and receipts, the benefits' budget with commitments,
   liquidations and payments, the administration's expenses, and ledger entries of the
   contributions received from the treasury and of the funds' cash. Run it in the demo
   exercise's database and in the previous exercise's: RREO annex 4 then computes both plans
   with their previous-exercise columns.
   The lines are the units of the two plans (resolution.sql's 010501 and 010502); benefits are
   owed to the retirees' and pensioners' payroll, administration to the services firm.
   The contributions come from one monthly pay base of the regime's servants and Quadro 08's
   rates (db/demo/packets/QUADRO8_*_012_2016.XML type the same base, rates and amounts): the
   servants' 14 % withheld, the employer's normal 16.5 % less the benefits it pays (1,250.00)
   and additional 4.2 %, each month's transferred in its month, December's with the 13th
   salary's. The employer's share is what the city hall pays on budget_balance.sql's
   intra-budget line 701, so that payment is made here, from the same amounts.
   Keys stay clear of the other demo files: revenue lines from 501, expense lines from 5001,
   commitments and payment orders from 50001 (line 701's from 7001, budget_balance.sql's). */
UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_PLANO_PREV)
VALUES (8, 'INSTITUTO DE PREVIDENCIA', 8, 'P') MATCHING (EMPRESA);
UPDATE OR INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, TIPO_PLANO_PREV)
VALUES (9, 'FUNDO FINANCEIRO DE PREVIDENCIA', 8, 'F') MATCHING (EMPRESA);

UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('451320101', 'APORTES PARA COBERTURA DE INSUFICIENCIA FINANCEIRA', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('451320201', 'APORTES PARA COBERTURA DE DEFICIT FINANCEIRO', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('451320205', 'PLANO DE AMORTIZACAO - CONTRIBUICAO SUPLEMENTAR', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('111110603', 'BANCOS CONTA MOVIMENTO - RPPS', 'A') MATCHING (BALCO);
UPDATE OR INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('111110602', 'BANCOS CONTA MOVIMENTO - PLANO FINANCEIRO', 'A') MATCHING (BALCO);

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE Y INTEGER;
DECLARE M INTEGER;
DECLARE N INTEGER = 50000;
DECLARE E INTEGER = 50000;
DECLARE F INTEGER;
DECLARE T NUMERIC(15,2);
DECLARE V NUMERIC(15,2);
DECLARE D DATE;
DECLARE EMP INTEGER;
DECLARE FONTE_P VARCHAR(20);
DECLARE FONTE_F VARCHAR(20);
DECLARE FONTE_ADM VARCHAR(20);
DECLARE SERVIDOR VARCHAR(20);
DECLARE PATRONAL VARCHAR(20);
/* The servants' monthly pay base and Quadro 08's rates, the benefits the employer pays and
   deducts, and the capitalised plan's share of the servants (the rest are the
   pay-as-you-go plan's). */
DECLARE BASE NUMERIC(15,2) = 895000;
DECLARE ALIQ_SERVIDOR NUMERIC(15,4) = 14;
DECLARE ALIQ_NORMAL NUMERIC(15,4) = 16.5;
DECLARE ALIQ_ADICIONAL NUMERIC(15,4) = 4.2;
DECLARE BENEFICIOS NUMERIC(15,2) = 1250;
DECLARE PARTE_CAPITALIZADO NUMERIC(15,4) = 0.7;
DECLARE SERV_P NUMERIC(15,2);
DECLARE SERV_F NUMERIC(15,2);
DECLARE PATR_P NUMERIC(15,2);
DECLARE PATR_F NUMERIC(15,2);
DECLARE K INTEGER;
BEGIN
  SELECT FIRST 1 CAST(MEXER AS INTEGER) FROM CADCLI INTO :Y;
  IF (Y IS NULL) THEN Y = EXTRACT(YEAR FROM CURRENT_DATE);

  IF (Y >= 2022) THEN
  BEGIN
    FONTE_P = '1.800'; FONTE_F = '1.801'; FONTE_ADM = '1.802';
    SERVIDOR = '1215.01.1.1.01'; PATRONAL = '7215.02.1.1.01';
  END
  ELSE
  BEGIN
    FONTE_P = '1.410'; FONTE_F = '1.420'; FONTE_ADM = '1.430';
    SERVIDOR = '1218.01.1.1.01'; PATRONAL = '7218.03.1.1.01';
  END

  /* A month's contributions of each plan: the servants' withheld, and the employer's due
     less the benefits it paid plus the additional one (thirteen a year with the 13th
     salary's). */
  V = CAST(:BASE * :ALIQ_SERVIDOR / 100 AS NUMERIC(15,2));
  SERV_P = CAST(:V * :PARTE_CAPITALIZADO AS NUMERIC(15,2));
  SERV_F = :V - :SERV_P;
  V = CAST(:BASE * :ALIQ_NORMAL / 100 AS NUMERIC(15,2)) - :BENEFICIOS + CAST(:BASE * :ALIQ_ADICIONAL / 100 AS NUMERIC(15,2));
  PATR_P = CAST(:V * :PARTE_CAPITALIZADO AS NUMERIC(15,2));
  PATR_F = :V - :PATR_P;

  /* Contribution revenue of both funds (forecast what the year's thirteen collect), the
     capitalised fund's investment income and the administration's fee (current revenue of
     its own source): the regime's only revenue lines, each received below once a month
     (revenue.sql receives no item that has receipts), so the servants' contributions are
     collected once. */
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (501, :SERVIDOR, 8, :FONTE_P, 13 * :SERV_P, 'N');
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (502, :PATRONAL, 8, :FONTE_P, 13 * :PATR_P, 'N');
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (503, '1321.00.1.1.01', 8, :FONTE_P, 480000, 'N');
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (504, :SERVIDOR, 9, :FONTE_F, 13 * :SERV_F, 'N');
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (505, :PATRONAL, 9, :FONTE_F, 13 * :PATR_F, 'N');
  INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, FONTE_STN, TOTOR, EXTRA) VALUES (506, '1999.99.1.1.01', 8, :FONTE_ADM, 120000, 'N');

  /* Benefits of both funds and the administration's expenses (function 09, subfunction 272). */
  INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CATEC, CATEC_STN, FONTE_STN, FUNCAO, SUBFUNCAO, DOTAC, EXTRA)
  VALUES (5001, 8, '01', '05', '01', '010501', '3.1.90.01.00', '3.1.90.01.00', :FONTE_P, '09', '272', 1500000, 'N');
  INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CATEC, CATEC_STN, FONTE_STN, FUNCAO, SUBFUNCAO, DOTAC, EXTRA)
  VALUES (5002, 8, '01', '05', '01', '010501', '3.1.90.03.00', '3.1.90.03.00', :FONTE_P, '09', '272', 600000, 'N');
  INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CATEC, CATEC_STN, FONTE_STN, FUNCAO, SUBFUNCAO, DOTAC, EXTRA)
  VALUES (5003, 9, '01', '05', '02', '010502', '3.1.90.01.00', '3.1.90.01.00', :FONTE_F, '09', '272', 1900000, 'N');
  INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CATEC, CATEC_STN, FONTE_STN, FUNCAO, SUBFUNCAO, DOTAC, EXTRA)
  VALUES (5004, 9, '01', '05', '02', '010502', '3.1.90.03.00', '3.1.90.03.00', :FONTE_F, '09', '272', 700000, 'N');
  INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, CATEC, CATEC_STN, FONTE_STN, FUNCAO, SUBFUNCAO, DOTAC, EXTRA)
  VALUES (5005, 8, '01', '05', '01', '010501', '3.3.90.39.00', '3.3.90.39.00', :FONTE_ADM, '09', '122', 110000, 'N');
  UPDATE DESDIS SET FONINDUSO = '0', FONGRUPO = '01', FONCODIGO = IIF(EMPRESA = 9, '0009', '0008'),
      CFPRO = FUNCAO || '.' || SUBFUNCAO || '.0009.' || IIF(FICHA = 5005, '2092', '2091')
  WHERE FICHA BETWEEN 5001 AND 5005;
  /* Supplementary credits of the benefits from each fund's surplus, by decrees under the
     budget law (2150), as every credit is opened. */
  INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI)
  VALUES (24, 24, CAST(:Y || '-04-15' AS DATE), CAST(:Y || '-04-16' AS DATE), 'DIÁRIO OFICIAL DO MUNICÍPIO', 2150,
          CAST((:Y - 1) || '-12-15' AS DATE));
  INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI)
  VALUES (57, 57, CAST(:Y || '-07-10' AS DATE), CAST(:Y || '-07-11' AS DATE), 'DIÁRIO OFICIAL DO MUNICÍPIO', 2150,
          CAST((:Y - 1) || '-12-15' AS DATE));
  INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (5001, 24, CAST(:Y || '-04-15' AS DATE), 90000, 3);
  INSERT INTO DESALD (FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (5003, 57, CAST(:Y || '-07-10' AS DATE), 120000, 3);

  M = 1;
  WHILE (M <= 12) DO
  BEGIN
    D = DATEADD(:M - 1 MONTH TO CAST(:Y || '-01-20' AS DATE));
    K = IIF(:M = 12, 2, 1);
    /* Monthly receipts: the contributions of the month (December's with the 13th salary's),
       the investment income and the fee growing through the year. */
    FOR SELECT FICHA, DECODE(FICHA, 501, :K * :SERV_P, 502, :K * :PATR_P, 504, :K * :SERV_F, 505, :K * :PATR_F,
                             CAST(TOTOR * (94 + :M) / 1200 AS NUMERIC(15,2)))
        FROM RECDIS WHERE FICHA BETWEEN 501 AND 506 INTO :F, :V DO
    BEGIN
      N = N + 1;
      INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (:N, :F, :D, :V);
    END
    /* The city hall's side: the employer's contribution it pays the regime, committed,
       liquidated and paid on its intra-budget line the day the regime receives it. */
    IF (EXISTS (SELECT 1 FROM DESDIS WHERE FICHA = 701)) THEN
    BEGIN
      F = 7000 + :M;
      V = :K * (:PATR_P + :PATR_F);
      INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC_STN)
      VALUES (:F, :F, 701, 105, :D, 'OR', :V, '3.1.91.13.01');
      INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:F, 1, :F, :D, :V, 'FOLHA');
      INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (:F, :F, 1, 'S', :D, :V);
      INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, EMPRESA) VALUES (0, :F, :F, 1, :D, :V, 1);
    END
    /* Monthly payroll of benefits: committed, liquidated and paid in the month. December's
       commitment is the year-end estimate: the payroll paid in December came to 97 % of
       it, and the rest is carried over unprocessed. */
    FOR SELECT FICHA, DOTAC, EMPRESA FROM DESDIS WHERE FICHA BETWEEN 5001 AND 5005 INTO :F, :T, :EMP DO
    BEGIN
      E = E + 1;
      INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, CATEC, CATEC_STN)
      SELECT :E, :E, FICHA, IIF(CATEC LIKE '3.1%', 107, 103), :D, 'OR', CAST(:T / 13 AS NUMERIC(15,2)),
             REPLACE(CATEC, '.00', '.01'), REPLACE(CATEC_STN, '.00', '.01')
      FROM DESDIS WHERE FICHA = :F;
      V = CAST(:T / 13 * IIF(:M < 12, 1, 0.97) AS NUMERIC(15,2));
      INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (:E, 1, 1, :D, :V, 'FOLHA');
      INSERT INTO ORDPAG (ORDPG, EMPRESA, COMP, DTPAG, VALOR) VALUES (:E, :EMP, 'S', :D, :V);
      INSERT INTO RATEIO_PAGAMENTO (ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA)
      VALUES (:E, :E, 1, :E, :D, :V, :EMP);
    END

    /* The treasury's monthly contributions to the funds, and the funds' cash. */
    INSERT INTO CONDIA_VQT (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONTE_STN) VALUES (9, '451320101', :D, 1, 0, 95000, :FONTE_F);
    INSERT INTO CONDIA_VQT (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONTE_STN) VALUES (8, '451320201', :D, 1, 0, 40000, :FONTE_P);
    INSERT INTO CONDIA_VQT (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONTE_STN) VALUES (8, '451320205', :D, 1, 0, 15000, :FONTE_P);
    INSERT INTO CONDIA_VQT (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONTE_STN) VALUES (8, '111110603', :D, 1, 210000, 150000, :FONTE_P);
    INSERT INTO CONDIA_VQT (UG, BALCO, DATAE, IE, DEBIT, CREDI, FONTE_STN) VALUES (9, '111110602', :D, 1, 180000, 175000, :FONTE_F);
    M = M + 1;
  END
END^
SET TERM ; ^
