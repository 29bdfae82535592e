#include "VYNAbstractTableViewOperIntf.h"

#include "VYNAbstractTableViewCopyOper.h"
#include "VYNAbstractTableViewCutOper.h"
#include "VYNAbstractTableViewPasteOper.h"
#include "VYNDefaultTableViewClipbrd.h"

VYNAbstractTableViewOperIntf::VYNAbstractTableViewOperIntf(VYNDefaultTableViewClipbrd *clipbrd) : m_clipbrd(clipbrd)
{
}

VYNAbstractTableViewOperIntf::~VYNAbstractTableViewOperIntf() = default;

void VYNAbstractTableViewOperIntf::execute(bool) {}

void VYNAbstractTableViewCopyOper::execute(bool withChildren)
{
    m_clipbrd->doBeforeCopy(TableViewCopy);
    m_clipbrd->fillCopyOrCutCellData();
    if (m_clipbrd->isRowsSelectedState())
        m_clipbrd->fillCopyOrCutRowData(withChildren);
}

void VYNAbstractTableViewCutOper::execute(bool withChildren)
{
    m_clipbrd->doBeforeCopy(TableViewCut);
    // Cells alone are not cut.
    if (m_clipbrd->isRowsSelectedState())
        m_clipbrd->fillCopyOrCutRowData(withChildren);
}

void VYNAbstractTableViewPasteOper::execute(bool)
{
    if (m_clipbrd->isCopyingRowState())
        m_clipbrd->doPasteRow();
    else
        m_clipbrd->doPasteCell();
}
