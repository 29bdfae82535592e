#pragma once

#include "vyncoreex_global.h"

#include <QStyledItemDelegate>

// Paints the boxed groups, the name cells with their state icons, the group
// headings with their counts and the bid status of the project lists.
class VYNCOREEX_EXPORT VYNProjectListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VYNProjectListDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintGridLines(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintNameCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintBidStatus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
