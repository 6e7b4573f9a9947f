#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vqt {

// How the main window opens a screen.
enum class ScreenMode {
    MdiChild, // maximised inside the main window; the open child is closed first
    Modal, // a modal dialog, freed when it returns
    ModalOverBackdrop, // a modal dialog above the dimmed backdrop (ShowModalFundo)
};

// Makes a new instance of a screen. For MdiChild the widget is placed in the main
// window's work area (parent null); for the modal modes it must be a QDialog, made with
// `parent` as its parent. The main window owns and frees what the factory returns.
using ScreenFactory = std::function<QWidget *(QWidget *parent)>;

struct ScreenEntry
{
    QString actionName; // the main window's action, e.g. "AcExpGerArq"
    ScreenMode mode = ScreenMode::Modal;
    // The form's name ("FrmEntidade"): a modal screen is not opened twice.
    QString formName;
    ScreenFactory factory;
};

// The screens the main window can open, by the name of the action that opens them. An
// action whose screen is not registered stays disabled, so a later module enables its
// menu entry by registering its screen at start-up:
//
//   registry.add({ "AcExpGerArq", ScreenMode::MdiChild, "FrmGerarArquivos",
//       [&dm](QWidget *) { return new TFrmGerarArquivos(dm); } });
class ScreenRegistry
{
public:
    // Replaces an entry of the same action.
    void add(ScreenEntry entry);
    const ScreenEntry *find(const QString &actionName) const;
    bool contains(const QString &actionName) const { return find(actionName) != nullptr; }
    // Every registered action, sorted.
    QStringList actionNames() const;

private:
    QHash<QString, ScreenEntry> m_entries;
};

} // namespace vqt
