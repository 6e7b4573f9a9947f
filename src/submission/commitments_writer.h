#pragma once

#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include <QList>
#include <QString>

namespace vqt {

class GeneratedFilesList;
class TDmGerarArquivos;

// The commitments file "A14_" + year + bimester + ".TXT": every commitment of the exercise
// up to the bimester's last month and what the bimester brings to it: its commitment
// record (10) when it is of the bimester, its liquidations (20) with their invoices (21),
// payments (30), and the annulments of commitment (40), liquidation (50) and payment (60).
// Lines are 460 characters long (the header 418, a payment 459) plus CR LF.
//
// The movements are read once for the bimester and taken per commitment by its key, so
// the file is the same as asking once per commitment, in a handful of statements.
class Anexo14Writer
{
public:
    explicit Anexo14Writer(TDmGerarArquivos &run);
    void write(GeneratedFilesList &list);

    // The court's procurement modality of a commitment: the first word of the list found
    // in its procurement text, then "0039" for an advance and "0034" for a joined
    // price registration.
    static QString modalityCode(const QString &licit, const QString &tpem, const QString &carona);

    struct InvoiceDocument
    {
        QString code; // the court's document code
        QString key; // the access key's text before the 44-digit rule
    };
    // The document code and access key of an invoice of a liquidation whose document
    // kind is `doc`. A code no rule decides is "0041" (other documents).
    static InvoiceDocument invoiceDocument(
        const QString &serie, const QString &chaveNota, const QString &nfe, const QString &doc);

private:
    // Rows of one statement, grouped by a key column.
    struct Grouped
    {
        SqlRows rows;
        QHash<QString, QList<int>> byKey;
    };
    Grouped grouped(const QString &sql, const QString &keyColumn, const SqlBinds &binds) const;
    SqlBinds bimesterBinds() const;

    void writeCommitment(const SqlRows &c, int i);
    void writeLiquidations(const SqlRows &c, int i);
    void writeInvoices(const SqlRows &l, int i, const QString &liquidation);
    void writePayments(const SqlRows &c, int i);
    void writeCommitmentAnnulments(const SqlRows &c, int i);
    void writeLiquidationAnnulments(const SqlRows &c, int i);
    void writePaymentAnnulments(const SqlRows &c, int i);
    QString prefix(const char *type) const; // type, year, bimester

    TDmGerarArquivos &m_run;
    Grouped m_liquidations;
    Grouped m_invoices; // by PKEMP and NUMSUB of the liquidation
    Grouped m_payments;
    Grouped m_commitmentAnnulments;
    Grouped m_liquidationAnnulments;
    Grouped m_paymentAnnulments;
};

} // namespace vqt
