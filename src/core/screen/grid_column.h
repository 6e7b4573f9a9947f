#pragma once

#include "platform/memtable/field_def.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace vqt {

// One column of a grid over a table: the field it shows and how.
struct GridColumn
{
    GridColumn(QString fieldName = {}, QString titleText = {}, bool isReadOnly = false, QString mask = {},
        int pixels = 0)
        : field(std::move(fieldName))
        , title(std::move(titleText))
        , readOnly(isReadOnly)
        , editMask(std::move(mask))
        , width(pixels)
    { }

    QString field; // the table's field (matched without regard to case)
    QString title; // the header; the field's name when empty
    bool readOnly = false;
    // The family's edit mask for the cell editor ("9.9.99.99.99;1;_": what the edit shows,
    // literals included, is what the field stores); empty for a plain editor.
    QString editMask;
    int width = 0; // pixels; 0 sizes the column from its title and the field's size
};

// The text a grid or an edit shows for a stored value of the field: pt-BR as the tables
// read it ("31/01/2024", "1234,5"), fixed point with all its decimals ("1234,50").
QString fieldDisplayText(const FieldDef &def, const QVariant &stored);

// Whether the field holds money: a currency field, or fixed point with two decimals.
bool isMoneyField(const FieldDef &def);

// The text a grid cell shows (not edits): money as pt-BR "#,##0.00" ("15.230,40",
// "-1.234,00"), everything else as fieldDisplayText (dates "dd/mm/yyyy").
QString fieldGridText(const FieldDef &def, const QVariant &stored);

// An amount as pt-BR "#,##0.00": `cents` hundredths.
QString moneyText(qlonglong cents);

// An amount typed as the grids show it, with "." grouping the thousands and "," before the
// cents ("1.234.567,8", "-2.000,00"), as the plain amount the fields read ("1234567,8");
// any other text is returned as it is ("1234,5", "1.5", "12a").
QString ungroupedAmount(const QString &text);

} // namespace vqt
