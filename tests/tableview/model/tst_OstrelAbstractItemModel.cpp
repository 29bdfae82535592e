#include "TestTableModel.h"

#include "IKVDItemStyleDataChangeEvent.h"
#include "KVDItemDataRole.h"
#include "KVDItemEditData.h"
#include "KVDRangeFillingEditData.h"
#include "KVDResizeEditData.h"
#include "KVDSelectEditData.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// A two-level tree: rows 0 and 1 at the top, each with three children.
class TestTreeModel : public OstrelAbstractItemModel
{
public:
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (row < 0 || column != 0 || row >= rowCount(parent))
            return QModelIndex();
        return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
    }
    QModelIndex parent(const QModelIndex &child) const override
    {
        return child.internalId() == 0 ? QModelIndex() : createIndex(int(child.internalId()) - 1, 0, quintptr(0));
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        if (!parent.isValid())
            return 2;
        return parent.internalId() == 0 ? 3 : 0;
    }
    int columnCount(const QModelIndex & = QModelIndex()) const override { return 1; }
    void resetAll()
    {
        beginResetModel();
        endResetModel();
    }
};

class TestStyle : public IKVDItemStyleObject
{
public:
    QVariant value(int, const KVDItemStyleState &) const override { return QVariant(); }
    void addChangeListener(IKVDItemStyleDataChangeEvent *l) override { listener = l; }
    void removeChangeListener(IKVDItemStyleDataChangeEvent *l) override
    {
        if (listener == l)
            listener = nullptr;
    }
    IKVDItemStyleDataChangeEvent *listener = nullptr;
};

int checkState(const QAbstractItemModel &m, const QModelIndex &i)
{
    return m.data(i, Qt::CheckStateRole).toInt();
}

} // namespace

