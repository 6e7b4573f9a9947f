/* Parameters of the fiscal-report annexes: report signatories, report, budget and
   education parameters, explanatory notes and errata, and the map of annex items to ledger
   accounts. The annexes' result tables are in annex_results.sql. */

/* Report signatories, one row per entity (ID = the entity code). */
CREATE TABLE PARAMRELATORIO (
    ID                 INTEGER NOT NULL,
    ASSINAR577         VARCHAR(1),
    CARGO1             VARCHAR(80),
    NOME1              VARCHAR(80),
    CARGO2             VARCHAR(80),
    NOME2              VARCHAR(80),
    CARGO3             VARCHAR(80),
    NOME3              VARCHAR(80),
    NOME4              VARCHAR(80),
    CARGO4             VARCHAR(80),
    ASSINA1            VARCHAR(1),
    ASSINA2            VARCHAR(1),
    ASSINA3            VARCHAR(1),
    ASSINA4            VARCHAR(1),
    CPF1               VARCHAR(18),
    CPF2               VARCHAR(18),
    CPF13              VARCHAR(18),
    CPF4               VARCHAR(18),
    ASSINA5            VARCHAR(1),
    CARGO5             VARCHAR(80),
    NOME5              VARCHAR(80),
    CPF5               VARCHAR(14),
    ASSINA6            VARCHAR(1),
    CARGO6             VARCHAR(80),
    NOME6              VARCHAR(80),
    CPF6               VARCHAR(18),
    CONSTRAINT PK_PARAMRELATORIO PRIMARY KEY (ID)
);

/* Parameters of the fiscal reports, one row ("S"/"N" flags of state layouts and report
   options). PACS_RE_DESP 'D' takes PACS/PSF from the expense side, 'R' from the revenue
   side; TIPO_CONTA 'S' recognises FUNDEB and education-salary accounts by DESCON.TIPO
   (else by the sub-account's source); BRASAO_STN 'S' prints the coat of arms; IMPORTADO
   'S' when the chamber's previous-exercise rows are typed; SEMESTRAL 'S' semester periods;
   PIB 'S' doubles the trajectory deadlines. */
CREATE TABLE PARAMSTN (
    IRRF               VARCHAR(1),
    PACS               VARCHAR(1),
    PACS_RE_DESP       VARCHAR(1),
    CONTR              VARCHAR(1),
    VERBAS             VARCHAR(1),
    BRASAO_STN         VARCHAR(1),
    TIPO_CONTA         VARCHAR(1),
    PIB                VARCHAR(1),
    IMPORTADO          VARCHAR(1),
    SEMESTRAL          VARCHAR(1)
);

/* Budget parameters, one row. LEI the budget law's number; INDICE the minimum percentage
   for health of the municipal organic law (RREO annex 12). */
CREATE TABLE PARAMORC (
    DIA                VARCHAR(2) NOT NULL,
    LEI                VARCHAR(8),
    DECABERTURA        VARCHAR(8),
    DATAABERTURA       TIMESTAMP,
    DECDESEMBOLSO      VARCHAR(8),
    DATADESEMBOLSO     TIMESTAMP,
    ARTIGO             VARCHAR(8),
    DTLEI              TIMESTAMP,
    PERCE              NUMERIC(15,2),
    PORCENTO           NUMERIC(15,2),
    ORG                CHAR(1),
    UNIDADE            CHAR(1),
    PROGRAMA           CHAR(1),
    DOTACAO            VARCHAR(1),
    EXECUCAO           VARCHAR(1),
    INDICE             DOUBLE PRECISION DEFAULT 0 NOT NULL,
    TAMORGAO           INTEGER,
    DTPUBLICACAO       DATE,
    DTVIGENCIA         DATE,
    LEI_LDO            VARCHAR(20),
    LEI_PPA            VARCHAR(20),
    DTPUBLICACAO_LDO   DATE,
    DTVIGENCIA_LDO     DATE,
    DTPUBLICACAO_PPA   DATE,
    DTVIGENCIA_PPA     DATE,
    TIPOLOA            INTEGER,
    TIPOLDO            INTEGER,
    TIPOPPA            INTEGER,
    VINGRUPO_SUS       VARCHAR(3),
    VINCODIGO_SUS      VARCHAR(3),
    STN_ANX16_TIPO     VARCHAR(1),
    IMPRIMEVINC        VARCHAR(1),
    INTEGRA_LDO        VARCHAR(1),
    EMPENHADOSTN       VARCHAR(1),
    ANX_DP_ELEMENTO_34 VARCHAR(1),
    EXPORTLRF          VARCHAR(1),
    EMPENHADOSPR       VARCHAR(1)
);

/* Education parameters, keyed by RD. */
CREATE TABLE PARAMEDU (
    RD                 INTEGER NOT NULL,
    DESCRICAO          VARCHAR(100),
    PERCENTUAL         NUMERIC(15,2),
    CONSTRAINT PK_PARAMEDU PRIMARY KEY (RD)
);

/* Explanatory notes of the annexes, by report kind ('RRE', 'RGF'), annex ("ANEXO III -
   ..."), period (the bimester, month or period number without leading zero: '4', '12') and,
   for the RGF, SEMESTRAL 'S'/'N'. */
CREATE TABLE RA101_NOTA (
    TIPO               VARCHAR(3),
    ANEXO              VARCHAR(100),
    PERIODO            VARCHAR(2),
    SEMESTRAL          VARCHAR(1),
    NOTAEXPLICATIVA    BLOB SUB_TYPE TEXT
);

/* Errata of the annexes, by report kind and annex. */
CREATE TABLE PPA_LDO_NOTA (
    TIPO               VARCHAR(3),
    ANEXO              VARCHAR(100),
    NOTAEXPLICATIVA    BLOB SUB_TYPE TEXT
);

/* Map of the fiscal reports' items to ledger accounts, one row per account of an item:
   ANEXO 'RREO05' (RREO annex 6), 'RGF02' (RGF annex 2); EXERCICIO the year as text; ITEM
   the item's number; TIPO 'U' or 'S'; SUBTRAIR null for accounts that add. New rows take
   MAX(ID) + 1. */
CREATE TABLE STN_SQL (
    ID                 INTEGER NOT NULL,
    ANEXO              VARCHAR(10),
    EXERCICIO          VARCHAR(4),
    ITEM               INTEGER,
    BALCO              VARCHAR(25),
    TIPO               VARCHAR(1),
    SUBTRAIR           VARCHAR(1),
    CONSTRAINT PK_STN_SQL PRIMARY KEY (ID)
);
CREATE INDEX IX_STN_SQL_ITEM ON STN_SQL (ANEXO, EXERCICIO, ITEM);
