#pragma once

class VYNCell;
class VYNSheet;
struct VYNExcelRow;

enum VYNNotifyMode { NotifyNone = 0, NotifyUpper = 1, NotifyLower = 2 };

enum VYNCellNotification { CellLinked = 0, CellUnlinked = 1, CellUpdated = 2 };

// The caller of a row notice picks its kind; 2 is the notice to the nearest deeper row.
typedef int VYNRowNotification;

typedef void (*VYNCellNotifyEvent)(VYNSheet *sheet, VYNCell *source, VYNCell *target, VYNCellNotification kind);
typedef void (*VYNRowNotifyEvent)(VYNSheet *sheet, VYNExcelRow row, int value, VYNExcelRow other,
                                  VYNRowNotification kind);
