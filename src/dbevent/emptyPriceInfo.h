#pragma once

#include "vyndbeventservice_global.h"

#include <QList>
#include <QString>
#include <QVariant>

// The unpriced-item results of one bill element in one expand column (-1 for
// none), filled by the bill item delegate in two groups and kept by
// VYNBillItemEmptyPriceData. Unset slots read false or empty.
class VYNDBEVENTSERVICE_EXPORT emptyPriceInfo
{
public:
    enum emptyPriceCacheType : int {
        ValidItem = 0,
        EmptyPrice = 1,
        First = 2,
        ValidItemText = 3,
        EmptyPriceText = 4,
    };

    emptyPriceInfo(int billElementID, int expandColID);

    // True for an unset slot; only the types 0 to 4 exist.
    bool isNull(emptyPriceCacheType type) const;
    int getBillElementID() const { return m_billElementID; }
    int getExpandColID() const { return m_expandColID; }

    void setValidItem(bool on) { m_values[ValidItem] = on; }
    bool hasValidItem() const { return m_values.at(ValidItem).toBool(); }
    void setEmptyPrice(bool on) { m_values[EmptyPrice] = on; }
    bool isEmptyPrice() const { return m_values.at(EmptyPrice).toBool(); }
    void setFirst(bool on) { m_values[First] = on; }
    bool isFirst() const { return m_values.at(First).toBool(); }
    void setValidItemText(bool on) { m_values[ValidItemText] = on; }
    bool hasValidItemText() const { return m_values.at(ValidItemText).toBool(); }
    void setEmptyPriceText(const QString &text) { m_values[EmptyPriceText] = text; }
    QString getEmptyPriceText() const { return m_values.at(EmptyPriceText).toString(); }

private:
    int m_billElementID;
    int m_expandColID;
    QList<QVariant> m_values;
};
