/*
 * A vertical bar of collapsible groups, where each Group is a checkable header button above a
 * hidden body of tool buttons. Groups are placed above a trailing stretch, so they pack at the top
 * of the bar. Clicking a header either asks the bar to open that group, which closes all the
 * others, or closes just that group. setOpen keeps the header's check state, its arrow and the
 * body's visibility in step.
 */
#include "core/shell/group_bar.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

namespace vqt {

GroupBar::GroupBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(226, 232, 240));
    setPalette(p);
    setFixedWidth(210);
}

GroupBar::Group *GroupBar::addGroup(const QString &caption, const QString &name)
{
    auto *group = new Group(caption, this);
    group->setObjectName(name);
    // count() - 1 is the index of the stretch, so each new group goes just above it. For example,
    // with two groups count is 3, and the third group is inserted at 2.
    m_layout->insertWidget(m_layout->count() - 1, group);
    m_groups.append(group);
    return group;
}

GroupBar::Group *GroupBar::group(const QString &name) const
{
    for (Group *g : m_groups)
        if (g->objectName() == name)
            return g;
    return nullptr;
}

void GroupBar::openGroup(Group *group)
{
    // Passing null or a group that is not in the bar closes every group.
    for (Group *g : m_groups)
        g->setOpen(g == group);
}

void GroupBar::closeAll()
{
    for (Group *g : m_groups)
        g->setOpen(false);
}

GroupBar::Group::Group(const QString &caption, GroupBar *bar)
    : QWidget(bar)
    , m_bar(bar)
    , m_header(new QToolButton(this))
    , m_body(new QWidget(this))
    , m_bodyLayout(new QVBoxLayout(m_body))
{
    m_header->setText(caption);
    m_header->setCheckable(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::RightArrow);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    m_bodyLayout->setContentsMargins(8, 2, 2, 6);
    m_bodyLayout->setSpacing(1);
    m_body->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_body);

    connect(m_header, &QToolButton::clicked, this, [this](bool checked) {
        if (checked)
            m_bar->openGroup(this);
        else
            setOpen(false);
    });
}

QToolButton *GroupBar::Group::makeButton()
{
    auto *button = new QToolButton(m_body);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_bodyLayout->addWidget(button);
    m_buttons.append(button);
    return button;
}

QToolButton *GroupBar::Group::addAction(QAction *action, const QString &name)
{
    QToolButton *button = makeButton();
    button->setDefaultAction(action);
    // Without a name, the button is called "btn" plus the action's object name, for example
    // btnAcExpGerArq.
    button->setObjectName(name.isEmpty() ? QStringLiteral("btn") + action->objectName() : name);
    return button;
}

QToolButton *GroupBar::Group::addButton(const QString &caption, const QIcon &icon, const QString &name)
{
    QToolButton *button = makeButton();
    button->setText(caption);
    button->setIcon(icon);
    button->setObjectName(name);
    return button;
}

QString GroupBar::Group::caption() const
{
    return m_header->text();
}

bool GroupBar::Group::isOpen() const
{
    // isHidden is used rather than isVisible, so a group still reads as open while the bar itself
    // is not shown.
    return !m_body->isHidden();
}

void GroupBar::Group::setOpen(bool open)
{
    m_body->setVisible(open);
    // setChecked does not emit clicked, so this does not re-enter the header's click handler.
    m_header->setChecked(open);
    m_header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
}

} // namespace vqt
