/* Result tables of the fiscal-report annexes (RREO and RGF), shared with the family's
   fiscal-report module, which also writes some of them and keeps rows typed by the user
   (previous-exercise values, amendment transfers) beside the computed ones.

   A row is one line of the printed statement: NIVEL_n its place in the outline, CODIGO its
   code in the annex's catalogue, DESCRICAO its label (leading blanks indent it), FILTRO
   'SQL' for a value row and 'SOMA' (or 'SOMA2'...) for a formula row, TIPO_RELATORIO its
   section, TIPO_IMPRESSAO how it prints, LAYOUT_STN 'S' for the national treasury's layout
   or 'N' for the state court's. Amounts are in the run's unit (the divisor applied).
   No table has a unique key over a run's period and code: a run without deleting first
   adds rows beside the stored ones, typed rows share codes with computed ones, and RREO
   annex 7 has no code at all. Each has an index on the columns that identify a run. */

/* RREO annex 1, budget balance. A run is BIMESTRE ('1'-'6') and LAYOUT_STN; sections
   'RECEITA', 'DESPESA', 'RECEITA_INTRA', 'DESPESA_INTRA'. Value cells may be null. */
CREATE TABLE ANEXO_RREO_01 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    NIVEL_4            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_INICIAL        DOUBLE PRECISION,
    DOT_ATUAL          DOUBLE PRECISION,
    PERIODO            DOUBLE PRECISION,
    PERC1              DOUBLE PRECISION,
    ACUMULADA          DOUBLE PRECISION,
    PERC2              DOUBLE PRECISION,
    AREALIZAR          DOUBLE PRECISION,
    DEMP_BIM           DOUBLE PRECISION,
    DEMP_ACUMULADA     DOUBLE PRECISION,
    DEMP_PERC          DOUBLE PRECISION,
    SALDO_EMP          DOUBLE PRECISION,
    DLIQ_BIM           DOUBLE PRECISION,
    DLIQ_ACUMULADA     DOUBLE PRECISION,
    DLIQ_SALDO         DOUBLE PRECISION,
    DPAG_ACUMULADA     DOUBLE PRECISION,
    RP_NAO_PROCESSADO  DOUBLE PRECISION,
    FILTRO             VARCHAR(500),
    TIPO_RELATORIO     VARCHAR(100),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2)
);
CREATE INDEX IX_ANEXO_RREO_01_PERIODO ON ANEXO_RREO_01 (BIMESTRE, LAYOUT_STN);

/* RREO annex 3, net current revenue over twelve months. Computed rows carry the exercise
   year in ANO and the reference month in MES ('01'-'12'); MES12 is the reference month,
   MES1 eleven months before; the month-header row (CODIGO 0, FILTRO 'MES') holds
   month * 10000 + year in each column. Rows typed for the previous exercise carry its
   year, with calendar month k in MESk, and TIPO_RELATORIO 'TRANSF' / 'TRANSF_BANCADA' rows
   are typed amendment transfers that no computation deletes; typed month cells hold 0,
   not null. */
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

/* RREO annex 4, revenue and expense of the own pension regime, per plan (TIPO_PLANO 'P'
   capitalised, 'F' pay-as-you-go). Computed rows of a run: BIMESTRE, COALESCE(LAYOUT_STN,
   'S') and a null ANO; rows typed for the previous exercise carry ANO = year - 1 and are
   never deleted by a run. DOT_PREV and DPAG_ACUMULADA stay null unless written. */
CREATE TABLE ANEXO_RREO_04 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    NIVEL_4            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_INICIAL        DOUBLE PRECISION,
    DOT_ATUAL          DOUBLE PRECISION,
    DOT_PREV           DOUBLE PRECISION,
    ACUMULADA          DOUBLE PRECISION,
    ACUMULADA_ANT      DOUBLE PRECISION,
    DEMP_ACUMULADA     DOUBLE PRECISION,
    DEMP_ACUMULADA_ANT DOUBLE PRECISION,
    DLIQ_ACUMULADA     DOUBLE PRECISION,
    DLIQ_ACUMULADA_ANT DOUBLE PRECISION,
    DPAG_ACUMULADA     DOUBLE PRECISION,
    RP_NAO_PROCESSADO  DOUBLE PRECISION,
    RP_NAO_PROCESSADO_ANT DOUBLE PRECISION,
    FILTRO             VARCHAR(500),
    TIPO_RELATORIO     VARCHAR(100),
    TIPO_PLANO         VARCHAR(1),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2),
    ANO                VARCHAR(4)
);
CREATE INDEX IX_ANEXO_RREO_04_PERIODO ON ANEXO_RREO_04 (BIMESTRE, ANO);

