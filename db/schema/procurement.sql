/* Procurement, contracts and agreements kept by the family's procurement module:
   modalities, procurement processes with their sessions, items, lots, proposals, bidders
   and price registrations; the stock items and units of measure; contracts and their
   amendments; agreements ("convênios") and their settlements. NUMLIC keys a procurement
   process; commitments and contracts name it through CADLICITACAO.NLICITACAO. */

/* Procurement modalities and their numbering per entity and year. */
CREATE TABLE MODLIC (
    CODMOD             INTEGER NOT NULL,
    DESCMOD            VARCHAR(60),
    DESCMODLEI         VARCHAR(100),
    SIGLAMOD           VARCHAR(10),
    MASCMOD            VARCHAR(20),
    CONSTRAINT PK_MODLIC PRIMARY KEY (CODMOD)
);

CREATE TABLE MODLICANO (
    CODMOD             INTEGER NOT NULL,
    EMPRESA            INTEGER NOT NULL,
    ANOMOD             INTEGER NOT NULL,
    CONSTRAINT PK_MODLICANO PRIMARY KEY (CODMOD, EMPRESA, ANOMOD)
);

/* Procurement processes. PROCLIC the procurement number ("000123/20"); PROCESSO the
   administrative process; DATAE the opening date, DTHOM the ratification; DISCR7 the kind
   of procurement, DISCR its object; VALOR budgeted, VALOR1 awarded. COMP the situation:
   '0'-'2' in progress, '3' concluded (ratified), '4' annulled, '5' deserted, '6' failed,
   '7' revoked, '8' postponed. MODLIC the modality's code ('PP01', 'PE01', 'CON4', 'DI01',
   'DIS1', 'CCO2', 'TOM3', 'DI02', 'CCO5', 'TOM6', 'CON7', 'IN01', 'INE9', 'LEIL'), NUMPRO
   its number and ANO its year. REGISTROPRECO 'S' a price registration, CONTROLE_ATA_RP the
   number of its minutes; CARONA 'S' joining another body's minutes (PROCLIC_ORGAO_CARONA
   the other body's procurement number); MULT_ENTIDADE 'S' for several entities. */
