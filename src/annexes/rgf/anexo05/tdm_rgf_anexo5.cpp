/*
 * Computes RGF annex 5 rows for one layout and entity kind and builds the report over the stored
 * rows. The constructor checks the kind and layout and binds the client context.
 * CALCULA_ANEXO_RGF5 sets the print and save flags and starts the base run, for which the
 * overrides missingVariant, prepare, sections and computeRows supply the steps. For the national
 * lists each SQL row is filled from one merged statement or from its own query, g and i are
 * derived per row, and the FAZ_SOMA_RESTOS sums are applied. For the RO court list one detail row
 * is inserted per funding source under each destination group, and these rows are then totalled
 * level by level.
 */
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/rgf/anexo05/rgf5_report.h"
#include "annexes/rgf/anexo05/rgf5_table.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/memory_data_source.h"

namespace vqt {

namespace {

using T = Rgf5Table;
using M = TDmMontaAnexoRgf5;

// FAZ_SOMA_RESTOS: nine columns, "+" adds and "-" subtracts; RESTOS_INSU is never summed.
const FormulaOperation &fazSomaRestos()
{
    static const FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_RESTOS"), T::summed());
    return op;
}

// The query's amounts into the row's columns, each divided by the divisor and rounded.
using AmountMap = QList<std::pair<QString, QString>>; // the frame's column map

const AmountMap &amountMap()
{
    // The eight query columns map to row columns of the same name. RESTOS_INSU is filled here even
    // though FAZ_SOMA_RESTOS leaves it out, because derived subtracts it as f.
    static const AmountMap map = [] {
        AmountMap m;
        for (const char *column : { "DISP_CAIXA", "RESTOS_LIQUIDADOS_ANTERIORES", "RESTOS_LIQUIDADOS_EXERC",
                 "RESTOS_EMPENHADOS_ANTERIORES", "RESTOS_DEMAIS_OBRIG", "RESTOS_INSU", "RESTOS_EMPENHADOS_EXERC",
                 "RESTOS_CANCELADOS" })
            m.append({ QString::fromLatin1(column), QString::fromLatin1(column) });
        return m;
    }();
    return map;
}

QString listField(MemTable &list, const QString &name)
{
    // A missing column stops the whole run with AppError naming the list and the column. Values
    // are trimmed, so padding in the stored list does not reach the source text that is later
    // bound.
    if (!list.hasField(name))
        throw AppError(QStringLiteral("A relação de fontes \"%1\" não tem a coluna %2.")
                           .arg(TDM_RGF_ANEXO5::kGroupList, name));
    return list.fieldByName(name).asString().trimmed();
}

} // namespace

TDM_RGF_ANEXO5::TDM_RGF_ANEXO5(Connection &conn, const QString &layoutStn, const QString &tipoEntidade, bool apaga,
    int divisor, bool notaExp, bool errata, AnnexServices services)
    : SectionedAnnexCalculation(T::definition(), std::move(services))
    , m_notaExp(notaExp)
    , m_errata(errata)
{
    // The kind is normalised before it is checked, so " c " becomes "C". An empty or three-letter
    // kind throws before any database work.
    const QString kind = tipoEntidade.trimmed().toUpper();
    if (kind.isEmpty() || kind.size() > 2)
        throw AppError(QStringLiteral("Tipo de entidade inválido para o ANEXO V do RGF: \"%1\".").arg(tipoEntidade));
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, QStringLiteral("ANEXO V do RGF"));
    m_ctx.tipoEntidade = kind;
    // The state is the client row's, read here.
    m_client = bindContext(m_ctx, conn, QString(), divisor, apaga);
    // m_dmSTN is created first because the report setup is built from it.
    m_dmSTN = std::make_unique<TdmSTN>(conn);
    m_reportSetup = std::make_unique<AnnexReportSetup>(conn, *m_dmSTN, this->services().prompter);
}

TDM_RGF_ANEXO5::~TDM_RGF_ANEXO5() = default;

