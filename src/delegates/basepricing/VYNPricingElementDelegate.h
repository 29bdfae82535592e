#pragma once

#include "vynbusinessdelegates_global.h"

#include "IVYNPricingElementDelegate.h"
#include "VYNProjectDelegate.h"

#include <QSet>

// The category tree of the pricing resources ("PricingElement") with the
// divider rows that stand for its elements among the items.
class VYNBUSINESSDELEGATES_EXPORT VYNPricingElementDelegate : public VYNProjectDelegate,
                                                              public IVYNPricingElementDelegate
{
public:
    VYNPricingElementDelegate(IVYNSQLiteModel *model, VYNBusinessDelegates *owner);
    ~VYNPricingElementDelegate() override;

    IVYNRecordPtr createElement(const QString &description, int itemType, int itemKind, int parentId,
                                bool moveParentItems, int position, int dividerPosition) override;
    int itemType(const IVYNRecordPtr &element) override;
    int itemKind(const IVYNRecordPtr &element, bool ofRoot) override;
    IVYNRecordPtr findElement(int itemType, int itemKind) override;
    IVYNRecordPtr elementOfItem(const IVYNRecordPtr &item) override;
    IVYNRecordPtr dividerItem(int elementId) override;
    IVYNRecordPtr dividerItem(const IVYNRecordPtr &element) override;
    bool isDefaultSubcategory(int elementId) override;
    bool isDefaultSubcategory(const IVYNRecordPtr &element) override;
    bool isPricingItemSubcategory(const IVYNRecordPtr &element) override;
    bool isPricingItemSubcategory(int itemType, int itemKind) override;
    bool isUnitRateSubcategory(const IVYNRecordPtr &element) override;
    bool isUnitRateSubcategory(int itemType, int itemKind) override;
    bool isCompositeMaterialSubcategory(const IVYNRecordPtr &element) override;
    bool isCompositeMaterialSubcategory(int itemType, int itemKind) override;
    bool isCompositeLabourSubcategory(const IVYNRecordPtr &element) override;
    bool isCompositeLabourSubcategory(int itemType, int itemKind) override;
    bool isBaseResourceSubcategory(const IVYNRecordPtr &element) override;
    bool isBaseResourceSubcategory(int itemType, int itemKind) override;
    bool isBuiltInElement(const IVYNRecordPtr &element) override;
    IVYNRecordList descendants(const IVYNRecordPtr &element) override;
    IVYNRecordList leafElements(const IVYNRecordPtr &element) override;
    IVYNRecordPtr defaultSubcategory(pricingitem::VYNItemType type, bool create) override;
    IVYNRecordPtr defaultSubcategory(basepricingitem::VYNItemType type, bool create) override;
    IVYNRecordPtr defaultSubcategory(pricintElement::VYNItemKind kind, bool create) override;
    IVYNRecordList itemsOf(const IVYNRecordPtr &element) override;
    void removeElement(const IVYNRecordPtr &element) override;
    void removeElements(const IVYNRecordList &elements) override;
    bool hasUserSubcategories() override;
    IVYNRecordPtr ancestorOfType(int itemType, const IVYNRecordPtr &element) override;
    void copyElementValues(const IVYNRecordPtr &source, const IVYNRecordPtr &target) override;
    // Both the element and its divider row move, or neither.
    bool moveElement(const IVYNRecordPtr &element, const IVYNRecordPtr &target, bool after) override;
    int level(const IVYNRecordPtr &element) override;
    int subtreeHeight(const IVYNRecordPtr &element) override;
    IVYNRecordList subcategories() override;
    IVYNRecordList subcategoriesOfKind(int itemKind) override;
    bool hasSubcategoriesOfKind(int itemKind) override;

private:
    IVYNRecordList childElements(const IVYNRecordPtr &element);
    void collectDescendants(const IVYNRecordPtr &element, IVYNRecordList &list, QSet<int> &seen);
    void collectLeaves(const IVYNRecordPtr &element, IVYNRecordList &list, QSet<int> &seen);
    int heightOf(const IVYNRecordPtr &element, QSet<int> &path);
    void moveItemsIntoNewElement(const IVYNRecordPtr &parent, const IVYNRecordPtr &element);
};
