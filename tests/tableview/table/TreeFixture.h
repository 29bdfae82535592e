#pragma once

#include <QStandardItemModel>

// A(A1(A1a), A2), B: view rows A 0, A1 1, A1a 2, A2 3, B 4; two columns.
inline void fillTree(QStandardItemModel &model)
{
    model.clear();
    model.setColumnCount(2);
    auto row = [](const QString &name) {
        return QList<QStandardItem *>{new QStandardItem(name), new QStandardItem(name + "*")};
    };
    QList<QStandardItem *> a = row("A");
    QList<QStandardItem *> a1 = row("A1");
    a1.first()->appendRow(row("A1a"));
    a.first()->appendRow(a1);
    a.first()->appendRow(row("A2"));
    model.appendRow(a);
    model.appendRow(row("B"));
}

// Expand state as the model keeps it.
constexpr int ExpandRole = Qt::UserRole + 1;
