#pragma once

#include "KVDEditData.h"

class KVDTABLEVIEW_EXPORT KVDResizeEditData : public KVDEditData
{
public:
    KVDResizeEditData(EDIT_TYPE type, int sectionIndex, int sectionSize);
    KVDResizeEditData(const KVDResizeEditData &other);
    KVDResizeEditData(KVDResizeEditData &&other);
    KVDResizeEditData &operator=(const KVDResizeEditData &other);
    KVDResizeEditData &operator=(KVDResizeEditData &&other);

    int getSectionIndex() const;
    int getSectionSize() const;
};
