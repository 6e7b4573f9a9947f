#pragma once

#include "submission/dm_gerar_arquivos.h"
#include "submission/generated_files_list.h"
#include "submission/submission_choices.h"
#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace vqt::test {

// An exercise database with a client row, two entities and a fund, the court revenue
// table in the table-definitions folder, DM on it, an output folder and a run module on
// DM whose clock stands at 05/03/2020 14:07:09, so generated files are byte for byte
// repeatable.
class SubmissionFixture
{
public:
    explicit SubmissionFixture(int year = 2019);
    ~SubmissionFixture();

    static QDateTime clock();

    // Entity 1 (the client's, organ "0101"), no export, first submission, the output folder.
    SubmissionChoices choices() const;
    // CarregaVariaveis + GerarArquivo for the bimester (1 to 6).
    void run(const SubmissionChoices &choices, int bimester);

    QString outDir() const; // ends with "/"
    bool exists(const QString &fileName) const;
    QByteArray read(const QString &fileName) const;
    // The file's lines without their CR LF; fails the test when a line does not end in CR LF.
    QByteArrayList lines(const QString &fileName) const;
    // Texts shown, in order.
    QStringList shown() const { return prompter.texts(); }

    // Every line's length by its record type (the first character, or the first two when
    // `twoCharTypes`), and the ten-digit sequence at the end of the lines that carry one.
    void expectLayout(const QString &fileName, const std::map<QByteArray, int> &lengthByType,
        bool sequenceOnDetails = true) const;
    // The file equals tests/submission/golden/<goldenName>. With VQT_UPDATE_GOLDEN=1 in the
    // environment the golden file is written instead.
    void expectGolden(const QString &fileName, const QString &goldenName) const;

    ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
    GeneratedFilesList list;
    std::unique_ptr<TDmGerarArquivos> module;

private:
    QTemporaryDir m_out;
};

} // namespace vqt::test
