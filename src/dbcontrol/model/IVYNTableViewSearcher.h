#pragma once

#include <QModelIndex>
#include <QModelIndexList>
#include <QString>

// Text search over the cells of a grid.
class IVYNTableViewSearcher
{
public:
    virtual ~IVYNTableViewSearcher() = default;
    virtual QModelIndex findNext(const QString &text) = 0;
    virtual QModelIndexList findAll(const QString &text) = 0;
};
