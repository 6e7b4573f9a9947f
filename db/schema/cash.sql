/* Cash: banks, the entity's bank accounts and their sub-accounts by funding source, the
   movements of the sub-accounts, the bank-statement lines of the reconciliation, and
   transfers between entities. Money in: CREDI; money out: DEBIT; a balance is
   SUM(CREDI - DEBIT). Account numbers are text, as the bank gives them. */

CREATE TABLE BANCOS (
    BANCO              VARCHAR(5) NOT NULL,
    NOME               VARCHAR(100),
    CONSTRAINT PK_BANCOS PRIMARY KEY (BANCO)
);

/* Bank accounts. CONTAC the current-account number as the bank writes it (CONTA when
   null); RECUR its denomination. TIPO 'FU'/'FA' FUNDEB accounts, 'QE' education salary;
   DATA_ENCERRA the closing date (null while open). */
CREATE TABLE DESCON (
    CONTA              VARCHAR(20) NOT NULL,
    BANCO              VARCHAR(5),
    AGENCIA            VARCHAR(10),
    CONTAC             VARCHAR(20),
    RECUR              VARCHAR(60),
    EMPRESA            INTEGER,
    FUNDO              INTEGER,
    TIPO               VARCHAR(2),
    DATA_ENCERRA       DATE,
    CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);

/* Sub-accounts of a bank account, one per funding source of the money it holds. CONTAD is
   unique by itself (some queries join on it alone). Source as in DESDIS; BALCO_VQT the
   court ledger account ('111...' cash), BALCO_ZOLT the family's ('3111', '3114'
   investments, other current account). */
CREATE TABLE DESCON_DETALHE (
    CONTAD             INTEGER NOT NULL,
    CONTA              VARCHAR(20) NOT NULL,
    FONINDUSO          VARCHAR(1),
    FONGRUPO           VARCHAR(3),
    FONCODIGO          VARCHAR(6),
    FONRO              INTEGER,
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    FONTE_STN          VARCHAR(20),
    COMPFR_STN         VARCHAR(10),
    TIPO_MSC           VARCHAR(2),
    BALCO_VQT          VARCHAR(25),
    BALCO_ZOLT         VARCHAR(20),
    CONSTRAINT PK_DESCON_DETALHE PRIMARY KEY (CONTAD)
);
CREATE INDEX IX_DESCON_DETALHE_CONTA ON DESCON_DETALHE (CONTA);

/* Movements of the sub-accounts; the entries dated 1 January of the exercise are the
   opening balances. ID left 0 or null is numbered from GEN_ORDCAI. */
CREATE GENERATOR GEN_ORDCAI;

CREATE TABLE ORDCAI (
    ID                 INTEGER NOT NULL,
    CONTA              VARCHAR(20) NOT NULL,
    CONTAD             INTEGER,
    DTLAN              DATE NOT NULL,
    CREDI              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    DEBIT              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ORDCAI PRIMARY KEY (ID)
);
CREATE INDEX IX_ORDCAI_CONTA ON ORDCAI (CONTA, CONTAD, DTLAN);
CREATE INDEX IX_ORDCAI_CONTAD ON ORDCAI (CONTAD, DTLAN);

SET TERM ^ ;
CREATE TRIGGER ORDCAI_BI FOR ORDCAI ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_ORDCAI, 1);
END^
SET TERM ; ^

/* Lines of the bank reconciliation of an account: a movement that reached the bank
   statement on DTCONCILIA and the books on DTCONTABILIZADO; either is null until it
   happens. CONCILIA (procedures.sql) sorts them into reconciling items at a date. ID left 0
   or null is numbered from GEN_ORDCAIBANCO. */
CREATE GENERATOR GEN_ORDCAIBANCO;

CREATE TABLE ORDCAIBANCO (
    ID                 INTEGER NOT NULL,
    CONTA              VARCHAR(20) NOT NULL,
    CREDI              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    DEBIT              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    DTCONCILIA         DATE,
    DTCONTABILIZADO    DATE,
    CONSTRAINT PK_ORDCAIBANCO PRIMARY KEY (ID)
);
CREATE INDEX IX_ORDCAIBANCO_CONTA ON ORDCAIBANCO (CONTA);

SET TERM ^ ;
CREATE TRIGGER ORDCAIBANCO_BI FOR ORDCAIBANCO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_ORDCAIBANCO, 1);
END^
SET TERM ; ^

/* Money transferred from one entity to another (the city hall's transfers to the
   chamber). ID left 0 or null is numbered from GEN_TRANSFENTIDADE. */
CREATE GENERATOR GEN_TRANSFENTIDADE;

CREATE TABLE TRANSFENTIDADE (
    ID                 INTEGER NOT NULL,
    DTLAN              DATE NOT NULL,
    ENTIDADEORIGEM     INTEGER NOT NULL,
    ENTIDADEDESTINO    INTEGER NOT NULL,
    VALOR              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_TRANSFENTIDADE PRIMARY KEY (ID)
);

SET TERM ^ ;
CREATE TRIGGER TRANSFENTIDADE_BI FOR TRANSFENTIDADE ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_TRANSFENTIDADE, 1);
END^
SET TERM ; ^
