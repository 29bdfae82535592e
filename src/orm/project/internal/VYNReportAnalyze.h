#pragma once

#include "vynprojectorm_global.h"

#include "IVYNReportAnalyze.h"
#include "VYNRecordEx.h"

class VYNPROJECTORM_EXPORT VYNReportAnalyze : public VYNRecordEx, public IVYNReportAnalyze
{
public:
    explicit VYNReportAnalyze(IVYNTable *table);
    VYNReportAnalyze(IVYNTable *table, const QSqlRecord &row);
    ~VYNReportAnalyze() override;

    int itemPID() const override;
    int itemType() const override;
    QString description() override;
    void setDescription(const QString &description) override;
    QString fileName() override;
    void setFileName(const QString &fileName) override;
    QString md5() override;
    void setMd5(const QString &md5) override;
    bool isDefaultReport() const override;
    void setItemType(int type) override;
    void setItemPID(int pid) override;
};
