#pragma once

#include "vyncommon_global.h"

#include <exception>
#include <string>

// Thrown by value where utility code cannot go on. The message and location
// pointers are not copied: throwers pass string literals and __FILE__/__func__.
class VYNCOMMON_EXPORT VYNException : public std::exception
{
public:
    explicit VYNException(const char *message);
    VYNException(const VYNException &other);
    VYNException &operator=(const VYNException &other);
    ~VYNException() override;

    const char *what() const noexcept override;

    // Records the throw site and composes the what() text from it.
    void initBaseInfo(const char *file, const char *function, int line);

    const char *message() const { return m_message; }
    const char *file() const { return m_file; }
    const char *function() const { return m_function; }
    int line() const { return m_line; }

protected:
    void toWhatString();

private:
    std::string m_what;
    const char *m_message;
    const char *m_file = "unknow file";
    const char *m_function = "unknow func";
    int m_line = -1;
};

// Constructs, records the throw site and throws a copy.
#define VYN_THROW(message)                                                      \
    do {                                                                        \
        VYNException vynException_(message);                                    \
        vynException_.initBaseInfo(__FILE__, Q_FUNC_INFO, __LINE__);             \
        throw vynException_;                                                    \
    } while (false)