/* Split of the benefit elements' appropriations between the two pension plans, one row
   per sub-element and plan: CATEC the element with ".00" ("3.1.90.91.00", matching the
   budget lines' DESDIS.CATEC), CATEC_DESDOBRO the sub-element ("3.1.90.91.01"),
   DOT_INICIAL its share of the initial appropriation and DOT_ALTER_b of bimester b's
   changes. */
CREATE TABLE ANEXO_RREO_04_AUXILIAR (
    CATEC              VARCHAR(20) NOT NULL,
    CATEC_DESDOBRO     VARCHAR(20) NOT NULL,
    DESCRICAO          VARCHAR(150),
    DOT_INICIAL        DOUBLE PRECISION,
    DOT_ALTER_1        DOUBLE PRECISION,
    DOT_ALTER_2        DOUBLE PRECISION,
    DOT_ALTER_3        DOUBLE PRECISION,
    DOT_ALTER_4        DOUBLE PRECISION,
    DOT_ALTER_5        DOUBLE PRECISION,
    DOT_ALTER_6        DOUBLE PRECISION,
    TIPO_PLANO         VARCHAR(1) NOT NULL,
    CONSTRAINT PK_ANEXO_RREO_04_AUXILIAR PRIMARY KEY (CATEC, CATEC_DESDOBRO, TIPO_PLANO)
);

/* RREO annex 6, primary and nominal result. A run is BIMESTRE and LAYOUT_STN; sections
   'RECEITA', 'DESPESA', 'META_PRIMARIA', 'JUROS_NOMINAIS', 'META_NOMINAL',
   'CALCULO_NOMINAL', 'AJUSTE_METODOLOGICO', 'INF_ADICIONAL'. Value cells may be null. */
CREATE TABLE ANEXO_RREO_06 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_ATUAL          DOUBLE PRECISION,
    PERIODO            DOUBLE PRECISION,
    DEMP_ACUMULADA     DOUBLE PRECISION,
    DLIQ_ACUMULADA     DOUBLE PRECISION,
    DPAG_ACUMULADA     DOUBLE PRECISION,
    RP_PROCESSADO_PAGO DOUBLE PRECISION,
    RP_NAO_PROCESSADO_LIQUIDADO DOUBLE PRECISION,
    RP_NAO_PROCESSADO_PAGOS DOUBLE PRECISION,
    VALOR              DOUBLE PRECISION,
    SALDO_ANT          DOUBLE PRECISION,
    SALDO_BIM          DOUBLE PRECISION,
    FILTRO             VARCHAR(500),
    TIPO_RELATORIO     VARCHAR(100),
    TIPO_IMPRESSAO     VARCHAR(2),
    LAYOUT_STN         VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RREO_06_PERIODO ON ANEXO_RREO_06 (BIMESTRE, LAYOUT_STN);

/* RREO annex 7, unpaid commitments of earlier years by branch and body. No CODIGO: a run
   is BIMESTRE alone. ORGAO the branch (2 characters) or branch and body (4) of a row;
   TIPO_MODALIDADE 'SOMA1', 'SOMA', 'EXCETO', 'INTRA'; TIPO_ENTIDADE 'E' executive or 'L'
   legislative (the court export copies only rows that have one). */
