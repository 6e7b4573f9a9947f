/*
 * Writes one LDO annex file as a header record, one detail record for each row of the run's shared
 * in-memory table CdsXML, and a "9" trailer, all through the run's writeRecord. write opens the
 * file and writes the header. loadRows then fills CdsXML from the packet for exercises up to 2013,
 * or else from the annex's table filtered by the run's year, checks that the layout's columns are
 * there and sorts the rows by the order field. writeDetail reads whatever row the loop's cursor is
 * on, so it must only be called inside that loop. CdsXML is closed after the details, so the
 * writer leaves the shared table empty.
 */
#include "submission/ldo_annex_writer.h"

#include "core/app_error.h"
#include "core/path_codes.h"
#include "platform/text/money.h"
#include "submission/dm_gerar_arquivos.h"
#include "submission/fixed_width_format.h"
#include "submission/ldo_annex_layout.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vqt {
namespace {

// Record type passed to logProblem and amountField for detail fields; it matches the "1" every
// detail line starts with.
const QString kRecord = QStringLiteral("1");

} // namespace

LdoAnnexWriter::LdoAnnexWriter(TDmGerarArquivos &run, const LdoAnnexLayout &layout)
    : m_run(run)
    , m_layout(layout)
{ }

void LdoAnnexWriter::write(GeneratedFilesList &list)
{
    TDmGerarArquivos &r = m_run;
    r.AbrirArquivo(m_layout.baseName(), r.choices.vLocal, 1, list);
    // The header length is 140 for the run's header fields, plus the layout's filler, plus 10; a
    // filler of 20 gives 170. The trailer below adds the same 10.
    r.writeRecord(r.headerFields(m_layout.tag()) + QString(m_layout.headerFiller, u' '),
        140 + m_layout.headerFiller + 10);
    r.atualiza();

    loadRows();
    // Progress is started with the row count here and then stepped once per written detail.
    r.progressoArquivo(false, false, r.CdsXML.recordCount());
    for (r.CdsXML.first(); !r.CdsXML.eof(); r.CdsXML.next()) {
        writeDetail();
        r.progressoArquivo(false, true, 0);
    }
    r.CdsXML.close();

    r.atualiza();
    // The trailer is "9" and the filler, with a length of 1 + filler + 10.
    r.writeRecord(
        QStringLiteral("9") + QString(m_layout.trailerFiller, u' '), 1 + m_layout.trailerFiller + 10);
    r.FecharArquivo(r.choices.vLocal, list);
}

void LdoAnnexWriter::loadRows()
{
    MemTable &t = m_run.CdsXML;
    t.close();
    t.setIndexFieldNames({});
    // vAno is compared as a number, so the year 2013 still reads the packet from the "D" folder,
    // and 2014 queries the table.
    if (m_run.vAno.toInt() <= 2013) {
        m_run.services().ldoPackets.load(t, RetornaCaminho(QStringLiteral("D")) + m_layout.packetFile);
    } else {
        // The year is the run's own four digits.
        QSqlQuery query(m_run.services().conexao);
        query.setForwardOnly(true);
        // Forward-only, since the rows are copied once into CdsXML. A failed query raises AppError
        // with the table name and the driver's message.
        if (!query.exec(QStringLiteral("SELECT * FROM ") + m_layout.table + QStringLiteral(" WHERE ANO = '")
                + m_run.vAno + QStringLiteral("' ")))
            throw AppError(QStringLiteral("Não foi possível ler a tabela ") + m_layout.table
                + QStringLiteral(": ") + query.lastError().text());
        t.loadFromQuery(query, { true, 4, std::nullopt });
    }
    // Columns are checked before the index is set, so a missing order field is reported as this
    // annex's own error.
    checkColumns();
    // Sorting on the order field makes the details come out in row-code order, or in order of that
    // field for the waiver annex.
    t.setIndexFieldNames(m_layout.orderField);
}

void LdoAnnexWriter::checkColumns()
{
    // The columns that must exist are the amounts and the order field, plus SETOR for the waiver
    // layout.
    QStringList needed = m_layout.amounts;
    needed << m_layout.orderField;
    if (m_layout.waivers)
        needed << QStringLiteral("SETOR");
    for (const QString &column : needed) {
        if (!m_run.CdsXML.hasField(column))
            throw AppError(QStringLiteral("Campo ") + column
                + QStringLiteral(" não encontrado nos dados do Anexo ") + QString::number(m_layout.number)
                + QStringLiteral(" da LDO."));
    }
}

void LdoAnnexWriter::writeDetail()
{
    MemTable &t = m_run.CdsXML;
    QString line = QStringLiteral("1 ");
    if (m_layout.waivers) {
        // Waiver rows hold 50 characters of sector, 50 of tax and 50 spaces, so 150 characters
        // follow the "1 ".
        line += FormatarTexto(t.fieldByName(QStringLiteral("SETOR")).asString(), 50)
            + FormatarTexto(t.fieldByName(QStringLiteral("TRIBUTO")).asString(), 50) + QString(50, u' ');
    } else {
        // The row code goes through writtenCode first, because some annexes renumber their rows.
        // It is then written two wide and followed by 35 spaces.
        const int code = m_layout.writtenCode(int(t.fieldByName(m_layout.orderField).asInteger()));
        bool cut = false;
        line += FormatarValor(qint64(code), 2, &cut) + QString(35, u' ');
        // FormatarValor sets cut when the code did not fit in two digits, and the run logs a
        // problem against the order field.
        if (cut)
            m_run.logProblem(kRecord, 4, m_layout.orderField);
    }
    // Each value as the currency it is stored as, written with two decimals.
    for (const QString &column : m_layout.amounts) {
        // The column is read scaled to Money's decimals and turned into cents. amountField then
        // writes it 14 wide and reports problems under this record and column.
        const qint64 cents = Money::fromUnits(t.fieldByName(column).asScaled(Money::kDecimals)).cents();
        line += m_run.amountField(cents, 14, kRecord, column);
    }
    // The waiver layout closes its amounts with a fixed zero, 14 wide.
    if (m_layout.waivers)
        line += FormatarValor(qint64(0), 14);
    line += QString(m_layout.detailFiller, u' ');
    // writeRecord receives the layout's detailLength as the expected width.
    m_run.writeRecord(line, m_layout.detailLength);
}

} // namespace vqt