bool TDM_RGF_ANEXO5::CALCULA_ANEXO_RGF5(bool comImpressao, bool naoSalva)
{
    // naoSalva is inverted into save, so CALCULA_ANEXO_RGF5(false, false) computes and stores the
    // rows without printing.
    m_ctx.print = comImpressao;
    m_ctx.save = !naoSalva;
    return run();
}

// An empty result means a variant exists; otherwise the text explains the refusal. The first check
// refuses a court layout for any state other than RO. The second refuses a year, layout and kind
// that map to List::None.
QString TDM_RGF_ANEXO5::missingVariant() const
{
    // The court's layout exists for RO up to 2021 only.
    if (!m_ctx.national() && m_ctx.state != QLatin1String("RO"))
        return noVariantText(QStringLiteral("ANEXO V do RGF"), m_ctx);
    if (M::variante(m_ctx).list == M::List::None)
        return noVariantText(QStringLiteral("ANEXO V do RGF"), m_ctx);
    return {};
}

std::optional<QString> TDM_RGF_ANEXO5::prepare()
{
    // The entity filter and the group list are rebuilt on every run, so a second CALCULA call on
    // the same object starts from a fresh context. Groups are loaded only for the court layout, so
    // national runs leave them empty.
    m_ctx.filtroEmpresa = Rgf5Context::entityCondition(m_ctx.tipoEntidade);
    m_ctx.groups.clear();
    if (!m_ctx.national()) {
        MemTable list(QStringLiteral("cdsXML"));
        // No stored list: every group selects nothing and stays 0.
        if (services().loadPacket(*m_ctx.connection, kGroupList, list)) {
            // Each record of the stored list becomes one group entry, in the list's order.
            for (list.first(); !list.eof(); list.next())
                m_ctx.groups << Rgf5GroupEntry { listField(list, QStringLiteral("RELACIONAR")),
                    listField(list, QStringLiteral("FONGRUPO")), listField(list, QStringLiteral("FONCODIGO")),
                    listField(list, QStringLiteral("FONRO")) };
        }
    }
    return std::nullopt;
}

AnnexStamps TDM_RGF_ANEXO5::runKey() const
{
    return { { QStringLiteral("LAYOUT_STN"), m_ctx.layout }, { QStringLiteral("TIPO_ENTIDADE"), m_ctx.tipoEntidade } };
}

QList<AnnexSection> TDM_RGF_ANEXO5::sections() const
{
    return { { T::kSection, M::SetLinhasRelatorio(m_ctx) } };
}

void TDM_RGF_ANEXO5::computeRows()
{
    // The detail rows must exist before the level sums, because each LevelSum scans the table for
    // rows by level and FILTRO.
    if (M::variante(m_ctx).list == M::List::Rondonia) {
        fillRondonia();
        for (const M::LevelSum &sum : M::somasRO())
            levelSum(sum);
        return;
    }
    // Every row's amounts in one statement; a row it leaves out runs its own query.
    QList<int> codes;
    // Only rows of kind "SQL" get queries; the sum rows are filled afterwards by applyFormulas.
    for (const int row : table().rowsOfKind(QStringLiteral("SQL"), { T::kSection }))
        codes << table().code(row);
    QHash<int, SqlRows> merged;
    // The national conditions are the program's own codes: nothing is bound.
    if (const std::optional<M::MergedRestos> all = M::restosTodas(m_ctx, codes))
        merged = M::splitRestos(*all, query(*m_ctx.connection, all->sql));
    fillSectionRows(
        { T::kSection },
        [this, &merged](int code) -> std::optional<SqlRows> {
            // The merged result is tried first, then the row's own GetFiltro. A blank GetFiltro
            // text gives nullopt, so that row gets no queried amounts.
            if (const auto found = merged.constFind(code); found != merged.cend())
                return *found;
            const QString sql = M::GetFiltro(m_ctx, code).sql;
            if (sql.trimmed().isEmpty())
                return std::nullopt;
            return query(*m_ctx.connection, sql);
        },
        amountMap(), [this](int row, const SqlRows &) { derived(row); });
    applyFormulas(fazSomaRestos(), M::SetSomaLinhas(m_ctx));
}

