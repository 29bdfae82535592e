#pragma once

#include <QList>
#include <QMetaType>

#include <memory>

class IVYNRecord;

// Spelled out because the clipboard signals are connected by these names.
using IVYNRecordPtr = std::shared_ptr<IVYNRecord>;
using IVYNRecordPtrList = QList<IVYNRecordPtr>;
