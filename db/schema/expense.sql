/* Expense and commitments: suppliers, the expense budget lines ("fichas"), commitments
   with their liquidations, invoices and advance accountability, payment orders and their
   apportionment among commitments, retentions, purchase requests, debts and the payment
   authorisers. The views over liquidations and payments are in procedures.sql.

   How the rows hang together, for fixture authors:
   - DESDIS: one row per budget line. EXTRA 'N' the exercise's budget; EXTRA 'S' with BALCO
     '3211...' the lines of earlier years' unpaid commitments ("restos"), RPROC 'S' for
     processed ones.
   - DESPES: one row per commitment, and one per annulment or reinforcement of one: an
     annulment ('AN'; 'DA' the accountability of an advance 'AD', which also carries the
     advance's NEMPG) has a negative VADEM and PKEMPA = the PKEMP it annuls. A carried-over
     commitment keeps its year in ANO_RESTO (else the year of DATAE), its functional
     classification in CFPRO_ANT ("ff.sss.pppp.aaaa"), nature in CATEC_ANT and unit in
     CODLO_ANT (written as CODLO, PODER || ORGAO || UNIDADE without points: RREO annex 7
     takes the branch from its characters 1-2 and the body from 3-4); a null CFPRO_ANT or
     CATEC_ANT on such a line stops the submission run.
   - DESSUB: the liquidations of a commitment (PKEMP, NUMSUB); a liquidation annulment is a
     row with a negative VADEM whose NUMSUBA names the annulled liquidation.
   - NOTA: the invoices of a liquidation (PKEMP, NUMSUB), several per liquidation.
   - RATEIO_PAGAMENTO: payments of a commitment's liquidation (PKEMP, NUMSUB), each part of a
     payment order ORDPG; a negative VALOR annuls a payment.
   Queries leave out commitments with a null TPEM (NOT TPEM = 'RD'), and 'RD' ones with
   every row whose PKEMPA points at them from the committed amounts. */

/* Suppliers and other persons paid by the entity. CODTIP '01' legal person (INSMF a CNPJ),
   '02' natural person (a CPF); BLOQ_OPCAO 'B' blocked since DATA_BLOQ. */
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
    ENDER              VARCHAR(100),
    COMPL              VARCHAR(60),
    CEP                VARCHAR(10),
    CEPCI              VARCHAR(60),
    CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

/* Expense budget lines ("fichas"), one per FICHA.
   - Institutional: EMPRESA, FUNDO; PODER, ORGAO, UNIDADE and CODLO (= PODER||ORGAO||UNIDADE,
     see TABUNIDADE).
   - Functional-programmatic: FUNCAO ('10' health, '12' education, '99' reserve),
     SUBFUNCAO, PROGRAMA, PROJATIV, ACAO and CFPRO = "ff.sss.pppp.aaaa" made of them.
   - Nature: CATEC ("3.3.90.30.01") and CATEC_STN its national code when it differs (read
     as COALESCE(CATEC_STN, CATEC)); MODALIDADE and ELEMENTO its parts ('90', '01').
   - Source: FONINDUSO, FONGRUPO, FONCODIGO, FONRO, VINGRUPO, VINCODIGO, FONTE_STN
     ("1.500"), COMPFR_STN ('1001', '1002', '1070'; null read as '0').
   - TIPO_MSC 'ED' education, 'SD' health, 'N' other; TIPO_ZOLT the education level ('CR'
     day care, 'PE', 'EF', 'EM', 'ES', 'EP'); TIPO 'FM', 'FO', 'EI', 'ED', 'EF' the education
     kind of the resolution statements; EDCRECHE 'S' day care.
   - DOTAC the initial appropriation (0 on lines opened by credits); CREDITO the credit that
     opened the line ('ES' special, 'EX' extraordinary, other supplementary).
   - EXTRA, BALCO, RPROC: see the header; FICHA_EXTRA the line's EXTRA item. */
