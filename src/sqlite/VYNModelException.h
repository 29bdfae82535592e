#pragma once

#include "vynsqlite_global.h"

#include <QString>

// The record model's only exception, thrown by value for misuse (a write to
// "recno", a failed type assertion, a failed cascade removal).
class VYNSQLITE_EXPORT VYNModelException
{
public:
    explicit VYNModelException(const QString &message);
    VYNModelException(const VYNModelException &other);
    VYNModelException(VYNModelException &&other) noexcept;
    VYNModelException &operator=(const VYNModelException &other);
    VYNModelException &operator=(VYNModelException &&other) noexcept;
    ~VYNModelException();

    QString getMessage() const;

private:
    QString m_message;
};
