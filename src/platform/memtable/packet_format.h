#pragma once

#include "platform/memtable/field_def.h"

#include <QString>
#include <QVariant>
#include <optional>

// The XML data-packet format shared by the programs of the product family:
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="CODIGO" fieldtype="string" WIDTH="20"/>
//     <FIELD attrname="VALOR" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>
//   </FIELDS><PARAMS LCID="1046"/></METADATA>
//   <ROWDATA><ROW CODIGO="1.1" VALOR="10.50"/></ROWDATA></DATAPACKET>
//
// fieldtype (SUBTYPE)          field type      value text
//   string (FixedChar, Guid)   String/FixedChar  as is; WIDTH = characters
//   string.uni                 WideString        as is; WIDTH = bytes (2 per character)
//   i1 ui1 i2 ui2 i4 ui4 i8    integers          decimal ("Autoinc" SUBTYPE on i4)
//   r8 (Money)                 Float/Currency    shortest round-trip text, "." separator
//   fixed / fixedFMT           Bcd/FmtBcd        "." and DECIMALS digits; WIDTH = digits
//   date, time                 Date/Time         "20240131", "10:20:30000" (ms after seconds)
//   dateTime, SQLdateTime      DateTime/TimeStamp "20240131T10:20:30000"
//   boolean                    Boolean           "TRUE"/"FALSE"
//   bin.hex (Text, WideText)   Memo/WideMemo     as is (CR LF as &#013;&#010;)
//   bin.hex (Binary, ...)      Blob              base64 (hex also read)
// A null value is an absent attribute.
namespace vqt::packetformat {

struct TypeName
{
    QString fieldtype;
    QString subtype;
};

// Field type for a packet's fieldtype/SUBTYPE; nullopt for types this layer does not hold
// (nested data sets, arrays, references...).
std::optional<FieldType> typeFromPacket(const QString &fieldtype, const QString &subtype);
TypeName typeToPacket(const FieldDef &def);

// A packet attribute value for `def` (never called with null); and back. fromText
// returns an invalid QVariant with *ok = false when the text does not fit the type.
QString valueToText(const FieldDef &def, const QVariant &stored);
QVariant valueFromText(const FieldDef &def, const QString &text, bool *ok);

} // namespace vqt::packetformat
