/*
 * Each constructor passes the parent to Component and stores its argument in the row's one field;
 * HeaderBarLayout leaves both to TitleBarLayout.
 */
#include "com/views/kit/ListParts.h"

StubBlock::StubBlock(QObject *parent, double points)
    : Component(parent)
{
    height = points;
}

TitleBarLayout::TitleBarLayout(QObject *parent, const QString &title)
    : Component(parent)
{
    titleLbl = title;
}

HeaderBarLayout::HeaderBarLayout(QObject *parent, const QString &title)
    : TitleBarLayout(parent, title)
{
}

DescLayout::DescLayout(QObject *parent, const QString &html)
    : Component(parent)
{
    desc = html;
}

#include "moc_ListParts.cpp"
