#pragma once

#include <QString>

namespace vqt {

class Connection;
class SqlRows;

// The program's view of the client row CADCLI (the installation's entity and exercise):
// the common columns loaded once, a few more read on demand, any column read or written by
// name, the repair of columns older databases lack, and the entity filter of multi-entity
// databases. DM owns one, DM.CadCli, on DM.Conexao with entity -1 (no entity filter).
//
// Flags are true only for exactly "S". Errors of the queries propagate as DbError; a
// connection that is not open gives empty answers.
class TCadCli
{
public:
    // Does not own the connection. Loads the fields when the connection is open.
    TCadCli(Connection &connection, int entity);

    // Sets the entity: a negative one also forgets the script number; a non-negative one
    // opens the connection when it is closed. Then, when open, sets the session's entity
    // context and loads the fields again.
    void refreshConnection(int entity);

    const QString &Exercicio() const { return FExercicio; }
    const QString &Estado() const { return FEstado; }
    const QString &CNPJ() const { return FCNPJ; }
    bool SEMXML() const { return FSEMXML; }
    const QString &CLNT1() const { return FCLNT1; }
    int CICLO_PPA() const { return FCicloPPA; }
    bool CONTROLE_RESERVA() const { return FCONTROLE_RESERVA; }
    const QString &CIDADE() const { return FCidade; }
    const QString &ENDERECO() const { return FENDERECO; }
    bool PCASP() const { return FPCASP; }
    const QString &Cidade_IBGE() const { return FCidade_IBGE; }
    int NROSCRIPT() const { return vNROSCRIPT; }
    int entity() const { return FDB; }

    // Read on every call.
    QString Empresa();
    QString EmpresaTipo();
    QString CHAVE();

    // True when the database has the multi-entity structure (script number above 15343);
    // probed once, and again while VERSAO has no row.
    bool EstruturaDB();

    // Read once and cached; writing goes to the database only (the cache keeps its value).
    QString TRAVA();
    void setTRAVA(const QString &value);
    QString TRAVADIARIO();
    void setTRAVADIARIO(const QString &value);

    // The entity condition for queries of a multi-entity database, e.g. alias "CADCLI",
    // conjunction "WHERE" and entity 3: "  WHERE CADCLI.DB = 3 "; empty when the database
    // is not multi-entity or the entity is negative.
    QString FiltraDB(const QString &alias, const QString &conjunction);

    // The column's value as text (empty without a row or a connection). A column CADCLI
    // lacks raises AppError "Campo: <column> não encontrado na tabela cadcli."...
    QString GetCampo(const QString &column);
    // Writes the column; an empty value writes NULL. The value is a bound parameter; the
    // column must be a plain name (AppError otherwise). Nothing happens without a connection.
    void SetCampo(const QString &column, const QString &value);

    // Sets the session's entity context ('_DB') on the connection; never fails.
    void setContextoDB(Connection &connection) const;

private:
    bool connected() const;
    SqlRows selectClient(bool *ok);
    void loadFields();
    QString cachedColumn(QString &cache, const QString &column);

    int vNROSCRIPT = -1;
    Connection &FConexao;
    QString FExercicio;
    QString FEstado;
    QString FCNPJ;
    bool FSEMXML = false;
    QString FCLNT1;
    int FCicloPPA = 0;
    bool FCONTROLE_RESERVA = false;
    QString FCidade;
    QString FENDERECO;
    bool FPCASP = false;
    QString FCidade_IBGE;
    bool FEstruturaDB = false;
    int FDB = -1;
    QString FTRAVA;
    QString FTRAVADIARIO;
};

} // namespace vqt
