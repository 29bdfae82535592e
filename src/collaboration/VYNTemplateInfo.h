#pragma once

#include "vyncollaboration_global.h"

#include <QString>

// A report template stored on the server; the server's JSON keys are given per field.
struct VYNCOLLABORATION_EXPORT VYNTemplateInfo
{
    QString templateId;     // "templateID"
    int type = -1;          // "type"
    QString name;           // "name"
    QString author;         // "author"
    QString authorEmail;    // "authorEmail"
    QString projectVersion; // "projectVersion"
    QString md5;            // "md5"
    QString createDate;     // "createDate"
    QString lastModifyDate; // "lastModifyDate"
};
