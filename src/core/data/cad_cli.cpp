/*
 * Reads and writes the installation's client row in CADCLI through a borrowed connection. The
 * constructor and refreshConnection set the entity and the session context, then load the common
 * columns, repairing missing ones first. Other getters query on every call or once into a cache.
 * Every query appends FiltraDB, whose entity condition depends on EstruturaDB; EstruturaDB reads
 * the script number from VERSAO and keeps it until a negative entity resets it. Only the first row
 * of each answer is used.
 */
#include "core/data/cad_cli.h"

#include "core/app_error.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/text/date_format.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace vqt {
namespace {

// Scripts above this number give the database the multi-entity structure.
constexpr int kLastSingleEntityScript = 15343;

// The trailing space lets FiltraDB's condition follow directly; loadFields reads these columns by
// name from the first row.
const QString kClientColumns = QStringLiteral("select est, mexer, cgc, SEMXML, clnt1, CICLO_PPA, "
                                              "CONTROLE_RESERVA, cid, CGC, ENDERE, PCASP, CIDADE_IBGE "
                                              "from cadcli ");

// Columns older databases lack, added on the first load.
const char *const kRepairs[] = {
    "ALTER TABLE CADCLI ADD SEMXML VARCHAR(1);",
    "ALTER TABLE CADCLI ADD CICLO_PPA INTEGER;",
    "ALTER TABLE CADCLI ADD PCASP VARCHAR(1);",
    "ALTER TABLE CADCLI ADD CIDADE_IBGE VARCHAR(7);",
};

// Nulls give an empty text, dates and date-times go through formatDate and formatDateTime with
// day-first patterns, and any other value uses QVariant::toString.
QString cellText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return formatDate(QStringLiteral("dd/mm/yyyy"), value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), value.toDateTime());
    return value.toString();
}

} // namespace

TCadCli::TCadCli(Connection &connection, int entity)
    : FConexao(connection)
    , FDB(entity)
{
    // Fields load only when the connection is already open or opens here; otherwise they keep
    // their defaults.
    refreshConnection(entity);
}

bool TCadCli::connected() const
{
    return FConexao.isOpen();
}

void TCadCli::refreshConnection(int entity)
{
    FDB = entity;
    // Resetting the script number makes the next EstruturaDB call probe VERSAO again; a negative
    // entity never opens a closed connection.
    if (entity < 0)
        vNROSCRIPT = -1;
    else if (!connected())
        FConexao.open();
    if (connected()) {
        // The session context is set before the fields are loaded, each time the entity is set.
        setContextoDB(FConexao);
        loadFields();
    }
}

SqlRows TCadCli::selectClient(bool *ok)
{
    const QString sql = kClientColumns + FiltraDB(QString(), QStringLiteral("WHERE"));
    // Without ok, a DbError reaches the caller; with ok, the error is caught, ok becomes false and
    // no rows come back.
    if (!ok)
        return FConexao.select(sql);
    try {
        *ok = true;
        return FConexao.select(sql);
    } catch (const DbError &) {
        *ok = false;
        return {};
    }
}

void TCadCli::loadFields()
{
    bool ok = false;
    // A failing first select triggers the repairs; its rows are discarded.
    selectClient(&ok);
    if (!ok) {
        // Each repair fails harmlessly when its column exists already.
        for (const char *repair : kRepairs) {
            try {
                FConexao.exec(QString::fromLatin1(repair));
            } catch (const DbError &) { }
        }
    }
    // The row is selected again after any repair, and this time a DbError propagates to the
    // caller.
    const SqlRows rows = selectClient(nullptr);
    auto text = [&](const char *column) {
        // Every field reads the first row; when there is no row, each text is empty and each flag
        // false.
        return rows.isEmpty() ? QString() : cellText(rows.value(0, QString::fromLatin1(column)));
    };
    FExercicio = text("MEXER");
    FEstado = text("EST");
    FCNPJ = text("CGC");
    // Flags compare untrimmed text, so "s" or "S " read as false.
    FSEMXML = text("SEMXML") == u"S";
    FCLNT1 = text("CLNT1");
    // A null or non-numeric CICLO_PPA gives 0 through toInt.
    FCicloPPA = rows.isEmpty() ? 0 : rows.value(0, QStringLiteral("CICLO_PPA")).toInt();
    FCONTROLE_RESERVA = text("CONTROLE_RESERVA") == u"S";
    FCidade = text("CID");
    FENDERECO = text("ENDERE");
    FPCASP = text("PCASP") == u"S";
    FCidade_IBGE = text("CIDADE_IBGE");
}

