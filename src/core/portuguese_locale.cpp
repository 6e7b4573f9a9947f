#include "core/portuguese_locale.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace vqt {

namespace {

// A file dialog's files with their dates written in the default locale.
class DatesInDefaultLocale final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The date column of QFileSystemModel.
        constexpr int kDateColumn = 3;
        if (role == Qt::DisplayRole && index.column() == kDateColumn) {
            if (const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel()))
                return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives every file dialog of Qt's own (not the desktop's) the model above as it is first
// shown; a dialog that already has a model of its own keeps it.
class FileDialogDates final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QFileDialog *>(watched); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new DatesInDefaultLocale(dialog));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setPortugueseLocale(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    app.installEventFilter(new FileDialogDates(&app));
}

} // namespace vqt
