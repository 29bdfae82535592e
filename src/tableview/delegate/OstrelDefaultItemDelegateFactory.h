#pragma once

#include "kvdtableview_global.h"

#include <QObject>

class OstrelDefaultItemDelegate;

// Makes the delegate of each page grid of a document view.
class KVDTABLEVIEW_EXPORT OstrelDefaultItemDelegateFactory : public QObject
{
    Q_OBJECT
public:
    OstrelDefaultItemDelegateFactory();
    ~OstrelDefaultItemDelegateFactory() override;

    // A new delegate, owned by the caller.
    virtual OstrelDefaultItemDelegate *createDelegate() = 0;
};
