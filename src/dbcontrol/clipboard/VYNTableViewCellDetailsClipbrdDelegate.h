#pragma once

#include "vyndbcontrol_global.h"

#include <QObject>

class IVYNTableViewCellCopyDelegate;
class VYNAbstractCellInfo;
class VYNAbstractCellsInfo;
class VYNAbstractTableView;

// Copies the details behind cells between records of the same field. The
// grid says which cells take part; the frame's cell copy delegate says how.
class VYNDBCONTROL_EXPORT VYNTableViewCellDetailsClipbrdDelegate : public QObject
{
    Q_OBJECT
public:
    VYNTableViewCellDetailsClipbrdDelegate(VYNAbstractTableView *view, QObject *parent);
    ~VYNTableViewCellDetailsClipbrdDelegate() override;

    // Not owned; null copies field values.
    void setDelegate(IVYNTableViewCellCopyDelegate *delegate);
    bool canCopyCellDetails();
    void copyCellDetails();
    bool isValid() const;
    bool canPasteCellDetails();
    void pasteCellDetails();
    void clear();

    virtual void copyCellInfo(VYNAbstractCellInfo *source, VYNAbstractCellInfo *target);
    virtual void doPasteCellDetails(VYNAbstractCellsInfo *source);

protected:
    void beforePasteCellDetails();
    void afterPasteCellDetails();
    bool isTraversalAsc(VYNAbstractCellsInfo *source, VYNAbstractCellsInfo *target);
    bool checkInfoValid(VYNAbstractCellInfo *info);

private:
    VYNAbstractCellsInfo *m_details = nullptr;
    VYNAbstractTableView *m_view;
    IVYNTableViewCellCopyDelegate *m_delegate = nullptr;
};
