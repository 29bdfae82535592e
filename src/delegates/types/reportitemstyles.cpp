#include "reportitemstyles.h"

namespace reportitemstyles {

billitem::VYNItemType toBillItemType(VYNReportItemType type)
{
    switch (type) {
    case riBillHead:
        return billitem::biBillHead;
    case riElementHead:
        return billitem::biElementHead;
    case riHeading1:
    case riHeading2:
    case riHeading3:
    case riHeading4:
        return billitem::biHeading;
    case riBillItem:
        return billitem::biBillItem;
    case riBillSubItem:
        return billitem::biBillSubItem;
    case riNote:
        return billitem::biNote;
    case riUnitRateSubItem:
        return billitem::biUnitRateSubItem;
    default:
        return billitem::biNone;
    }
}

bool isHeading(VYNReportItemType type)
{
    return type >= riHeading1 && type <= riHeading4;
}

bool isBreakDown(VYNReportItemType type)
{
    return type >= riBreakdown && type <= riBreakdown2;
}

itemBreakdown::VYNItemType toBreakDownItemType(VYNReportItemType type)
{
    if (type == riBreakdown0)
        return itemBreakdown::ibType0;
    if (type == riBreakdown2)
        return itemBreakdown::ibType2;
    return itemBreakdown::ibType1;
}

VYNReportItemType toReportItemType(itemBreakdown::VYNItemType type)
{
    switch (type) {
    case itemBreakdown::ibType0:
        return riBreakdown0;
    case itemBreakdown::ibType1:
        return riBreakdown1;
    case itemBreakdown::ibType2:
        return riBreakdown2;
    default:
        return riNone;
    }
}

bool isFSPageCustomAreaItem(VYNReportItemType type)
{
    return type >= riFSCustom0 && type <= riFSCustom3;
}

const QList<VYNReportItemType> &reportAmountUnitsAreaItemTypes()
{
    static const QList<VYNReportItemType> types{riAmountUnits0, riAmountUnits1, riAmountUnits2};
    return types;
}

bool isAmountUnitsAreaItem(VYNReportItemType type)
{
    return reportAmountUnitsAreaItemTypes().contains(type);
}

QString fsPageItemTypeGUID(int index, const VYNReportItemType &type)
{
    switch (type) {
    case riFSCustom1: {
        const QString guid = QStringLiteral("{CE48D022-E0C0-4E2D-9DDC-37F7AF4949C7}");
        return index == 1 ? guid : guid + QString::number(index);
    }
    case riFSCustom2:
        return QStringLiteral("{38F75674-A4E8-47C7-B3E6-6B09DEF078EA}");
    case riFSCustom3:
        return QStringLiteral("{E7FE3598-3E70-49FB-AAB7-4C895BAF852E}");
    default:
        return QString();
    }
}

} // namespace reportitemstyles
