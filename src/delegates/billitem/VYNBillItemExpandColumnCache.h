#pragma once

#include "IVYNRecord.h"

#include <QHash>
#include <QMap>
#include <QString>

class IVYNTable;
class VYNBillItemDelegatePrivate;

// The expand columns that the bill item delegate keeps at hand: the project's
// special columns of kinds 6 and 7, read once; the amount and rate columns of
// one bill element while many of its items change; and, while a paste of cell
// details is open, the rate columns of each bill element with their
// descriptions.
class VYNBillItemExpandColumnCache
{
public:
    explicit VYNBillItemExpandColumnCache(VYNBillItemDelegatePrivate &d);
    VYNBillItemExpandColumnCache(const VYNBillItemExpandColumnCache &) = delete;
    VYNBillItemExpandColumnCache &operator=(const VYNBillItemExpandColumnCache &) = delete;

    void loadSpecialColumns(const QString &projectGuid);
    // Null when the project has no column of the kind.
    IVYNRecordPtr specialColumn(int kind) const;

    void beginElement(const IVYNRecordPtr &element);
    void endElement();
    // The amount (kind 1) or rate columns whose formulas a change of the item may
    // reach: those of the held element while one is held.
    IVYNRecordList columnsForRecalc(const IVYNRecordPtr &item, int kind);

    void beginPaste();
    void endPaste();
    IVYNRecordList rateColumnsOfElement(int billElementId);
    IVYNRecordPtr matchByDescription(const IVYNRecordPtr &column, int billElementId, const IVYNRecordList &candidates);

private:
    VYNBillItemDelegatePrivate &d;
    IVYNTable *const expandColumnTable;
    QMap<int, IVYNRecordPtr> projectExpandColumns;
    bool elementCacheActive = false;
    IVYNRecordList elementAmountColumns;
    IVYNRecordList elementRateColumns;
    bool pasteCacheActive = false;
    QHash<int, IVYNRecordList> pasteRateColumns;
    QHash<int, QHash<QString, IVYNRecordPtr>> pasteColumnsByDescription;
};
