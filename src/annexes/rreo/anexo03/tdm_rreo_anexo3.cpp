/*
 * Runs RREO annex 3 for one reference month and layout, prints it and answers the net current
 * revenue listing. The constructor checks the month and reads the client's year and state into
 * m_context. CALCULA_ANEXO3 sets the run flags before run(). prepare decides where previous months
 * come from and builds the state filters that TDmMontaAnexo3 reads from m_context. computeRows
 * then fills each SQL row from the current database, and fills the months before the reference
 * month from the previous database or from stored rows, using m_temAnoAnterior and m_indiceRestos
 * from prepare. Relatorio reads the stored rows back for printing.
 */
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/month_window.h"
#include "annexes/rreo/anexo03/anexo3_catalogue.h"
#include "annexes/rreo/anexo03/anexo3_report.h"
#include "annexes/rreo/anexo03/anexo3_revenue_amounts.h"
#include "annexes/rreo/anexo03/anexo3_table.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "core/app_error.h"
#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "core/number_helpers.h"
#include "core/report_printing.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/memory_data_source.h"

namespace vqt {

namespace {

// These are the columns each row query returns. A row with an empty month carries the budget in
// VALOR_DOTACAO instead.
const QString kMonthColumn = QStringLiteral("MES");
const QString kValueColumn = QStringLiteral("VALOR");

// Previous-year rows that count: not the typed amendment transfers.
// The PACS/PSF bindings of the PI layout, and the previous exercise's list the family
// keeps under the RO name.
const QString kPiList = QStringLiteral("DESPSA_PESSOAL_PI.XML");
const QString kRoList = QStringLiteral("DESPSA_PESSOAL_RO.XML");

// This is appended to every read of stored rows here, so the typed transfer sections never count
// in the previous-year check, the previous months or the report.
const QString kNotTransfers = Anexo3Table::computedRowsOnly();

} // namespace

TDM_RREO_ANEXO3::TDM_RREO_ANEXO3(Connection &conn, Connection *connAnt, const QString &mes,
    const QString &layoutStn, bool apaga, int divisor, bool notaExp, bool errata, bool freeConnection,
    AnnexServices services)
    : AnnexCalculation(Anexo3Table::definition(), std::move(services))
    , m_notaExp(notaExp)
    , m_errata(errata)
    , m_freeConnection(freeConnection)
{
    AnnexRunContext::checkDivisor(divisor);
    bool ok = false;
    const int month = mes.toInt(&ok);
    // The month must be exactly two digits: "01" to "12" pass, while "1" fails the size test and
    // "13" fails the range test.
    if (!ok || month < 1 || month > 12 || mes.size() != 2)
        throw AppError(QStringLiteral("Mês de referência inválido para o ANEXO III: \"%1\".").arg(mes));
    m_context.connection = &conn;
    m_context.previousConnection = connAnt;
    m_context.period = mes;
    // An empty layout flag selects the national layout "S".
    m_context.layout = layoutStn.isEmpty() ? QStringLiteral("S") : layoutStn;
    m_context.deleteFirst = apaga;
    m_context.divisor = divisor;
    // The client's year and state decide which variant, structure and query set every later step
    // uses.
    m_client = AnnexClient::read(conn);
    m_context.year = m_client.year;
    m_context.state = m_client.state;
    // m_dmSTN is created first because the report setup is built on it.
    m_dmSTN = std::make_unique<TdmSTN>(conn);
    m_reportSetup = std::make_unique<AnnexReportSetup>(conn, *m_dmSTN, this->services().prompter);
}

TDM_RREO_ANEXO3::~TDM_RREO_ANEXO3() = default;

// A non-empty anoReferencia makes fillRow read the previous database with the previous exercise's
// code structure. naoSalva only turns off saving.
bool TDM_RREO_ANEXO3::CALCULA_ANEXO3(bool comImpressao, const QString &anoReferencia, bool naoSalva)
{
    m_context.print = comImpressao;
    m_context.save = !naoSalva;
    m_context.referenceYear = anoReferencia.trimmed();
    m_context.digitacao = false;
    return run();
}

// The flag stays set only while the templates are inserted, so a later calculation stamps its rows
// with the run's month and year.
void TDM_RREO_ANEXO3::CRIA_LINHAS_DIGITACAO()
{
    m_context.digitacao = true;
    table().clear();
    TDmMontaAnexo3::SetLinhasRelatorio(m_context, table());
    m_context.digitacao = false;
}

QString TDM_RREO_ANEXO3::missingVariant() const
{
    if (TDmMontaAnexo3::temVariante(m_context))
        return {};
    return noVariantText(QStringLiteral("ANEXO III do RREO"), m_context);
}

// Decides how the months before the reference month are filled and prepares the state filters. The
// signed row is set even when the result is a refusal.
std::optional<QString> TDM_RREO_ANEXO3::prepare()
{
    const bool december = m_context.period == QLatin1String("12");
    // A December run never reads a previous exercise, so it needs neither a previous database nor
    // typed rows.
    m_temAnoAnterior = !december && services().previousExerciseAnswers(m_context.previousConnection);

    std::optional<QString> refusal;
    // Without a previous database, the previous months can come only from stored rows of year - 1
    // for this layout; with none of them the run is refused.
    if (!m_temAnoAnterior && !december) {
        const int previousYear = m_context.year - 1;
        const SqlRows typed = query(*m_context.connection,
            QStringLiteral("select first 1 * from ANEXO_RREO_03 where ANO = ? AND LAYOUT_STN = ?")
                + kNotTransfers,
            { QString::number(previousYear), m_context.layout });
        if (typed.isEmpty())
            refusal = QStringLiteral(
                "A base de %1, bem como os valores digitados não foram encontrados.\r"
                "Por favor, digite os valores do ano anterior DO ANEXO III na aba Digitação -> "
                "Digitação para Preenchimento de Dados do Exercício Anterior.")
                          .arg(previousYear);
    }
    // A state refusal takes precedence over the missing-data refusal found above.
    if (const std::optional<QString> stateRefusal = prepareStateFilters())
        return stateRefusal;

    // fillRow negates every value of this row. Example: SP in 2020 makes row 14 negative; on the
    // national layout the FUNDEB deduction row is the one negated.
    if (stateLayout("SP"))
        m_indiceRestos = m_context.year == 2019 ? 13 : 14;
    else if (stateLayout("GO"))
        m_indiceRestos = 26;
    else
        m_indiceRestos = Anexo3Catalogue::kFundebDeduction;
    return refusal;
}

std::optional<QString> TDM_RREO_ANEXO3::prepareStateFilters()
{
    Connection &conn = *m_context.connection;
    const bool december = m_context.period == QLatin1String("12");

    // By default, items under 1218.03 and 1218.04 are excluded wherever a condition appends this
    // filter.
    m_context.filtroContr
        = QStringLiteral(" AND (Y.CODRE NOT LIKE '1218.03%') AND (Y.CODRE NOT LIKE '1218.04%') ");
    m_context.filtroPacs.clear();
    m_context.filtroPI.clear();
    m_context.filtroPIAnterior.clear();

    if (stateLayout("RO")) {
        readRoParameters();
        // The 2019 RO set binds PACS items through the previous database's list; a missing list
        // refuses the run.
        if (m_context.pacs == QLatin1String("S") && m_temAnoAnterior && m_context.year == 2019) {
            const std::optional<QString> pacs = listFilter(*m_context.previousConnection, kRoList);
            if (!pacs)
                return QStringLiteral("A lista %1 dos vínculos do PACS/PSF não foi encontrada na base de %2.")
                    .arg(kRoList)
                    .arg(m_context.year - 1);
            m_context.filtroPacs = *pacs;
        }
    }

    // The contributions parameter of the exercise whose code structure uses it (2019's):
    // the previous one from 2020 on. Without that database its months come from typed
    // rows, and the parameter does not matter.
    if (m_context.state == QLatin1String("RO") && !december) {
        // Example: in 2021 with no previous database there is no source, so the exclusion filter
        // stays as set above.
        Connection *source
            = m_context.year > 2019 ? (m_temAnoAnterior ? m_context.previousConnection : nullptr) : &conn;
        if (source) {
            const SqlRows param = query(*source, QStringLiteral("select CONTR from PARAMSTN"));
            if (!param.isEmpty() && param.text(0, QStringLiteral("CONTR")).trimmed() == QLatin1String("S"))
                m_context.filtroContr.clear();
        }
    }

    if (stateLayout("PI")) {
        const std::optional<QString> pi = listFilter(conn, kPiList);
        if (!pi)
            return QStringLiteral(
                "Por favor, informar os vinculos (Grupo e Código) do PAC/PSF para a geração do layout "
                "do Piauí no ANEXO III - RREO e ANEXO I - RGF.");
        m_context.filtroPI = *pi;
        // Only the 2019 set reads the previous exercise's own list; from 2020 the current
        // list serves both databases, and a missing previous one must not refuse the run.
        const std::optional<TDmMontaAnexo3::Variante> variante = TDmMontaAnexo3::variante(m_context);
        // Only the 2019 query set reads the previous exercise's own list, and the RO name is tried
        // before the PI name.
        if (m_temAnoAnterior && variante && variante->queries == 2019) {
            // The previous exercise's list: under the RO name where the family keeps it,
            // else under the PI name this module stores it.
            std::optional<QString> previous = listFilter(*m_context.previousConnection, kRoList);
            if (!previous)
                previous = listFilter(*m_context.previousConnection, kPiList);
            if (!previous)
                return QStringLiteral(
                    "Por favor, informar os vinculos (Grupo e Código) do PAC/PSF na base de %1 para a "
                    "geração do layout do Piauí no ANEXO III - RREO e ANEXO I - RGF.")
                    .arg(m_context.year - 1);
            m_context.filtroPIAnterior = *previous;
        }
    }
    return std::nullopt;
}

// This is false on the national layout even when the client's state matches.
bool TDM_RREO_ANEXO3::stateLayout(const char *state) const
{
    return !m_context.national() && m_context.state == QLatin1String(state);
}

// The flags are cleared first, so a missing PARAMSTN row leaves all three empty, which counts as
// off.
void TDM_RREO_ANEXO3::readRoParameters()
{
    const SqlRows param = query(*m_context.connection, QStringLiteral("select * from PARAMSTN"));
    m_context.irrf.clear();
    m_context.pacs.clear();
    m_context.pacsReDesp.clear();
    if (param.isEmpty())
        return;
    m_context.irrf = param.text(0, QStringLiteral("IRRF")).trimmed();
    m_context.pacs = param.text(0, QStringLiteral("PACS")).trimmed();
    m_context.pacsReDesp = param.text(0, QStringLiteral("PACS_RE_DESP")).trimmed();
}

// Returns none when the stored list is missing, and callers turn that into a refusal. A list of
// separators only, such as "; ;", gives " AND (1 = 0)".
std::optional<QString> TDM_RREO_ANEXO3::listFilter(Connection &connection, const QString &packet)
{
    MemTable list(QStringLiteral("cdsArquivo"));
    if (!services().loadPacket(connection, packet, list))
        return std::nullopt;
    list.first();
    const QString accounts
        = list.isEmpty() ? QString() : list.fieldByName(QStringLiteral("CONTAS")).asString();
    // A list not filled in yet (or of separators only) binds nothing: a pattern of nothing
    // would take every item.
    if (QString(accounts).remove(u';').trimmed().isEmpty())
        return QStringLiteral(" AND (1 = 0)");
    // MontaFiltroLike doubles the quotes of the user's list.
    return QStringLiteral(" AND (") + MontaFiltroLike(QStringLiteral("(Y.VINGRUPO||Y.VINCODIGO)  "), accounts)
        + u')';
}

void TDM_RREO_ANEXO3::buildRows()
{
    TDmMontaAnexo3::SetLinhasRelatorio(m_context, table());
}

// The cache is cleared again afterwards, so the amounts, keyed by connection address and bound to
// it, do not outlive this pass.
void TDM_RREO_ANEXO3::computeRows()
{
    const MonthWindow window(m_context.referenceMonth());
    // The movements are read again on each run: the entries may have changed since.
    m_revenueAmounts.clear();
    for (const int row : table().rowsOfKind(QStringLiteral("SQL")))
        fillRow(row, window);
    m_revenueAmounts.clear();
    TDmMontaAnexo3::SetSomaLinhas(m_context, table());
}

void TDM_RREO_ANEXO3::fillRow(int row, const MonthWindow &window)
{
    AnnexWorkTable &t = table();
    const int code = t.code(row);
    // An empty reference year means the exercise's own database and code structure; any other
    // value reads the previous database with the previous structure.
    const bool ownExercise = m_context.referenceYear.isEmpty();
    Connection *connection = ownExercise ? m_context.connection : m_context.previousConnection;
    if (!connection)
        throw AppError(QStringLiteral("A base de dados do exercício anterior não está disponível."));
    // Only the row chosen in prepare is negated; the sign applies to the budget, the current
    // months and the previous months alike.
    const int sign = code == m_indiceRestos ? -1 : 1;

    const QString sql
        = TDmMontaAnexo3::GetFiltro(m_context, code, ownExercise, QStringLiteral("<="), m_context.period);
    if (sql.isEmpty())
        throw AppError(QStringLiteral("A linha %1 do ANEXO III não tem consulta.").arg(code));
    const SqlRows current
        = rowResult(*connection, code, ownExercise, QStringLiteral("<="), m_context.period, sql);
    const int monthIndex = current.columnIndex(kMonthColumn);
    // The first result row with an empty month supplies the budget, and later ones are ignored.
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (current.value(i, monthIndex).toString().trimmed().isEmpty()) {
            t.setValue(row, QStringLiteral("DOT_ATUAL"),
                sign
                    * AnnexAmount::divided(
                        current.value(i, QStringLiteral("VALOR_DOTACAO")), m_context.divisor));
            break;
        }
    }
    double total = window.fillCurrent(t, row, current, kMonthColumn, kValueColumn, m_context.divisor, sign);

