/* Tables of the budget-guidelines law (LDO) that the family's plan module fills, one set
   of rows per exercise (ANO). COD numbers the annex's lines; amounts are currency values. */

/* Annual fiscal targets: current (VCRR*) and constant (VCST*) values, % of GDP (VPIB*) and
   of net current revenue (VRCL*) for the exercise (A) and the two next years (B, C). */
CREATE TABLE LDO_META (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VCRRA   NUMERIC(18,4), VCSTA NUMERIC(18,4), VPIBA NUMERIC(18,4), VRCLA NUMERIC(18,4),
    VCRRB   NUMERIC(18,4), VCSTB NUMERIC(18,4), VPIBB NUMERIC(18,4), VRCLB NUMERIC(18,4),
    VCRRC   NUMERIC(18,4), VCSTC NUMERIC(18,4), VPIBC NUMERIC(18,4), VRCLC NUMERIC(18,4),
    CONSTRAINT PK_LDO_META PRIMARY KEY (ANO, COD)
);

/* Evaluation of the previous year's targets: planned, achieved and their difference. */
CREATE TABLE LDO_AVALIACAO (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VPREA   NUMERIC(18,4), VPIBA NUMERIC(18,4), VRCLA NUMERIC(18,4),
    VMREB   NUMERIC(18,4), VPIBB NUMERIC(18,4), VRCLB NUMERIC(18,4),
    VCBAC   NUMERIC(18,4), VCA1C NUMERIC(18,4),
    CONSTRAINT PK_LDO_AVALIACAO PRIMARY KEY (ANO, COD)
);

/* Targets compared with the three previous years: six years' values and their changes. */
CREATE TABLE LDO_COMPARADA (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VANO1   NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4),
    VANO4   NUMERIC(18,4), VANO5 NUMERIC(18,4), VANO6 NUMERIC(18,4),
    VPER1   NUMERIC(18,4), VPER2 NUMERIC(18,4), VPER3 NUMERIC(18,4),
    VPER4   NUMERIC(18,4), VPER5 NUMERIC(18,4),
    CONSTRAINT PK_LDO_COMPARADA PRIMARY KEY (ANO, COD)
);

/* Evolution of net worth over three years (lines 5 to 7: the own pension regime). */
CREATE TABLE LDO_PATRIMONIO (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VANO1   NUMERIC(18,4), VPER1 NUMERIC(18,4),
    VANO2   NUMERIC(18,4), VPER2 NUMERIC(18,4),
    VANO3   NUMERIC(18,4), VPER3 NUMERIC(18,4),
    CONSTRAINT PK_LDO_PATRIMONIO PRIMARY KEY (ANO, COD)
);

/* Origin and use of the proceeds of asset sales over three years. */
CREATE TABLE LDO_ALIENACAO (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VANO1   NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4),
    CONSTRAINT PK_LDO_ALIENACAO PRIMARY KEY (ANO, COD)
);

/* Revenue waivers: tax, kind, sector benefited, three years' amounts and compensation. */
CREATE TABLE LDO_RENUNCIA (
    ANO        INTEGER NOT NULL,
    TRIBUTO    VARCHAR(100) NOT NULL,
    MODALIDADE VARCHAR(100),
    SETOR      VARCHAR(100),
    VANO1      NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4),
    COMPE      VARCHAR(250)
);

/* Margin of expansion of mandatory continuing expenses. */
CREATE TABLE LDO_MARGEM (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VANO1   NUMERIC(18,4),
    CONSTRAINT PK_LDO_MARGEM PRIMARY KEY (ANO, COD)
);

/* Fiscal risks and their providences: codes 2 to 7 contingent liabilities, 10 to 13 other
   fiscal risks; code 10 is the structure row the LDO document requires. DESC1 the risk,
   DESC2 the providence, VANO2 its value. */
CREATE TABLE LDO_RISCOS (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESC1   VARCHAR(500),
    DESC2   VARCHAR(500),
    VANO1   NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4),
    CONSTRAINT PK_LDO_RISCOS PRIMARY KEY (ANO, COD)
);

/* Revenue and expense of the own pension regime for three years; code 51 is the structure
   row the LDO document requires. */
CREATE TABLE LDO_RPPS (
    ANO     INTEGER NOT NULL,
    COD     INTEGER NOT NULL,
    DESCRICAO VARCHAR(150),
    VANO1   NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4),
    CONSTRAINT PK_LDO_RPPS PRIMARY KEY (ANO, COD)
);

/* Yearly indices of the LDO: IDENT 'IPCA' (inflation, a percentage), 'PIB', 'RCL'. */
CREATE TABLE LDOINDCORR (
    IDENT   VARCHAR(10) NOT NULL,
    ANO     INTEGER NOT NULL,
    VALOR   NUMERIC(18,4),
    CONSTRAINT PK_LDOINDCORR PRIMARY KEY (IDENT, ANO)
);

/* Actuarial projection of the own pension regime made in exercise ANO: projected revenue
   REPRE and expense DEPRE of each year EXER. */
CREATE TABLE LDO_PROJECAO (
    ANO     INTEGER NOT NULL,
    EXER    INTEGER NOT NULL,
    REPRE   NUMERIC(18,4), DEPRE NUMERIC(18,4),
    CONSTRAINT PK_LDO_PROJECAO PRIMARY KEY (ANO, EXER)
);
