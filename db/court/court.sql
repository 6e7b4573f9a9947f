/* The court system's collection database ("Prax.mdb", Microsoft Access at the entity) as
   the court-database export reads and writes it, for SQLite: tests and the demo create it
   from this script. Only the tables and columns the export names; the court's own program
   has more, and numbers the fields of its catalogues itself (a test or the demo fills the
   catalogues it needs).

   Field catalogues: one row per value field of a court statement (CAMPO or the id column:
   the court's field number). Movement tables: one row per field and period, BimReferencia
   the exercise year followed by the two-digit bimester ('201903'), compared as text.
   Amounts are the Access currency type: four decimals. */

/* Court annex 03: net current revenue (RREO annex 3). AnoMes is the month ('072018'), or
   'TOT03' / 'PA03' for the total and the updated forecast of bimester 03. */
CREATE TABLE tabanexo03Campos (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY,
    ORDEM                 INTEGER
);
CREATE TABLE tabanexo03Movimento (
    CAMPO                 INTEGER NOT NULL,
    AnoMes                VARCHAR(6) NOT NULL,
    Valor                 DECIMAL(19,4),
    BimReferencia         VARCHAR(6) NOT NULL
);

/* Court annex 04: the own pension regime (RREO annex 4). PlanoMovimento '1' the
   capitalised plan, '2' the other. */
CREATE TABLE TabAnexo04Campos (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO04MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    Campo                 INTEGER NOT NULL,
    PlanoMovimento        VARCHAR(1),
    Inicial               DECIMAL(19,4),
    Atualizada            DECIMAL(19,4),
    ateoBimestre          DECIMAL(19,4),
    ateoBimestreAnterior  DECIMAL(19,4)
);
CREATE TABLE TABANEXO04DESPESAMOVIMENTO (
    idCampo               INTEGER NOT NULL,
    PlanoMovimento        VARCHAR(1),
    bimreferencia         VARCHAR(6) NOT NULL,
    DotacaoInicial        DECIMAL(19,4),
    DotacaoAtualizada     DECIMAL(19,4),
    DespesasEmpenhadasAteoBimestredoExercicio DECIMAL(19,4),
    DespesasEmpenhadasAteoBimestredoExercicioAnteior DECIMAL(19,4),
    DespesasLiquidadasAteoBimestredoExercicio DECIMAL(19,4),
    DespesasLiquidadasAteoBimestredoExercicioAnterior DECIMAL(19,4),
    InscritasEmRestosAPagarNaoProcessadosEmExercicio DECIMAL(19,4),
    InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior DECIMAL(19,4)
);

/* Court annex 06: primary and nominal result (RREO annex 6), in seven movement tables. */
CREATE TABLE tabanexo06campos (
    idAnexo06Campos       INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO06RECEITASPRIMARIAS (
    bimreferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    PrevisaoAtualizada    DECIMAL(19,4),
    ReceitasRealizadas    DECIMAL(19,4)
);
CREATE TABLE TABANEXO06DESPESASPRIMARIAS (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    DotacaoAtualizada     DECIMAL(19,4),
    DespesasEmpenhadas    DECIMAL(19,4),
    DespesasLiquidadas    DECIMAL(19,4),
    DespesasPagas         DECIMAL(19,4),
    RestosAPagarProcessadosPagos DECIMAL(19,4),
    RestosAPagarNaoProcessadosLiquidados DECIMAL(19,4),
    RestosAPagarNaoProcessadosPagos DECIMAL(19,4),
    ResultadoPrimario     DECIMAL(19,4)
);
CREATE TABLE TABANEXO06METAFISCAL (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    ValorCorrente         DECIMAL(19,4)
);
CREATE TABLE TABANEXO06JUROSNOMINAIS (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    ValorInCorrido        DECIMAL(19,4)
);
CREATE TABLE TABANEXO06CALCULORESULTADONOMINAL (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    SaldoExercicioAnterior DECIMAL(19,4),
    SaldoAteoBimestre     DECIMAL(19,4)
);
CREATE TABLE TABANEXO06AJUSTEMETODOLOGICO (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    AteoBimestre          DECIMAL(19,4)
);
CREATE TABLE TABANEXO06INFORMACOESADICIONAIS (
    BimReferencia         VARCHAR(6) NOT NULL,
    tabAnexo06Campos_idAnexo06Campos INTEGER NOT NULL,
    PrevisaoOrcamentaria  DECIMAL(19,4)
);

/* Court annex 07: unpaid commitments by branch and body (RREO annex 7). codigo_poder '1'
   executive, '2' legislative, '5' other; orgao the body's name. */
CREATE TABLE TABANEXO07MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    Seq                   INTEGER,
    codigo_poder          VARCHAR(1),
    orgao                 VARCHAR(50),
    RPPInscritosExercAnt  DECIMAL(19,4),
    RPPInscritosExercRef  DECIMAL(19,4),
    RPPCancelados         DECIMAL(19,4),
    RPPPagos              DECIMAL(19,4),
    RPPAPagar             DECIMAL(19,4),
    RPNPInscritosExercAnt DECIMAL(19,4),
    RPNPInscritos         DECIMAL(19,4),
    RPNPLiquidados        DECIMAL(19,4),
    RPNPCancelados        DECIMAL(19,4),
    RPNPPagos             DECIMAL(19,4),
    RPNPAPagar            DECIMAL(19,4),
    SaldoTotalRestosPagar DECIMAL(19,4)
);