CREATE TABLE DESDIS (
    FICHA              INTEGER NOT NULL,
    EMPRESA            INTEGER,
    FUNDO              INTEGER,
    BALCO              VARCHAR(20),
    EXTRA              VARCHAR(1),
    FICHA_EXTRA        INTEGER,
    RPROC              VARCHAR(1) DEFAULT 'N',
    PODER              VARCHAR(2),
    ORGAO              VARCHAR(3),
    UNIDADE            VARCHAR(4),
    CODLO              VARCHAR(11),
    FUNCAO             VARCHAR(3),
    SUBFUNCAO          VARCHAR(4),
    PROGRAMA           VARCHAR(6),
    PROJATIV           VARCHAR(6),
    ACAO               VARCHAR(10),
    CFPRO              VARCHAR(25),
    CATEC              VARCHAR(20),
    CATEC_STN          VARCHAR(20),
    MODALIDADE         VARCHAR(3),
    ELEMENTO           VARCHAR(3),
    FONINDUSO          VARCHAR(1),
    FONGRUPO           VARCHAR(3),
    FONCODIGO          VARCHAR(6),
    FONRO              INTEGER,
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    FONTE_STN          VARCHAR(20),
    COMPFR_STN         VARCHAR(10),
    TIPO_MSC           VARCHAR(2),
    TIPO_ZOLT          VARCHAR(2),
    TIPO               VARCHAR(2),
    EDCRECHE           VARCHAR(1),
    DOTAC              NUMERIC(15,2) DEFAULT 0 NOT NULL,
    CREDITO            VARCHAR(2),
    CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESDIS_EMPRESA ON DESDIS (EMPRESA);
CREATE INDEX IX_DESDIS_CODLO ON DESDIS (CODLO);

/* Commitments, their annulments and reinforcements (see the header).
   - NEMPG the commitment's number; PROC its process (NEMPG when empty); PRODU its history.
   - TPEM 'OR' ordinary, 'ES' estimative, 'GL' global, 'AD' advance, 'DA' advance
     accountability (negative), 'AN' annulment (negative), 'RD' (left out of committed
     amounts, with the rows pointing at it).
   - Own classification where it differs from the line's: CATEC, CATEC_STN, FONTE_STN,
     COMPFR_STN, TIPO_MSC, FRI/FRG/FRC (use identifier, source group and code), FONRO,
     VINGRUPO/VINCODIGO; the nature's parts CATEGORIA..DESDOBRO and SUBDESDOBRO ("02.00.00",
     read as CATEC||'.'||SUBDESDOBRO).
   - Procurement: LICIT the modality's name ("PREGÃO PRESENCIAL"), NUMLIC (=
     CADLICITACAO.NLICITACAO), NUMLICMOD, LICITACAO_VQT the court's annex-38 receipt;
     CONTRATO (= CONTRATOS.CODIGO), CONVENIO (= CADCONV.CONVENIO), PK_AD_REQ the purchase
     request, PKDIV the debt.
   - ANO_REF the year an expense compensates (modalities 35/45/75/95, 36/46/76/96);
     DT_APURACAO the accrual date; ANULA and SUBEMPENHADO annulled and sub-committed parts;
     DTPAG and VAPAG the latest payment date and the amount paid. */
CREATE TABLE DESPES (
    PKEMP              INTEGER NOT NULL,
    PKEMPA             INTEGER,
    NEMPG              INTEGER,
    FICHA              INTEGER,
    CODIF              INTEGER,
    DATAE              DATE,
    TPEM               VARCHAR(2),
    VADEM              NUMERIC(15,2),
    PROC               VARCHAR(20),
    PRODU              VARCHAR(4096),
    CATEC              VARCHAR(20),
    CATEC_STN          VARCHAR(20),
    CATEGORIA          VARCHAR(2),
    GRUPO              VARCHAR(2),
    MODALIDADE         VARCHAR(3),
    ELEMENTO           VARCHAR(3),
    DESDOBRO           VARCHAR(3),
    SUBDESDOBRO        VARCHAR(12),
    FONTE_STN          VARCHAR(20),
    COMPFR_STN         VARCHAR(10),
    TIPO_MSC           VARCHAR(2),
    FRI                VARCHAR(1),
    FRG                VARCHAR(3),
    FRC                VARCHAR(6),
    FONRO              INTEGER,
    VINGRUPO           VARCHAR(3),
    VINCODIGO          VARCHAR(4),
    CFPRO_ANT          VARCHAR(25),
    CATEC_ANT          VARCHAR(20),
    CODLO_ANT          VARCHAR(11),
    ANO_RESTO          SMALLINT,
    ANO_REF            VARCHAR(4),
    DT_APURACAO        DATE,
    ANULA              NUMERIC(15,2),
    SUBEMPENHADO       NUMERIC(15,2),
    LICIT              VARCHAR(50),
    NUMLIC             INTEGER,
    NUMLICMOD          VARCHAR(20),
    LICITACAO_VQT      VARCHAR(14),
    CONTRATO           VARCHAR(30),
    CONVENIO           INTEGER,
    PK_AD_REQ          INTEGER,
    PKDIV              INTEGER,
    DTPAG              DATE,
    VAPAG              NUMERIC(15,2),
    CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA_DATAE ON DESPES (FICHA, DATAE);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);
CREATE INDEX IX_DESPES_NEMPG ON DESPES (NEMPG);
CREATE INDEX IX_DESPES_CONTRATO ON DESPES (CONTRATO);

/* Liquidations of commitments (the rows of VIEWLIQ). NUMSUB numbers them within the
   commitment, NUMLIQ is the liquidation's number; DATAE its date; VADEM its amount,
   negative for an annulment, whose NUMSUBA names the annulled liquidation. DOC the
   document kind ("NOTA FISCAL", "RECIBO", "FOLHA DE PAGAMEN", "DIÁRIA", "OUTROS"...);
   CODIF_RESPATESTO the person (DESFOR) who attested it; PRODU its history. */
CREATE TABLE DESSUB (
    PKEMP              INTEGER NOT NULL,
    NUMSUB             INTEGER NOT NULL,
    NUMLIQ             INTEGER,
    DATAE              DATE,
    VADEM              NUMERIC(15,2),
    NUMSUBA            INTEGER,
    DOC                VARCHAR(30),
    CODIF_RESPATESTO   INTEGER,
    PRODU              VARCHAR(4096),
    CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX IX_DESSUB_DATAE ON DESSUB (DATAE);

/* Invoices of liquidations: several per liquidation (PKEMP, NUMSUB), so rows are told apart
   by their own identity (RDB$DB_KEY). DTLAN the invoice date the files read; DATA an older
   date column kept for the rows that fill it. NFE_CHAVE_ACESSO the 44-digit access key;
   CHAVE_NOTA the legacy key field, whose digits start-up moves to NFE_CHAVE_ACESSO. */
CREATE TABLE NOTA (
    PKEMP              INTEGER NOT NULL,
    NUMSUB             INTEGER NOT NULL,
    NOTA               VARCHAR(20),
    SERIE              VARCHAR(5),
    DTLAN              DATE,
    DATA               DATE,
    VALOR              NUMERIC(15,2),
    CHAVE_NOTA         VARCHAR(60),
    NFE_CHAVE_ACESSO   VARCHAR(44)
);
CREATE INDEX IX_NOTA_LIQUIDACAO ON NOTA (PKEMP, NUMSUB);

/* Accountability of an advance commitment (one row per advance). */
CREATE TABLE DESPESAD (
    PKEMP              INTEGER NOT NULL,
    DTPRESTACAO        DATE,
    CONSTRAINT PK_DESPESAD PRIMARY KEY (PKEMP)
);

/* Payment orders; COMP 'S' when the order pays commitments (then it needs its
   RATEIO_PAGAMENTO rows). */
CREATE TABLE ORDPAG (
    ORDPG              INTEGER NOT NULL,
    ORDPGSEQ           INTEGER,
    EMPRESA            INTEGER,
    COMP               VARCHAR(1),
    DTPAG              DATE,
    VALOR              NUMERIC(15,2),
    JUSTIFICATIVA      VARCHAR(500),
    CONSTRAINT PK_ORDPAG PRIMARY KEY (ORDPG)
);

/* How payment orders are apportioned among the commitments (and liquidations) they pay:
   one row per payment (positive VALOR) or payment annulment (negative), dated DTLAN, paid
   from the bank account CONTA/CONTAD with cheque CHEQN; TIPODOCFINAN the payment document
   (2 transfer, 3 cheque); FICHAREC the revenue item of a retention; EMPRESA the paying
   entity; DESCO and ANULA discounted and annulled parts. ID left 0 or null is numbered
   from GEN_RATEIO_PAGAMENTO. */
CREATE GENERATOR GEN_RATEIO_PAGAMENTO;

CREATE TABLE RATEIO_PAGAMENTO (
    ID                 INTEGER NOT NULL,
    ORDPG              INTEGER NOT NULL,
    PKEMP              INTEGER,
    NUMSUB             INTEGER,
    NEMPG              INTEGER,
    DTLAN              DATE,
    VALOR              NUMERIC(15,2),
    DESCO              NUMERIC(15,2),
    ANULA              NUMERIC(15,2),
    EMPRESA            INTEGER,
    CONTA              VARCHAR(20),
    CONTAD             INTEGER,
    CHEQN              VARCHAR(15),
    CHEQORDR           VARCHAR(1),
    TIPODOCFINAN       SMALLINT,
    FICHAREC           INTEGER,
    CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP, DTLAN);
/* The submission run looks for orders without apportionment once per run: without this
   index that search reads the whole table once per order. */
CREATE INDEX IX_RATEIO_PAGAMENTO_ORDPG ON RATEIO_PAGAMENTO (ORDPG);
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);

SET TERM ^ ;
CREATE TRIGGER RATEIO_PAGAMENTO_BI FOR RATEIO_PAGAMENTO ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = GEN_ID(GEN_RATEIO_PAGAMENTO, 1);
END^
SET TERM ; ^

/* Discounts (retentions) of payments: a revenue item is a retention item exactly when some
   row here names its FICHA. */
CREATE TABLE DESCSUB (
    FICHA              INTEGER NOT NULL
);
CREATE INDEX IX_DESCSUB_FICHA ON DESCSUB (FICHA);

/* Purchase requests, named by commitments (DESPES.PK_AD_REQ). */
CREATE TABLE AD_REQUISICAO (
    PK_AD_REQ          INTEGER NOT NULL,
    ID_AD_REQ          VARCHAR(20),
    CONSTRAINT PK_AD_REQUISICAO PRIMARY KEY (PK_AD_REQ)
);

/* Debts paid by commitments (DESPES.PKDIV): number NDIV of year ANODIV. */
CREATE TABLE DIVIDA (
    PKDIV              INTEGER NOT NULL,
    NDIV               INTEGER,
    ANODIV             INTEGER,
    CONSTRAINT PK_DIVIDA PRIMARY KEY (PKDIV)
);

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
