/* Tables of the fiscal-report annexes: report parameters, explanatory notes and errata,
   and the annexes' result tables. The result tables are shared with the family's
   fiscal-report module, which keeps typed previous-exercise rows in them as well. */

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

/* Parameters of the fiscal reports ("S"/"N" flags of state layouts and report options). */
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

/* Budget parameters. */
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

/* Explanatory notes of the annexes, by report kind, annex and period. */
CREATE TABLE RA101_NOTA (
    TIPO               VARCHAR(3),
    ANEXO              VARCHAR(100),
    PERIODO            VARCHAR(2),
    NOTAEXPLICATIVA    BLOB SUB_TYPE TEXT
);

/* Errata of the annexes, by report kind and annex. */
CREATE TABLE PPA_LDO_NOTA (
    TIPO               VARCHAR(3),
    ANEXO              VARCHAR(100),
    NOTAEXPLICATIVA    BLOB SUB_TYPE TEXT
);

/* RREO annex 3, net current revenue over twelve months. Computed rows carry the exercise
   year in ANO and the reference month in MES; rows typed for the previous exercise carry
   its year, and TIPO_RELATORIO "TRANSF" / "TRANSF_BANCADA" rows are typed amendment
   transfers that no computation deletes. */
CREATE TABLE ANEXO_RREO_03 (
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    CODIGO             INTEGER,
    MES                VARCHAR(2),
    DESCRICAO          VARCHAR(500),
    MES1               DOUBLE PRECISION,
    MES2               DOUBLE PRECISION,
    MES3               DOUBLE PRECISION,
    MES4               DOUBLE PRECISION,
    MES5               DOUBLE PRECISION,
    MES6               DOUBLE PRECISION,
    MES7               DOUBLE PRECISION,
    MES8               DOUBLE PRECISION,
    MES9               DOUBLE PRECISION,
    MES10              DOUBLE PRECISION,
    MES11              DOUBLE PRECISION,
    MES12              DOUBLE PRECISION,
    TOTAL              DOUBLE PRECISION,
    DOT_ATUAL          DOUBLE PRECISION,
    TIPO_RELATORIO     VARCHAR(100),
    FILTRO             VARCHAR(500),
    ANO                VARCHAR(4),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2)
);
CREATE INDEX IX_ANEXO_RREO_03_PERIODO ON ANEXO_RREO_03 (ANO, MES, LAYOUT_STN);
