#include "GFooterViewDelegate.h"

GFooterViewDelegate::GFooterViewDelegate(QObject *parent)
    : OstrelDefaultItemDelegate(parent)
{
}

GEditStyle GFooterViewDelegate::editStyle(const QModelIndex &, bool &) { return esNone; }
