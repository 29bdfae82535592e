#pragma once

#include "nrkengine_global.h"

#include <QString>

#include <exception>
#include <string>

// Thrown by the engine for every failure: a text that is no valid expression,
// a variable without value, division by zero, a result that is not finite.
class NRKENGINE_EXPORT NRKException : public std::exception
{
public:
    explicit NRKException(const QString &message);

    const char *what() const noexcept override;
    QString message() const { return m_message; }

private:
    QString m_message;
    std::string m_what;
};