void TDM_RGF_ANEXO5::derived(int row)
{
    // Worked example: a=1000, liquidated of the year 200, earlier liquidated 100, earlier
    // unliquidated 50, other obligations 30 and insufficiency 20 give g=600. With 150 unliquidated
    // of the year, i=450. The inputs are the stored values, already divided by the divisor.
    AnnexWorkTable &t = table();
    // (g) = a - (b + c + d + e) - f and (i) = g - h, from the amounts as stored.
    const double g = AnnexAmount::sum({ t.number(row, QStringLiteral("DISP_CAIXA")), -t.number(row, QStringLiteral("RESTOS_LIQUIDADOS_EXERC")),
        -t.number(row, QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES")),
        -t.number(row, QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES")),
        -t.number(row, QStringLiteral("RESTOS_DEMAIS_OBRIG")), -t.number(row, QStringLiteral("RESTOS_INSU")) });
    t.setValue(row, QStringLiteral("RESTOS_DISP_LIQ_ANT"), g);
    t.setValue(row, QStringLiteral("RESTOS_DISP_LIQ_APOS"),
        AnnexAmount::sum({ g, -t.number(row, QStringLiteral("RESTOS_EMPENHADOS_EXERC")) }));
}

void TDM_RGF_ANEXO5::fillRondonia()
{
    AnnexWorkTable &t = table();
    // nivel1 and nivel2 carry across groups. Groups 2 and 3 become 1.1 and 1.2. Group 5 restarts
    // nivel2, so groups 5, 6 and 7 become 2.1, 2.2 and 2.3.
    int nivel1 = 0;
    int nivel2 = 0;
    for (const int group : M::gruposRO()) {
        // Groups 2 and 3 are the unbound resources (1.1, 1.2), the rest the bound ones (2.1..2.11).
        if (group == 2)
            nivel1 = 1;
        if (group == 5) {
            nivel1 = 2;
            nivel2 = 0;
        }
        ++nivel2;
        const M::Query q = M::GetFiltro(m_ctx, group);
        const SqlRows result = query(*m_ctx.connection, q.sql, q.binds);
        // Detail rows of one group get NIVEL_3 values of 10, 20, 30 and so on, leaving 0 for the
        // group's own total row. A group whose query returns no records gets no detail rows.
        int nivel3 = 10;
        for (int r = 0; r < result.size(); ++r) {
            AnnexRowEntry entry;
            entry.nivel1 = nivel1;
            entry.nivel2 = nivel2;
            entry.nivel3 = nivel3;
            // Five leading spaces indent the funding source's description under its group.
            entry.descricao = QStringLiteral("     ") + result.text(r, QStringLiteral("DESCRICAO")).trimmed();
            entry.filtro = QStringLiteral("SQL");
            const int row = insertRow(entry);
            t.setNull(row, QStringLiteral("CODIGO"));
            t.setNull(row, QStringLiteral("TIPO_IMPRESSAO"));
            for (const auto &[queryColumn, rowColumn] : amountMap())
                t.setValue(row, rowColumn, AnnexAmount::divided(result.value(r, queryColumn), m_ctx.divisor));
            derived(row);
            nivel3 += 10;
        }
    }
}

void TDM_RGF_ANEXO5::levelSum(const M::LevelSum &sum)
{
    AnnexWorkTable &t = table();
    // With quantosNiveis 0 these defaults apply: every row whose FILTRO is "SOMA2" is added into
    // the first row at 3.0.0. With quantosNiveis 2, nivel1 "1" and nivel2 "2", the matching rows
    // of level 1.2 are added into row 1.2.0. With quantosNiveis 1 and nivel1 "2", the matching
    // rows of level 2 are added into row 2.0.0.
    int n1 = 3;
    int n2 = 0;
    QString kind = QStringLiteral("SOMA2");
    if (sum.quantosNiveis == 2) {
        n1 = sum.nivel1.toInt();
        n2 = sum.nivel2.toInt();
        kind = sum.filtroSoma;
    } else if (sum.quantosNiveis == 1) {
        n1 = sum.nivel1.toInt();
        kind = sum.filtroSoma;
    }
    QList<int> rows;
    int target = -1;
    // One pass collects the rows to add and finds the target, which is the first row at the target
    // levels whose NIVEL_3 is 0. Level columns are read as numbers and truncated to int.
    for (int row = 0; row < t.rowCount(); ++row) {
        const int r1 = int(t.number(row, QStringLiteral("NIVEL_1")));
        const int r2 = int(t.number(row, QStringLiteral("NIVEL_2")));
        const int r3 = int(t.number(row, QStringLiteral("NIVEL_3")));
        const bool inScope = sum.quantosNiveis == 2 ? (r1 == n1 && r2 == n2)
            : sum.quantosNiveis == 1               ? r1 == n1
                                                   : true;
        if (inScope && t.text(row, QStringLiteral("FILTRO")) == kind)
            rows << row;
        const int targetN2 = sum.quantosNiveis == 2 ? n2 : 0;
        if (target < 0 && r1 == n1 && r2 == targetN2 && r3 == 0)
            target = row;
    }
    // When no row sits at the target levels, nothing is written.
    if (target < 0)
        return;
    const QStringList &columns = T::summed();
    // sumOfRows returns one total per column of summed(), in the same order, and the loop writes
    // them back by index.
    const QList<double> totals = AnnexFormula::sumOfRows(t, rows, columns);
    for (int c = 0; c < columns.size(); ++c)
        t.setValue(target, columns.at(c), totals.at(c));
}

QString TDM_RGF_ANEXO5::nationalQuery(M::Conditions conditions, int tipo, bool withInsufficiency) const
{
    const QString condition = M::condicao(conditions, tipo);
    // A code without a condition yields an empty string, which computeRows treats as having no
    // query.
    return condition.isEmpty() ? QString() : M::restos(m_ctx, condition, withInsufficiency);
}

QList<AnnexRowEntry> TDM_RGF_ANEXO5::montaLinhas2019() const
{
    return M::linhas(M::List::General);
}

QList<AnnexRowEntry> TDM_RGF_ANEXO5::montaLinhasCamara2019() const
{
    return M::linhas(M::List::Chamber);
}

QList<AnnexRowEntry> TDM_RGF_ANEXO5::montaLinhasConsorcio2021() const
{
    return M::linhas(M::List::Consortium);
}

QList<AnnexRowEntry> TDM_RGF_ANEXO5::montaLinhasRO2019() const
{
    return M::linhas(M::List::Rondonia);
}

QList<AnnexSumFormula> TDM_RGF_ANEXO5::somaLinhas2019() const
{
    return M::somas(M::List::General);
}

QList<AnnexSumFormula> TDM_RGF_ANEXO5::somaLinhasCamara2021() const
{
    return M::somas(M::List::Chamber);
}

QList<AnnexSumFormula> TDM_RGF_ANEXO5::somaLinhasConsorcio2021() const
{
    return M::somas(M::List::Consortium);
}

QList<TDmMontaAnexoRgf5::LevelSum> TDM_RGF_ANEXO5::somaLinhasRO2019() const
{
    return M::somasRO();
}

QString TDM_RGF_ANEXO5::retornaSqlRestos2019(int tipo) const
{
    return nationalQuery(M::Conditions::General2019, tipo, true);
}

QString TDM_RGF_ANEXO5::retornaSqlRestos2021(int tipo) const
{
    return nationalQuery(M::Conditions::General2021, tipo, true);
}

QString TDM_RGF_ANEXO5::retornaSqlRestosConsorcio2021(int tipo) const
{
    return nationalQuery(M::Conditions::Consortium2021, tipo, true);
}

QString TDM_RGF_ANEXO5::retornaSqlRestosCamara2021(int tipo) const
{
    return nationalQuery(M::Conditions::Chamber2019, tipo, false);
}

TDmMontaAnexoRgf5::Query TDM_RGF_ANEXO5::retornaSqlRestosRO2019(int tipo) const
{
    return M::restosRO(m_ctx, tipo);
}

std::optional<int> TDM_RGF_ANEXO5::signatoryEntity() const
{
    // Kinds other than C, E, L and O leave entity unset and get nullopt. E, L and O read
    // TABEMPRESA rows of TIPO 1, 2 and 11; when no company row exists the entity is 0.
    Connection &conn = *m_ctx.connection;
    std::optional<int> entity;
    const QString &kind = m_ctx.tipoEntidade;
    if (kind == QLatin1String("C")) {
        entity = 0;
    } else if (kind == QLatin1String("E") || kind == QLatin1String("L") || kind == QLatin1String("O")) {
        const int tipo = kind == QLatin1String("E") ? 1 : kind == QLatin1String("L") ? 2 : 11;
        const SqlRows r
            = conn.select(QStringLiteral("SELECT COALESCE(EMPRESA,0) ENTIDADE FROM TABEMPRESA WHERE TIPO = ?"), { tipo });
        entity = r.isEmpty() ? 0 : r.value(0, 0).toInt();
    }
    // This tests presence only: entity 0, from "C" or from a missing company row, still goes on to
    // the PARAMRELATORIO check.
    if (!entity)
        return std::nullopt;
    if (!conn.select(QStringLiteral("SELECT FIRST 1 ID FROM PARAMRELATORIO WHERE ID = ?"), { *entity }).isEmpty())
        return entity;
    // No signatories of that entity: the first registered ones.
    const SqlRows first = conn.select(QStringLiteral("SELECT FIRST 1 ID FROM PARAMRELATORIO ORDER BY ID"));
    // When PARAMRELATORIO has no rows at all, the unmatched entity is returned anyway.
    return first.isEmpty() ? entity : std::optional<int>(first.value(0, 0).toInt());
}

bool TDM_RGF_ANEXO5::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RGF_ANEXO5::Relatorio()
{
    Connection &conn = *m_ctx.connection;
    const SqlRows rows = conn.select(QStringLiteral("SELECT * FROM ANEXO_RGF_05 WHERE LAYOUT_STN = ? AND TIPO_ENTIDADE = ? "
                                                    "ORDER BY NIVEL_1, NIVEL_2, NIVEL_3"),
        { m_ctx.layout, m_ctx.tipoEntidade });
    // first is taken before prepare(), so signatoryEntity's queries run only on the first print of
    // this module.
    const bool first = !m_reportSetup->passou();
    AnnexReportSetup::Options options;
    options.entityName = m_client.name;
    // For the chamber kind the printed name is the NOME of the TIPO 2 company, and it stays the
    // client name when no such company exists.
    if (m_ctx.tipoEntidade == QLatin1String("L")) {
        const SqlRows chamber = conn.select(QStringLiteral("select nome from tabempresa where tipo = 2"));
        if (!chamber.isEmpty())
            options.entityName = chamber.value(0, 0).toString().trimmed();
    }
    options.divisor = m_ctx.divisor;
    options.note = m_notaExp;
    options.errata = m_errata;
    options.notes = { QStringLiteral("RGF"), QStringLiteral("ANEXO V -%"), QStringLiteral("1"), QStringLiteral("ANEXO V -%") };
    if (first)
        options.entityCode = signatoryEntity();
    const AnnexReportHeading &heading = m_reportSetup->prepare(options);

    Rgf5Report::Input input;
    // The chamber layout applies only to national runs; shading applies only to the RO court
    // layout.
    input.chamber = m_ctx.tipoEntidade == QLatin1String("L") && m_ctx.national();
    input.shading = !m_ctx.national() && m_ctx.state == QLatin1String("RO");
    input.consolidated = m_ctx.tipoEntidade == QLatin1String("C");
    input.rows = AnnexReportSetup::rows(rows);
    Report report = Rgf5Report::build(input);
    report.setVariable(AnnexReportSetup::kPeriod, Rgf5Report::periodText(m_ctx.year));
    AnnexReportSetup::apply(heading, report);
    return report;
}

} // namespace vqt
