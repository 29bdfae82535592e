#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNBusinessDelegate.h"
#include "IVYNField.h"

class IVYNSQLiteModel;
class VYNBusinessDelegates;

// The base of every delegate: bound to one database model and to the registry
// that made it, neither of which it owns.
class VYNBUSINESSDELEGATES_EXPORT VYNBusinessDelegate : public virtual IVYNBusinessDelegate
{
public:
    VYNBusinessDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    VYNBusinessDelegate(const VYNBusinessDelegate &) = delete;
    VYNBusinessDelegate &operator=(const VYNBusinessDelegate &) = delete;
    ~VYNBusinessDelegate() override;

    // Called once by the registry right after creating the delegate, before it is stored.
    virtual void initDelegate();

    IVYNSQLiteModel *model() const;
    VYNBusinessDelegates *owner() const;

    IVYNRecordPtr appendRecordItem(VYNRecordListItem &item) override;
    IVYNRecordPtr insertRecordItemEx(int index, VYNRecordListItem &item, bool flag) override;
    IVYNRecordPtr insertRecordItem(int index, VYNRecordListItem &item) override;
    IVYNTable *findTable(const QString &name) override;
    IVYNRecordPtr findRecordById(const QString &tableName, int id) override;

    // Writes the field's value into the named field of the record; a null field changes nothing.
    void copyFieldValueToRecord(const IVYNFieldPtr &field, const IVYNRecordPtr &record, const QString &fieldName);

    // Table writes from another thread run on the application's thread, whose
    // event loop must be running, and give their real result.
    static bool insertInModelThread(IVYNTable *table, int index, const IVYNRecordPtr &record, bool flag);
    static bool removeInModelThread(IVYNTable *table, const IVYNRecordList &records);

private:
    IVYNSQLiteModel *m_model;
    VYNBusinessDelegates *m_owner;
};
