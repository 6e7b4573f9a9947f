/* The budget law and its changes, and the multi-year plan (PPA): the approved expense
   budget by classification, the decrees opening additional credits with the appropriation
   changes they make, and the plan's laws, programmes, indicators and actions. The LDO
   tables are in ldo.sql. */

/* The expense budget as approved, one row per classification line. GRUPO the expense group
   ("1" to "6", "9" reserve: the second digit of CATEC); the other codes as in DESDIS. Its
   DOTAC adds up to the budget lines' DESDIS.DOTAC. */
CREATE TABLE DESORC (
    EMPRESA            INTEGER,
    PODER              VARCHAR(2),
    ORGAO              VARCHAR(3),
    UNIDADE            VARCHAR(4),
    FUNCAO             VARCHAR(3),
    SUBFUNCAO          VARCHAR(4),
    PROGRAMA           VARCHAR(6),
    PROJATIV           VARCHAR(6),
    CATEC              VARCHAR(20),
    GRUPO              VARCHAR(2),
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    DOTAC              NUMERIC(15,2) DEFAULT 0 NOT NULL
);
CREATE INDEX IX_DESORC_UNIDADE ON DESORC (PODER, ORGAO, UNIDADE);
CREATE INDEX IX_DESORC_PROGRAMA ON DESORC (PROGRAMA);

/* Decrees opening additional credits. DECRETO the key, DECRETONUM the decree's printed
   number; DTLAN the decree's date (the credit documents of a month select by it); LEI and
   DTLEI the authorising law; DATAPUB and VEICPUB its publication. */
CREATE TABLE CADDECRETO (
    DECRETO            INTEGER NOT NULL,
    DECRETONUM         INTEGER,
    DTLAN              DATE,
    DATAPUB            DATE,
    VEICPUB            VARCHAR(80),
    LEI                INTEGER,
    DTLEI              DATE,
    CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

/* Appropriation changes of the budget lines: positive VALOR a credit opened, negative an
   appropriation annulled. IE the credit's resource: 1 annulment of appropriations (its
   negative rows are the annulled ones), 2 excess revenue, 3 financial surplus, 4 credit
   operations, 5 another kind; REAB_SALDO 'S' a reopened balance ('N' or null otherwise).
   NLANC left 0 or null is numbered from GEN_DESALD. */
CREATE GENERATOR GEN_DESALD;

CREATE TABLE DESALD (
    NLANC              INTEGER NOT NULL,
    FICHA              INTEGER NOT NULL,
    DECRETO            INTEGER,
    DTLAN              DATE,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    IE                 SMALLINT,
    REAB_SALDO         VARCHAR(1),
    CONSTRAINT PK_DESALD PRIMARY KEY (NLANC)
);
CREATE INDEX IX_DESALD_FICHA_DTLAN ON DESALD (FICHA, DTLAN);
CREATE INDEX IX_DESALD_DECRETO ON DESALD (DECRETO);

SET TERM ^ ;
CREATE TRIGGER DESALD_BI FOR DESALD ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.NLANC IS NULL OR NEW.NLANC = 0) THEN
        NEW.NLANC = GEN_ID(GEN_DESALD, 1);
END^
SET TERM ; ^

/* Laws of the plan (and of the LDO) kept by the family's plan module: MODULO 'PPA' or
   'LDO', TIPO_LANC 'NV' a new law. A database holds exactly one 'NV' 'PPA' row (queries
   join it with no other condition). ANOINI..ANOFIM the plan's four years. */
CREATE TABLE PPA_CADASTRO (
    CODLEI             INTEGER NOT NULL,
    MODULO             VARCHAR(10),
    TIPO_LANC          VARCHAR(2),
    ANOINI             INTEGER,
    ANOFIM             INTEGER,
    DTAPROV            DATE,
    CONSTRAINT PK_PPA_CADASTRO PRIMARY KEY (CODLEI)
);

/* The plan's units of measure. */
CREATE TABLE PPA_CADUNIMEDIDA (
    CODIGO             INTEGER NOT NULL,
    DESCRICAO          VARCHAR(100),
    CONSTRAINT PK_PPA_CADUNIMEDIDA PRIMARY KEY (CODIGO)
);

/* Programmes of the plan (PROGRAMA = TABPROGRAMA.PROGRAMA); PPA 'S' reported in the plan's
   document, LDO 'S' chosen for the budget-guidelines law. */
CREATE TABLE PPA_PROGRAMA (
    CODPROG            INTEGER NOT NULL,
    PROGRAMA           VARCHAR(6),
    JUSTIF             BLOB SUB_TYPE TEXT,
    PPA                VARCHAR(1),
    LDO                VARCHAR(1),
    CONSTRAINT PK_PPA_PROGRAMA PRIMARY KEY (CODPROG)
);
CREATE INDEX IX_PPA_PROGRAMA_PROGRAMA ON PPA_PROGRAMA (PROGRAMA);

/* Indicators of a programme with their targets for the plan's four years (ANO1 the
   plan's first year). */
CREATE TABLE PPA_METAS (
    CODLEI             INTEGER,
    CODPROG            INTEGER,
    CODCADUNIMEDIDA    INTEGER,
    DESCRICAO          VARCHAR(250),
    ANO1               NUMERIC(15,2),
    ANO2               NUMERIC(15,2),
    ANO3               NUMERIC(15,2),
    ANO4               NUMERIC(15,2)
);
CREATE INDEX IX_PPA_METAS_CODPROG ON PPA_METAS (CODPROG);

/* Actions of the plan: a project or activity of a programme in a budget unit, with its
   function, subfunction and physical targets for the plan's four years. CODACAO left 0 or
   null is numbered from GEN_PPA_ACOES. */
CREATE GENERATOR GEN_PPA_ACOES;

CREATE TABLE PPA_ACOES (
    CODACAO            INTEGER NOT NULL,
    CODLEI             INTEGER,
    CODPROG            INTEGER,
    PROJATIV           VARCHAR(6),
    EMPRESA            INTEGER,
    PODER              VARCHAR(2),
    ORGAO              VARCHAR(3),
    UNIDADE            VARCHAR(4),
    FUNCAO             VARCHAR(3),
    SUBFUNCAO          VARCHAR(4),
    META1              NUMERIC(15,2),
    META2              NUMERIC(15,2),
    META3              NUMERIC(15,2),
    META4              NUMERIC(15,2),
    CONSTRAINT PK_PPA_ACOES PRIMARY KEY (CODACAO)
);
CREATE INDEX IX_PPA_ACOES_CODPROG ON PPA_ACOES (CODPROG);

SET TERM ^ ;
CREATE TRIGGER PPA_ACOES_BI FOR PPA_ACOES ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.CODACAO IS NULL OR NEW.CODACAO = 0) THEN
        NEW.CODACAO = GEN_ID(GEN_PPA_ACOES, 1);
END^
SET TERM ; ^

/* Execution of a plan action: the target reached by December and the justification. */
CREATE TABLE PPA_ACOES_EXEC (
    CODACAO            INTEGER NOT NULL,
    INDICEDEZ          NUMERIC(15,2),
    JUSTIF             BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_PPA_ACOES_EXEC PRIMARY KEY (CODACAO)
);
