#pragma once

#include "vyncommon_global.h"

#include "IVYNSimpleTableSchema.h"

#include <QMap>
#include <QStringList>

class VYNCOMMON_EXPORT IVYNSimpleTableSchemaImpl : public IVYNSimpleTableSchema
{
public:
    IVYNSimpleTableSchemaImpl() = default;
    ~IVYNSimpleTableSchemaImpl() override;

    QString name() const override;
    void setName(const QString &name) override;
    void addField(const QString &name) override;
    void removeField(const QString &name) override;
    // Renaming to another existing field's name is refused: names stay unique.
    void renameField(const QString &oldName, const QString &newName) override;
    bool hasField(const QString &name) const override;
    int fieldCount() const override;
    QString fields(int index) const override;

protected:
    void insertField(int position, const QString &name);

private:
    void updatePositions();

    QString m_name;
    QMap<QString, int> m_positions;
    QStringList m_fields;
};