/* Court annex 11: education (RREO annex 8). The catalogue is walked in ORDEM. */
CREATE TABLE TABANEXO11MUNCAMPOS (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY,
    ORDEM                 INTEGER
);
CREATE TABLE TABANEXO11MOVIMENTO (
    BimReferencia         VARCHAR(6) NOT NULL,
    Campo                 INTEGER NOT NULL,
    Inicial               DECIMAL(19,4),
    Atualizada            DECIMAL(19,4),
    ateoBimestre          DECIMAL(19,4),
    Percentual            DECIMAL(19,4),
    RPNP                  DECIMAL(19,4),
    DespesasLiquidadasAteoBimestre DECIMAL(19,4),
    DespesasLiquidadasPercentual DECIMAL(19,4),
    Cancelado             DECIMAL(19,4),
    Fundeb                DECIMAL(19,4),
    SalarioEducacao       DECIMAL(19,4)
);

/* Court annex 12: public health (RREO annex 12), with its three lists of unprocessed
   commitments. */
CREATE TABLE tabanexo12campos (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO12MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    CAMPO                 INTEGER NOT NULL,
    inicial               DECIMAL(19,4),
    previsao              DECIMAL(19,4),
    ateobimestre          DECIMAL(19,4),
    porcentagem           DECIMAL(19,4),
    rpnp                  DECIMAL(19,4),
    LiquidadasAteoBimestre DECIMAL(19,4),
    PercentualLiquidadoAteoBimestre DECIMAL(19,4)
);
CREATE TABLE tabAnexo12RNPInscritosDisponibilidadeCaixa (
    bimreferencia         VARCHAR(6) NOT NULL,
    DESCRICAO             VARCHAR(255),
    CAMPO                 INTEGER,
    Inscritos             DECIMAL(19,4),
    CanceladosPrescritos  DECIMAL(19,4),
    Pagos                 DECIMAL(19,4),
    Apagar                DECIMAL(19,4),
    ParcelaConsideradanoLimite DECIMAL(19,4)
);
CREATE TABLE tabAnexo12ControleRPNIDisponibilidadeCaixa (
    bimreferencia         VARCHAR(6) NOT NULL,
    DESCRICAO             VARCHAR(255),
    campo                 INTEGER,
    SaldoInicial          DECIMAL(19,4),
    DespesaCusteada       DECIMAL(19,4),
    SaldoFinal            DECIMAL(19,4)
);
CREATE TABLE tabAnexo12ControlePercentualMinimo (
    bimreferencia         VARCHAR(6) NOT NULL,
    DESCRICAO             VARCHAR(255),
    campo                 INTEGER,
    SaldoInicial          DECIMAL(19,4),
    DespesaCusteada       DECIMAL(19,4),
    SaldoFinal            DECIMAL(19,4)
);

/* Court annex 15: personnel expenditure (RGF annex 1), twelve months back from the
   reference month; amounts rounded to two decimals. */
CREATE TABLE tabanexo15campos (
    idAnexo15_Campos      INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO15MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    Anexo15_Campos_idAnexo15_campos INTEGER NOT NULL,
    MesReferenciaMenos11  DECIMAL(19,4),
    MesReferenciaMenos10  DECIMAL(19,4),
    MesReferenciaMenos09  DECIMAL(19,4),
    MesReferenciaMenos08  DECIMAL(19,4),
    MesReferenciaMenos07  DECIMAL(19,4),
    MesReferenciaMenos06  DECIMAL(19,4),
    MesReferenciaMenos05  DECIMAL(19,4),
    MesReferenciaMenos04  DECIMAL(19,4),
    MesReferenciaMenos03  DECIMAL(19,4),
    MesReferenciaMenos02  DECIMAL(19,4),
    MesReferenciaMenos01  DECIMAL(19,4),
    MesReferencia         DECIMAL(19,4),
    TotalUltimos12Meses   DECIMAL(19,4),
    inscritasRestosaPagarNP DECIMAL(19,4),
    valoresTransferidoContratoRateio DECIMAL(19,4),
    PercentualRCLAjustada DECIMAL(19,4)
);

