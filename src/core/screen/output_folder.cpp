/*
 * Lets a generator screen pick its output folder, appends a path separator to the chosen folder,
 * and saves the field's text in the parameters INI file.
 */
#include "core/screen/output_folder.h"

#include "core/dialogs/frm_open_diretorio.h"
#include "core/module_params.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QLineEdit>

namespace vqt {

QString withFinalSeparator(const QString &folder)
{
    // Either separator counts, so "C:\out\" is kept as it is, while "C:\out" gets
    // QDir::separator() appended.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + QDir::separator();
}

void chooseOutputFolder(QWidget *parent, const FolderChooser &choose, QLineEdit *field, QLatin1String key)
{
    const QString chosen = choose(parent, QStringLiteral("Selecione a Pasta onde os Arquivos Serão Gerados"),
        folderPickerStart(field->text()));
    if (!chosen.isEmpty())
        field->setText(withFinalSeparator(chosen));
    // This runs even after a cancel, so whatever the field holds, typed or chosen, is saved.
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, key, field->text());
}

} // namespace vqt