CREATE TABLE ANEXO_RREO_07 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    DESCRICAO          VARCHAR(500),
    ORGAO              VARCHAR(10),
    RESTOS_PROC_ANOS_ANTERIORES DOUBLE PRECISION,
    RESTOS_PROC_ANO_ANTERIOR DOUBLE PRECISION,
    RESTOS_PROC_PAGOS  DOUBLE PRECISION,
    RESTOS_PROC_CANCELADOS DOUBLE PRECISION,
    RESTOS_PROC_SALDO  DOUBLE PRECISION,
    RESTOS_NPROC_ANOS_ANTERIORES DOUBLE PRECISION,
    RESTOS_NPROC_ANO_ANTERIOR DOUBLE PRECISION,
    RESTOS_NPROC_LIQUIDADOS DOUBLE PRECISION,
    RESTOS_NPROC_PAGOS DOUBLE PRECISION,
    RESTOS_NPROC_CANCELADOS DOUBLE PRECISION,
    RESTOS_NPROC_SALDO DOUBLE PRECISION,
    RESTOS_SALDO_TOTAL DOUBLE PRECISION,
    TIPO_MODALIDADE    VARCHAR(30),
    FILTRO             VARCHAR(500),
    AJUDA              VARCHAR(500),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2),
    TIPO_ENTIDADE      VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RREO_07_PERIODO ON ANEXO_RREO_07 (BIMESTRE);

/* RREO annex 8, maintenance and development of education. A run is BIMESTRE and
   LAYOUT_STN; NIVEL_4 is never written. */
CREATE TABLE ANEXO_RREO_08 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    NIVEL_4            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_INICIAL        DOUBLE PRECISION,
    DOT_ATUAL          DOUBLE PRECISION,
    ACUMULADA          DOUBLE PRECISION,
    PERC1              DOUBLE PRECISION,
    PERC2              DOUBLE PRECISION,
    DEMP_ACUMULADA     DOUBLE PRECISION,
    DLIQ_ACUMULADA     DOUBLE PRECISION,
    DPAG_ACUMULADA     DOUBLE PRECISION,
    RP_NAO_PROCESSADO  DOUBLE PRECISION,
    VALOR              DOUBLE PRECISION,
    SALDO_BIMESTRE     DOUBLE PRECISION,
    CANCELADO_EXER     DOUBLE PRECISION,
    FUNDEB             DOUBLE PRECISION,
    SALARIO_EDUCACAO   DOUBLE PRECISION,
    FILTRO             VARCHAR(500),
    TIPO_RELATORIO     VARCHAR(100),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2)
);
CREATE INDEX IX_ANEXO_RREO_08_PERIODO ON ANEXO_RREO_08 (BIMESTRE, LAYOUT_STN);

/* RREO annex 12, public health. A run is BIMESTRE and LAYOUT_STN; from 2020 the five
   'EXECUCAO_RESTOS' rows are typed and survive a run. Rows are located by CODIGO,
   TIPO_RELATORIO, BIMESTRE and LAYOUT_STN. */
CREATE TABLE ANEXO_RREO_12 (
    BIMESTRE           VARCHAR(1),
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_INICIAL        DOUBLE PRECISION,
    DOT_ATUAL          DOUBLE PRECISION,
    ACUMULADA          DOUBLE PRECISION,
    PERC1              DOUBLE PRECISION,
    PERC2              DOUBLE PRECISION,
    PERC3              DOUBLE PRECISION,
    DEMP_ACUMULADA     DOUBLE PRECISION,
    DLIQ_ACUMULADA     DOUBLE PRECISION,
    DPAG_ACUMULADA     DOUBLE PRECISION,
    RP_NAO_PROCESSADO  DOUBLE PRECISION,
    VALOR              DOUBLE PRECISION,
    INSCRITOS          DOUBLE PRECISION,
    CANCELADOS         DOUBLE PRECISION,
    PAGOS              DOUBLE PRECISION,
    APAGAR             DOUBLE PRECISION,
    PARCELA            DOUBLE PRECISION,
    FILTRO             VARCHAR(500),
    TIPO_RELATORIO     VARCHAR(100),
    LAYOUT_STN         VARCHAR(1),
    TIPO_IMPRESSAO     VARCHAR(2)
);
CREATE INDEX IX_ANEXO_RREO_12_PERIODO ON ANEXO_RREO_12 (BIMESTRE, LAYOUT_STN);

