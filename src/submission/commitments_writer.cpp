/*
 * Writes the commitments file as a header, then records "10" (commitment), "20" (liquidation),
 * "21" (invoice), "30" (payment), "40", "50" and "60" (annulments), then a trailer. write reads
 * every set once: a driving list of the exercise's commitments up to the bimester's end, the
 * bimester's own commitments, and the bimester's liquidations, invoices, payments and annulments.
 * It keeps each set as rows indexed by key in a Grouped. A SupplierRegistry then replaces the
 * supplier codes in those rows with documents or kinds. For each driving commitment, the write*
 * methods look up its key in the Grouped members that write has filled. modalityCode and
 * invoiceDocument turn texts into codes.
 */
#include "submission/commitments_writer.h"

#include "core/document_check.h"
#include "core/text_helpers.h"
#include "platform/db/code_registry.h"
#include "platform/text/date_format.h"
#include "platform/text/engine_text.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"

namespace vqt {
namespace {

// The length of most records here. The header is written at 418 and a payment at 459.
constexpr int kLength = 460;

// The bimester's payments in their commitments' order: their commitments, liquidations and
// orders are then read by key in that order, where in date order the same pages of those
// tables were read over and over once they outgrew the page cache.
const QString kBimesterPayments = QStringLiteral(
    "(SELECT P.* FROM RATEIO_PAGAMENTO P WHERE P.DTLAN BETWEEN :INICIO AND :FIM ORDER BY P.PKEMP, P.DTLAN, P.ID) R");

// A commitment's process, else its number.
QString processOf(const char *alias)
{
    // Gives SQL text for the given table alias. For example, a blank PROC with NEMPG 123 gives
    // '123', and a filled PROC gives that PROC.
    const QString a = QString::fromLatin1(alias);
    return QStringLiteral("CASE WHEN TRIM(COALESCE(%1.PROC, '')) = '' THEN CAST(%1.NEMPG AS VARCHAR(20)) "
                          "ELSE %1.PROC END")
        .arg(a);
}

// The suppliers' document (INSMF) and kind (CODTIP) by code, read in one pass and put
// into the statements' rows in memory: joined per row, each statement read the suppliers'
// pages over again once the tables outgrow the engine's page cache.
class SupplierRegistry
{
public:
    // The rows are CODIF, INSMF, CODTIP, in the order of the select that builds them, so registry
    // column 1 is the document and column 2 is the kind.
    explicit SupplierRegistry(SqlRows suppliers)
        : m_suppliers(std::move(suppliers))
    { }

    // In `column` of every row, which holds a supplier's code, that supplier's document,
    // or null (no code, or one no supplier has) as the join left it.
    void putDocument(SqlRows &rows, const QString &column) const { put(rows, column, 1); }
    // The same with the supplier's own kind.
    void putKind(SqlRows &rows, const QString &column) const { put(rows, column, 2); }

    // In `column`, which holds a supplier's code, the supplier's court code as "CASE CODTIP
    // WHEN '01' THEN '1' WHEN '02' THEN '0' ELSE <otherwise> END" gave it (a literal of one
    // character: '' came as a blank).
    void putKindCode(SqlRows &rows, const QString &column, const QString &otherwise) const
    {
        // For example, a kind "01 " loses its trailing blanks and gives "1", and "02" gives "0".
        // Any other kind, a null one, or a code no supplier has gives `otherwise` padded to one
        // character: "" gives " " and "9" gives "9".
        const int c = rows.columnIndex(column);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const qsizetype s = m_suppliers.find(rows.value(r, c));
            const QVariant &kind = s < 0 ? kNone : m_suppliers.value(s, 2);
            const QString text = kind.isNull() ? QString() : withoutTrailingBlanks(kind.toString());
            rows.setValue(r, c,
                text == u"01"       ? QStringLiteral("1")
                    : text == u"02" ? QStringLiteral("0")
                                    : otherwise.leftJustified(1, u' '));
        }
    }

private:
    // A null of string type, so a replaced cell reads as the null string that a failed left join
    // would give.
    inline static const QVariant kNone { QMetaType::fromType<QString>() };

    // Overwrites the code in place. A column can be replaced only once, which is why the queries
    // select the same code under several names, such as D.CODIF as both INSMF and CODTIP.
    void put(SqlRows &rows, const QString &column, int registryColumn) const
    {
        const int c = rows.columnIndex(column);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const qsizetype s = m_suppliers.find(rows.value(r, c));
            rows.setValue(r, c, s < 0 ? kNone : m_suppliers.value(s, registryColumn));
        }
    }

    CodeRegistry m_suppliers;
};

QString text(const SqlRows &rows, int row, const char *column, int width)
{
    return FormatarTexto(rows.text(row, QString::fromLatin1(column)), width);
}

QString trimmed(const SqlRows &rows, int row, const char *column)
{
    return trimBlanks(rows.text(row, QString::fromLatin1(column)));
}

QDate dateOf(const SqlRows &rows, int row, const char *column)
{
    return rows.value(row, QString::fromLatin1(column)).toDate();
}

QString dateText(const QDate &date)
{
    return dateField(date);
}

// The identifier of a liquidation or payment: commitment key, number and the third part.
QString identifier(const SqlRows &rows, int row, const char *third)
{
    // For example, PKEMP "12", NEMPG "345" and a third part "2" give "123452", fitted to 15
    // characters.
    return FormatarTexto(trimmed(rows, row, "PKEMP") + trimmed(rows, row, "NEMPG") + trimmed(rows, row, third), 15);
}

// Must render as the invoice query's PKEMP || '/' || NUMSUB does, for example "12/2". Otherwise a
// liquidation finds no invoices.
QString invoiceKey(const QVariant &pkemp, const QVariant &numsub)
{
    return pkemp.toString() + u'/' + numsub.toString();
}

} // namespace

