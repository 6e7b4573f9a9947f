#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

// The revenue accounts each value row of RREO annex 3 selects, per code structure of the
// national revenue classification (the structure changed in 2020 and 2022; the months of
// the previous exercise are selected with the previous exercise's structure).
class Anexo3Conditions
{
public:
    enum class Structure { S18, S19, S20, S22 };

    // A row condition on the revenue item RECDIS (alias Y): the code begins with one of
    // `include` (a LIKE pattern, "_" any one character; an item starting with "(" is a
    // complete condition), and with none of `exclude`; optionally only entities of type 8,
    // a source complement and further complete conditions (funding source, binding group).
    // An empty `include` puts no condition on the code.
    struct Condition
    {
        QStringList include;
        QStringList exclude;
        bool entityType8 = false;
        QString compfr; // COMPFR_STN, "3110" or "3120"
        bool appendFiltroContr = false; // the contributions row of S19
        QStringList also; // complete conditions written on Y, each in parentheses
    };

    // A condition on the code: it begins with one of `include` and none of `exclude`.
    static Condition codes(QStringList include, QStringList exclude = {});
    // The same, for entities of type 8 (the own pension regime) only.
    static Condition entity8(QStringList include);
    // GO's 2022 mandatory Union transfers for individual amendments, on both exercises:
    // 171 on sources 80 and 81, 172 on 36 and 37. RGF annex 1 deducts the same receipts.
    static Condition goIndividualAmendments2022();

    // The condition as one predicate on the item alias `alias` ("Y", "RR", "X"): the
    // alternatives of `include` in parentheses, then each exclusion, the source complement
    // and the entity type (on the joined TABEMPRESA T), joined by AND. The contributions
    // filter is the caller's.
    static QString predicate(const Condition &condition, const QString &alias = QStringLiteral("Y"));

    // The accounts behind the net current revenue of a month, for the entry listing of the
    // lookups: list L (2019 to 2021) or L22 (2022); none for another year.
    static QList<Condition> rclAccounts(int year);

    // The condition of a row; none when the structure has no condition for it.
    static std::optional<Condition> revenue(Structure structure, int row, const QString &state);
    // The deducted-account condition of a row where it differs from the revenue one (ISS
    // in S18 to S20); none otherwise.
    static std::optional<Condition> deductedAccount(Structure structure, int row);
};

} // namespace vqt
