#pragma once

namespace vqt::xml::test {

// A budget of 2019 with the edge rows of the annual accounts' budget sections:
// - organ 1-02 ("102") with unit 003 ("102003"); organ 2-05 with units 001 and "0'1" (an
//   apostrophe in a key travels through the bound statements); organ 2-06 whose only line
//   is of function 99 (out of anexo06, in anexo09);
// - natures 3.1.90.11.01 and 3.1.90.11.99 (one "31901100"), "3190" ("319000");
// - subfunction 999 (out of anexo06's subfunctions, in anexo07's);
// - actions of TIPO '1', '2' and NULL (an activity); ties 'R', 'V' and NULL; a negative sum;
// - unit 2-05-001 with 1500.50 under function 12 and 300 under 10;
// - revenue groups 11 (two items), 13, 17, 95 (-1200.40), intra-budget 71 and a level-2
//   group without items; receipts; a code of more than ten digits;
// - budget lines with decree allocations of every kind (an "ES" line with appropriation
//   counted supplementary, kinds 0 and 5 out, a negative one out, one of an unregistered
//   decree out), commitments, and a unit whose lines are all extra-budgetary.
extern const char *const kContasBudget;

} // namespace vqt::xml::test
