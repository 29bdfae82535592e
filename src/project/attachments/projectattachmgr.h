#pragma once

#include <QtGlobal>

namespace projectattachmgr {

enum VYNTaskType : qint32 { TaskUpload = 0, TaskDownload = 1 };

// Plain attachments are files of "ETender" or added by the user; report
// attachments are files of the report table.
enum VYNTaskFileType : qint32 { PlainAttachment = 1, ReportAttachment = 2 };

} // namespace projectattachmgr
