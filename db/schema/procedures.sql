/* Stand-ins of the family's views and selectable procedures. The family's exercise
   database carries its own; these compute what this program's queries rely on from the
   tables of this schema, so tests and the demo run the program's SQL unchanged. Each
   returns every column any of the program's queries reads, with the meaning they read.

   Date arguments are DATE: callers pass 'dd.mm.yyyy' (sometimes with a trailing blank) or
   'MM/DD/YYYY' literals, both of which the engine converts. Amounts are never null.

   "The exercise up to a date" counts what is dated from 1 January of that date's year up
   to the date itself; earlier years' rows (carried-over commitments) are not part of it. */

/* Liquidations of commitments, one row per liquidation or liquidation annulment (negative
   VADEM, NUMSUBA the annulled liquidation). VALOR repeats VADEM for the queries that read
   the amount by that name. */
CREATE VIEW VIEWLIQ (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, VALOR, NUMSUBA, DOC, CODIF_RESPATESTO, PRODU) AS
SELECT L.PKEMP, L.NUMSUB, L.NUMLIQ, L.DATAE, L.VADEM, L.VADEM, L.NUMSUBA, L.DOC, L.CODIF_RESPATESTO, L.PRODU
FROM DESSUB L;

/* Payments of commitments, one row per payment (negative VAPAG: a payment annulled),
   dated DTPAG. */
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, ORDPG, DTPAG, VAPAG) AS
SELECT R.PKEMP, R.NUMSUB, R.ORDPG, R.DTLAN, R.VALOR
FROM RATEIO_PAGAMENTO R;

SET TERM ^ ;

/* Expense execution per budget line (every DESDIS row but the lines that carry earlier
   exercises' unpaid commitments, BALCO 3211: paying or cancelling those in the year is not
   expense of the period) for the period DATA_INI..DATA_FIM:
   DOTAC the initial appropriation and CATEC the line's nature; ALTDO the appropriation
   changes (DESALD) of the exercise up to DATA_FIM, so DOTAC + ALTDO is the updated
   appropriation; EMPMES/EMPATUAL the commitments (DESPES.VADEM, annulments included) in
   the period / in the exercise up to DATA_FIM; LIQMES/LIQATUAL the liquidations (VIEWLIQ)
   likewise; PAGOATUAL the payments (RATEIO_PAGAMENTO) of the exercise up to DATA_FIM.
   Liquidations and payments count on the line of their commitment. The lines and their
   movements are read in one grouped pass merged by line (each line's grouped movements
   joined to it were looked up per line, which read the entry tables' pages over and over
   at a large municipality's size); liquidations and payments are summed by commitment
   before their commitment's line is looked up, once per commitment rather than per entry. */
CREATE PROCEDURE DESPESA_NIVEL (
    DATA_INI DATE,
    DATA_FIM DATE)
