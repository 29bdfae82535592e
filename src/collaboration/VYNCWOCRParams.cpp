#include "VYNCWOCRParams.h"

#include "VYNCWFileService.h"

VYNCWOCRParams::VYNCWOCRParams(const QStringList &languages, OCRExportType exportType,
                               const QList<int> &pageIndexes, const QString &fileName, bool isTemplate)
    : m_fileName(fileName)
    , m_languages(languages)
    , m_exportType(exportType)
    , m_pageIndexes(pageIndexes)
    , m_isTemplate(isTemplate)
{
}

QString VYNCWOCRParams::fileName() const
{
    return m_fileName;
}

QString VYNCWOCRParams::languages() const
{
    return m_languages.join(QLatin1Char(','));
}

QString VYNCWOCRParams::exportType() const
{
    switch (m_exportType) {
    case CustomXmlExport:
        return QStringLiteral("customxml");
    case RtfExport:
        return QStringLiteral("rtf");
    case XlsxExport:
        return QStringLiteral("xlsx");
    case XmlExport:
        break;
    }
    return QStringLiteral("xml");
}

QList<int> VYNCWOCRParams::pageIndexes() const
{
    return m_pageIndexes;
}

QString VYNCWOCRParams::pageIndexesString() const
{
    QString text;
    for (int page : m_pageIndexes)
        text += QString::number(page - 1) + QLatin1Char(';');
    return text;
}

QString VYNCWOCRParams::fileMD5()
{
    if (m_md5.isEmpty())
        m_md5 = md5(m_fileName);
    return m_md5;
}

bool VYNCWOCRParams::isTemplate() const
{
    return m_isTemplate;
}

QString VYNCWOCRParams::md5(const QString &fileName)
{
    // The digest needs no server, so no back end has to be loaded for it.
    return VYNCWFileService::md5(fileName);
}
