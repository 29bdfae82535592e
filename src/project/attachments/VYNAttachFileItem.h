#pragma once

#include <QString>

// An attachment of the project: its local file and the MD5 of its content.
struct VYNAttachFileItem {
    QString filePath;
    QString md5;
};
