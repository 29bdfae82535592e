#pragma once

#include "kvdcommon_global.h"

#include <QString>

#include <exception>

// What the maker's libraries throw when an operation cannot be carried out;
// the message says what failed.
class KVDCOMMON_EXPORT KVDException : public std::exception
{
public:
    explicit KVDException(const QString &message);
    ~KVDException() override;

    const QString &message() const { return m_message; }
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_what;
};
