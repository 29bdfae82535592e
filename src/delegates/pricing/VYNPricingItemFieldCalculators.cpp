#include "VYNPricingItemFieldCalculators.h"

#include "IVYNFieldSchema.h"
#include "IVYNTable.h"
#include "IVYNTableSchema.h"
#include "VYNLog.h"
#include "VYNPricingItemDelegate.h"
#include "VYNPricingItemDelegatePrivate.h"
#include "VYNPricingItemFieldCalculator.h"

VYNPricingItemFieldCalculators::VYNPricingItemFieldCalculators(VYNPricingItemDelegate &q,
                                                               VYNPricingItemDelegatePrivate &d)
    : q(q)
    , d(d)
{
}

void VYNPricingItemFieldCalculators::installFieldCalculators()
{
    IVYNTableSchema *schema = d.pricingItemTable ? d.pricingItemTable->getTableSchema() : nullptr;
    if (!schema) {
        VYN_LOG_ERROR(QStringLiteral("The project has no PricingItem table; no calculated fields were installed"));
        return;
    }
    // The field schema takes the new calculator over.
    for (int i = 0; i < schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        const QString name = field->getFieldName();
        if (name == QLatin1String("AdjustQty") || name == QLatin1String("AdjustAmount")
            || name == QLatin1String("MarkupAmount"))
            field->setCalculator(new VYNPricingItemFieldCalculator(&q, name), faNormal);
        else if (name == QLatin1String("PctProfit") || name == QLatin1String("FixProfit")
                 || name == QLatin1String("Rate"))
            field->setNullCalculator(new VYNPricingItemFieldCalculator(&q, name), faNormal);
    }
}

void VYNPricingItemFieldCalculators::removeFieldCalculators()
{
    IVYNTableSchema *schema = d.pricingItemTable ? d.pricingItemTable->getTableSchema() : nullptr;
    for (int i = 0; schema && i < schema->fieldCount(false); ++i) {
        IVYNFieldSchema *field = schema->getFieldSchema(i);
        auto *calculator = dynamic_cast<VYNPricingItemFieldCalculator *>(field->getCalculator());
        if (!calculator || calculator->owner() != &q)
            continue;
        if (field->getFieldType() == ftNullCalc)
            field->setNullCalculator(nullptr, field->getFieldAttrType());
        else
            field->setCalculator(nullptr, field->getFieldAttrType());
    }
}
