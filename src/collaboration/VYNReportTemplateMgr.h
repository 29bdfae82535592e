#pragma once

#include "vyncollaboration_global.h"

#include "VYNTemplateInfo.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

// Stores report templates on the server and lists, renames, deletes and fetches them.
class VYNCOLLABORATION_EXPORT VYNReportTemplateMgr : public QObject
{
    Q_OBJECT

public:
    explicit VYNReportTemplateMgr(QObject *parent);
    ~VYNReportTemplateMgr() override;

    virtual bool uploadTemplate(VYNTemplateInfo &info, const QJsonObject &content, bool authorFromLogin) = 0;
    virtual bool downloadTemplate(const QString &templateId, QJsonObject &content) = 0;
    virtual bool queryTemplates(QList<VYNTemplateInfo> &templates) = 0;
    virtual bool deleteTemplates(const QStringList &templateIds) = 0;
    virtual bool deleteTemplate(const QString &templateId) = 0;
    virtual bool renameTemplate(const QString &templateId, const QString &name) = 0;
    virtual bool templateExists(const QString &name, bool &exists, VYNTemplateInfo &info) = 0;
    virtual bool templateExistsById(const QString &templateId, bool &exists, VYNTemplateInfo &info) = 0;

    void getLastError(int &code, QString &text) const;

signals:
    void templateInfoChanged(QList<VYNTemplateInfo> &lstTemplateInfo);

protected:
    void clearErrorInfo();

    // The status of the last failed request; 1 means no error.
    int m_errorCode = 1;
    QString m_errorText;
};
