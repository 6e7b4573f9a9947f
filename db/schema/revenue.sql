/* Revenue: the revenue code table, the revenue budget (by code and by item), the revenue
   items ("fichas"), their receipts and forecast changes, and the deductions planned in the
   budget. Revenue codes are dotted ("1112.50.0.1.01"); a code beginning with 9 is a
   deduction (95 and 97 FUNDEB formation, 999 pension reserve of earlier years, 9112 IPTU),
   7 or 8 intra-budget revenue. */

/* Revenue codes of the entity's classification. CODRENUMERO the code's digits; CODRE_ORIGEM
   the code it derives from; COD_VQT the court's code ("9.9.9.9.99.9.9.99", literals
   stored); NIVEL the level of the code (2: the two-digit origin, e.g. '1100.00.0.0.00')
   and N2 the level-2 code the row falls under; TIPO 'A' analytic. */
CREATE TABLE RECTAB (
    CODRE              VARCHAR(25) NOT NULL,
    NOMRE              VARCHAR(60),
    CODRENUMERO        VARCHAR(25),
    CODRE_ORIGEM       VARCHAR(25),
    COD_VQT            VARCHAR(25),
    TIPO               VARCHAR(1),
    NIVEL              SMALLINT,
    N2                 VARCHAR(25),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue budget by code, as approved (the budget law's revenue). */
CREATE TABLE RECORC (
    CODRE              VARCHAR(25) NOT NULL,
    EMPRESA            INTEGER,
    TOTOR              NUMERIC(15,2) DEFAULT 0
);
CREATE INDEX IX_RECORC_CODRE ON RECORC (CODRE);

/* Revenue items ("fichas"). EXTRA "N" budget revenue, "S" extra-budgetary (FICHA_EXTRA
   its EXTRA item); TOTOR the initial forecast (negative on deduction items); TIPO the
   item's kind ("CF" financial compensation; 'ED', 'EF', 'EI' education). Source of the
   item: FONINDUSO use identifier, FONGRUPO group, FONCODIGO code ('07', '0031'), FONRO
   detail (a number), VINGRUPO/VINCODIGO binding, FONTE_STN national source ('1.500'),
   COMPFR_STN its complement (3110 individual, 3120 bench amendments). SUBTIPO_VQT the
   court's retention kind (001-036) of a retention item. */
CREATE TABLE RECDIS (
    FICHA              INTEGER NOT NULL,
    CODRE              VARCHAR(25) NOT NULL,
    EMPRESA            INTEGER,
    FUNDO              INTEGER,
    EXTRA              VARCHAR(1) DEFAULT 'N' NOT NULL,
    FICHA_EXTRA        INTEGER,
    TOTOR              NUMERIC(15,2) DEFAULT 0,
    TIPO               VARCHAR(2),
    COMPFR_STN         VARCHAR(10),
    FONTE_STN          VARCHAR(20),
    FONINDUSO          VARCHAR(1),
    FONGRUPO           VARCHAR(3),
    FONCODIGO          VARCHAR(6),
    FONRO              INTEGER,
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    SUBTIPO_VQT        VARCHAR(3),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);

/* Receipts. A receipt on a deduction item (code beginning with 9) names in FICHADEDUZ the
   revenue item it deducts from; deductions carry negative amounts. CONTA/CONTAD the bank
   account and sub-account the money entered; BALCO_PATRIM the court ledger account of an
   extra-budgetary receipt ('2188...' deposits, '1138...'). */
CREATE TABLE RECEIT (
    NLANC              INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    DTLAN              DATE NOT NULL,
    VAREC              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    FICHADEDUZ         INTEGER,
    HISTORICO          VARCHAR(250),
    CONTA              VARCHAR(20),
    CONTAD             INTEGER,
    BALCO_PATRIM       VARCHAR(25),
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECEIT_FICHADEDUZ ON RECEIT (FICHADEDUZ);
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN);

/* Changes of the revenue forecast during the exercise. A change on a deduction item names
   in FICHA_DEDUZ the revenue item it deducts from. */
CREATE TABLE RECALP (
    NLANC              INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    DTLAN              DATE NOT NULL,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    FICHA_DEDUZ        INTEGER,
    CONSTRAINT PK_RECALP PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);

/* Deductions planned in the budget: CODRE_REF is the code of the deduction item (95...,
   97..., 999...; the queries join it to the deduction's RECDIS.CODRE) and FICHA the revenue
   item it deducts from; VALOR the planned deduction. ID left 0 or null is numbered from
   GEN_RECORC_DEDUCOES. */
CREATE GENERATOR GEN_RECORC_DEDUCOES;

CREATE TABLE RECORC_DEDUCOES (
    ID                 INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    CODRE_REF          VARCHAR(25) NOT NULL,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RECORC_DEDUCOES PRIMARY KEY (ID)
);
CREATE INDEX IX_RECORC_DEDUCOES_FICHA ON RECORC_DEDUCOES (FICHA);

SET TERM ^ ;
CREATE TRIGGER RECORC_DEDUCOES_BI FOR RECORC_DEDUCOES ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_RECORC_DEDUCOES, 1);
END^
SET TERM ; ^
