#pragma once

#include <QString>

namespace vqt {

// The fixed maps from a stored annex row to the court's field (court_fields.cpp holds the
// tables). A result of 0 means the row has no court field.

// RREO annex 3 row code -> order in court annex 03's statement.
int CampoAnexo03(int codigo);
// RREO annex 4 row (section, plan "P" or another letter, code) -> court annex 04 field.
int CampoAnexo04(const QString &tipoRelatorio, const QString &tipoPlano, int codigo);
// RREO annex 6 row code -> court annex 06 field (codes 1 to 81).
int CampoAnexo06(int codigo);
// RREO annex 8 row code -> order in court annex 11's catalogue.
int CampoAnexo11(int codigo);
// RREO annex 12 row -> court annex 12 field of the main table.
int CampoAnexo12(int codigo, const QString &tipoRelatorio, int nivel1);
// Court annex 15 field -> RGF annex 1 row code.
int CampoAnexo15(int campo);
// Stored PPP row code -> court annex 39 field.
int CampoAnexo39(int codigo);
// The quadrimester of a bimester (1 to 6) for RGF annexes 2 and 4: "1", "2" or "3".
QString QuadrimestreAnexo16(int bimestre);
QString QuadrimestreAnexo18(int bimestre);

} // namespace vqt
