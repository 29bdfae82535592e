#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBusinessDelegate.h"
#include "VYNFloatFormating.h"
#include "floatformating.h"
#include "projectinfo.h"

#include <QMap>
#include <QString>
#include <QVariant>

class VYNTextStyleSet;

// What every delegate of an open project answers about the project as a whole:
// its "ProjectInfo" row, information lines, text styles, resource codes,
// external projects and float formatting.
class VYNBUSINESSDELEGATES_EXPORT IVYNProjectDelegate : public virtual IVYNBusinessDelegate
{
public:
    IVYNProjectDelegate() = default;
    IVYNProjectDelegate(const IVYNProjectDelegate &) = default;
    IVYNProjectDelegate &operator=(const IVYNProjectDelegate &) = default;

    virtual IVYNRecordPtr projectInfoRecord() = 0;
    virtual IVYNRecordPtr findProjectInfoByGuid(const QString &guid) = 0;
    virtual QString projectGuid() = 0;
    virtual void setProjectName(const QString &name) = 0;
    // The row of the table whose "recno" equals the number; null when none.
    virtual IVYNRecordPtr findRecordByRecno(const QString &tableName, int recno) = 0;
    virtual bool loadTextStyles(int itemKind, VYNTextStyleSet *styles) = 0;
    virtual QString formatFloatValue(floatformating::VYNItemType type, double value, const IVYNRecordPtr &record,
                                     bool thousandsSeparator, bool padZeros) = 0;
    virtual IVYNRecordPtr floatFormatingRecord(floatformating::VYNItemType type) = 0;
    virtual QMap<floatformating::VYNItemType, IVYNRecordPtr> floatFormatingRecords() = 0;
    virtual IVYNRecordPtr findResourceByCode(const QString &code, bool fromLibraryOnly) = 0;
    virtual QString generateResourceCode(const QString &code) = 0;
    virtual QString uniqueCodeWithSuffix(const QString &code) = 0;
    virtual double recalcProjectAmount() = 0;
    virtual QString projectAmountText() = 0;
    virtual double projectAmount() = 0;
    virtual IVYNRecordPtr obtainExternalProject(IVYNProjectDelegate *otherProject) = 0;
    virtual IVYNRecordPtr findExternalProject(const QString &guid) = 0;
    virtual void removeExternalProject(const IVYNRecordPtr &externalProject) = 0;
    virtual void removeExternalProjectByGuid(const QString &guid) = 0;
    virtual void removeExternalProjectById(int id) = 0;
    virtual int projectKind() = 0;
    virtual int projectType() = 0;
    virtual int projectState() = 0;
    virtual void setProjectState(projectinfo::VYNProjectState state) = 0;
    virtual IVYNRecordPtr addProjectInfoDetail(const QString &name, const QString &content, int position) = 0;
    virtual bool setProjectInfoDetailValue(int id, const QString &fieldName, const QVariant &value) = 0;
    virtual void removeProjectInfoDetail(int id) = 0;
    virtual IVYNRecordList projectInfoDetails() = 0;
    virtual VYNFloatFormating floatFormating(floatformating::VYNItemType type) = 0;
    virtual int calcMode(floatformating::VYNItemType type) = 0;
    virtual int itemTypeOf(const IVYNRecordPtr &record) = 0;
    virtual int externalProjectItemType(int id) = 0;
};