Anexo14Writer::Anexo14Writer(TDmGerarArquivos &run)
    : m_run(run)
{ }

// The first word of the table found in the upper-cased text decides the code, and with no word the
// code is "0000". TPEM "AD" then overrides it with "0039", and CARONA "S" overrides both. For
// example, "Dispensa" with TPEM "AD" and CARONA "S" goes "0036", then "0039", then "0034".
QString Anexo14Writer::modalityCode(const QString &licit, const QString &tpem, const QString &carona)
{
    static const std::pair<const char *, const char *> kWords[] = { { "CONCOR", "0001" }, { "TOMADA", "0002" },
        { "CONVITE", "0003" }, { "CONCURSO", "0004" }, { "LEIL", "0005" }, { "PRESENCIAL", "0006" },
        { "ELETR", "0007" }, { "INEXIGIBILIDADE", "0037" }, { "DISPENSA", "0036" }, { "OUTRO", "0042" } };
    QString code = QStringLiteral("0000");
    const QString upper = trimBlanks(licit).toUpper();
    for (const auto &[word, value] : kWords) {
        if (upper.contains(QString::fromLatin1(word))) {
            code = QString::fromLatin1(value);
            break;
        }
    }
    if (trimBlanks(tpem) == u"AD")
        code = QStringLiteral("0039");
    if (carona == u"S")
        code = QStringLiteral("0034");
    return code;
}

// With a series, the key is the trimmed NFE and the code is "0030". Without one, the key is the
// digits of CHAVE_NOTA, else of NFE, and the code is "0030" only for 44 digits. The document's
// text then overrides the code. A text under two characters gives "0041", so an empty document
// with a 44-digit key gives "0041".
Anexo14Writer::InvoiceDocument Anexo14Writer::invoiceDocument(
    const QString &serie, const QString &chaveNota, const QString &nfe, const QString &doc)
{
    InvoiceDocument d;
    if (!trimBlanks(serie).isEmpty()) {
        d.key = trimBlanks(nfe);
        d.code = QStringLiteral("0030");
    } else {
        d.key = SoNumeros(chaveNota);
        if (d.key.isEmpty())
            d.key = SoNumeros(nfe);
        if (d.key.size() == 44)
            d.code = QStringLiteral("0030");
    }
    if (doc.contains(QStringLiteral("RECIBO")))
        d.code = QStringLiteral("0038");
    else if (doc.contains(QStringLiteral("BILHETE")))
        d.code = QStringLiteral("0011");
    else if (doc.contains(QStringLiteral("FOLHA")))
        d.code = QStringLiteral("0039");
    else if (doc.contains(QStringLiteral("OUTROS")))
        d.code = QStringLiteral("0041");
    else if (doc.size() < 2 || doc.contains(QStringLiteral("DIÁRIA")) || doc.contains(QStringLiteral("CONTRATO")))
        d.code = QStringLiteral("0041");
    // A document no rule decides counts among the other documents.
    if (d.code.isEmpty())
        d.code = QStringLiteral("0041");
    return d;
}

// The run's filter binds plus the bimester's first and last days as INICIO and FIM.
SqlBinds Anexo14Writer::bimesterBinds() const
{
    const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(m_run.vBim, m_run.vAno);
    SqlBinds b = m_run.vFiltroBinds;
    b.add(QStringLiteral("INICIO"), parseDate(period.DtInicial, QStringLiteral("dd.mm.yyyy")));
    b.add(QStringLiteral("FIM"), parseDate(period.DtFinal, QStringLiteral("dd.mm.yyyy")));
    return b;
}

// Row numbers are appended in query order, so each key's list keeps the query's ORDER BY within
// that key.
Anexo14Writer::Grouped Anexo14Writer::grouped(const QString &sql, const QString &keyColumn, const SqlBinds &binds) const
{
    Grouped g;
    g.rows = m_run.select(sql, binds);
    for (int i = 0; i < g.rows.size(); ++i)
        g.byKey[g.rows.text(i, keyColumn)].append(i);
    return g;
}

// The record type followed by the run's year and bimester, for example "20" + vAno + vBim.
QString Anexo14Writer::prefix(const char *type) const
{
    return QString::fromLatin1(type) + m_run.vAno + m_run.vBim;
}

