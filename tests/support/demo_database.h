#pragma once

#include "core/demo/demo_exercise.h"
#include "platform/db/connection.h"

#include <QTemporaryDir>

namespace vqt::test {

// The demo installation made from db/ in a temporary folder, and the settings that open
// its exercise database of `year` as the program opens it.
struct DemoDatabase
{
    explicit DemoDatabase(int year);

    QTemporaryDir dir;
    DemoExercise::Result made;
    ConnectionSettings settings;
};

} // namespace vqt::test
