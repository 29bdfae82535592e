#pragma once

#include "vynsqlite_global.h"

#include "VYNEventHandlerType.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class IVYNRecord;

// Hears the field events of a table; only UiHandler handlers get batch calls.
class VYNSQLITE_EXPORT IVYNFieldEventHandler
{
public:
    IVYNFieldEventHandler() = default;
    IVYNFieldEventHandler(const IVYNFieldEventHandler &) = default;
    IVYNFieldEventHandler &operator=(const IVYNFieldEventHandler &) = default;
    virtual ~IVYNFieldEventHandler() = default;

    virtual VYNEventHandlerType GetHandlerType() { return NormalHandler; }
    virtual void BeforeUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                        const QString &fieldName, QVariant newValue, bool &accept) {}
    virtual void AfterUpdateFieldEvent(const std::shared_ptr<IVYNRecord> &record,
                                       const QString &fieldName) {}
    virtual void AfterUpdateFieldEvent_Batch(const std::shared_ptr<IVYNRecord> &record,
                                             const QStringList &fieldNames) {}
};
