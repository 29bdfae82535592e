#pragma once

#include "vyncollaboration_global.h"

#include "VYNCWOCRParams.h"

#include <QObject>

// The OCR service of the loaded back end: recognises a batch of files and
// reports per page, per file and on errors.
class VYNCOLLABORATION_EXPORT VYNCWOCR : public QObject
{
    Q_OBJECT

public:
    VYNCWOCR();
    ~VYNCWOCR() override;

    // False when nothing could be started.
    virtual bool startOcr(QList<VYNCWOCRParams> files) = 0;
    virtual void stopOcr() = 0;

signals:
    void pageOcred(const QString &fileName, int pageIndex, const QString &ocredResultFileName, const bool &bTemplate);
    void finished(const QString &fileName, const bool &bTemplate);
    void error(const QString &fileName, int pageIndex, const QString &errorString, const bool &bTemplate);
    void remainTime(int remain);
};
