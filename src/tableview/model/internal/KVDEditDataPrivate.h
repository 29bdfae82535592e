#pragma once

#include "KVDEditData.h"

#include <QModelIndex>
#include <QVariant>

class KVDEditDataPrivate
{
public:
    virtual ~KVDEditDataPrivate() = default;

    KVDEditData::EDIT_TYPE type = KVDEditData::ET_NONE;
    QString editor;
    QColor themeColor = QColor(Qt::green);
};

class KVDItemEditDataPrivate : public KVDEditDataPrivate
{
public:
    QModelIndex editIndex;
    QVariant editData;
};

class KVDSelectEditDataPrivate : public KVDEditDataPrivate
{
public:
    QModelIndex selectIndex;
};

class KVDRangeFillingEditDataPrivate : public KVDEditDataPrivate
{
public:
    QModelIndex topLeft;
    QModelIndex bottomRight;
    QModelIndex endIndex;
};

class KVDResizeEditDataPrivate : public KVDEditDataPrivate
{
public:
    int sectionIndex = -1;
    int sectionSize = 0;
};
