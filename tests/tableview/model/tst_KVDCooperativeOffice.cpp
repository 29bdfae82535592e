#include "TestTableModel.h"

#include "KVDItemEditData.h"
#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(KVDEditRecords, CopiesCarryKindEditorAndCellsButNeverColourOrValue)
{
    TestTableModel m(2, 2);
    KVDItemEditData item(KVDEditData::ET_BEGIN_EDIT, m.index(1, 0));
    item.setEditor(QStringLiteral("ann"));
    item.setThemeColor(Qt::red);
    item.setEditData(42);
    const KVDItemEditData copy(item);
    EXPECT_EQ(copy.getEditIndex(), m.index(1, 0));
    EXPECT_EQ(copy.getEditor(), QStringLiteral("ann"));
    EXPECT_EQ(copy.getThemeColor(), QColor(Qt::green));
    EXPECT_FALSE(copy.getEditData().isValid());
    EXPECT_TRUE(copy == item);

    KVDItemEditData assigned(KVDEditData::ET_END_EDIT, QModelIndex());
    assigned.setThemeColor(Qt::yellow);
    assigned = item;
    EXPECT_EQ(assigned.getType(), KVDEditData::ET_BEGIN_EDIT);
    EXPECT_EQ(assigned.getThemeColor(), QColor(Qt::yellow));

    const KVDResizeEditData resize(KVDEditData::ET_COLUMN_RESIZE, 3, 120);
    const KVDResizeEditData resizeCopy(resize);
    EXPECT_EQ(resizeCopy.getSectionIndex(), 3);
    EXPECT_EQ(resizeCopy.getSectionSize(), 120);
    EXPECT_EQ(KVDEditData().getType(), KVDEditData::ET_NONE);
}

TEST(KVDCooperativeOffice, AnswersPerCellFromItsRecords)
{
    TestTableModel m(2, 2);
    const QModelIndex cell = m.index(0, 1);
    TestOffice office;
    EXPECT_FALSE(office.isCellEdited(cell));
    EXPECT_FALSE(office.getCellBorderColor(cell).isValid());
    EXPECT_FALSE(office.getCellBackgroundColor(cell).isValid());
    EXPECT_TRUE(office.getCellEditors(cell).isEmpty());

    KVDSelectEditData selectedByAnn(KVDEditData::ET_BEGIN_EDIT, cell);
    selectedByAnn.setEditor(QStringLiteral("Annabel"));
    selectedByAnn.setThemeColor(Qt::red);
    KVDItemEditData editedByAnn(KVDEditData::ET_BEGIN_EDIT, cell);
    editedByAnn.setEditor(QStringLiteral("Ann"));
    editedByAnn.setThemeColor(Qt::blue);
    KVDItemEditData againAnnabel(KVDEditData::ET_END_EDIT, cell);
    againAnnabel.setEditor(QStringLiteral("Annabel"));

    // A begin record that is no item record does not count as an edit.
    office.cellRecords = {&selectedByAnn};
    EXPECT_FALSE(office.isCellEdited(cell));

    office.cellRecords = {&selectedByAnn, &editedByAnn, &againAnnabel};
    EXPECT_TRUE(office.isCellEdited(cell));
    EXPECT_EQ(office.getCellBackgroundColor(cell), QColor(Qt::lightGray));
    EXPECT_EQ(office.getCellBorderColor(cell), QColor(Qt::red));
    // Whole names: "Ann" is listed although "Annabel" contains it.
    EXPECT_EQ(office.getCellEditors(cell), QStringLiteral("Annabel,Ann"));
}

TEST(KVDCooperativeOffice, DistributesArrivingRecordsToEachObserverOnce)
{
    TestTableModel first(2, 2), second(2, 2);
    TestOffice office;
    office.receiveEditEvent(nullptr); // no observers: nothing happens
    office.attach(&first);
    office.attach(&first);
    office.attach(&second);
    office.dettach(&second);
    office.dettach(&second);
    QSignalSpy firstChanges(&first, &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanges(&second, &QAbstractItemModel::dataChanged);
    KVDItemEditData record(KVDEditData::ET_END_EDIT, first.index(1, 1));
    office.receiveEditEvent(&record);
    EXPECT_EQ(firstChanges.count(), 1);
    EXPECT_EQ(secondChanges.count(), 0);
    EXPECT_TRUE(office.canEditCellSameTime());
    office.setCanEditCellSameTime(false);
    EXPECT_FALSE(office.canEditCellSameTime());
}
