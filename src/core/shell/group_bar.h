#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QToolButton;
class QVBoxLayout;

namespace vqt {

// The main window's left tool bar: groups of buttons under a caption bar. In exclusive
// mode (the main window's) opening one group closes the others; every group starts closed.
class GroupBar : public QWidget
{
    Q_OBJECT

public:
    class Group;

    explicit GroupBar(QWidget *parent = nullptr);

    Group *addGroup(const QString &caption, const QString &name);
    Group *group(const QString &name) const;
    const QList<Group *> &groups() const { return m_groups; }

    void openGroup(Group *group);
    void closeAll();

private:
    QVBoxLayout *m_layout;
    QList<Group *> m_groups;
};

class GroupBar::Group : public QWidget
{
    Q_OBJECT

public:
    Group(const QString &caption, GroupBar *bar);

    // A button bound to the action (caption, image, enabled state, trigger).
    QToolButton *addAction(QAction *action, const QString &name = {});
    // A button of its own, without an action.
    QToolButton *addButton(const QString &caption, const QIcon &icon, const QString &name);

    QString caption() const;
    bool isOpen() const;
    void setOpen(bool open);
    QToolButton *header() const { return m_header; }
    QList<QToolButton *> buttons() const { return m_buttons; }

private:
    QToolButton *makeButton();

    GroupBar *m_bar;
    QToolButton *m_header;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QList<QToolButton *> m_buttons;
};

} // namespace vqt
