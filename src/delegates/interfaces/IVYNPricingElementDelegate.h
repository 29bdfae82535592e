#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNProjectDelegate.h"
#include "basepricingitem.h"
#include "pricingitem.h"
#include "pricintElement.h"

#include <QString>

// The pricing categories of a project ("PricingElement"): large categories,
// their default subcategories and user subcategories, with their divider rows
// in the item tables. Delegate id 6.
class VYNBUSINESSDELEGATES_EXPORT IVYNPricingElementDelegate : public virtual IVYNProjectDelegate
{
public:
    IVYNPricingElementDelegate() = default;
    IVYNPricingElementDelegate(const IVYNPricingElementDelegate &) = default;
    IVYNPricingElementDelegate &operator=(const IVYNPricingElementDelegate &) = default;

    virtual IVYNRecordPtr createElement(const QString &description, int itemType, int itemKind, int parentId,
                                        bool moveParentItems, int position, int dividerPosition) = 0;
    virtual int itemType(const IVYNRecordPtr &element) = 0;
    virtual int itemKind(const IVYNRecordPtr &element, bool ofRoot) = 0;
    virtual IVYNRecordPtr findElement(int itemType, int itemKind) = 0;
    virtual IVYNRecordPtr elementOfItem(const IVYNRecordPtr &item) = 0;
    virtual IVYNRecordPtr dividerItem(int elementId) = 0;
    virtual IVYNRecordPtr dividerItem(const IVYNRecordPtr &element) = 0;
    virtual bool isDefaultSubcategory(int elementId) = 0;
    virtual bool isDefaultSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isPricingItemSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isPricingItemSubcategory(int itemType, int itemKind) = 0;
    virtual bool isUnitRateSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isUnitRateSubcategory(int itemType, int itemKind) = 0;
    virtual bool isCompositeMaterialSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isCompositeMaterialSubcategory(int itemType, int itemKind) = 0;
    virtual bool isCompositeLabourSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isCompositeLabourSubcategory(int itemType, int itemKind) = 0;
    virtual bool isBaseResourceSubcategory(const IVYNRecordPtr &element) = 0;
    virtual bool isBaseResourceSubcategory(int itemType, int itemKind) = 0;
    virtual bool isBuiltInElement(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList descendants(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList leafElements(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordPtr defaultSubcategory(pricingitem::VYNItemType type, bool create) = 0;
    virtual IVYNRecordPtr defaultSubcategory(basepricingitem::VYNItemType type, bool create) = 0;
    virtual IVYNRecordPtr defaultSubcategory(pricintElement::VYNItemKind kind, bool create) = 0;
    virtual IVYNRecordList itemsOf(const IVYNRecordPtr &element) = 0;
    virtual void removeElement(const IVYNRecordPtr &element) = 0;
    virtual void removeElements(const IVYNRecordList &elements) = 0;
    virtual bool hasUserSubcategories() = 0;
    virtual IVYNRecordPtr ancestorOfType(int itemType, const IVYNRecordPtr &element) = 0;
    virtual void copyElementValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target) = 0;
    virtual bool moveElement(const IVYNRecordPtr &element, const IVYNRecordPtr &target, bool after) = 0;
    virtual int level(const IVYNRecordPtr &element) = 0;
    virtual int subtreeHeight(const IVYNRecordPtr &element) = 0;
    virtual IVYNRecordList subcategories() = 0;
    virtual IVYNRecordList subcategoriesOfKind(int itemKind) = 0;
    virtual bool hasSubcategoriesOfKind(int itemKind) = 0;
};