    // Months of the previous year are needed only before December. They come from the previous
    // database from window.firstPreviousMonth() on, or from stored rows.
    if (window.referenceMonth() < 12) {
        if (m_temAnoAnterior) {
            const QString previousSql = TDmMontaAnexo3::GetFiltro(
                m_context, code, false, QStringLiteral(">="), QString::number(window.firstPreviousMonth()));
            const SqlRows previous = rowResult(*m_context.previousConnection, code, false, QStringLiteral(">="),
                QString::number(window.firstPreviousMonth()), previousSql);
            total
                += window.fillPrevious(t, row, previous, kMonthColumn, kValueColumn, m_context.divisor, sign);
        } else {
            // Typed rows, or rows a December run stored for that year: MESk holds month k.
            const SqlRows typed = query(*m_context.connection,
                QStringLiteral("select * from ANEXO_RREO_03 where CODIGO = ? AND ANO = ? AND LAYOUT_STN = ?")
                    + kNotTransfers + QStringLiteral("order by case when MES = '12' then 0 else 1 end"),
                { code, QString::number(m_context.year - 1), m_context.layout });
            total += window.fillPreviousFromStored(t, row, typed, m_context.divisor);
        }
    }
    // The sum of values already rounded, rounded again so no binary residue is stored.
    t.setValue(row, QStringLiteral("TOTAL"), Arredonda(total, 2));
}

