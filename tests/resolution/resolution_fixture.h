#pragma once

#include "platform/report/laid_out_report.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"

#include <QStringList>
#include <QVariantHash>
#include <QVariantMap>
#include <memory>

namespace vqt::test {

// An exercise database with the client row (entity 1, exercise `year`) and two entities,
// DM on it and a scripted prompter, for the resolution's statements:
//
//   ResolutionFixture f;
//   f.insert("DESDIS", { { "FICHA", 10 }, { "EXTRA", "N" } });
//   TdmQuadro4 q;   // on DM.Conexao
class ResolutionFixture
{
public:
    explicit ResolutionFixture(int year = 2021);
    ~ResolutionFixture();

    // INSERT INTO table (keys) VALUES (bound values).
    void insert(const QString &table, const QVariantMap &columns) const;
    QString year() const { return QString::number(db.year()); }
    // The exercise's data folder (path code "D"), where dropped packets are taken from.
    QString dataFolder() const;

    FixtureDb db;
    ScriptedPrompter prompter;
    std::unique_ptr<FixtureDm> dm;
};

// The reports handed to ImprimirRelatorio while it lives, laid out (and written as PDF
// when a path is given); restores the default presenter afterwards.
class ReportCapture
{
public:
    explicit ReportCapture(const QString &pdfPath = {});
    ~ReportCapture();
    ReportCapture(const ReportCapture &) = delete;
    ReportCapture &operator=(const ReportCapture &) = delete;

    int count() const { return m_count; }
    // The last report's texts in print order, its title and variables.
    const QStringList &texts() const { return m_texts; }
    QString text() const { return m_texts.join(u'\n'); }
    const QString &title() const { return m_title; }
    const QVariantHash &variables() const { return m_variables; }
    // Whether some text of the last report is exactly `text`.
    bool printed(const QString &text) const { return m_texts.contains(text); }

private:
    int m_count = 0;
    QStringList m_texts;
    QString m_title;
    QVariantHash m_variables;
};

} // namespace vqt::test
