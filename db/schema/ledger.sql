/* The ledger in the court's chart of accounts: the chart, the daily entries and the
   monthly balances. Account codes are digits without points ("621310100"); queries
   select accounts by prefix (BALCO LIKE '6213%'). The ledger queries join each entry to
   its account with an inner join, so a fixture charts every account it posts to. */

/* The court's chart of accounts. TIPO 'A' analytic account; IDENTIFICADOR_SUP_FINAN 'F'
   financial or 'P' permanent (the entry's ISF overrides it). It has no SEQUENCIA column:
   the annual accounts name CONDIA_VQT's unqualified in a join with this table. */
CREATE TABLE CONPLA_VQT (
    BALCO              VARCHAR(25) NOT NULL,
    TITCO              VARCHAR(120),
    TIPO               VARCHAR(1),
    IDENTIFICADOR_SUP_FINAN VARCHAR(1),
    CONSTRAINT PK_CONPLA_VQT PRIMARY KEY (BALCO)
);

/* Monthly movement of an account (MES 1 to 12). */
CREATE TABLE CONPLA_VQT_MES (
    BALCO              VARCHAR(25) NOT NULL,
    MES                SMALLINT NOT NULL,
    CREDI              NUMERIC(15,2) DEFAULT 0,
    DEBIT              NUMERIC(15,2) DEFAULT 0,
    CONSTRAINT PK_CONPLA_VQT_MES PRIMARY KEY (BALCO, MES)
);

/* Daily ledger entries: one debit or credit posting of account BALCO on DATAE for entity
   UG. Balances are SUM(CREDI - DEBIT) or SUM(DEBIT - CREDI) by account kind.
   - MES the entry's month (1 to 12, filled from DATAE when left null).
   - IE the entry's kind, a number: 0 to 3 opening balances of the exercise (entries dated
     1 January), 10 cancellations, 33 and 34 closing entries; ordinary entries otherwise.
   - The budget classification the entry carries: CODRE (revenue code, dotted as RECDIS's
     or as digits), FICHA_REC and FICHA_DES (the revenue or expense item), CDCATEC and
     CDCATEC_STN (dotted natures), CDFUNCAO, CDSUBFUNCAO, FONTE_STN, COMPFR_STN, FONGRUPO,
     FONCODIGO, FONRO, VINGRUPO.
   - ISF 'F'/'P' the entry's surplus indicator; SEQUENCIA the family's sequence of the
     entry (no entry has -1).
   ID left 0 or null is numbered from GEN_CONDIA_VQT. */
CREATE GENERATOR GEN_CONDIA_VQT;

CREATE TABLE CONDIA_VQT (
    ID                 INTEGER NOT NULL,
    UG                 INTEGER,
    BALCO              VARCHAR(25) NOT NULL,
    DATAE              DATE NOT NULL,
    MES                SMALLINT,
    IE                 SMALLINT,
    DEBIT              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CREDI              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CODRE              VARCHAR(25),
    FICHA_REC          INTEGER,
    FICHA_DES          INTEGER,
    CDCATEC            VARCHAR(20),
    CDCATEC_STN        VARCHAR(20),
    CDFUNCAO           VARCHAR(3),
    CDSUBFUNCAO        VARCHAR(4),
    FONTE_STN          VARCHAR(20),
    COMPFR_STN         VARCHAR(10),
    FONGRUPO           VARCHAR(3),
    FONCODIGO          VARCHAR(6),
    FONRO              INTEGER,
    VINGRUPO           VARCHAR(3),
    ISF                VARCHAR(1),
    SEQUENCIA          INTEGER,
    CONSTRAINT PK_CONDIA_VQT PRIMARY KEY (ID)
);
CREATE INDEX IX_CONDIA_VQT_BALCO_DATAE ON CONDIA_VQT (BALCO, DATAE);
CREATE INDEX IX_CONDIA_VQT_DATAE ON CONDIA_VQT (DATAE);
CREATE INDEX IX_CONDIA_VQT_UG ON CONDIA_VQT (UG);
CREATE INDEX IX_CONDIA_VQT_FICHA_DES ON CONDIA_VQT (FICHA_DES);

SET TERM ^ ;
CREATE TRIGGER CONDIA_VQT_BI FOR CONDIA_VQT ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (INSERTING AND (NEW.ID IS NULL OR NEW.ID = 0)) THEN
        NEW.ID = GEN_ID(GEN_CONDIA_VQT, 1);
    IF (NEW.MES IS NULL) THEN
        NEW.MES = EXTRACT(MONTH FROM NEW.DATAE);
END^
SET TERM ; ^