void Anexo14Writer::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(QStringLiteral("A14_") + r.vAno + r.vBim, r.choices.vLocal, 1, list);
    // Called before M1 and M2 are compared in the loop below.
    r.DefinirMesesBimestre(r.vBim.toInt());
    r.DefinirFiltro(QStringLiteral(" and B.FUNDO = :FUNDO "), QStringLiteral(" AND B.EMPRESA = :EMPRESA "));
    const QString f = m_run.filtroComAlias(QStringLiteral("B"));

    // The exercise up to the bimester's last day, as a range of dates the date index serves.
    // Every commitment of it carries its liquidations, payments and annulments of the
    // bimester, in this order; only those of the bimester's months are written themselves.
    const TRetPeriodoBim bimester = TDmGerarArquivos::PeriodoBimestre(r.vBim, r.vAno);
    // From the first of January of the run's year to the bimester's last day.
    SqlBinds commitmentBinds = r.vFiltroBinds;
    commitmentBinds.add(QStringLiteral("DESDE"), QDate(r.vAno.toInt(), 1, 1));
    commitmentBinds.add(QStringLiteral("ATE"), parseDate(bimester.DtFinal, QStringLiteral("dd.mm.yyyy")));
    // The driving list: positive commitments of the current lines, in NEMPG then PKEMP order,
    // which is the file's order of commitments.
    const SqlRows commitments = r.select(
        QStringLiteral("SELECT A.PKEMP, A.DATAE AS DATA_EMP FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                       "WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" AND CAST(A.VADEM AS NUMERIC(14,2)) > 0.00 AND A.DATAE BETWEEN :DESDE AND :ATE "
                             "ORDER BY A.NEMPG, A.PKEMP"),
        commitmentBinds);
    // The registries of the bimester's own commitments only (ten look-ups a row cost more
    // than the rest of the file when read for the whole exercise). Registry rows by left
    // joins: a commitment whose nature, supplier, function or entity row is missing is
    // still written, with the blanks its checks log.
    SqlBinds ownBinds = r.vFiltroBinds;
    ownBinds.add(QStringLiteral("DESDE"), parseDate(bimester.DtInicial, QStringLiteral("dd.mm.yyyy")));
    ownBinds.add(QStringLiteral("ATE"), parseDate(bimester.DtFinal, QStringLiteral("dd.mm.yyyy")));
    // Only the bimester's own commitments, with the same conditions and order as the driving list.
    // TIPOFOR and N_DOCUMENTO are both A.CODIF, so the registry can turn one into the kind and the
    // other into the document. CATEC takes the current nature's VQT code, else the carried
    // nature's.
    Grouped written = grouped(QStringLiteral("SELECT ") + processOf("A")
            + QStringLiteral(" AS PROCESSO, A.PROC AS PROC_PROPRIO, A.NEMPG AS EMPENHO, A.PKEMP, A.PKEMPA, "
                             "CASE WHEN TB.CATEC IS NOT NULL THEN TB.COD_VQT ELSE TB2.COD_VQT END AS CATEC, "
                             "A.PRODU AS PRODU, B.FONINDUSO, VG.VINGRUPO, VG.VINCODIGO, A.CODIF AS TIPOFOR, "
                             "A.CODIF AS N_DOCUMENTO, A.DATAE AS DATA_EMP, A.LICITACAO_VQT AS ANEXO38, A.LICIT, "
                             "A.TPEM, TE.CPF_ADMIN1, CL.DATAE AS DTLIC, A.VADEM AS VALOR_EMP, "
                             "B.CODLO AS CLASS_INSTITUCIONAL, TF.FUNCAO_VQT AS FUNCAO, TSF.SUBFUNCAO_VQT AS SUBFUNCAO, "
                             "'0' || TRIM(COALESCE(B.PROGRAMA, '')) || '0' || TRIM(COALESCE(B.PROJATIV, '')) "
                             "AS CLASS_PROGRAMATICA, LIC.CARONA "
                             "FROM DESPES A INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) "
                             "LEFT JOIN TABCATEC TB ON (TB.CATEC = A.CATEC) "
                             "LEFT JOIN TABCATEC TB2 ON (TB2.CATEC = A.CATEC_ANT) "
                             "LEFT JOIN TABEMPRESA TE ON (TE.EMPRESA = B.EMPRESA) "
                             "LEFT JOIN TABFUNCAO TF ON (TF.FUNCAO = B.FUNCAO) "
                             "LEFT JOIN TABSUBFUNCAO TSF ON (TSF.SUBFUNCAO = B.SUBFUNCAO) "
                             "LEFT JOIN CADLICITACAO LIC ON (LIC.NLICITACAO = A.NUMLIC) "
                             "LEFT JOIN CADLIC CL ON (CL.NUMLIC = LIC.NUMLIC) "
                             "LEFT JOIN VINCODIGO VG ON (VG.VINGRUPO = B.VINGRUPO AND VG.VINCODIGO = B.VINCODIGO) "
                             "WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" AND CAST(A.VADEM AS NUMERIC(14,2)) > 0.00 AND A.DATAE BETWEEN :DESDE AND :ATE "
                             "ORDER BY A.NEMPG, A.PKEMP"),
        QStringLiteral("PKEMP"), ownBinds);

    const SqlBinds binds = bimesterBinds();
    // The bimester's positive liquidations, in NUMSUB order within each commitment. CPF holds the
    // attesting person's code and becomes that person's document through the registry.
    m_liquidations = grouped(QStringLiteral("SELECT ") + processOf("D")
            + QStringLiteral(" AS PROC, D.NEMPG, B.CODLO, V.PKEMP, V.NUMSUB, V.DATAE, V.VADEM, D.CODIF AS INSMF, "
                             "V.CODIF_RESPATESTO AS CPF, D.CODIF AS CODTIP, V.DOC AS TIPONOTA "
                             "FROM VIEWLIQ V INNER JOIN DESPES D ON (D.PKEMP = V.PKEMP) "
                             "INNER JOIN DESDIS B ON (B.FICHA = D.FICHA AND B.EXTRA <> 'S') "
                             "WHERE V.DATAE BETWEEN :INICIO AND :FIM AND CAST(V.VADEM AS NUMERIC(14,2)) > 0.00 ")
            + f + QStringLiteral(" ORDER BY V.PKEMP, V.NUMSUB"),
        QStringLiteral("PKEMP"), binds);
    // Every invoice of the liquidations the bimester liquidates or annuls, each once.
    const TRetPeriodoBim period = TDmGerarArquivos::PeriodoBimestre(r.vBim, r.vAno);
    // Only INICIO and FIM, because the invoice query has no filter.
    const SqlBinds periodOnly { { QStringLiteral("INICIO"), parseDate(period.DtInicial, QStringLiteral("dd.mm.yyyy")) },
        { QStringLiteral("FIM"), parseDate(period.DtFinal, QStringLiteral("dd.mm.yyyy")) } };
    // It also takes the invoices of the liquidations that a bimester annulment points to through
    // NUMSUBA. writeLiquidationAnnulments checks those invoices.
    m_invoices = grouped(
        QStringLiteral("SELECT N.PKEMP || '/' || N.NUMSUB AS LIQUIDACAO, N.NOTA, N.DTLAN AS DTNOTA, "
                       "N.VALOR AS VALORNOTA, N.SERIE, N.NFE_CHAVE_ACESSO AS NFE, N.CHAVE_NOTA AS NFEANT FROM NOTA N "
                       "WHERE EXISTS (SELECT 1 FROM VIEWLIQ V WHERE V.PKEMP = N.PKEMP "
                       "AND (V.NUMSUB = N.NUMSUB OR V.NUMSUBA = N.NUMSUB) AND V.DATAE BETWEEN :INICIO AND :FIM) "
                       "ORDER BY N.PKEMP, N.NUMSUB, N.NOTA, N.SERIE, N.DTLAN, N.VALOR"),
        QStringLiteral("LIQUIDACAO"), periodOnly);
    // The bimester's positive payments. A payment without a deduction item (FICHAREC) gets the
    // retention type '000'.
    m_payments = grouped(QStringLiteral("SELECT ") + processOf("D")
            + QStringLiteral(" AS PROC, B.CODLO, R.ORDPG, R.PKEMP, R.NEMPG, R.NUMSUB, DS.NUMLIQ, DC.BANCO, DC.AGENCIA, "
                             "R.CONTA, R.CHEQN, R.VALOR, R.DTLAN, R.TIPODOCFINAN, R.FICHAREC, D.CODIF AS INSMF, "
                             "D.CODIF AS CODTIP, "
                             "CASE WHEN R.FICHAREC IS NULL THEN '000' ELSE RD.SUBTIPO_VQT END AS TIPORETENCAO, "
                             "O.JUSTIFICATIVA, ENT.CPF_ORDENA AS ORDENADOR "
                             "FROM ")
            + kBimesterPayments
            + QStringLiteral(" INNER JOIN DESPES D ON (D.PKEMP = R.PKEMP) "
                             "LEFT JOIN DESSUB DS ON (DS.PKEMP = R.PKEMP AND DS.NUMSUB = R.NUMSUB) "
                             "INNER JOIN DESDIS B ON (B.FICHA = D.FICHA AND B.EXTRA <> 'S') "
                             "LEFT JOIN RECDIS RD ON (RD.FICHA = R.FICHAREC) "
                             "LEFT JOIN DESCON DC ON (DC.CONTA = R.CONTA) "
                             "LEFT JOIN ORDPAG O ON (O.ORDPG = R.ORDPG) "
                             "LEFT JOIN TABEMPRESA ENT ON (ENT.EMPRESA = R.EMPRESA) "
                             "WHERE CAST(R.VALOR AS NUMERIC(14,2)) > 0.00 ")
            + f + QStringLiteral(" ORDER BY R.PKEMP, R.DTLAN, R.ID"),
        QStringLiteral("PKEMP"), binds);
    // The bimester's negative AN or DA commitments, keyed by the commitment they annul (Z through
    // PKEMPA). They are summed by process, unit, reason and date, and negated so the value is
    // positive.
    m_commitmentAnnulments = grouped(QStringLiteral("SELECT Z.PKEMP AS PKEMP, Z.NEMPG AS EMPENHO_ANULACAO, ")
            + processOf("D")
            + QStringLiteral(" AS PROCESSO, A.CODLO AS CODLO, CAST(SUM(D.VADEM) * -1 AS NUMERIC(18,2)) AS VALOR_ANULACAO, "
                             "SUBSTRING(D.PRODU FROM 1 FOR 50) AS MOTIVO_ANULACAO, D.DATAE AS DATA_ANULACAO "
                             "FROM DESPES D INNER JOIN DESDIS A ON (A.FICHA = D.FICHA) "
                             "INNER JOIN DESPES Z ON (Z.PKEMP = D.PKEMPA) WHERE A.EXTRA = 'N' ")
            + m_run.filtroComAlias(QStringLiteral("A"))
            + QStringLiteral(" AND CAST(D.VADEM AS NUMERIC(14,2)) < 0.00 AND D.TPEM IN ('AN', 'DA') "
                             "AND D.DATAE BETWEEN :INICIO AND :FIM "
                             "GROUP BY 1, 2, 3, 4, 6, 7 ORDER BY 1, 7, 3, 6"),
        QStringLiteral("PKEMP"), binds);
    // The bimester's negative liquidations whose annulled liquidation (NUMSUBA) exists, with the
    // value negated.
    m_liquidationAnnulments = grouped(QStringLiteral("SELECT ") + processOf("D")
            + QStringLiteral(" AS PROC, D.NEMPG, B.CODLO, V.PKEMP, V.NUMSUB, V.DATAE, "
                             "CAST(V.VADEM * -1 AS NUMERIC(18,2)) AS VADEM, D.CODIF AS INSMF, V.NUMSUBA, "
                             "SUBSTRING(V.PRODU FROM 1 FOR 50) AS MOTIVO "
                             "FROM VIEWLIQ V INNER JOIN VIEWLIQ A ON (A.PKEMP = V.PKEMP AND A.NUMSUB = V.NUMSUBA) "
                             "INNER JOIN DESPES D ON (D.PKEMP = V.PKEMP) "
                             "INNER JOIN DESDIS B ON (B.FICHA = D.FICHA AND B.EXTRA <> 'S') "
                             "WHERE V.DATAE BETWEEN :INICIO AND :FIM AND CAST(V.VADEM AS NUMERIC(14,2)) < 0.00 ")
            + f + QStringLiteral(" ORDER BY V.PKEMP, V.NUMSUB"),
        QStringLiteral("PKEMP"), binds);
    // The bimester's negative payments, with the value negated. NOTAANULA joins key, number and
    // liquidation number, so it is null when DESSUB has no row.
    m_paymentAnnulments = grouped(
        QStringLiteral("SELECT R.CHEQN AS NUMEROOBCHEQUE, R.PKEMP, R.NEMPG, DS.NUMLIQ, R.DTLAN AS DATAANULA, "
                       "A.NEMPG AS NUMEROEMPENHO, ")
            + processOf("A")
            + QStringLiteral(" AS PROC, B.CODLO, SUBSTRING(A.PRODU FROM 1 FOR 50) AS MOTIVO, "
                             "R.PKEMP || R.NEMPG || DS.NUMLIQ AS NOTAANULA, "
                             "CAST(R.VALOR * -1 AS NUMERIC(18,2)) AS VALORANULA "
                             "FROM ")
            + kBimesterPayments
            + QStringLiteral(" INNER JOIN DESPES A ON (A.PKEMP = R.PKEMP) "
                             "LEFT JOIN DESSUB DS ON (DS.PKEMP = R.PKEMP AND DS.NUMSUB = R.NUMSUB) "
                             "INNER JOIN DESDIS B ON (B.FICHA = A.FICHA) WHERE B.EXTRA = 'N' ")
            + f
            + QStringLiteral(" AND CAST(R.VALOR AS NUMERIC(14,2)) < 0.00 "
                             "ORDER BY R.PKEMP, R.DTLAN, R.ID"),
        QStringLiteral("PKEMP"), binds);

    // Every supplier is read in one query with no filter, and each column below is replaced once.
    const SupplierRegistry suppliers(r.select(QStringLiteral("SELECT CODIF, INSMF, CODTIP FROM DESFOR"), SqlBinds {}));
    suppliers.putKind(written.rows, QStringLiteral("TIPOFOR"));
    suppliers.putDocument(written.rows, QStringLiteral("N_DOCUMENTO"));
    suppliers.putDocument(m_liquidations.rows, QStringLiteral("INSMF"));
    suppliers.putDocument(m_liquidations.rows, QStringLiteral("CPF"));
    suppliers.putKindCode(m_liquidations.rows, QStringLiteral("CODTIP"), QString());
    suppliers.putDocument(m_payments.rows, QStringLiteral("INSMF"));
    suppliers.putKindCode(m_payments.rows, QStringLiteral("CODTIP"), QStringLiteral("9"));
    suppliers.putDocument(m_liquidationAnnulments.rows, QStringLiteral("INSMF"));

    // One step per driving commitment, plus the header and the trailer.
    r.progressoArquivo(false, false, int(commitments.size()) + 2);
    const QDateTime now = r.now();
    // The header takes the file name, the period, the type, the current date and time, the organ,
    // its name and the software's name, and is written at 418.
    r.writeRecord(QStringLiteral("00") + FormatarTexto(QStringLiteral("A14_") + r.vAno + r.vBim, 10)
            + FormatarTexto(r.vAno + r.vBim, 6) + FormatarTexto(r.vTipo, 1)
            + FormatarTexto(now.toString(QStringLiteral("dd/MM/yyyy")), 10)
            + FormatarTexto(now.toString(QStringLiteral("HH:mm:ss")), 8) + r.organField(QStringLiteral("0"))
            + FormatarTexto(r.vNomeOrgao.left(100), 100) + QStringLiteral(" ") + FormatarTexto(r.Empresa_Software, 100)
            + QString(166, u' '),
        418);
    r.progressoArquivo(false, true, 0);

    // A commitment's own record is written only when it is dated in one of the bimester's two
    // months. Its bimester liquidations, payments and annulments are written whenever it is in the
    // driving list, because they may belong to a commitment from earlier in the year. Rows whose
    // commitment is not in the list are never written.
    for (int i = 0; i < commitments.size(); ++i) {
        const QDate data = dateOf(commitments, i, "DATA_EMP");
        if (data.month() == r.M1.toInt() || data.month() == r.M2.toInt()) {
            for (int k : written.byKey.value(commitments.text(i, QStringLiteral("PKEMP"))))
                writeCommitment(written.rows, k);
        }
        writeLiquidations(commitments, i);
        writePayments(commitments, i);
        writeCommitmentAnnulments(commitments, i);
        writeLiquidationAnnulments(commitments, i);
        writePaymentAnnulments(commitments, i);
        r.progressoArquivo(false, true, 0);
    }

    // The trailer is "90" followed by 448 blanks.
    r.writeRecord(QStringLiteral("90") + QString(448, u' '), kLength);
    r.progressoArquivo(false, true, 0);
    r.FecharArquivo(r.choices.vLocal, list);
}

