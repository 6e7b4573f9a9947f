#include "core/analytics/reported_form.h"

#include "core/analytics/google_analytics.h"

#include <QMetaObject>
#include <QSet>
#include <exception>

namespace vqt {

namespace {

// Forms that are never reported: this program's backdrops and wait window, and the
// family's shared forms that other modules build on the same base.
const QSet<QString> &skipList()
{
    static const QSet<QString> list = {
        QStringLiteral("TFrmFundo"),
        QStringLiteral("TFrmFundo2"),
        QStringLiteral("TFrmFundo3"),
        QStringLiteral("TFrmFundo4"),
        QStringLiteral("TFrmFundo5"),
        QStringLiteral("TfrmAguardeVista"),
    };
    return list;
}

} // namespace

ReportedForm::ReportedForm(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{ }

QString ReportedForm::formClassName() const
{
    QString name = QString::fromLatin1(metaObject()->className());
    const qsizetype colon = name.lastIndexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

bool ReportedForm::isSkipped(const QString &formClassName)
{
    return skipList().contains(formClassName);
}

void ReportedForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString name = formClassName();
    if (isSkipped(name))
        return;
    try {
        GetGoogleAnalytics().PageView(name, name);
    } catch (const std::exception &error) {
        qWarning("analytics: %s", error.what());
    }
}

} // namespace vqt
