#pragma once

#include "platform/db/sql_rows.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vqt::anexo8 {

// The earlier years' commitments of many rows of one run (PREVISAO_RESTOS, as
// `carriedCommitments` writes it per row), read set-based: the commitments of the lines
// BALCO '3211...' up to the end date, their payments and their liquidations are each summed
// once by line and by the values the rows' conditions read (one statement for the run), and
// each row tests those values and adds its lines in memory. A line counts for a row only when one of
// its commitments dated up to the end (annulments apart, when left out) meets the row's
// condition, as in the per-row statement; its payments, liquidations and cancellations are
// then those of its commitments meeting the condition, whatever their date.
//
//   CarriedCommitmentsReader reader(select, end, true);
//   reader.prepare({ { 71, r71 }, { 72, r72 } });
//   SqlRows row = reader.row(71);    // INICIAL, EMPENHADA, LIQUIDADA, PAGA, CANCELADA, VALOR1
class CarriedCommitmentsReader
{
public:
    struct RowCondition
    {
        int code = 0;
        QString condition; // on the commitment Y and its line D
    };

    // `end` a quoted date literal; `withoutAnnulments` as carriedCommitments.
    CarriedCommitmentsReader(std::function<SqlRows(const QString &)> select, QString end, bool withoutAnnulments);

    // Reads the amounts of every row at once (one statement).
    void prepare(const QList<RowCondition> &rows);
    // The record of a prepared row, the per-row statement's columns as exact texts; none
    // for a code not prepared.
    std::optional<SqlRows> row(int code) const;

    // The statement `prepare` runs for `rows`: the amounts grouped by line and by the
    // columns the conditions read, tested in memory; or, for a condition it cannot test
    // there, a mark per row.
    QString statement(const QList<RowCondition> &rows) const;

private:
    QString keyedStatement(const QStringList &keys) const;
    QString markedStatement(const QList<RowCondition> &rows) const;
    QString build(const QString &inner, const QString &groups) const;

    std::function<SqlRows(const QString &)> m_select;
    QString m_end;
    bool m_withoutAnnulments = true;
    QHash<int, SqlRows> m_rows;
};

} // namespace vqt::anexo8