// TIPOFOR now holds the supplier's CODTIP: "01" gives kind 1 (checked as a CNPJ), "02" gives kind
// 0 (checked as a CPF), and anything else gives kind 9, which is logged. Every check only logs,
// and the record is written regardless.
void Anexo14Writer::writeCommitment(const SqlRows &c, int i)
{
    TDmGerarArquivos &r = m_run;
    const QString rec = QStringLiteral("1");
    const QString empenho = trimmed(c, i, "EMPENHO");
    const QString tabela = QStringLiteral("EMPENHO");
    const QString tipoFor = trimmed(c, i, "TIPOFOR");
    const QString kind = tipoFor == u"01" ? QStringLiteral("1") : tipoFor == u"02" ? QStringLiteral("0") : QStringLiteral("9");
    const QString documento = c.text(i, QStringLiteral("N_DOCUMENTO"));
    const QString limpo = LimpaTexto(documento);
    const QString modalidade = modalityCode(c.text(i, QStringLiteral("LICIT")), c.text(i, QStringLiteral("TPEM")),
        trimmed(c, i, "CARONA"));
    const QDate data = dateOf(c, i, "DATA_EMP");

    if (trimBlanks(c.text(i, QStringLiteral("PROC_PROPRIO"))).isEmpty())
        r.logProblem(rec, 1, QStringLiteral("PROCESSO DO EMPENHO: ") + empenho, tabela);
    if (SoNumeros(c.text(i, QStringLiteral("CPF_ADMIN1"))).isEmpty())
        r.logProblem(rec, 1,
            QStringLiteral("CPF Responsável pelos empenhos em CONTAS/Cad. Aux./Aut. Desp./Unid. Orç. ou no "
                           "PRAX/Parâmetros / Entidade"));
    if (kind == u"9")
        r.logProblem(rec, 4, QStringLiteral("TIPO DE FORNECEDOR INVALIDO DO EMPENHO: ") + empenho, tabela);
    if (limpo.isEmpty())
        r.logProblem(rec, 1, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO: ") + empenho, QStringLiteral("FORNECEDOR"));
    else if (kind == u"0" && !isValidDocument(limpo, DocumentKind::Cpf))
        r.logProblem(rec, 7, QStringLiteral(" CPF"), limpo);
    else if (kind == u"1" && !isValidDocument(limpo, DocumentKind::Cnpj))
        r.logProblem(rec, 7, QStringLiteral(" CNPJ"), documento);
    // A missing receipt number is logged only for commitments dated after the date in the code and
    // with a modality below 38.
    if (trimBlanks(c.text(i, QStringLiteral("ANEXO38"))).isEmpty() && data > QDate(2016, 8, 7) && modalidade.toInt() < 38)
        r.logProblem(rec, 1, QStringLiteral("Nº RECIBO ANEXO 38"), tabela);
    if (trimmed(c, i, "FUNCAO").isEmpty())
        r.logProblem(rec, 1, QStringLiteral("FUNCIONAL PROGRAMÁTICA: \"FUNÇÃO\" DO VQT NÃO INFORMADA"), tabela);
    if (trimmed(c, i, "SUBFUNCAO").isEmpty())
        r.logProblem(rec, 1, QStringLiteral("FUNCIONAL PROGRAMÁTICA: \"SUBFUNÇÃO\" DO VQT NÃO INFORMADA"), tabela);
    const QString fonteUso = trimmed(c, i, "FONINDUSO");
    const QString fonteGrupo = trimmed(c, i, "VINGRUPO");
    const QString fonteCodigo = trimmed(c, i, "VINCODIGO");
    if (fonteUso.isEmpty() && fonteGrupo.isEmpty() && fonteCodigo.isEmpty())
        r.logProblem(rec, 1, QStringLiteral("FONTE DE RECURSO VQT NÃO INFORMADO "), QStringLiteral("FICHA DE DESPESA"));

    const QDate licitacao = dateOf(c, i, "DTLIC");
    const QString tpem = trimmed(c, i, "TPEM");
    // TPEM "ES" gives "E", "GL" gives "G", and any other gives "O".
    const QString tipo = tpem == u"ES" ? QStringLiteral("E") : tpem == u"GL" ? QStringLiteral("G") : QStringLiteral("O");
    const QString record = QStringLiteral("10");
    // A commitment without a bid date is written with the day before its own date. The source
    // field is use, group, "0" and code, as in the budget files.
    r.writeRecord(record + FormatarTexto(r.vAno + r.vBim, 6) + text(c, i, "PROCESSO", 20) + modalidade
            + text(c, i, "ANEXO38", 10) + dateText(licitacao.isValid() ? licitacao : data.addDays(-1))
            + FormatarTexto(empenho, 15) + tipo + dateText(data)
            + r.amountField(c.cents(i, QStringLiteral("VALOR_EMP")), 14, rec, QStringLiteral("VALOR DO EMPENHO")) + kind
            + r.digitsField(documento, 14, rec, QStringLiteral("DOCUMENTO DO FORNECEDOR"))
            + text(c, i, "CLASS_INSTITUCIONAL", 11)
            + FormatarTexto(trimmed(c, i, "FUNCAO") + trimmed(c, i, "SUBFUNCAO"), 5)
            + r.exactTextField(c.text(i, QStringLiteral("CLASS_PROGRAMATICA")), 10, rec, QStringLiteral("PROGRAMA/PROJETO"))
            + r.exactTextField(SoNumeros(c.text(i, QStringLiteral("CATEC"))), 8, rec, QStringLiteral("ELEMENTO DE DESPESA"))
            + QStringLiteral("  ")
            + r.digitsField(fonteUso + fonteGrupo + QStringLiteral("0") + fonteCodigo, 8, rec,
                QStringLiteral("FONTE DE RECURSO VQT"))
            + QStringLiteral(" ") + r.digitsField(c.text(i, QStringLiteral("CPF_ADMIN1")), 11, rec, QStringLiteral("CPF"))
            + QStringLiteral("001") + FormatarTexto(LimpaTexto(c.text(i, QStringLiteral("PRODU"))), 255)
            + QStringLiteral("00030") + QString(24, u' '),
        kLength);
    r.atualiza();
}

// Each liquidation's invoice records follow its own record directly, so every "21" comes right
// after its "20".
void Anexo14Writer::writeLiquidations(const SqlRows &c, int ci)
{
    TDmGerarArquivos &r = m_run;
    const SqlRows &l = m_liquidations.rows;
    const QString rec = QStringLiteral("2");
    for (int i : m_liquidations.byKey.value(c.text(ci, QStringLiteral("PKEMP")))) {
        if (SoNumeros(l.text(i, QStringLiteral("CPF"))).isEmpty())
            r.logProblem(rec, 1,
                QStringLiteral("Liquidação sem responsavel, Informar no ato liquidação ou em Parametros/Entidade"),
                QStringLiteral("LIQUIDAÇÃO"));
        if (SoNumeros(l.text(i, QStringLiteral("INSMF"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ") + trimmed(l, i, "NEMPG"),
                QStringLiteral("DESFOR"));
        // Kept, because the invoices of this liquidation repeat it after their process.
        const QString liquidation = identifier(l, i, "NUMSUB");
        r.writeRecord(prefix("20") + text(l, i, "PROC", 20) + text(l, i, "NEMPG", 15) + text(l, i, "PROC", 20)
                + FormatarTexto(trimmed(l, i, "CODLO"), 11) + liquidation + dateText(dateOf(l, i, "DATAE"))
                + r.amountField(l.cents(i, QStringLiteral("VADEM")), 14, rec, QStringLiteral("VALOR DA LIQUIDAÇÃO"))
                + r.digitsField(l.text(i, QStringLiteral("CODTIP")), 1, rec, QStringLiteral("TIPO DE FORNECEDOR"))
                + r.digitsField(l.text(i, QStringLiteral("INSMF")), 14, rec, QStringLiteral("DOCUMENTO DO FORNECEDOR"))
                + FormatarTexto(SoNumeros(l.text(i, QStringLiteral("CPF"))), 11) + QString(311, u' '),
            kLength);
        r.atualiza();
        writeInvoices(l, i, liquidation);
    }
}

// With no invoice rows, only the kinds OUTROS and DIÁRIA ("0041") and FOLHA DE PAGAMEN ("0039")
// write a single record, carrying the liquidation's value and date. Any other kind writes nothing.
void Anexo14Writer::writeInvoices(const SqlRows &l, int li, const QString &liquidation)
{
    TDmGerarArquivos &r = m_run;
    const QString rec = QStringLiteral("2");
    const QString doc = trimBlanks(l.text(li, QStringLiteral("TIPONOTA")));
    const QDate liquidado = dateOf(l, li, "DATAE");
    const QList<int> invoices = m_invoices.byKey.value(
        invoiceKey(l.value(li, QStringLiteral("PKEMP")), l.value(li, QStringLiteral("NUMSUB"))));
    const QString head = prefix("21") + text(l, li, "PROC", 20) + liquidation;

    if (invoices.isEmpty()) {
        // Documents that are not invoices are reported as one document of the liquidation.
        QString code;
        if (doc == u"OUTROS" || doc == u"DIÁRIA")
            code = QStringLiteral("0041");
        else if (doc == u"FOLHA DE PAGAMEN")
            code = QStringLiteral("0039");
        else
            return;
        const QString date = dateText(liquidado);
        // Nine zeros stand in the number, "0" and two blanks in the series, and 44 zeros in the
        // key.
        r.writeRecord(head + code + QStringLiteral("000000000") + QStringLiteral("0  ") + date + QString(44, u'0')
                + r.amountField(l.cents(li, QStringLiteral("VADEM")), 14, rec, QStringLiteral("VALOR DA NOTA")) + date
                + date + QString(303, u' '),
            kLength);
        return;
    }

    const SqlRows &n = m_invoices.rows;
    for (int i : invoices) {
        const InvoiceDocument d = invoiceDocument(n.text(i, QStringLiteral("SERIE")),
            n.text(i, QStringLiteral("NFEANT")), n.text(i, QStringLiteral("NFE")), doc);
        // A number with characters that TemCaracterInvalido rejects is logged with kind 0 and
        // still written.
        const QString numero = FormatarValor(Direita(TiraPontos(trimmed(n, i, "NOTA")), 9), 9);
        if (TemCaracterInvalido(numero))
            r.logProblem(rec, 0, QStringLiteral("NÚMERO DA NOTA COM CARACTER INVÁLIDO"),
                QStringLiteral("LIQUIDAÇÂO - NOTA FISCAL"));
        const QDate emitida = dateOf(n, i, "DTNOTA");
        // An invoice with no valid date is written with the liquidation's date.
        const QString date = dateText(emitida.isValid() ? emitida : liquidado);
        r.writeRecord(head + d.code + numero + text(n, i, "SERIE", 3) + date + FormatarValor(d.key, 44)
                + r.amountField(n.cents(i, QStringLiteral("VALORNOTA")), 14, rec, QStringLiteral("VALOR DA NOTA")) + date
                + date + QString(303, u' '),
            kLength);
        r.atualiza();
    }
}

// Each check only logs. A blank cheque number is then written as "N_INFORMAD", and bank "000" as
// "999".
void Anexo14Writer::writePayments(const SqlRows &c, int ci)
{
    TDmGerarArquivos &r = m_run;
    const SqlRows &p = m_payments.rows;
    const QString rec = QStringLiteral("2");
    const QString tabela = QStringLiteral("RATEIO_PAGAMENTO");
    for (int i : m_payments.byKey.value(c.text(ci, QStringLiteral("PKEMP")))) {
        const QString cheque = trimmed(p, i, "CHEQN");
        const QDate data = dateOf(p, i, "DTLAN");
        const QString retencao = trimmed(p, i, "TIPORETENCAO");
        if (cheque.isEmpty())
            r.logProblem(rec, 1, QStringLiteral("CHEQUE"), tabela);
        if (!data.isValid())
            r.logProblem(rec, 1, QStringLiteral("DATA DE PAGAMENTO"), tabela);
        if (retencao.isEmpty())
            r.logProblem(rec, 1,
                QStringLiteral("CÓD. VQT DA FICHA DESCONTO DO EMPENHO N.º ") + text(p, i, "NEMPG", 15),
                QStringLiteral("FICHA DESCONTO"));
        if (SoNumeros(p.text(i, QStringLiteral("INSMF"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ") + trimmed(p, i, "NEMPG"),
                QStringLiteral("DESFOR"));

        const QString banco = trimmed(p, i, "BANCO");
        // A null type counts as 0. Type 2 gives "002", type 3 gives "001", and any other gives
        // "003".
        const int documento = p.value(i, QStringLiteral("TIPODOCFINAN")).isNull()
            ? 0
            : p.value(i, QStringLiteral("TIPODOCFINAN")).toInt();
        const QString tipoDocumento = documento == 2 ? QStringLiteral("002")
            : documento == 3                         ? QStringLiteral("001")
                                                     : QStringLiteral("003");
        const QString date = dateText(data);
        r.writeRecord(prefix("30") + text(p, i, "PROC", 20) + text(p, i, "NEMPG", 15) + text(p, i, "PROC", 20)
                + FormatarTexto(trimmed(p, i, "CODLO"), 11) + identifier(p, i, "NUMLIQ")
                + FormatarTexto(banco == u"000" ? QStringLiteral("999") : banco, 3)
                + FormatarTexto(trimmed(p, i, "AGENCIA").left(4), 6)
                + FormatarTextoDireita(SoNumeros(trimmed(p, i, "CONTA")), 13) + tipoDocumento
                + FormatarTexto(cheque.isEmpty() ? QStringLiteral("N_INFORMAD") : cheque, 10) + date
                + text(p, i, "CODTIP", 1)
                + r.digitsField(p.text(i, QStringLiteral("INSMF")), 14, rec, QStringLiteral("DOCUMENTO DO FORNECEDOR"))
                + r.amountField(p.cents(i, QStringLiteral("VALOR")), 14, rec, QStringLiteral("VALOR DO PAGAMENTO"))
                + r.digitsField(retencao, 3, rec, QStringLiteral("TIPO DE RETENÇÃO"))
                + r.digitsField(p.text(i, QStringLiteral("ORDENADOR")), 11, rec, QStringLiteral("CPF DO ORDENADOR"))
                + date + FormatarTexto(trimmed(p, i, "JUSTIFICATIVA"), 255) + QString(7, u' '),
            459);
        r.atualiza();
    }
}

// The annulled commitment's number is written twice, in 15 and in 12 characters. Its value is
// logged under record type "4".
void Anexo14Writer::writeCommitmentAnnulments(const SqlRows &c, int ci)
{
    TDmGerarArquivos &r = m_run;
    const SqlRows &a = m_commitmentAnnulments.rows;
    for (int i : m_commitmentAnnulments.byKey.value(c.text(ci, QStringLiteral("PKEMP")))) {
        r.writeRecord(prefix("40") + text(a, i, "PROCESSO", 20) + text(a, i, "EMPENHO_ANULACAO", 15)
                + text(a, i, "CODLO", 11) + text(a, i, "EMPENHO_ANULACAO", 12) + QStringLiteral(" ")
                + r.amountField(a.cents(i, QStringLiteral("VALOR_ANULACAO")), 14, QStringLiteral("4"),
                    QStringLiteral("VALOR DA ANULAÇÃO"))
                + FormatarTexto(LimpaTexto(a.text(i, QStringLiteral("MOTIVO_ANULACAO"))), 50)
                + dateText(dateOf(a, i, "DATA_ANULACAO")) + QString(309, u' '),
            kLength);
        r.atualiza();
    }
}

// The identifier is built from NUMSUBA, the annulled liquidation, so it equals the one that
// liquidation's "20" record was given.
void Anexo14Writer::writeLiquidationAnnulments(const SqlRows &c, int ci)
{
    TDmGerarArquivos &r = m_run;
    const SqlRows &a = m_liquidationAnnulments.rows;
    const QString rec = QStringLiteral("2");
    for (int i : m_liquidationAnnulments.byKey.value(c.text(ci, QStringLiteral("PKEMP")))) {
        if (SoNumeros(a.text(i, QStringLiteral("INSMF"))).isEmpty())
            r.logProblem(rec, 1, QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ") + text(a, i, "NEMPG", 15),
                QStringLiteral("DESFOR"));
        // Every invoice of the annulled liquidation is checked once.
        const SqlRows &n = m_invoices.rows;
        // The annulled liquidation's invoices are only checked here. No invoice record is written
        // for an annulment.
        for (int k : m_invoices.byKey.value(
                 invoiceKey(a.value(i, QStringLiteral("PKEMP")), a.value(i, QStringLiteral("NUMSUBA"))))) {
            if (TemCaracterInvalido(FormatarTexto(TiraPontos(trimmed(n, k, "NOTA")), 9)))
                r.logProblem(rec, 0, QStringLiteral("NÚMERO DA NOTA COM CARACTER INVÁLIDO"), QStringLiteral("LIQUIDAÇÃO"));
        }
        r.writeRecord(prefix("50") + text(a, i, "PROC", 20) + text(a, i, "NEMPG", 15)
                + FormatarTexto(trimmed(a, i, "CODLO"), 11) + identifier(a, i, "NUMSUBA")
                + FormatarTexto(trimmed(a, i, "NUMSUBA"), 12) + QStringLiteral(" ")
                + r.amountField(a.cents(i, QStringLiteral("VADEM")), 14, rec, QStringLiteral("VALOR DA ANULAÇÃO"))
                + FormatarTexto(LimpaTexto(a.text(i, QStringLiteral("MOTIVO"))), 50) + dateText(dateOf(a, i, "DATAE"))
                + QString(294, u' '),
            kLength);
        r.atualiza();
    }
}

// The cheque and the joined note identify the annulled payment. The value is logged under record
// type "2".
void Anexo14Writer::writePaymentAnnulments(const SqlRows &c, int ci)
{
    TDmGerarArquivos &r = m_run;
    const SqlRows &a = m_paymentAnnulments.rows;
    for (int i : m_paymentAnnulments.byKey.value(c.text(ci, QStringLiteral("PKEMP")))) {
        r.writeRecord(prefix("60") + text(a, i, "PROC", 20) + text(a, i, "NUMEROEMPENHO", 15)
                + FormatarTexto(trimmed(a, i, "CODLO"), 11) + identifier(a, i, "NUMLIQ")
                + text(a, i, "NUMEROOBCHEQUE", 10) + text(a, i, "NOTAANULA", 12) + QStringLiteral(" ")
                + r.amountField(a.cents(i, QStringLiteral("VALORANULA")), 14, QStringLiteral("2"),
                    QStringLiteral("VALOR DA ANULAÇÃO"))
                + FormatarTexto(LimpaTexto(a.text(i, QStringLiteral("MOTIVO"))), 50)
                + dateText(dateOf(a, i, "DATAANULA")) + QString(284, u' '),
            kLength);
        r.atualiza();
    }
}

} // namespace vqt
