#include "VYNHttpForm.h"

VYNHttpForm::~VYNHttpForm() = default;

void VYNHttpForm::addPart(const QString &name, const QByteArray &content)
{
    m_parts.insert(name, content);
}

void VYNHttpForm::addFile(const QString &name, const QString &fileName, const QString &filePath)
{
    m_fileParts.insert(name, qMakePair(fileName, filePath));
}
