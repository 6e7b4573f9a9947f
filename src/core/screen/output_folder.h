#pragma once

#include <QLatin1String>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace vqt {

// The output folder of the generator screens ("Gerador Arq.", "Gerador XML").

// `folder` ending with a path separator ("/" or "\"); one is added (the platform's) when it
// has none. An empty text stays empty.
QString withFinalSeparator(const QString &folder);

// Asks for a folder and returns it, or nothing when the dialog was cancelled.
using FolderChooser = std::function<QString(QWidget *parent, const QString &title, const QString &start)>;

// The folder button of a generator screen: asks `choose` for a folder ("Selecione a Pasta
// onde os Arquivos Serão Gerados", opening where the folder picker does: on the field's
// folder, else on the home folder, see folderPickerStart); a chosen folder goes into
// `field` with its final separator. Then, chosen or not, the field's text is remembered
// under `key` of section VQTZQ of VQTZQPARAM.INI.
void chooseOutputFolder(QWidget *parent, const FolderChooser &choose, QLineEdit *field, QLatin1String key);

} // namespace vqt
