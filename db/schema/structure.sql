/* Registries of the budget structure and of the codes the accounting tables carry:
   branches, bodies and budget units; functions and subfunctions; programmes, actions and
   projects; expense natures and groups; funding sources (groups, codes, detail, national
   sources, bindings); extra-budgetary items. The "_VQT" columns hold the court's code of
   an entry: the program's code mappings write them.

   Classification codes are text, compared as quoted literals ('10', '0002'). A budget
   unit's CODLO is PODER || ORGAO || UNIDADE with no separator ("010203"), as the queries
   slice it (characters 1-2 branch, 3-4 body, 5-6 unit) and join it to DESPES.CODLO_ANT;
   a fixture keeps the four consistent. */

/* Branches of government (executive, legislative...). A NOME containing "LEGIS" makes the
   branch legislative in RREO annex 7. */
CREATE TABLE TABPODER (
    PODER              VARCHAR(2) NOT NULL,
    NOME               VARCHAR(100),
    CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

/* Bodies of a branch. */
CREATE TABLE TABORGAO (
    PODER              VARCHAR(2) NOT NULL,
    ORGAO              VARCHAR(3) NOT NULL,
    NOME               VARCHAR(100),
    CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

/* Budget units. CODLO = PODER || ORGAO || UNIDADE; CODVQT the court's unit code (14
   education; '05', '07' in RS), compared as a number. */
CREATE TABLE TABUNIDADE (
    PODER              VARCHAR(2) NOT NULL,
    ORGAO              VARCHAR(3) NOT NULL,
    UNIDADE            VARCHAR(4) NOT NULL,
    CODLO              VARCHAR(11),
    NOME               VARCHAR(100),
    CODVQT             INTEGER,
    CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);
CREATE UNIQUE INDEX UQ_TABUNIDADE_CODLO ON TABUNIDADE (CODLO);

/* Functions and subfunctions of the functional classification; FUNCAO_VQT and
   SUBFUNCAO_VQT the court's codes (left-filled with zeros). */
CREATE TABLE TABFUNCAO (
    FUNCAO             VARCHAR(3) NOT NULL,
    NOME               VARCHAR(100),
    FUNCAO_VQT         VARCHAR(3),
    CONSTRAINT PK_TABFUNCAO PRIMARY KEY (FUNCAO)
);

CREATE TABLE TABSUBFUNCAO (
    SUBFUNCAO          VARCHAR(4) NOT NULL,
    NOME               VARCHAR(100),
    SUBFUNCAO_VQT      VARCHAR(4),
    CONSTRAINT PK_TABSUBFUNCAO PRIMARY KEY (SUBFUNCAO)
);

/* Programmes. CLASSIF '1' final, '2' administrative support, '3' public-policy
   management, '4' services to the state, other special operation. */
CREATE TABLE TABPROGRAMA (
    PROGRAMA           VARCHAR(6) NOT NULL,
    NOME               VARCHAR(150),
    PUBLICO            VARCHAR(250),
    OBJETIVO           BLOB SUB_TYPE TEXT,
    CLASSIF            VARCHAR(1),
    CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);

/* Projects and activities. TIPO '1' project, '2' activity, '3' special operation;
   CODCADUNIMEDIDA the plan's unit of measure (PPA_CADUNIMEDIDA). It has no DOTAC: the
   annual accounts sum DESORC's unqualified DOTAC joined with it. */
CREATE TABLE TABPROJATIV (
    PROJATIV           VARCHAR(6) NOT NULL,
    NOME               VARCHAR(150),
    TIPO               VARCHAR(1),
    INDICADOR          VARCHAR(100),
    CODCADUNIMEDIDA    INTEGER,
    CONSTRAINT PK_TABPROJATIV PRIMARY KEY (PROJATIV)
);

/* Actions of a project or activity. */
CREATE TABLE TABACAO (
    PROJATIV           VARCHAR(6) NOT NULL,
    ACAO               VARCHAR(10) NOT NULL,
    NOME               VARCHAR(150),
    CONSTRAINT PK_TABACAO PRIMARY KEY (PROJATIV, ACAO)
);

/* Expense natures, dotted ("3.3.90.30.01"), with their parts (category, group, modality,
   element, sub-element) and the court's code COD_VQT ("9.9.99.99.99", literals stored).
   The national nature table keeps rows by state and year with the code without points
   (UF 'ZZ' national, ANO, DESCRICAO); both kinds of row live here. */
CREATE TABLE TABCATEC (
    CATEC              VARCHAR(20) NOT NULL,
    NOME               VARCHAR(100),
    COD_VQT            VARCHAR(15),
    CATEGORIA          VARCHAR(2),
    GRUPO              VARCHAR(2),
    MODALIDADE         VARCHAR(3),
    ELEMENTO           VARCHAR(3),
    DESDOBRO           VARCHAR(3),
    VALIDO             VARCHAR(1),
    TIPO_CAT           VARCHAR(1),
    IMPORTADO          VARCHAR(1),
    UF                 VARCHAR(2),
    ANO                VARCHAR(4),
    DESCRICAO          VARCHAR(250),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (CATEC)
);

/* Expense groups ("1" to "6", "9" reserve). No DOTAC column (see TABPROJATIV). */
CREATE TABLE TABGRUPO (
    GRUPO              VARCHAR(2) NOT NULL,
    NOME               VARCHAR(100),
    CONSTRAINT PK_TABGRUPO PRIMARY KEY (GRUPO)
);

/* Funding sources of the entity: groups, codes and detail codes, each with the court's
   code; the sources' code alone is unique (queries join on it alone). */
CREATE TABLE FONGRUPO (
    FONGRUPO           VARCHAR(3) NOT NULL,
    FONGRUPODESC       VARCHAR(70) NOT NULL,
    FONGRUPOVQT        VARCHAR(3),
    CONSTRAINT PK_FONGRUPO PRIMARY KEY (FONGRUPO)
);

CREATE TABLE FONCODIGO (
    FONCODIGO          VARCHAR(6) NOT NULL,
    FONCODIGODESC      VARCHAR(100),
    FONCODIGOVQT       VARCHAR(4),
    CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

/* Detail codes of the sources (numbers: 9, 10, 11, 3110...). */
CREATE TABLE FONRO (
    FONRO              INTEGER NOT NULL,
    DESCRICAO          VARCHAR(100),
    CONSTRAINT PK_FONRO PRIMARY KEY (FONRO)
);

/* National funding sources ("1.500", "1.500.0001"). */
CREATE TABLE FONTE_STN (
    FONTE_STN          VARCHAR(20) NOT NULL,
    NOME               VARCHAR(250),
    CONSTRAINT PK_FONTE_STN PRIMARY KEY (FONTE_STN)
);

/* Bindings of resources: groups and codes. VINCODIGO.TIPO 'R' ordinary resources (null
   counts as ordinary too), 'O' agreements and others. */
CREATE TABLE VINGRUPO (
    VINGRUPO           VARCHAR(3) NOT NULL,
    VINGRUPONOME       VARCHAR(100),
    CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

CREATE TABLE VINCODIGO (
    VINGRUPO           VARCHAR(3) NOT NULL,
    VINCODIGO          VARCHAR(4) NOT NULL,
    VINCODIGONOME      VARCHAR(100),
    TIPO               VARCHAR(1),
    CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

/* Extra-budgetary items of an entity (deposits, retentions, advances, earlier years'
   unpaid commitments), joined by DESDIS/RECDIS.FICHA_EXTRA. BALCO the family's ledger
   account ('3211...' unpaid commitments), BALCO_VQT the court's ('1131' advances, '1138'
   other values, '2188' deposits, '2189' other obligations); SALDO_INICIAL + CREDIT -
   DEBIT = SALDO; RPROC 'S' processed unpaid commitments. */
CREATE TABLE EXTRA (
    EXTRA              INTEGER NOT NULL,
    EMPRESA            INTEGER NOT NULL,
    DESCRICAO          VARCHAR(100),
    BALCO              VARCHAR(20),
    BALCO_VQT          VARCHAR(25),
    SALDO_INICIAL      NUMERIC(15,2),
    CREDIT             NUMERIC(15,2),
    DEBIT              NUMERIC(15,2),
    SALDO              NUMERIC(15,2),
    RPROC              VARCHAR(1),
    CONSTRAINT PK_EXTRA PRIMARY KEY (EXTRA, EMPRESA)
);