TEST(OstrelAbstractItemModel, TristateChecksWalkUpAndDown)
{
    TestTreeModel m;
    m.setShowCheckBox(true);
    m.setIsTristate(true);
    m.setRecursiveCheck(true);
    const QModelIndex top = m.index(0, 0);
    const QModelIndex c0 = m.index(0, 0, top), c1 = m.index(1, 0, top), c2 = m.index(2, 0, top);

    QSignalSpy layouts(&m, &QAbstractItemModel::layoutChanged);
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(m.setData(c0, int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(checkState(m, top), Qt::PartiallyChecked);
    m.setData(c1, int(Qt::Checked), Qt::CheckStateRole);
    m.setData(c2, int(Qt::Checked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, top), Qt::Checked);
    EXPECT_EQ(layouts.count(), 3);
    EXPECT_EQ(changes.count(), 0);

    m.setData(c1, int(Qt::Unchecked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, top), Qt::PartiallyChecked);

    // Checking the parent checks its whole subtree.
    m.setData(top, int(Qt::Checked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, c1), Qt::Checked);
    m.setData(top, int(Qt::Unchecked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, c0), Qt::Unchecked);

    // A partial mark on a child is not kept on the child itself.
    m.setData(c2, int(Qt::PartiallyChecked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, c2), Qt::Unchecked);
    EXPECT_EQ(checkState(m, top), Qt::PartiallyChecked);
}

TEST(OstrelAbstractItemModel, ExcludedItemsAndRolesWithoutCheckBoxes)
{
    TestTableModel m(2, 2);
    const QModelIndex a = m.index(0, 0);
    EXPECT_FALSE(m.data(a, Qt::CheckStateRole).isValid());
    EXPECT_EQ(m.data(a, CheckBoxAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(m.data(QModelIndex(), CheckBoxAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(m.data(a, ItemStyleDataRole).isValid());
    EXPECT_FALSE(m.flags(a) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(m.flags(a) & Qt::ItemIsDragEnabled);

    m.setShowCheckBox(true);
    EXPECT_TRUE(m.setData(a, true, ExcludeFromCheckRole));
    m.setData(a, int(Qt::Checked), Qt::CheckStateRole);
    EXPECT_EQ(checkState(m, a), Qt::Unchecked);
    EXPECT_TRUE(m.data(a, IsExcludedFromCheckRole).toBool());
    m.setData(a, true, IncludeInCheckRole);
    EXPECT_EQ(checkState(m, a), Qt::Checked);

    TestTableModel other(1, 1);
    EXPECT_FALSE(m.setData(other.index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(m.flags(other.index(0, 0)), Qt::NoItemFlags);
}

TEST(OstrelAbstractItemModel, ResetEmptiesTheCheckSets)
{
    TestTreeModel m;
    m.setShowCheckBox(true);
    const QModelIndex top = m.index(1, 0);
    m.setData(top, int(Qt::Checked), Qt::CheckStateRole);
    m.setData(m.index(0, 0), true, ExcludeFromCheckRole);
    ASSERT_EQ(checkState(m, top), Qt::Checked);
    m.resetAll();
    EXPECT_EQ(checkState(m, m.index(1, 0)), Qt::Unchecked);
    EXPECT_FALSE(m.data(m.index(0, 0), IsExcludedFromCheckRole).toBool());
}

TEST(OstrelAbstractItemModel, EditRecordsBecomeSignals)
{
    TestTableModel m(4, 4);
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy resized(&m, &OstrelAbstractItemModel::sectionResized);
    std::vector<Qt::Orientation> orientations;
    QObject::connect(&m, &OstrelAbstractItemModel::sectionResized,
                     [&](Qt::Orientation o, int, int) { orientations.push_back(o); });
    const QModelIndex a = m.index(1, 1), b = m.index(2, 3), e = m.index(3, 3);

    KVDItemEditData begin(KVDEditData::ET_BEGIN_EDIT, a);
    m.onReceiveEditEvent(&begin);
    KVDSelectEditData select(KVDEditData::ET_SELECT, b);
    m.onReceiveEditEvent(&select);
    KVDRangeFillingEditData fillEnd(a, b, e);
    m.onReceiveEditEvent(&fillEnd);
    ASSERT_EQ(changes.count(), 4);
    EXPECT_EQ(changes[0][0].toModelIndex(), a);
    EXPECT_EQ(changes[1][0].toModelIndex(), b);
    EXPECT_EQ(changes[2][1].toModelIndex(), b);
    EXPECT_EQ(changes[3][1].toModelIndex(), e);

    KVDResizeEditData rows(KVDEditData::ET_ROW_RESIZE, 3, 40);
    m.onReceiveEditEvent(&rows);
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(orientations.at(0), Qt::Vertical);
    EXPECT_EQ(resized[0][1].toInt(), 3);
    EXPECT_EQ(resized[0][2].toInt(), 40);

    // A record whose class does not fit its kind, or of an unknown kind, is ignored.
    KVDSelectEditData wrongClass(KVDEditData::ET_BEGIN_EDIT, a);
    m.onReceiveEditEvent(&wrongClass);
    KVDEditData unknown(KVDEditData::EDIT_TYPE(9), QString());
    m.onReceiveEditEvent(&unknown);
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(resized.count(), 1);
}

TEST(OstrelAbstractItemModel, StyleObjectChangesRepaintTheModelAndOfficeTravelsInRole)
{
    auto style = std::make_shared<TestStyle>();
    TestOffice office;
    {
        TestTableModel m(3, 2);
        m.office = &office;
        m.setItemStyleData(KVDItemStyleData(style));
        ASSERT_EQ(style->listener, static_cast<IKVDItemStyleDataChangeEvent *>(&m));
        EXPECT_TRUE(m.data(QModelIndex(), ItemStyleDataRole).value<KVDItemStyleData>().object() == style.get());
        EXPECT_TRUE(m.headerData(0, Qt::Horizontal, ItemStyleDataRole).isValid());
        QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
        style->listener->onStyleDataChanged();
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes[0][1].toModelIndex(), m.index(2, 1));
        EXPECT_EQ(m.data(QModelIndex(), CooperativeOfficeRole).value<IKVDCooperativeOfficeInterface *>(),
                  static_cast<IKVDCooperativeOfficeInterface *>(&office));
    }
    EXPECT_EQ(style->listener, nullptr);
}
