#pragma once

#include "vyncoreex_global.h"

#include "VYNDictCustomItem.h"
#include "VYNXMLDocument.h"

#include <QObject>
#include <QString>

class VYNColumnInfo;
class VYNColumnStyle;
class VYNGridStyle;
class VYNGroupStyle;

// Reads a ".gss" style file into a grid style and writes it back. The document
// is kept from a read to the next write so that the file's version survives.
class VYNCOREEX_EXPORT VYNXMLIOGridStyle : public QObject
{
    Q_OBJECT

public:
    explicit VYNXMLIOGridStyle(const QString &file);
    ~VYNXMLIOGridStyle() override;

    QString file() const;
    void setFile(const QString &file);

public slots:
    // False, logged, when the file is missing or no readable XML; the style is
    // then left without groups and columns.
    bool readStyle(VYNGridStyle *style);
    // False, logged, when the file cannot be saved; the old file is kept.
    bool writeStyle(VYNGridStyle *style);

protected:
    void readGroupStyles(VYNGridStyle *style);
    VYNDictCustomItem readGroupStyle(KVDXMLNode &node);
    void readColumnStyles(VYNGridStyle *style);
    VYNDictCustomItem readColumnStyle(KVDXMLNode &node);
    void writeGroupStyles(VYNGridStyle *style);
    KVDXMLNode createGroupStyleNode(int groupID, VYNGroupStyle *group);
    void writeColumnStyles(VYNGridStyle *style);
    KVDXMLNode createColumnStyleNode(VYNColumnStyle *column);
    KVDXMLNode createColumnInfoNode(VYNColumnInfo *info);

private:
    KVDXMLNode getOrCreateDocumentElement();
    void clear();

    QString m_file;
    VYNXMLDocument m_doc;
};