// Mergeable revenue forms are answered from one Anexo3RevenueAmounts per connection, created on
// first use with a query bound to that connection. When it gives no rows, the row's own SQL runs.
SqlRows TDM_RREO_ANEXO3::rowResult(Connection &connection, int code, bool filtroAnoAtual, const QString &op,
    const QString &month, const QString &sql)
{
    const std::optional<Anexo3RevenueAmounts::Form> form
        = TDmMontaAnexo3::revenueForm(m_context, code, filtroAnoAtual);
    if (form && Anexo3RevenueAmounts::mergeable(*form)) {
        std::unique_ptr<Anexo3RevenueAmounts> &amounts = m_revenueAmounts[&connection];
        if (!amounts) {
            amounts = std::make_unique<Anexo3RevenueAmounts>(
                [this, c = &connection](const QString &text) { return query(*c, text); });
        }
        if (std::optional<SqlRows> rows = amounts->rows(*form, op, month))
            return std::move(*rows);
    }
    return query(connection, sql);
}

bool TDM_RREO_ANEXO3::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

// Builds the report from the rows stored for this period, layout and year, leaving out the month
// header and the typed sections, in level and code order.
Report TDM_RREO_ANEXO3::Relatorio()
{
    Connection &conn = *m_context.connection;
    const QString year = m_context.rowYear();
    const SqlRows rows = conn.select(
        QStringLiteral("SELECT * FROM ANEXO_RREO_03 WHERE FILTRO <> 'MES' AND MES = ? AND LAYOUT_STN = ? "
                       "AND ANO = ?")
            + kNotTransfers + QStringLiteral("ORDER BY NIVEL_1, NIVEL_2, NIVEL_3, CODIGO"),
        { m_context.period, m_context.layout, year });

    // Column captions from the stored month header; a header that is missing (a statement
    // never computed) or names no month in a column takes the window's month and year.
    const SqlRows header = conn.select(
        QStringLiteral("SELECT MES1,MES2,MES3,MES4,MES5,MES6,MES7,MES8,MES9,MES10,MES11,MES12 FROM "
                       "ANEXO_RREO_03 WHERE FILTRO = 'MES' AND MES = ? AND ANO = ?"),
        { m_context.period, year });
    const MonthWindow window(m_context.referenceMonth());
    Anexo3Report::Input input;
    // A header value is rounded to a whole number before it becomes a caption; an empty caption
    // falls back to the window's month for that position.
    for (int position = 1; position <= 12; ++position) {
        QString caption = header.isEmpty()
            ? QString()
            : AnnexPeriodText::windowCaption(qRound(header.value(0, position - 1).toDouble()));
        if (caption.isEmpty())
            caption = AnnexPeriodText::windowCaption(window.headerValue(position, year.toInt()));
        input.captions << caption;
    }
    input.rows = AnnexReportSetup::rows(rows);
    input.spColumns = stateLayout("SP");
    input.roRows = stateLayout("RO");
    // The RO flags are read again here, so printing does not depend on an earlier prepare.
    if (input.roRows) {
        readRoParameters();
        input.irrf = m_context.irrf == QLatin1String("S");
        input.pacs = m_context.pacs == QLatin1String("S");
    }

    AnnexReportSetup::Options options;
    options.entityName = m_client.name;
    options.divisor = m_context.divisor;
    options.note = m_notaExp;
    options.errata = m_errata;
    options.notes = { QStringLiteral("RRE"), QStringLiteral("ANEXO III -%"),
        QString::number(m_context.referenceMonth()), QStringLiteral("ANEXO III -%") };
    const AnnexReportHeading &heading = m_reportSetup->prepare(options);

    Report report = Anexo3Report::build(input);
    // Example: the period reads "<first caption> A <last caption>", from the first and twelfth
    // columns.
    report.setVariable(AnnexReportSetup::kPeriod,
        QString(input.captions.first() + QStringLiteral(" A ") + input.captions.last()));
    AnnexReportSetup::apply(heading, report);
    return report;
}