/* RREO annex 13, public-private partnerships, filled only by the family's fiscal-report
   module: TIPO_RELATORIO 'DESPESA_PPP' or 'IMPACTOS_PPP', the previous and current
   exercise's values and those of the nine years after. */
CREATE TABLE ANEXO_RREO_13 (
    TIPO_RELATORIO     VARCHAR(100),
    BIMESTRE           VARCHAR(1),
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DOT_EXERCICIO_ANT  DOUBLE PRECISION,
    DOT_EXERCICIO_CORRENTE DOUBLE PRECISION,
    VALOR_ANO_1        DOUBLE PRECISION,
    VALOR_ANO_2        DOUBLE PRECISION,
    VALOR_ANO_3        DOUBLE PRECISION,
    VALOR_ANO_4        DOUBLE PRECISION,
    VALOR_ANO_5        DOUBLE PRECISION,
    VALOR_ANO_6        DOUBLE PRECISION,
    VALOR_ANO_7        DOUBLE PRECISION,
    VALOR_ANO_8        DOUBLE PRECISION,
    VALOR_ANO_9        DOUBLE PRECISION
);
CREATE INDEX IX_ANEXO_RREO_13_PERIODO ON ANEXO_RREO_13 (BIMESTRE, TIPO_RELATORIO);

/* RGF annex 1, personnel expenditure over twelve months. A run is ANO, MES (the
   reference month '01'-'12'), LAYOUT_STN ('S', 'N', 'X') and the entity: TIPO_ENTIDADE
   'C' consolidated, 'E' executive, 'L' legislative, 'UG' a management unit whose code is
   in ENTIDADE. MES12 is the reference month; RNPROC unprocessed commitments inscribed;
   TIPO_RELATORIO 'DESPESA' or 'RCL'; FILTRO also 'MES' and 'MANUAL'; PERC1 may be null.
   Typed previous-exercise rows carry ANO = year - 1 with calendar month k in MESk. */
