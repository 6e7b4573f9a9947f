#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// The layout of one LDO annex file ("ANEXO29.TXT" to "ANEXO36.TXT", no 34): where its
// rows come from and the widths of its records. Line lengths include the sequence.
struct LdoAnnexLayout
{
    int number; // 29 to 36
    QString table; // the LDO table, exercises from 2014
    QString packetFile; // the LDO packet, exercises up to 2013
    QString orderField;
    // Amount columns of the detail record, in order.
    QStringList amounts;
    int headerFiller;
    int detailFiller;
    int trailerFiller;
    int detailLength;
    // ANEXO35: sector and tax texts in place of the row code, three amounts and a zero.
    bool waivers = false;
    // The message, with a CR between its two texts, when the packet is missing.
    QString missingPacketMessage;

    QString baseName() const { return QStringLiteral("ANEXO") + QString::number(number); }
    // "A29_" and so on.
    QString tag() const { return QStringLiteral("A") + QString::number(number) + QStringLiteral("_"); }
    // The row code as the file writes it (some annexes renumber their rows).
    int writtenCode(int code) const;

    // Throws AppError for a number without a file.
    static const LdoAnnexLayout &forAnnex(int number);
    // The annexes in the order the run writes them: 36, 35, 33, 32, 31, 30, 29.
    static const QList<int> &runOrder();
};

} // namespace vqt
