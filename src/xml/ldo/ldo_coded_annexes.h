#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vqt {
class SqlRows;
}

namespace vqt::xml {

class XmlElement;

// The flat annexes of the LDO document as data. A flat annex is a list of lines; a line is
// an element stem and, where the annex is filled from a coded table (LDO_META,
// LDO_COMPARADA, LDO_PATRIMONIO, LDO_ALIENACAO, LDO_RPPS, LDO_MARGEM), the COD of the
// table's row that fills it. Each line stands for one element per year suffix, the stem
// followed by the suffix, and each suffix names the column of the row that fills it. The
// schema unit (xsd_ldo.cpp) builds the annexes' elements from these same tables, so the
// element order and the fill cannot drift apart.

struct LdoSuffix
{
    QString suffix; // "_Ano_4"; "" for a single-column annex
    QString column; // "VANO3"
};

struct LdoLine
{
    int cod;
    QString stem;
};

struct LdoCodedAnnex
{
    QString element; // the root child, "receitasDespesasPrevidenciarias08"
    QString table; // the source, "LDO_RPPS"
    QList<LdoSuffix> suffixes; // in schema order
    QList<LdoLine> lines; // in schema order
    // The table keeps one set of rows per exercise (ANO) and the exercise's own is read;
    // false for LDO_RPPS, read whole as the plan module gives it.
    bool exerciseRows = true;

    // Every element, line by line and suffix by suffix: the schema order.
    QStringList elements() const;
    // The line a code fills, or null for a code the annex does not list.
    const LdoLine *line(int cod) const;
};

// metasAnuais03's last 27 elements (from valorReceitaTotal_Ano), from LDO_META.
const LdoCodedAnnex &ldoMetasAnuais03();
const LdoCodedAnnex &ldoMetasComparadas05();
const LdoCodedAnnex &ldoEvolucaoPL06();
const LdoCodedAnnex &ldoAlienacaoAtivo07();
const LdoCodedAnnex &ldoReceitasDespesasPrevidenciarias08();
const LdoCodedAnnex &ldoMargemExpansaoDespesas11();

// metasAnuais03's three year suffixes ("_Ano", "_Ano_1", "_Ano_2"), also those of its
// first nine elements, which come from LDOINDCORR.
QStringList ldoMetasAnuais03Suffixes();

// metasExerciciosAnteriores04: its 17 elements in schema order with the fixed value
// each is written with (valorRCL 1, every other 0).
struct LdoFixedValue
{
    QString element;
    qint64 value;
};
const QList<LdoFixedValue> &ldoMetasExerciciosAnteriores04();

// The coded-row fill: every element of `annex` set to 0 in schema order (which creates
// them and fixes their place), then each row of `rows` whose COD the annex lists sets its
// line's elements, each from its suffix's column as a whole amount. Rows with other codes
// are skipped; of two rows with one code the later wins. A COD that is no whole number
// raises ConversionError.
void fillCodedRows(XmlElement &section, const LdoCodedAnnex &annex, const SqlRows &rows);

} // namespace vqt::xml
