/* Core of the exercise database: the client record, entities and funds, the script
   version, the family's module settings, stored packets, the session context procedure
   and the entity-lock trigger the entity screen switches off while it saves. */

/* The installation's one client row: entity, exercise year, state, locks. Many queries
   use "FROM CADCLI" as a one-row source, so a fixture holds exactly one row. MEXER is the
   exercise year as text ("2021"); BLOQBANCO 'S' while the database is locked for
   maintenance (BLOQNOME who locked it, BLOQMSG the message shown); DB is the entity of a
   multi-entity database. */
CREATE TABLE CADCLI (
    EMPRESA            INTEGER,
    CLNT1              VARCHAR(35),
    MEXER              VARCHAR(4),
    EST                VARCHAR(2),
    CGC                VARCHAR(18),
    ENDERE             VARCHAR(50),
    CID                VARCHAR(40),
    CIDADE_IBGE        VARCHAR(7),
    SEMXML             VARCHAR(1),
    CICLO_PPA          INTEGER,
    CONTROLE_RESERVA   VARCHAR(1),
    PCASP              VARCHAR(1),
    TRAVA              VARCHAR(10),
    TRAVADIARIO        VARCHAR(10),
    CHAVE              VARCHAR(100),
    BLOQBANCO          VARCHAR(1),
    BLOQNOME           VARCHAR(40),
    BLOQMSG            VARCHAR(250),
    DB                 INTEGER,
    HABITANTES         INTEGER
);

/* Entities of the installation (city hall, chamber, pension fund...). TIPO 1 executive,
   2 legislative chamber, 8 own pension regime (RPPS), 11 public consortium, others
   management units; TIPO_PLANO_PREV "P" capitalised or "F" pay-as-you-go plan. COD_VQT
   and CODTESSAL are the court's codes of the entity (submission files, XML documents).
   CPF_ADMIN1/2 answer for commitments and liquidations, CPF_ORDENA authorises payments,
   CPF_AUTORID is the authority of the XML documents, CPF_TESOU the treasurer. */
CREATE TABLE TABEMPRESA (
    EMPRESA            INTEGER NOT NULL,
    NOME               VARCHAR(80) NOT NULL,
    ENDERECO           VARCHAR(80),
    BAIRRO             VARCHAR(60),
    CEP                VARCHAR(10),
    CNPJ               VARCHAR(18),
    TIPO               INTEGER,
    TIPO_PLANO_PREV    VARCHAR(1),
    COD_VQT            VARCHAR(10),
    CODTESSAL          INTEGER,
    NOME_ADMIN1        VARCHAR(40),
    CPF_ADMIN1         VARCHAR(14),
    NOME_ADMIN2        VARCHAR(40),
    CPF_ADMIN2         VARCHAR(14),
    CPF_AUTORID        VARCHAR(14),
    CPF_TESOU          VARCHAR(14),
    NOME_TESOU         VARCHAR(60),
    CPF_ORDENA         VARCHAR(14),
    CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

/* Funds; COD_VQT is the court's organ code of the fund. */
CREATE TABLE CADFUNDO (
    FUNDO              INTEGER NOT NULL,
    NOMEABREVIADO      VARCHAR(60),
    NOMEFUNDO          VARCHAR(120),
    CGC                VARCHAR(18),
    ENDERECO           VARCHAR(80),
    BAIRRO             VARCHAR(60),
    CEP                VARCHAR(10),
    COD_VQT            VARCHAR(15),
    CONSTRAINT PK_CADFUNDO PRIMARY KEY (FUNDO)
);

/* Number of the last update script applied to the database (one row); above 15343 the
   database has the multi-entity structure. */
CREATE TABLE VERSAO (
    NROSCRIPT          INTEGER
);

/* Settings of the family's modules; DB is the entity of a multi-entity database. */
CREATE TABLE CONFIG_ZOLT (
    MODULO             VARCHAR(30) NOT NULL,
    PARAMETRO          VARCHAR(40) NOT NULL,
    VALOR              VARCHAR(250),
    DB                 INTEGER
);

/* Stored packets and documents, keyed by the upper-case file name without folder. */
CREATE TABLE XMLFORFILES (
    NOMEARQUIVO        VARCHAR(100) NOT NULL,
    ARQUIVO            BLOB SUB_TYPE 0,
    CONSTRAINT PK_XMLFORFILES PRIMARY KEY (NOMEARQUIVO)
);

/* Sets a variable of the session context; the multi-entity views read '_DB' with
   RDB$GET_CONTEXT('USER_SESSION', '_DB'). */
SET TERM ^ ;
CREATE PROCEDURE SET_CONTEXTO (
    VARIAVEL VARCHAR(80),
    VALOR    VARCHAR(255))
AS
DECLARE VARIABLE RESULTADO INTEGER;
BEGIN
    RESULTADO = RDB$SET_CONTEXT('USER_SESSION', :VARIAVEL, :VALOR);
END^
SET TERM ; ^

/* Stand-in of the family's entity lock: while the database is locked for maintenance
   (CADCLI.BLOQBANCO 'S') no entity may be changed. The entity screen runs "ALTER TRIGGER
   TU_TABEMPRESA_BLOQUEIO_ENTIDADE INACTIVE" before it saves and "... ACTIVE" after, so
   the trigger must exist for that screen to save at all. */
CREATE EXCEPTION ENTIDADE_BLOQUEADA 'Base de dados bloqueada para manutenção: a entidade não pode ser alterada.';

SET TERM ^ ;
CREATE TRIGGER TU_TABEMPRESA_BLOQUEIO_ENTIDADE FOR TABEMPRESA ACTIVE BEFORE UPDATE POSITION 0
AS
BEGIN
    IF (EXISTS (SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN
        EXCEPTION ENTIDADE_BLOQUEADA;
END^
SET TERM ; ^
