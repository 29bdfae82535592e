#pragma once

#include "vyncollaboration_global.h"

#include <QList>
#include <QString>
#include <QStringList>

// One file of an OCR batch.
class VYNCOLLABORATION_EXPORT VYNCWOCRParams
{
public:
    enum OCRExportType : int { CustomXmlExport = 0, XmlExport = 1, RtfExport = 2, XlsxExport = 3 };

    VYNCWOCRParams() = default;
    VYNCWOCRParams(const QStringList &languages, OCRExportType exportType, const QList<int> &pageIndexes,
                   const QString &fileName, bool isTemplate);

    QString fileName() const;
    // The languages joined with ",".
    QString languages() const;
    // The result format as the OCR service names it; unknown types give "xml".
    QString exportType() const;
    QList<int> pageIndexes() const;
    // Each page counted from 0, each followed by ";".
    QString pageIndexesString() const;
    // Computed on first need and kept once it is known.
    QString fileMD5();
    bool isTemplate() const;

private:
    static QString md5(const QString &fileName);

    QString m_fileName;
    QStringList m_languages;
    OCRExportType m_exportType = XmlExport;
    QList<int> m_pageIndexes;
    QString m_md5;
    bool m_isTemplate = false;
};
