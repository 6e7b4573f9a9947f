#pragma once

class QApplication;

namespace vqt {

// Makes Brazilian Portuguese the locale of every widget and every QLocale() the program
// makes from now on, so the calendar pop-up names months and days in Portuguese
// ("dezembro", "seg."), and has Qt's file dialogs write their files' dates with it too
// (Qt writes them in the system's locale, which the program leaves alone). Called at
// start-up, before any window exists.
//
// Files never depend on it: their numbers and dates are written with the C locale or the
// pt-BR formats of platform/text, and the C library's locale is not touched.
void setPortugueseLocale(QApplication &app);

} // namespace vqt