QString TCadCli::Empresa()
{
    if (!connected())
        return {};
    // With alias "CADCLI" and entity 3 on a multi-entity database, the statement ends "  WHERE
    // CADCLI.DB = 3 ".
    const SqlRows rows = FConexao.select(QStringLiteral("select empresa from cadcli ")
        + FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
    return rows.isEmpty() ? QString() : cellText(rows.value(0, 0));
}

QString TCadCli::EmpresaTipo()
{
    if (!connected())
        return {};
    // The join already has its ON clause, so the entity condition is added with AND on cadcli's
    // alias B.
    const SqlRows rows = FConexao.select(
        QStringLiteral("select a.tipo from tabempresa a inner join cadcli b on b.empresa = a.empresa ")
        + FiltraDB(QStringLiteral("B"), QStringLiteral("AND")));
    return rows.isEmpty() ? QString() : cellText(rows.value(0, 0));
}

QString TCadCli::CHAVE()
{
    if (!connected())
        return {};
    const SqlRows rows = FConexao.select(
        QStringLiteral("select CHAVE FROM CADCLI ") + FiltraDB(QString(), QStringLiteral("WHERE")));
    return rows.isEmpty() ? QString() : cellText(rows.value(0, 0));
}

bool TCadCli::EstruturaDB()
{
    // VERSAO is probed only while no script number is known; if it has no rows, the number stays
    // unknown and the previous answer stands. Example: 15343 gives false, 15344 gives true.
    if (connected() && vNROSCRIPT < 0) {
        const SqlRows rows = FConexao.select(QStringLiteral("SELECT NROSCRIPT FROM VERSAO"));
        if (!rows.isEmpty()) {
            vNROSCRIPT = rows.value(0, 0).toInt();
            FEstruturaDB = vNROSCRIPT > kLastSingleEntityScript;
        }
    }
    return FEstruturaDB;
}

QString TCadCli::cachedColumn(QString &cache, const QString &column)
{
    // A cache holding only blanks counts as empty, so such a value is read again on every call;
    // without a connection, the cache is returned as it is.
    if (cache.trimmed().isEmpty() && connected()) {
        const SqlRows rows = FConexao.select(QStringLiteral("select %1 FROM CADCLI ").arg(column)
            + FiltraDB(QString(), QStringLiteral("WHERE")));
        cache = rows.isEmpty() ? QString() : cellText(rows.value(0, 0));
    }
    return cache;
}

QString TCadCli::TRAVA()
{
    return cachedColumn(FTRAVA, QStringLiteral("TRAVA"));
}

void TCadCli::setTRAVA(const QString &value)
{
    // The cache is left untouched, so TRAVA keeps returning the value it read before.
    if (connected())
        SetCampo(QStringLiteral("TRAVA"), value);
}

QString TCadCli::TRAVADIARIO()
{
    return cachedColumn(FTRAVADIARIO, QStringLiteral("TRAVADIARIO"));
}

void TCadCli::setTRAVADIARIO(const QString &value)
{
    if (connected())
        SetCampo(QStringLiteral("TRAVADIARIO"), value);
}

QString TCadCli::FiltraDB(const QString &alias, const QString &conjunction)
{
    // EstruturaDB may query VERSAO here, so building a filter can itself raise DbError.
    if (!EstruturaDB() || FDB < 0)
        return {};
    QString text = QStringLiteral(" ");
    if (!conjunction.trimmed().isEmpty())
        text += u' ' + conjunction + u' ';
    if (!alias.trimmed().isEmpty())
        text += alias + u'.';
    // Example: an empty alias, "WHERE" and entity 3 give "  WHERE DB = 3 "; an empty conjunction
    // gives " DB = 3 ".
    return text + QStringLiteral("DB = ") + QString::number(FDB) + u' ';
}

QString TCadCli::GetCampo(const QString &column)
{
    if (!connected())
        return {};
    const SqlRows rows = FConexao.select(
        QStringLiteral("select * from cadcli ") + FiltraDB(QString(), QStringLiteral("WHERE")));
    const int index = rows.columnIndex(column);
    // The column is looked up among the answer's columns before the rows are checked, so an
    // unknown column raises AppError even when no row matches.
    if (index < 0)
        throw AppError(QStringLiteral("Campo: ") + column
            + QStringLiteral(" não encontrado na tabela cadcli.") + QStringLiteral("\r\n")
            + QStringLiteral("Por favor atualizar o sistema ou entra em contato com o nosso suporte"));
    return rows.isEmpty() ? QString() : cellText(rows.value(0, index));
}

void TCadCli::SetCampo(const QString &column, const QString &value)
{
    if (!connected())
        return;
    // The column becomes part of the statement; the value is always bound.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    // Accepts a letter or underscore followed by letters, digits, underscores or "$": "TRAVA"
    // passes, while "TRAVA X" raises AppError before any statement runs.
    if (!plainName.match(column).hasMatch())
        throw AppError(QStringLiteral("Campo inválido para a tabela cadcli: ") + column);
    const QString filter = FiltraDB(QString(), QStringLiteral("WHERE"));
    // An empty value writes NULL rather than an empty text.
    if (value.isEmpty())
        FConexao.exec(QStringLiteral("UPDATE CADCLI SET ") + column + QStringLiteral(" = NULL ") + filter);
    else
        FConexao.exec(
            QStringLiteral("UPDATE CADCLI SET ") + column + QStringLiteral(" = ? ") + filter, { value });
}

void TCadCli::setContextoDB(Connection &connection) const
{
    if (!connection.isOpen())
        return;
    try {
        // The entity is inserted as its number, so entity -1 sets the context '-1'; only DbError
        // is caught here.
        connection.exec(QStringLiteral("EXECUTE PROCEDURE SET_CONTEXTO('_DB', '%1');").arg(FDB));
    } catch (const DbError &) {
        // Databases without the procedure have no entity context to set.
    }
}

} // namespace vqt
