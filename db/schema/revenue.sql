/* Revenue tables of the exercise database as the annexes read them: the revenue code
   table, the revenue budget items, the receipts, the forecast changes and the planned
   deductions. Only the columns this program reads. */

/* Revenue codes of the entity's classification; CODRE_ORIGEM names the code it derives
   from, COD_VQT the court's code. */
CREATE TABLE RECTAB (
    CODRE              VARCHAR(25) NOT NULL,
    NOMRE              VARCHAR(60),
    CODRENUMERO        VARCHAR(25),
    CODRE_ORIGEM       VARCHAR(25),
    COD_VQT            VARCHAR(25),
    CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

/* Revenue budget items ("fichas"). EXTRA "N" budget revenue, "S" extra-budgetary; TOTOR
   the initial forecast; TIPO the item's kind ("CF" financial compensation); COMPFR_STN the
   national source complement (3110 individual amendments, 3120 bench amendments). */
CREATE TABLE RECDIS (
    FICHA              INTEGER NOT NULL,
    CODRE              VARCHAR(25) NOT NULL,
    EMPRESA            INTEGER,
    EXTRA              VARCHAR(1) DEFAULT 'N' NOT NULL,
    TOTOR              NUMERIC(15,2) DEFAULT 0,
    TIPO               VARCHAR(2),
    COMPFR_STN         VARCHAR(10),
    FONTE_STN          VARCHAR(20),
    FONINDUSO          VARCHAR(1),
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    FONCODIGO          VARCHAR(3),
    SUBTIPO_VQT        VARCHAR(3),
    CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_CODRE ON RECDIS (CODRE);

/* Receipts. A receipt on a deduction item (code beginning with 9) names in FICHADEDUZ the
   revenue item it deducts from; deductions carry negative amounts. */
CREATE TABLE RECEIT (
    NLANC              INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    DTLAN              DATE NOT NULL,
    VAREC              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    FICHADEDUZ         INTEGER,
    HISTORICO          VARCHAR(250),
    CONSTRAINT PK_RECEIT PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA);
CREATE INDEX IX_RECEIT_FICHADEDUZ ON RECEIT (FICHADEDUZ);

/* Changes of the revenue forecast during the exercise. */
CREATE TABLE RECALP (
    NLANC              INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    DTLAN              DATE NOT NULL,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    FICHA_DEDUZ        INTEGER,
    CONSTRAINT PK_RECALP PRIMARY KEY (NLANC)
);
CREATE INDEX IX_RECALP_FICHA ON RECALP (FICHA);

/* Deductions planned in the budget: the deduction item FICHA of the revenue code CODRE_REF. */
CREATE TABLE RECORC_DEDUCOES (
    ID                 INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    CODRE_REF          VARCHAR(25) NOT NULL,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RECORC_DEDUCOES PRIMARY KEY (ID)
);
