#pragma once

#include <QString>

// What a password file holds. Valid when its text is a JSON object with both
// members; a member that is no JSON string leaves its field empty.
struct VYNPasswordFileAttr {
    bool valid = false;
    QString password;
    QString projectGuid;
};
