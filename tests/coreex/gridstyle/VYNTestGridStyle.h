#pragma once

#include "VYNDictCustomItem.h"
#include "VYNSimpleGridStyle.h"

#include <QPair>
#include <QStringList>

#include <initializer_list>

namespace vyntest {

// The item a style file element gives, built in code.
inline VYNDictCustomItem item(std::initializer_list<QPair<const char *, const char *>> values)
{
    VYNDictCustomItem result;
    for (const auto &value : values)
        result.setAsString(QString::fromUtf8(value.first), QString::fromUtf8(value.second));
    return result;
}

// Opens the protected steps that the file reader and derived styles use.
class GridStyle : public VYNSimpleGridStyle
{
public:
    using VYNGridStyle::addColumnStyle;
    using VYNGridStyle::addGroupStyle;
    using VYNGridStyle::getColumnInsertIndex;
    using VYNGridStyle::moveColumn;

    VYNColumnStyle *addColumn(std::initializer_list<QPair<const char *, const char *>> values)
    {
        VYNDictCustomItem column = item(values);
        return addColumnStyle(column);
    }

    VYNGroupStyle *addGroup(std::initializer_list<QPair<const char *, const char *>> values)
    {
        VYNDictCustomItem group = item(values);
        return addGroupStyle(group);
    }

    // Plain visible columns named by their field names.
    void addFields(const QStringList &names)
    {
        for (const QString &name : names) {
            VYNDictCustomItem column;
            column.setAsString(QStringLiteral("FieldName"), name);
            column.setAsString(QStringLiteral("Visible"), QStringLiteral("true"));
            addColumnStyle(column);
        }
    }

    QStringList names() const
    {
        QStringList result;
        for (int i = 0; i < columnStyleCount(); ++i)
            result << columnStyle(i)->onlyName();
        return result;
    }
};

} // namespace vyntest
