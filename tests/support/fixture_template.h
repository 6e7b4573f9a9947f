#pragma once

#include <QString>

namespace vqt {

// The empty exercise database every FixtureDb copies: db/'s schema run once. It is kept in
// the build tree under a name made from the scripts' contents, so the test processes of a
// run share it and a changed script builds a new one. Built under a temporary name and
// renamed, so concurrent test processes never see half a template.
class FixtureTemplate
{
public:
    // The template's path, building it on the first call of a process when needed.
    static QString path();
    // Milliseconds this process spent building it (0 when an existing one was found).
    static qint64 buildMilliseconds();
};

} // namespace vqt
