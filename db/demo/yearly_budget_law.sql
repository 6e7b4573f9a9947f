/* The budget law of the year as approved, last in name order so that every budget line and
   revenue item of the other scripts is made: the law is what the lines and items carry, so
   "LOA.XML", Quadro 05's initial budget, Modelo 20, Modelo 21's chamber budget and RREO
   annex 1 tell one budget.

   The law is balanced: the revenue forecast (net of its deductions) is the appropriations'
   total. The receipts of revenue.sql and pension.sql follow each item's first estimate, which
   fell short of the appropriations the lines were given; the forecasts approved are these:
   - the pension funds' items (entities 8 and 9) forecast their first estimate, which is
     what pension.sql's monthly receipts collect;
   - the city hall's other items (all but the FPM and its deduction, whose forecast March's
     revision raises) rise by one share, rounded to the thousand, so the law balances; each
     FUNDEB deduction stays a fifth of the transfer it deducts, and what the rounding
     leaves goes to the transfers of private institutions (item 13). */

SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE EXPENSE NUMERIC(18,2);
DECLARE FIXED NUMERIC(18,2);
DECLARE SCALED NUMERIC(18,2);
DECLARE SHARE DOUBLE PRECISION;
BEGIN
  SELECT COALESCE(SUM(DOTAC), 0) FROM DESDIS WHERE EXTRA = 'N' INTO :EXPENSE;
  SELECT COALESCE(SUM(IIF(EMPRESA = 1 AND FICHA NOT IN (9, 102, 103, 104, 105, 106), 0, TOTOR)), 0),
         COALESCE(SUM(IIF(EMPRESA = 1 AND FICHA NOT IN (9, 102, 103, 104, 105, 106), TOTOR, 0)), 0)
  FROM RECDIS WHERE EXTRA = 'N' AND FICHA NOT IN (103, 104, 105, 106) INTO :FIXED, :SCALED;
  /* What the rising items must bring, net of the deductions of the transfers they include
     (ICMS 10, IPVA 11, ITR 20, IPI-export 21: each nets four fifths). */
  IF (SCALED <> 0) THEN
  BEGIN
    SHARE = (EXPENSE - FIXED) / (SCALED - (SELECT COALESCE(SUM(TOTOR), 0) FROM RECDIS
                                           WHERE FICHA IN (10, 11, 20, 21)) / 5);
    UPDATE RECDIS SET TOTOR = ROUND(TOTOR * :SHARE, -3)
    WHERE EXTRA = 'N' AND EMPRESA = 1 AND FICHA NOT IN (9, 102, 103, 104, 105, 106);
    UPDATE RECDIS D SET TOTOR = -(SELECT B.TOTOR FROM RECDIS B
                                   WHERE B.FICHA = DECODE(D.FICHA, 103, 10, 104, 11, 105, 20, 106, 21)) / 5
    WHERE D.FICHA IN (103, 104, 105, 106);
    UPDATE RECDIS SET TOTOR = TOTOR + :EXPENSE - (SELECT SUM(R.TOTOR) FROM RECDIS R WHERE R.EXTRA = 'N')
    WHERE FICHA = 13;
  END
END^
SET TERM ; ^

/* The deductions the budget plans: each deduction item's forecast, under its code, on the
   item its receipts deduct (the restitution of fees, the FUNDEB's share of each transfer). */
INSERT INTO RECORC_DEDUCOES (ID, FICHA, CODRE_REF, VALOR)
SELECT 0, L.FICHADEDUZ, D.CODRE, D.TOTOR
FROM RECDIS D
INNER JOIN (SELECT DISTINCT FICHA, FICHADEDUZ FROM RECEIT WHERE FICHADEDUZ IS NOT NULL) L ON L.FICHA = D.FICHA
WHERE D.EXTRA = 'N';

/* The revenue budget: the items' forecasts, code by code and entity by entity. */
INSERT INTO RECORC (CODRE, EMPRESA, TOTOR)
SELECT CODRE, EMPRESA, SUM(TOTOR) FROM RECDIS WHERE EXTRA = 'N' GROUP BY CODRE, EMPRESA;

/* The expense budget: every budget line with an initial appropriation, in its organ, unit,
   functional-programmatic classification, nature (the group its second digit) and
   resource. Lines of special and extraordinary credits have none: the credits open them. */
INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO,
    VINCODIGO, DOTAC)
SELECT EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, SUBSTRING(CATEC FROM 3 FOR 1),
    VINGRUPO, VINCODIGO, DOTAC
FROM DESDIS WHERE EXTRA = 'N' AND DOTAC > 0;