QString TDM_RREO_ANEXO3::RETORNA_RCL(const QString &mes) const
{
    return TDmMontaAnexo3::retornaRclFiltro(m_context.year, mes);
}

// Creates the PI binding list once, with one record and an empty account list. An existing list is
// left as it is, and until the accounts are filled in, listFilter binds nothing.
void TDM_RREO_ANEXO3::CRIA_XML_PI()
{
    TransactionDescriptor transaction(m_context.connection);
    StoredPackets packets(*m_context.connection, transaction);
    if (packets.exists(kPiList))
        return;
    MemTable list(QStringLiteral("cdsArquivo"));
    list.addField(QStringLiteral("SEQ"), FieldType::Integer);
    list.addField(QStringLiteral("DESCRICAO"), FieldType::String, 80);
    list.addField(QStringLiteral("CONTAS"), FieldType::String, 255);
    list.createDataSet();
    list.appendRecord({ 1, QStringLiteral("Receitas PSF e PACS"), QString() });
    packets.save(list, kPiList, false);
}

// Stored rows of the same month, layout and year are replaced by the run, except those in the kept
// sections.
AnnexStoreScope TDM_RREO_ANEXO3::storeScope() const
{
    AnnexStoreScope scope;
    scope.equal(QStringLiteral("MES"), m_context.period)
        .equal(QStringLiteral("LAYOUT_STN"), m_context.layout)
        .equal(QStringLiteral("ANO"), m_context.rowYear())
        .keep(QStringLiteral("TIPO_RELATORIO"), Anexo3Table::keptSections());
    return scope;
}

} // namespace vqt
