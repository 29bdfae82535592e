#pragma once

#include "vynprojectorm_global.h"

#include "IVYNRecordEx.h"
#include "IVYNSharePtrCastTemplate.h"

#include <QString>

class IVYNReportAnalyze;

using IVYNReportRecordPtr = IVYNSharePtrCastTemplate<IVYNReportAnalyze, std::shared_ptr<IVYNRecord>>;

// A row of "Report": a group (ItemType 0) or a report (1) under a group.
class VYNPROJECTORM_EXPORT IVYNReportAnalyze : public virtual IVYNRecordEx
{
public:
    IVYNReportAnalyze() = default;
    IVYNReportAnalyze(const IVYNReportAnalyze &) = default;
    IVYNReportAnalyze &operator=(const IVYNReportAnalyze &) = default;

    // The integer getters give 0 for an empty field.
    virtual int itemPID() const = 0;
    virtual int itemType() const = 0;
    virtual QString description() = 0;
    virtual void setDescription(const QString &description) = 0;
    virtual QString fileName() = 0;
    virtual void setFileName(const QString &fileName) = 0;
    virtual QString md5() = 0;
    virtual void setMd5(const QString &md5) = 0;
    // The rows with the ids 1 to 5 are the built-in reports.
    virtual bool isDefaultReport() const = 0;
    virtual void setItemType(int type) = 0;
    virtual void setItemPID(int pid) = 0;

protected:
    ~IVYNReportAnalyze() = default;
};