RETURNS (
    FICHA     INTEGER,
    CATEC     VARCHAR(20),
    DOTAC     NUMERIC(15,2),
    ALTDO     NUMERIC(15,2),
    EMPMES    NUMERIC(15,2),
    EMPATUAL  NUMERIC(15,2),
    LIQMES    NUMERIC(15,2),
    LIQATUAL  NUMERIC(15,2),
    PAGOATUAL NUMERIC(15,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
DECLARE VARIABLE DESDE DATE;
BEGIN
    INICIO_ANO = CAST(EXTRACT(YEAR FROM :DATA_FIM) || '-01-01' AS DATE);
    DESDE = MINVALUE(:INICIO_ANO, :DATA_INI);
    FOR SELECT X.FICHA, MAX(X.CATEC), SUM(X.DOTAC), SUM(X.ALTDO), SUM(X.EMPMES), SUM(X.EMPATUAL),
               SUM(X.LIQMES), SUM(X.LIQATUAL), SUM(X.PAGOATUAL)
        FROM (SELECT D.FICHA, D.CATEC, COALESCE(D.DOTAC, 0) AS DOTAC, 0 AS ALTDO, 0 AS EMPMES,
                     0 AS EMPATUAL, 0 AS LIQMES, 0 AS LIQATUAL, 0 AS PAGOATUAL, 1 AS ITEM
                FROM DESDIS D
               WHERE NOT (COALESCE(D.EXTRA, '') = 'S' AND COALESCE(D.BALCO, '') LIKE '3211%')
              UNION ALL
              SELECT Z.FICHA, NULL, 0, Z.VALOR, 0, 0, 0, 0, 0, 0
                FROM DESALD Z
               WHERE Z.DTLAN BETWEEN :INICIO_ANO AND :DATA_FIM
              UNION ALL
              SELECT Y.FICHA, NULL, 0, 0, IIF(Y.DATAE >= :DATA_INI, Y.VADEM, 0),
                     IIF(Y.DATAE >= :INICIO_ANO, Y.VADEM, 0), 0, 0, 0, 0
                FROM DESPES Y
               WHERE Y.DATAE BETWEEN :DESDE AND :DATA_FIM
              UNION ALL
              SELECT Y.FICHA, NULL, 0, 0, 0, 0, L.LIQMES, L.LIQATUAL, 0, 0
                FROM (SELECT V.PKEMP, SUM(IIF(V.DATAE >= :DATA_INI, V.VADEM, 0)) AS LIQMES,
                             SUM(IIF(V.DATAE >= :INICIO_ANO, V.VADEM, 0)) AS LIQATUAL
                        FROM VIEWLIQ V
                       WHERE V.DATAE BETWEEN :DESDE AND :DATA_FIM
                       GROUP BY V.PKEMP) L
                JOIN DESPES Y ON Y.PKEMP = L.PKEMP
              UNION ALL
              SELECT Y.FICHA, NULL, 0, 0, 0, 0, 0, 0, P.VALOR, 0
                FROM (SELECT R.PKEMP, SUM(R.VALOR) AS VALOR
                        FROM RATEIO_PAGAMENTO R
                       WHERE R.DTLAN BETWEEN :INICIO_ANO AND :DATA_FIM
                       GROUP BY R.PKEMP) P
                JOIN DESPES Y ON Y.PKEMP = P.PKEMP) X
        GROUP BY X.FICHA
        HAVING SUM(X.ITEM) > 0
        ORDER BY X.FICHA
        INTO :FICHA, :CATEC, :DOTAC, :ALTDO, :EMPMES, :EMPATUAL, :LIQMES, :LIQATUAL, :PAGOATUAL
    DO
        SUSPEND;
END^

/* Revenue execution per budget revenue item (RECDIS with EXTRA 'N', deduction items
   included) for the period DATA_INI..DATA_FIM: ORCADA_INICIAL the initial forecast
   (TOTOR), ORCADA_ATUAL the forecast updated by the changes (RECALP) of the exercise up to
   DATA_FIM; MES the receipts (RECEIT.VAREC) in the period, ATUAL those of the exercise up
   to DATA_FIM. N2 and NOME2 are the item's level-2 code and its name: the item code's
   RECTAB.N2 when filled, else the first RECTAB row of NIVEL 2 whose code begins with the
   same two characters, else those two characters (with no name). The items, their
   forecast changes and their receipts are read in one grouped pass merged by item (a
   look-up per item over the entry tables cost more at a large municipality's size). */
CREATE PROCEDURE RECEITA_NIVEL (
    DATA_INI DATE,
    DATA_FIM DATE)
RETURNS (
    FICHA          INTEGER,
    N2             VARCHAR(25),
    NOME2          VARCHAR(60),
    ORCADA_INICIAL NUMERIC(15,2),
    ORCADA_ATUAL   NUMERIC(15,2),
    MES            NUMERIC(15,2),
    ATUAL          NUMERIC(15,2))
AS
DECLARE VARIABLE INICIO_ANO DATE;
DECLARE VARIABLE DESDE DATE;
DECLARE VARIABLE CODIGO VARCHAR(25);
DECLARE VARIABLE ALTERACOES NUMERIC(18,2);
BEGIN
    INICIO_ANO = CAST(EXTRACT(YEAR FROM :DATA_FIM) || '-01-01' AS DATE);
    DESDE = MINVALUE(:INICIO_ANO, :DATA_INI);
    FOR SELECT X.FICHA, MAX(X.CODRE), SUM(X.TOTOR), SUM(X.ALTERACAO), SUM(X.MES), SUM(X.ATUAL)
        FROM (SELECT D.FICHA, D.CODRE, COALESCE(D.TOTOR, 0) AS TOTOR, 0 AS ALTERACAO, 0 AS MES,
                     0 AS ATUAL, 1 AS ITEM
                FROM RECDIS D
               WHERE D.EXTRA = 'N'
              UNION ALL
              SELECT Z.FICHA, NULL, 0, Z.VALOR, 0, 0, 0
                FROM RECALP Z
               WHERE Z.DTLAN BETWEEN :INICIO_ANO AND :DATA_FIM
              UNION ALL
              SELECT Z.FICHA, NULL, 0, 0, IIF(Z.DTLAN >= :DATA_INI, Z.VAREC, 0),
                     IIF(Z.DTLAN >= :INICIO_ANO, Z.VAREC, 0), 0
                FROM RECEIT Z
               WHERE Z.DTLAN BETWEEN :DESDE AND :DATA_FIM) X
        GROUP BY X.FICHA
        HAVING SUM(X.ITEM) > 0
        ORDER BY X.FICHA
        INTO :FICHA, :CODIGO, :ORCADA_INICIAL, :ALTERACOES, :MES, :ATUAL
    DO
    BEGIN
        N2 = NULLIF(TRIM((SELECT T.N2 FROM RECTAB T WHERE T.CODRE = :CODIGO)), '');
        IF (N2 IS NULL) THEN
            N2 = (SELECT FIRST 1 R.CODRE FROM RECTAB R
                   WHERE R.NIVEL = 2 AND R.CODRE STARTING WITH SUBSTRING(:CODIGO FROM 1 FOR 2)
                   ORDER BY R.CODRE);
        IF (N2 IS NULL) THEN
            N2 = SUBSTRING(CODIGO FROM 1 FOR 2);
        NOME2 = (SELECT R.NOMRE FROM RECTAB R WHERE R.CODRE = :N2);
        ORCADA_ATUAL = ORCADA_INICIAL + ALTERACOES;
        SUSPEND;
    END
END^

/* Amounts still to be paid at DATA, one row per commitment dated up to DATA that has any:
   a commitment is a DESPES row without PKEMPA, and its annulments and reinforcements (rows
   whose PKEMPA is its PKEMP, dated up to DATA) are netted into it. Committed = its VADEM
   with theirs; liquidated = its liquidations (VIEWLIQ) up to DATA; paid = its payments
   (RATEIO_PAGAMENTO) up to DATA. NPROCESSADO = committed - liquidated (not yet liquidated),
   PROCESSADO = liquidated - paid (liquidated, not paid), APAGAR = their sum. FICHA is the
   commitment's budget line. Carried-over commitments of earlier years are included. The
   commitments and their movements are read in one grouped pass merged by commitment: a
   look-up per commitment also walks the date index up to DATA, which grows with the
   square of the year. */
CREATE PROCEDURE CALCULA_APAGAR (
    DATA DATE)
RETURNS (
    FICHA       INTEGER,
    PKEMP       INTEGER,
    APAGAR      NUMERIC(15,2),
    NPROCESSADO NUMERIC(15,2),
    PROCESSADO  NUMERIC(15,2))
AS
DECLARE VARIABLE EMPENHADO NUMERIC(18,2);
DECLARE VARIABLE LIQUIDADO NUMERIC(18,2);
DECLARE VARIABLE PAGO NUMERIC(18,2);
BEGIN
    FOR SELECT X.PKEMP, MAX(X.FICHA), SUM(X.EMPENHADO), SUM(X.LIQUIDADO), SUM(X.PAGO)
        FROM (SELECT E.PKEMP, E.FICHA, COALESCE(E.VADEM, 0) AS EMPENHADO, 0 AS LIQUIDADO, 0 AS PAGO,
                     1 AS PROPRIO
                FROM DESPES E
               WHERE E.PKEMPA IS NULL AND E.DATAE <= :DATA
              UNION ALL
              SELECT A.PKEMPA, NULL, COALESCE(A.VADEM, 0), 0, 0, 0
                FROM DESPES A
               WHERE A.PKEMPA <> A.PKEMP AND A.DATAE <= :DATA
              UNION ALL
              SELECT V.PKEMP, NULL, 0, COALESCE(V.VADEM, 0), 0, 0
                FROM VIEWLIQ V
               WHERE V.DATAE <= :DATA
              UNION ALL
              SELECT R.PKEMP, NULL, 0, 0, COALESCE(R.VALOR, 0), 0
                FROM RATEIO_PAGAMENTO R
               WHERE R.DTLAN <= :DATA) X
        GROUP BY X.PKEMP
        HAVING SUM(X.PROPRIO) > 0
        ORDER BY X.PKEMP
        INTO :PKEMP, :FICHA, :EMPENHADO, :LIQUIDADO, :PAGO
    DO
    BEGIN
        NPROCESSADO = EMPENHADO - LIQUIDADO;
        PROCESSADO = LIQUIDADO - PAGO;
        APAGAR = EMPENHADO - PAGO;
        IF (APAGAR <> 0 OR NPROCESSADO <> 0 OR PROCESSADO <> 0) THEN
            SUSPEND;
    END
END^

/* Situation of every commitment dated up to DATA (a DESPES row without PKEMPA), with its
   movements up to DATA: VADEM committed (its own amount and its reinforcements, rows
   pointing at it through PKEMPA with a positive VADEM), VADEMANULA its annulments (those
   rows' negative amounts); VALIQ liquidated and VALIQANULA liquidations annulled (VIEWLIQ,
   positive and negative); VAPAG paid and VAPAGANULA payments annulled (RATEIO_PAGAMENTO,
   positive and negative). The annulment columns are negative or 0, so committed is
   VADEM + VADEMANULA, and so on. One grouped pass merged by commitment, as CALCULA_APAGAR. */
CREATE PROCEDURE CALCULA_SITUACAO_COM_ANULACAO (
    DATA DATE)
RETURNS (
    PKEMP      INTEGER,
    NEMPG      INTEGER,
    CODIF      INTEGER,
    VADEM      NUMERIC(15,2),
    VADEMANULA NUMERIC(15,2),
    VALIQ      NUMERIC(15,2),
    VALIQANULA NUMERIC(15,2),
    VAPAG      NUMERIC(15,2),
    VAPAGANULA NUMERIC(15,2))
AS
BEGIN
    FOR SELECT X.PKEMP, MAX(X.NEMPG), MAX(X.CODIF),
               SUM(X.VADEM), SUM(X.VADEMANULA), SUM(X.VALIQ), SUM(X.VALIQANULA), SUM(X.VAPAG),
               SUM(X.VAPAGANULA)
        FROM (SELECT E.PKEMP, E.NEMPG, E.CODIF,
                     IIF(COALESCE(E.VADEM, 0) >= 0, COALESCE(E.VADEM, 0), 0) AS VADEM,
                     IIF(COALESCE(E.VADEM, 0) < 0, E.VADEM, 0) AS VADEMANULA,
                     0 AS VALIQ, 0 AS VALIQANULA, 0 AS VAPAG, 0 AS VAPAGANULA, 1 AS PROPRIO
                FROM DESPES E
               WHERE E.PKEMPA IS NULL AND E.DATAE <= :DATA
              UNION ALL
              SELECT A.PKEMPA, NULL, NULL, IIF(A.VADEM > 0, A.VADEM, 0), IIF(A.VADEM < 0, A.VADEM, 0),
                     0, 0, 0, 0, 0
                FROM DESPES A
               WHERE A.PKEMPA <> A.PKEMP AND A.DATAE <= :DATA
              UNION ALL
              SELECT V.PKEMP, NULL, NULL, 0, 0, IIF(V.VADEM > 0, V.VADEM, 0), IIF(V.VADEM < 0, V.VADEM, 0),
                     0, 0, 0
                FROM VIEWLIQ V
               WHERE V.DATAE <= :DATA
              UNION ALL
              SELECT R.PKEMP, NULL, NULL, 0, 0, 0, 0, IIF(R.VALOR > 0, R.VALOR, 0),
                     IIF(R.VALOR < 0, R.VALOR, 0), 0
                FROM RATEIO_PAGAMENTO R
               WHERE R.DTLAN <= :DATA) X
        GROUP BY X.PKEMP
        HAVING SUM(X.PROPRIO) > 0
        ORDER BY X.PKEMP
        INTO :PKEMP, :NEMPG, :CODIF, :VADEM, :VADEMANULA, :VALIQ, :VALIQANULA, :VAPAG, :VAPAGANULA
    DO
        SUSPEND;
END^

/* Bank reconciliation at DATA: one record per line of ORDCAIBANCO, sorted by whether it
   had reached the bank statement (DTCONCILIA) and the books (DTCONTABILIZADO) by DATA:
     GRUPO 0  in both: reconciled;
     GRUPO 1  a credit in the books only;        GRUPO 2  a debit in the books only;
     GRUPO 3  a debit in the statement only;     GRUPO 4  a credit in the statement only;
     GRUPO 5  in neither yet.
   So -CREDI of group 1, +DEBIT of 2, -DEBIT of 3 and +CREDI of 4 add up to what turns the
   books' balance into the statement's, the reconciled balance RREO annex 8 ends with, as
   its layout from 2021 adds the statement's lines not yet booked (groups 0 and 5
   reconcile nothing). A line is a credit when its CREDI is not 0. */
CREATE PROCEDURE CONCILIA (
    DATA DATE)
RETURNS (
    CONTA VARCHAR(20),
    GRUPO SMALLINT,
    CREDI NUMERIC(15,2),
    DEBIT NUMERIC(15,2))
AS
DECLARE VARIABLE EXTRATO DATE;
DECLARE VARIABLE LIVROS DATE;
BEGIN
    FOR SELECT B.CONTA, COALESCE(B.CREDI, 0), COALESCE(B.DEBIT, 0), B.DTCONCILIA, B.DTCONTABILIZADO
        FROM ORDCAIBANCO B
        ORDER BY B.CONTA, B.ID
        INTO :CONTA, :CREDI, :DEBIT, :EXTRATO, :LIVROS
    DO
    BEGIN
        IF (EXTRATO > DATA) THEN
            EXTRATO = NULL;
        IF (LIVROS > DATA) THEN
            LIVROS = NULL;
        IF (EXTRATO IS NOT NULL AND LIVROS IS NOT NULL) THEN
            GRUPO = 0;
        ELSE IF (EXTRATO IS NOT NULL) THEN
            GRUPO = IIF(CREDI <> 0, 4, 3);
        ELSE IF (LIVROS IS NOT NULL) THEN
            GRUPO = IIF(CREDI <> 0, 1, 2);
        ELSE
            GRUPO = 5;
        SUSPEND;
    END
END^

/* The plan's actions (PPA_ACOES) as of DATA: those of a plan law whose years cover DATA's
   year (or with no law row), with their programme and action codes and names and their
   targets for the plan's four years. TIPO 'A' lists the actions; no other kind is used,
   and any other lists nothing. */
CREATE PROCEDURE PPA_LISTA_ACOES (
    TIPO VARCHAR(1),
    DATA DATE)
RETURNS (
    CODACAO      INTEGER,
    PROGRAMA     VARCHAR(6),
    NOMEPROGRAMA VARCHAR(150),
    PROJATIV     VARCHAR(6),
    NOMEPROJATIV VARCHAR(150),
    META1_FINAL  NUMERIC(15,2),
    META2_FINAL  NUMERIC(15,2),
    META3_FINAL  NUMERIC(15,2),
    META4_FINAL  NUMERIC(15,2))
AS
DECLARE VARIABLE ANO INTEGER;
BEGIN
    IF (TIPO IS DISTINCT FROM 'A') THEN
        EXIT;
    ANO = EXTRACT(YEAR FROM :DATA);
    FOR SELECT A.CODACAO, C.PROGRAMA, P.NOME, A.PROJATIV, D.NOME,
               A.META1, A.META2, A.META3, A.META4
        FROM PPA_ACOES A
        JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG
        LEFT JOIN TABPROGRAMA P ON P.PROGRAMA = C.PROGRAMA
        LEFT JOIN TABPROJATIV D ON D.PROJATIV = A.PROJATIV
        LEFT JOIN PPA_CADASTRO L ON L.CODLEI = A.CODLEI
        WHERE :ANO BETWEEN COALESCE(L.ANOINI, :ANO) AND COALESCE(L.ANOFIM, :ANO)
        ORDER BY C.PROGRAMA, A.PROJATIV, A.CODACAO
        INTO :CODACAO, :PROGRAMA, :NOMEPROGRAMA, :PROJATIV, :NOMEPROJATIV,
             :META1_FINAL, :META2_FINAL, :META3_FINAL, :META4_FINAL
    DO
        SUSPEND;
END^

SET TERM ; ^
