#pragma once

#include "synthetic_exercise.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vqt {
class Connection;
struct SubmissionChoices;
}

namespace vqt::bench {

// What every step of the bimester gets: the synthetic installation (DM is connected to its
// current exercise, the previous one is connected too), the bimester and a folder for the
// files written.
struct BimesterRun
{
    const synthetic::SyntheticExercise &exercise;
    int bimester; // 1 to 6
    QString outputDir; // ends with "/"
    // Texts the run showed the user during the step (messages, warnings).
    QStringList shown;
};

// One step of a whole bimester: one submission file, one annex computed and stored...
// `run` does it on the synthetic installation and returns an empty text on success, or
// what went wrong (the bench then reports the step as failed).
struct BimesterStep
{
    int order; // files 100-199 (the court's order), exports 200-299, annexes 300-399, XML 400-499,
               // Resolution 012/2016 statements 500-
    QString name;
    std::function<QString(BimesterRun &)> run;
};

// One submission run of the consolidated entity with only `tick` chosen (a file or an
// export); empty when it ended with its summary, else what the run said.
QString submit(BimesterRun &run, bool SubmissionChoices::*tick);

// Every registered step, in order.
const std::vector<BimesterStep> &bimesterSteps();

// A step registers itself with one definition at namespace scope in its file:
//
//   const BimesterStepRegistration pes { 100, "Arquivo PES", [](BimesterRun &run) { ... } };
struct BimesterStepRegistration
{
    BimesterStepRegistration(int order, const char *name, std::function<QString(BimesterRun &)> run);
};

} // namespace vqt::bench
