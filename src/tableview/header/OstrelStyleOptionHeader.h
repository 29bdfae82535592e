#pragma once

#include "kvdtableview_global.h"

#include <QString>
#include <QStyleOptionHeader>

// A header section's style option with the place of its sort arrow.
class KVDTABLEVIEW_EXPORT OstrelStyleOptionHeader : public QStyleOptionHeader
{
public:
    OstrelStyleOptionHeader() = default;

    int sortArrowAlignment = Qt::AlignVCenter;
    QString text;
};
