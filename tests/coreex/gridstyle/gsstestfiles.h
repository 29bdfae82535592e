#pragma once

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QUuid>

#include <initializer_list>

namespace gsstest {

// One "ColumnStyle" element: leaf values of the column, then of its "ColumnInfo".
inline QString column(const QString &field, std::initializer_list<QPair<QString, QString>> values = {},
                      std::initializer_list<QPair<QString, QString>> info = {})
{
    QString text = QStringLiteral("<ColumnStyle>");
    for (const auto &value : values)
        text += QStringLiteral("<%1>%2</%1>").arg(value.first, value.second);
    text += QStringLiteral("<ColumnInfo><ColumnType>0</ColumnType><FieldName>%1</FieldName>").arg(field);
    for (const auto &value : info)
        text += QStringLiteral("<%1>%2</%1>").arg(value.first, value.second);
    return text + QStringLiteral("</ColumnInfo></ColumnStyle>");
}

// An expand column of cross table "Detail" on horizontal key `key`.
inline QString expandColumn(int key)
{
    return QStringLiteral("<ColumnStyle><Width>50</Width><GroupID>0</GroupID><ColumnInfo><ColumnType>1</ColumnType>"
                          "<FieldName>Value</FieldName><CrossTableName>Detail</CrossTableName>"
                          "<HorzTablePrimaryKeyID>%1</HorzTablePrimaryKeyID><CrossTableFieldName>Value"
                          "</CrossTableFieldName></ColumnInfo></ColumnStyle>")
        .arg(key);
}

inline QString group(int id, int status = 1)
{
    return QStringLiteral("<GroupStyle><GroupID>%1</GroupID><GroupStatus>%2</GroupStatus><GroupColor/></GroupStyle>")
        .arg(id)
        .arg(status);
}

// A whole file; a negative version leaves the attribute out, empty groups leave "GroupStyles" out.
inline QByteArray gss(int version, const QStringList &columns, const QStringList &groups = {})
{
    QString text = version < 0 ? QStringLiteral("<GridStyle>")
                               : QStringLiteral("<GridStyle version=\"%1\">").arg(version);
    if (!groups.isEmpty())
        text += QStringLiteral("<GroupStyles>") + groups.join(QString()) + QStringLiteral("</GroupStyles>");
    text += QStringLiteral("<ColumnStyles>") + columns.join(QString()) + QStringLiteral("</ColumnStyles>");
    return (text + QStringLiteral("</GridStyle>")).toUtf8();
}

inline bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A saved file as the upgrader left it: its version and each column's leaf values by element name.
struct Parsed
{
    QString version;
    QList<QMap<QString, QString>> columns;
    QStringList groupIds;

    QStringList keys() const
    {
        QStringList result;
        for (const auto &column : columns)
            result << (column.value(QStringLiteral("ColumnType")) == QLatin1String("1")
                           ? column.value(QStringLiteral("CrossTableName"))
                                 + column.value(QStringLiteral("HorzTablePrimaryKeyID"))
                           : column.value(QStringLiteral("FieldName")));
        return result;
    }
    QMap<QString, QString> byField(const QString &field) const
    {
        for (const auto &column : columns)
            if (column.value(QStringLiteral("FieldName")) == field)
                return column;
        return {};
    }
};

inline void leaves(const QDomElement &element, QMap<QString, QString> &values)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.firstChildElement().isNull())
            values.insert(child.tagName(), child.text());
        else
            leaves(child, values);
    }
}

inline Parsed parse(const QString &path)
{
    Parsed result;
    QDomDocument doc;
    doc.setContent(read(path));
    const QDomElement root = doc.documentElement();
    result.version = root.attribute(QStringLiteral("version"));
    const QDomElement groups = root.firstChildElement(QStringLiteral("GroupStyles"));
    for (QDomElement g = groups.firstChildElement(); !g.isNull(); g = g.nextSiblingElement())
        result.groupIds << g.firstChildElement(QStringLiteral("GroupID")).text();
    const QDomElement columns = root.firstChildElement(QStringLiteral("ColumnStyles"));
    for (QDomElement c = columns.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        QMap<QString, QString> values;
        leaves(c, values);
        result.columns << values;
    }
    return result;
}

// A style name no other test uses, so that default files beside the program do not collide.
inline QString uniqueStyleName(const QString &base)
{
    return base + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace gsstest
