#pragma once

#include <QString>

namespace vqt {

// How the exercise's revenue classification reads a revenue code, dotted ("9121.01.0.1.01")
// or as its digits alone: a code beginning with 7 or 8 is intra-budget revenue, one
// beginning with 9 a deduction. A deduction's code is the code of the revenue it deducts
// with 9 in place of the category digit (9121.01 deducts the police fees 1121.01, 9112 the
// IPTU), so its second digit is the origin of the revenue deducted; 95 and 97 are kept for
// the FUNDEB formation, and 999 holds the pension regime's resources of earlier years,
// which deduct nothing. The annexes and the budget documents read codes by these rules only.
namespace RevenueCodes {

bool isIntraBudget(const QString &code);
bool isFundebDeduction(const QString &code);
// A deduction other than the FUNDEB formation, 999 excluded.
bool isOrdinaryDeduction(const QString &code);
// An ordinary deduction of tax revenue (origin 1, "91"): the restitution of a tax or fee.
bool isTaxRestitution(const QString &code);

// The SQL form of isOrdinaryDeduction on `column` ("Y.CODRE"):
// "(Y.CODRE LIKE '9%') AND (Y.CODRE NOT LIKE '999%') AND (Y.CODRE NOT LIKE '95%') AND ...".
QString ordinaryDeductionCondition(const QString &column);

} // namespace RevenueCodes
} // namespace vqt
