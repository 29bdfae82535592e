#pragma once

#include "VYNXLSHeader.h"
#include "vyncommon_global.h"

#include <QList>
#include <QRect>

// The header block of a sheet, in append order.
class VYNCOMMON_EXPORT VYNXLSHeaders
{
public:
    VYNXLSHeaders() = default;
    ~VYNXLSHeaders();

    // The header of that name when there is one, unchanged; else the appended copy.
    VYNXLSHeader *append(const VYNXLSHeader &header);
    VYNXLSHeader *headers(int index) const;
    int indexOf(const QString &name) const;
    VYNXLSHeader *findHeader(const QString &name) const;
    void clear();
    int count() const;
    // The union of the header rectangles.
    QRect coords() const;
    int rowCount() const;

private:
    Q_DISABLE_COPY(VYNXLSHeaders)

    QList<VYNXLSHeader *> m_headers;
};
