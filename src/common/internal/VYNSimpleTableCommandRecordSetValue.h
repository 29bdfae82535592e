#pragma once

#include "vyncommon_global.h"

#include "VYNSimpleTableCommand.h"

#include <QString>
#include <QVariant>

class IVYNSimpleRecordImpl;

class VYNCOMMON_EXPORT VYNSimpleTableCommandRecordSetValue : public VYNSimpleTableCommand
{
public:
    VYNSimpleTableCommandRecordSetValue(IVYNSimpleRecordImpl *record, const QString &fieldName,
                                        const QVariant &oldValue, const QVariant &newValue);
    ~VYNSimpleTableCommandRecordSetValue() override;

    void undo() override;

private:
    IVYNSimpleRecordImpl *m_record;
    QString m_fieldName;
    QVariant m_oldValue;
    QVariant m_newValue;
};