CREATE TABLE ANEXO_RGF_01 (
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
    RNPROC             DOUBLE PRECISION,
    TOTAL              DOUBLE PRECISION,
    VALOR              DOUBLE PRECISION,
    PERC1              DOUBLE PRECISION,
    ENTIDADE           VARCHAR(4),
    TIPO_ENTIDADE      VARCHAR(2),
    TIPO_RELATORIO     VARCHAR(100),
    FILTRO             VARCHAR(500),
    ANO                VARCHAR(4),
    TIPO_IMPRESSAO     VARCHAR(2),
    LAYOUT_STN         VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RGF_01_PERIODO ON ANEXO_RGF_01 (ANO, MES, LAYOUT_STN, TIPO_ENTIDADE);

/* Personnel amounts executed outside the computation, by calendar month, kept by the
   family's fiscal-report module (nothing in this program writes it). */
CREATE TABLE ANEXO_RGF_01_EXECUTADA (
    CODIGO             INTEGER,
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
    ENTIDADE           VARCHAR(4),
    TIPO_ENTIDADE      VARCHAR(2),
    LAYOUT_STN         VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RGF_01_EXECUTADA ON ANEXO_RGF_01_EXECUTADA (CODIGO);

/* Trajectory of return to the personnel limit: per period QUAD (1-3) of year ANO, entity
   kind ENTIDADE and layout, the deadline PRAZO ("32020/12021") and the percentages as
   texts ("56,12%"); PIB and SEMESTRAL 'S'/'N'. */
CREATE TABLE ANEXO_RGF_01_TRAJETORIA (
    QUAD               INTEGER NOT NULL,
    ANO                INTEGER NOT NULL,
    ENTIDADE           VARCHAR(2) NOT NULL,
    PRAZO              VARCHAR(11),
    DTP_E              VARCHAR(6),
    DTP_M              VARCHAR(6),
    EXED               VARCHAR(6),
    RM                 VARCHAR(6),
    DTP_L              VARCHAR(6),
    DTP_2              VARCHAR(6),
    RR                 VARCHAR(6),
    DTP_3              VARCHAR(6),
    PIB                VARCHAR(1),
    LAYOUT_STN         VARCHAR(1) NOT NULL,
    SEMESTRAL          VARCHAR(1),
    CONSTRAINT PK_ANEXO_RGF_01_TRAJETORIA PRIMARY KEY (QUAD, ANO, ENTIDADE, LAYOUT_STN)
);

/* RGF annex 2, consolidated debt. A run is QUADRIMESTRE ('1'-'3'), LAYOUT_STN and
   SEMESTRAL; sections 'DIVIDA_CONSOLIDADA', 'OUTROS_VALORES'. */
CREATE TABLE ANEXO_RGF_02 (
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    NIVEL_4            INTEGER,
    CODIGO             INTEGER,
    QUADRIMESTRE       VARCHAR(2),
    DESCRICAO          VARCHAR(500),
    SALDO_ANTERIOR     DOUBLE PRECISION,
    QUAD_1             DOUBLE PRECISION,
    QUAD_2             DOUBLE PRECISION,
    QUAD_3             DOUBLE PRECISION,
    TIPO_RELATORIO     VARCHAR(100),
    FILTRO             VARCHAR(500),
    TIPO_IMPRESSAO     VARCHAR(2),
    LAYOUT_STN         VARCHAR(1),
    SEMESTRAL          VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RGF_02_PERIODO ON ANEXO_RGF_02 (QUADRIMESTRE, LAYOUT_STN);

/* RGF annex 4, credit operations. A run is QUADRIMESTRE, LAYOUT_STN and SEMESTRAL;
   sections 'OPERACOES_CREDITO', 'APURACAO', 'OUTRAS_OPERACOES'. */
CREATE TABLE ANEXO_RGF_04 (
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    CODIGO             INTEGER,
    QUADRIMESTRE       VARCHAR(2),
    DESCRICAO          VARCHAR(500),
    NO_QUAD            DOUBLE PRECISION,
    ATE_QUAD           DOUBLE PRECISION,
    VALOR              DOUBLE PRECISION,
    PERC_RCL           DOUBLE PRECISION,
    TIPO_RELATORIO     VARCHAR(100),
    FILTRO             VARCHAR(500),
    TIPO_IMPRESSAO     VARCHAR(1),
    LAYOUT_STN         VARCHAR(1),
    SEMESTRAL          VARCHAR(1)
);
CREATE INDEX IX_ANEXO_RGF_04_PERIODO ON ANEXO_RGF_04 (QUADRIMESTRE, LAYOUT_STN);

/* RGF annex 5, cash availability and unpaid commitments, for the year. A run is
   LAYOUT_STN and TIPO_ENTIDADE ('C', 'E', 'L', 'O' consortium); no period column. CODIGO
   is 0 on the RO layout's group rows and null on their detail rows; section 'RESTOS'. */
CREATE TABLE ANEXO_RGF_05 (
    NIVEL_1            INTEGER,
    NIVEL_2            INTEGER,
    NIVEL_3            INTEGER,
    CODIGO             INTEGER,
    DESCRICAO          VARCHAR(500),
    DISP_CAIXA         DOUBLE PRECISION,
    RESTOS_LIQUIDADOS_ANTERIORES DOUBLE PRECISION,
    RESTOS_LIQUIDADOS_EXERC DOUBLE PRECISION,
    RESTOS_EMPENHADOS_ANTERIORES DOUBLE PRECISION,
    RESTOS_DEMAIS_OBRIG DOUBLE PRECISION,
    RESTOS_INSU        DOUBLE PRECISION,
    RESTOS_DISP_LIQ_ANT DOUBLE PRECISION,
    RESTOS_EMPENHADOS_EXERC DOUBLE PRECISION,
    RESTOS_CANCELADOS  DOUBLE PRECISION,
    RESTOS_DISP_LIQ_APOS DOUBLE PRECISION,
    TIPO_RELATORIO     VARCHAR(100),
    FILTRO             VARCHAR(500),
    TIPO_IMPRESSAO     VARCHAR(2),
    LAYOUT_STN         VARCHAR(1),
    TIPO_ENTIDADE      VARCHAR(2)
);
CREATE INDEX IX_ANEXO_RGF_05_PERIODO ON ANEXO_RGF_05 (LAYOUT_STN, TIPO_ENTIDADE);