/* Court annex 16: consolidated debt (RGF annex 2). */
CREATE TABLE tabanexo16campos (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO16MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    campo                 INTEGER NOT NULL,
    SaldoExercAnt         DECIMAL(19,4),
    SaldoAte1Quad         DECIMAL(19,4),
    SaldoAte2Quad         DECIMAL(19,4),
    SaldoAte3Quad         DECIMAL(19,4)
);

/* Court annex 18: credit operations (RGF annex 4); the two values are written as text. */
CREATE TABLE TABANEXO18CAMPOS (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO18MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    campo                 INTEGER NOT NULL,
    NoQuadrimestre        VARCHAR(30),
    AteQuadrimestre       VARCHAR(30)
);

/* Court annex 19: cash availability and unpaid commitments (RGF annex 5); amounts rounded
   to two decimals. */
CREATE TABLE tabanexo19campos (
    idAnexo19_CAMPOS      INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO19MOVIMENTO (
    bimreferencia         VARCHAR(6) NOT NULL,
    Anexo19_Campos_idAnexo19_campos INTEGER NOT NULL,
    id                    INTEGER,
    ValorDisponibilidade  DECIMAL(19,4),
    RPLNPExercicioAnteriores DECIMAL(19,4),
    RPLNPExerciciodoExercicio DECIMAL(19,4),
    RPENLExercicioAnteriores DECIMAL(19,4),
    DemaisObrigacoesFinanceiras DECIMAL(19,4),
    INsuficienciaConsorcio DECIMAL(19,4),
    DisponibilidadeCaixaLiquida DECIMAL(19,4),
    RPENLdoExercicio      DECIMAL(19,4)
);

/* Court annex 39: public-private partnerships (RREO annex 13). bimReferencia holds the
   month number ('2' ... '12'), not year and bimester; every column is written as text. */
CREATE TABLE TABANEXO39CAMPOS (
    CAMPO                 INTEGER NOT NULL PRIMARY KEY
);
CREATE TABLE TABANEXO39MOVIMENTODESPESAS (
    tipoContratante       VARCHAR(10),
    bimReferencia         VARCHAR(6) NOT NULL,
    despesa               VARCHAR(255),
    IdDespesa             VARCHAR(10),
    ano0                  VARCHAR(30),
    ano1                  VARCHAR(30),
    ano2                  VARCHAR(30),
    ano3                  VARCHAR(30),
    ano4                  VARCHAR(30),
    ano5                  VARCHAR(30),
    ano6                  VARCHAR(30),
    ano7                  VARCHAR(30),
    ano8                  VARCHAR(30),
    ano9                  VARCHAR(30),
    ano10                 VARCHAR(30)
);
CREATE TABLE TABANEXO39MOVIMENTOIMPACTOS (
    tipoContratante       VARCHAR(10),
    bimReferencia         VARCHAR(6) NOT NULL,
    despesa               VARCHAR(255),
    IdDespesa             VARCHAR(10),
    ano0                  VARCHAR(30),
    ano1                  VARCHAR(30),
    ano2                  VARCHAR(30),
    ano3                  VARCHAR(30),
    ano4                  VARCHAR(30),
    ano5                  VARCHAR(30),
    ano6                  VARCHAR(30),
    ano7                  VARCHAR(30),
    ano8                  VARCHAR(30),
    ano9                  VARCHAR(30),
    ano10                 VARCHAR(30)
);

/* Funding sources of the municipal government, one row per source and period: the
   database numbers idFontesGovernoMunicipal; FONTES links a row to its period, whose
   BimReferencia is the year and the NEXT bimester ('201904' for bimester 03). The Access
   widths are those the court gives (1, 1, 3, 5, 10), although the export writes a
   3-character group and a 13-character code: SQLite does not enforce them. */
CREATE TABLE FontesGovernoMunicipal (
    idFontesGovernoMunicipal INTEGER PRIMARY KEY AUTOINCREMENT,
    NumeroDocumentoIdentificacao VARCHAR(1),
    FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos VARCHAR(1),
    FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos VARCHAR(3),
    FontesGovMun_DetalhamentoDestinacoesRecurso VARCHAR(5),
    codigo                VARCHAR(10),
    descricao             TEXT
);
CREATE TABLE FONTES (
    FontesGovernoMunicipal_idFontesGovernoMunicipal INTEGER NOT NULL,
    BimReferencia         VARCHAR(6) NOT NULL
);
