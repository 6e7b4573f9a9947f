/* Expense side of the accounting tables as the submission files read them: suppliers,
   expense distribution records, commitments, payment orders with their apportionment,
   and the payment authorisers. Only the columns this program reads. */

/* Suppliers and other persons paid by the entity. CODTIP '01' legal person, '02' natural
   person; BLOQ_OPCAO 'B' blocked since DATA_BLOQ. */
CREATE TABLE DESFOR (
    CODIF              INTEGER NOT NULL,
    NOMEFOR            VARCHAR(100),
    NOME               VARCHAR(100),
    INSMF              VARCHAR(18),
    CODTIP             VARCHAR(2),
    BLOQ_OPCAO         VARCHAR(1),
    DATA_BLOQ          DATE,
    MATRICULA          VARCHAR(20),
    CARGO              VARCHAR(40),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

/* Expense distribution records (budget lines), one per FICHA. EXTRA 'S' marks the
   records of earlier years' unpaid commitments; BALCO is their balance account. */
CREATE TABLE DESDIS (
    FICHA              INTEGER NOT NULL,
    EMPRESA            INTEGER,
    FUNDO              INTEGER,
    BALCO              VARCHAR(20),
    EXTRA              VARCHAR(1),
    CATEC              VARCHAR(20),
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);

/* Commitments. For earlier years' unpaid commitments CFPRO_ANT holds the functional
   classification ("ff.sss.pppp.aaaa"), CATEC_ANT the economic category and CODLO_ANT the
   budget unit they had. */
CREATE TABLE DESPES (
    PKEMP              INTEGER NOT NULL,
    NEMPG              INTEGER,
    FICHA              INTEGER,
    CODIF              INTEGER,
    DATAE              DATE,
    TPEM               VARCHAR(2),
    VADEM              NUMERIC(15,2),
    CFPRO_ANT          VARCHAR(20),
    CATEC_ANT          VARCHAR(20),
    CODLO_ANT          VARCHAR(11),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

/* Payment orders; COMP 'S' when the order pays commitments. */
CREATE TABLE ORDPAG (
    ORDPG              INTEGER NOT NULL,
    ORDPGSEQ           INTEGER,
    EMPRESA            INTEGER,
    COMP               VARCHAR(1),
    DTPAG              DATE,
    VALOR              NUMERIC(15,2),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

/* How a payment order is apportioned among the commitments it pays. */
CREATE TABLE RATEIO_PAGAMENTO (
    ID                 INTEGER NOT NULL,
    ORDPG              INTEGER NOT NULL,
    PKEMP              INTEGER,
    VALOR              NUMERIC(15,2),
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
/* The family's table is reached by its order (the submission run looks for orders
   without apportionment once per run); without this index that search reads the whole
   table once per order. */
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);

/* Payment authorisers (three registers of the family's modules). */
CREATE TABLE ORDENPER (
    CODIGO             INTEGER NOT NULL,
    NOME               VARCHAR(60),
    CPF                VARCHAR(14),
    CONSTRAINT PK_ORDENPER PRIMARY KEY (CODIGO)
);

CREATE TABLE TABAUTORIZADOR (
    CODIGO             INTEGER NOT NULL,
    NOME               VARCHAR(60),
    CPF                VARCHAR(14),
    CONSTRAINT PK_TABAUTORIZADOR PRIMARY KEY (CODIGO)
);

CREATE TABLE TABAUTORIZVALOR (
    CODIGO             INTEGER NOT NULL,
    NOME               VARCHAR(60),
    CPF                VARCHAR(14),
    VALOR_LIMITE       NUMERIC(15,2),
    CONSTRAINT PK_TABAUTORIZVALOR PRIMARY KEY (CODIGO)
);

/* Each entity's treasurer, reported in the persons file. */
ALTER TABLE TABEMPRESA ADD CPF_TESOU VARCHAR(14);
ALTER TABLE TABEMPRESA ADD NOME_TESOU VARCHAR(60);