CREATE TABLE CADLIC (
    NUMLIC             INTEGER NOT NULL,
    EMPRESA            INTEGER,
    PROCESSO           VARCHAR(30),
    PROCLIC            VARCHAR(12),
    DATAE              DATE,
    DTHOM              DATE,
    DISCR7             VARCHAR(30),
    DISCR              VARCHAR(1024),
    VALOR              NUMERIC(15,2),
    VALOR1             NUMERIC(15,2),
    COMP               VARCHAR(1),
    CODMOD             INTEGER,
    ANOMOD             INTEGER,
    MODLIC             VARCHAR(5),
    NUMPRO             INTEGER,
    ANO                VARCHAR(4),
    ENVIOVQT           VARCHAR(2),
    CONTROLE_ATA_RP    VARCHAR(20),
    PROCLIC_ORGAO_CARONA VARCHAR(20),
    MULT_ENTIDADE      VARCHAR(1),
    CARONA             VARCHAR(1),
    REGISTROPRECO      VARCHAR(1),
    CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

/* The number commitments and contracts give a procurement (NLICITACAO = DESPES.NUMLIC =
   CONTRATOS.NUMLIC) and the process it is (NUMLIC); CARONA 'S' joined another body's
   minutes. */
CREATE TABLE CADLICITACAO (
    NLICITACAO         INTEGER NOT NULL,
    NUMLIC             INTEGER,
    LICITACAO          VARCHAR(20),
    CODMOD             INTEGER,
    ANOMOD             INTEGER,
    EMPRESA            INTEGER,
    MASCMOD            VARCHAR(20),
    CARONA             VARCHAR(1),
    CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);
CREATE INDEX IX_CADLICITACAO_NUMLIC ON CADLICITACAO (NUMLIC);

/* Sessions (rounds) of a procurement. */
CREATE TABLE CADLIC_SESSAO (
    NUMLIC             INTEGER NOT NULL,
    SESSAO             INTEGER NOT NULL,
    CONSTRAINT PK_CADLIC_SESSAO PRIMARY KEY (NUMLIC, SESSAO)
);

/* Entities and suppliers of a joined price registration. */
CREATE TABLE CADLIC_CARONA_ENTIDADE (
    NUMLIC             INTEGER NOT NULL,
    CODIF              INTEGER NOT NULL,
    CONSTRAINT PK_CADLIC_CARONA_ENTIDADE PRIMARY KEY (NUMLIC, CODIF)
);

/* Bidders of a session: REPRESENTANTE the person present; STATUS 'A' a small business;
   USA_PREFERENCIA 'S' when it used the small-business preference. */
CREATE TABLE PROLICS (
    NUMLIC             INTEGER NOT NULL,
    SESSAO             INTEGER NOT NULL,
    CODIF              INTEGER NOT NULL,
    REPRESENTANTE      VARCHAR(100),
    STATUS             VARCHAR(1),
    USA_PREFERENCIA    VARCHAR(1),
    CONSTRAINT PK_PROLICS PRIMARY KEY (NUMLIC, SESSAO, CODIF)
);

/* Stock items, cost centres and the entity's units of measure. SIGLA_VQT is the court's
   name of the unit, written by the program's unit mapping (null when not mapped). */
CREATE TABLE CADUNIMEDIDA (
    SIGLA              VARCHAR(5) NOT NULL,
    DESCRICAO          VARCHAR(30) NOT NULL,
    SIGLA_VQT          VARCHAR(100),
    CONSTRAINT PK_CADUNIMEDIDA PRIMARY KEY (SIGLA)
);

CREATE TABLE CADEST (
    CADPRO             VARCHAR(20) NOT NULL,
    DISC1              VARCHAR(1024),
    UNID1              VARCHAR(5),
    CONSTRAINT PK_CADEST PRIMARY KEY (CADPRO)
);

CREATE TABLE CENTROCUSTO (
    CODCCUSTO          INTEGER NOT NULL,
    DESCRICAO          VARCHAR(100),
    CONSTRAINT PK_CENTROCUSTO PRIMARY KEY (CODCCUSTO)
);

/* Items of a procurement and its lots. */
CREATE TABLE CADPROLIC (
    NUMLIC             INTEGER NOT NULL,
    ITEM               INTEGER NOT NULL,
    CADPRO             VARCHAR(20),
    CODCCUSTO          INTEGER,
    CONSTRAINT PK_CADPROLIC PRIMARY KEY (NUMLIC, ITEM)
);

CREATE TABLE CADLOTELIC (
    NUMLIC             INTEGER NOT NULL,
    LOTELIC            INTEGER NOT NULL,
    DESCR              VARCHAR(1024),
    CONSTRAINT PK_CADLOTELIC PRIMARY KEY (NUMLIC, LOTELIC)
);

/* Proposals per item (ITEM; ITEMP the item or lot competed for, null for an item of a lot
   LOTELIC), session and bidder: SUBEM the place in the classification (null: not
   classified), QUAN1 the quantity, VATO1 the price; STATUS 'C' classified. */
CREATE TABLE CADPRO_PROPOSTA (
    NUMLIC             INTEGER NOT NULL,
    SESSAO             INTEGER NOT NULL,
    CODIF              INTEGER NOT NULL,
    ITEM               INTEGER,
    ITEMP              INTEGER,
    LOTELIC            INTEGER,
    SUBEM              INTEGER,
    QUAN1              NUMERIC(15,4),
    VATO1              NUMERIC(15,4),
    STATUS             VARCHAR(1)
);
CREATE INDEX IX_CADPRO_PROPOSTA_NUMLIC ON CADPRO_PROPOSTA (NUMLIC, SESSAO);

/* Final classification of the bidders per item after the last session (ULT_SESSAO):
   SUBEM 1 the winner, VATOF its final price; STATUS 'C' classified (null read as 'C'). */
CREATE TABLE CADPRO_FINAL (
    NUMLIC             INTEGER NOT NULL,
    ULT_SESSAO         INTEGER,
    CODIF              INTEGER,
    ITEMP              INTEGER,
    SUBEM              INTEGER,
    VATOF              NUMERIC(15,4),
    STATUS             VARCHAR(1)
);
CREATE INDEX IX_CADPRO_FINAL_NUMLIC ON CADPRO_FINAL (NUMLIC, ULT_SESSAO);

CREATE TABLE CADPRO_STATUS (
    NUMLIC             INTEGER NOT NULL,
    SESSAO             INTEGER NOT NULL,
    ITEMP              INTEGER NOT NULL,
    STATUS             VARCHAR(1),
    CONSTRAINT PK_CADPRO_STATUS PRIMARY KEY (NUMLIC, SESSAO, ITEMP)
);

/* Price registrations of a procurement, valid until DTPRAZO. */
CREATE TABLE REGPRECO (
    NUMLIC             INTEGER NOT NULL,
    DTPRAZO            DATE
);
CREATE INDEX IX_REGPRECO_NUMLIC ON REGPRECO (NUMLIC);

/* Contracts. NPROLI the procurement process number, NUMLIC the procurement (=
   CADLICITACAO.NLICITACAO), LICITACAO_VQT the court's annex-38 receipt (required for
   contracts in force from 08/08/2016); VALCON the value and ADITADO what amendments
   added; VIGENI..VIGENF validity, DTASSI signature, DTPUBL publication. */
CREATE TABLE CONTRATOS (
    CODIGO             VARCHAR(30) NOT NULL,
    CODIF              INTEGER,
    NPROLI             VARCHAR(20),
    NUMLIC             INTEGER,
    LICITACAO_VQT      VARCHAR(14),
    VALCON             NUMERIC(15,2),
    ADITADO            NUMERIC(15,2),
    VIGENI             DATE,
    VIGENF             DATE,
    DTASSI             DATE,
    DTPUBL             DATE,
    CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

/* Amendments of a contract: TERMO the amendment's term, DESCRICAO its object, VALOR
   (negative when it reduces the contract), DTLAN its date (signature and publication),
   DATAENCERRAMENTO its end. */
CREATE TABLE CONTRATOSADITAMENTO (
    CONTRATO           VARCHAR(30) NOT NULL,
    TERMO              VARCHAR(20),
    DESCRICAO          VARCHAR(500),
    VALOR              NUMERIC(15,2),
    DTLAN              DATE,
    DATAENCERRAMENTO   DATE
);
CREATE INDEX IX_CONTRATOSADITAMENTO ON CONTRATOSADITAMENTO (CONTRATO);

/* Agreements ("convênios") the entity signed: PROCESSO, NUMERO (the partner), ESPECIF the
   object, VALOR, DATA the signature, DTVENC the end, DTPUB the publication, CONTA the bank
   account, BALCO the ledger account (dotted digits). Commitments name one in
   DESPES.CONVENIO. */
CREATE TABLE CADCONV (
    CONVENIO           INTEGER NOT NULL,
    PROCESSO           VARCHAR(20),
    NUMERO             VARCHAR(50),
    ESPECIF            VARCHAR(500),
    VALOR              NUMERIC(15,2),
    DATA               DATE,
    DTVENC             DATE,
    DTPUB              DATE,
    CONTA              VARCHAR(60),
    BALCO              VARCHAR(20),
    CONSTRAINT PK_CADCONV PRIMARY KEY (CONVENIO)
);

/* Settlements (accountability) of an agreement: VALOR executed, DTLAN the date. */
CREATE TABLE CADCONVQUITADO (
    CONVENIO           INTEGER NOT NULL,
    VALOR              NUMERIC(15,2),
    DTLAN              DATE
);
CREATE INDEX IX_CADCONVQUITADO ON CADCONVQUITADO (CONVENIO);
