#include "VYNColumnStyle.h"
#include "VYNGroupStyle.h"
#include "VYNTestGridStyle.h"
#include "VYNXMLDocument.h"
#include "VYNXMLIOGridStyle.h"
#include "vyntestfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using vyntest::GridStyle;

namespace {
// A style bound to its file as the style file delegates bind them.
struct BoundStyle
{
    explicit BoundStyle(const QString &path)
        : io(path)
    {
        QObject::connect(&style, &VYNGridStyle::readStyle, &io, &VYNXMLIOGridStyle::readStyle);
        QObject::connect(&style, &VYNGridStyle::writeStyle, &io, &VYNXMLIOGridStyle::writeStyle);
    }
    GridStyle style;
    VYNXMLIOGridStyle io;
};

// The child element names of the element at the path of names below the root.
QStringList childNames(const QString &file, const QStringList &path = {})
{
    VYNXMLDocument doc;
    if (!doc.loadFromFile(file))
        return {QStringLiteral("<unreadable>")};
    KVDXMLNode node = doc.documentElement();
    for (const QString &name : path) {
        if (name.startsWith(QLatin1Char('#'))) {
            node = node.childNodes().at(name.mid(1).toInt());
        } else {
            node = VYNXMLDocument::findChildElement(node, name);
        }
    }
    QStringList names;
    for (int i = 0; i < node.childNodes().count(); ++i)
        names << node.childNodes().at(i).nodeName();
    return names;
}

QString rootVersion(const QString &file)
{
    VYNXMLDocument doc;
    doc.loadFromFile(file);
    return doc.documentElement().attribute(QStringLiteral("version"), QStringLiteral("<none>"));
}

const QByteArray kFixture = R"(<?xml version="1.0" encoding="UTF-8"?>
<GridStyle version="7">
  <GroupStyles>
    <GroupStyle><GroupID>2</GroupID><GroupStatus>0</GroupStatus><GroupColor>#e0e0ff</GroupColor></GroupStyle>
    <GroupStyle><GroupID>1</GroupID><GroupStatus>1</GroupStatus><GroupColor></GroupColor><GroupType>3</GroupType></GroupStyle>
  </GroupStyles>
  <ColumnStyles>
    <ColumnStyle><Visible>true</Visible><Width>80</Width><Color>#ffffff</Color><SortOrder>2</SortOrder><GroupID>0</GroupID>
      <ColumnInfo><ColumnType>0</ColumnType><FieldName>Code</FieldName><CrossTableName>Stray</CrossTableName></ColumnInfo></ColumnStyle>
    <ColumnStyle><Width>60</Width><Color/><GroupHeader>true</GroupHeader><Visible>true</Visible><GroupID>1</GroupID>
      <ColumnInfo><ColumnType>0</ColumnType><FieldName>profitamt</FieldName></ColumnInfo></ColumnStyle>
    <ColumnStyle><Visible>false</Visible><Width>40</Width><Color/><GroupID>1</GroupID>
      <ColumnInfo><ColumnType>2</ColumnType><FieldName>Contract|Qty &amp; &lt;Rate&gt;</FieldName></ColumnInfo></ColumnStyle>
    <ColumnStyle><GroupID>2</GroupID><ColumnInfo><FieldName>Unit</FieldName><ColumnType>0</ColumnType></ColumnInfo>
      <Color>red</Color><Width>30</Width><GroupHeader>true</GroupHeader><Visible>true</Visible></ColumnStyle>
    <ColumnStyle><Visible>true</Visible><Width>90</Width><Color/><GroupID>2</GroupID>
      <ColumnInfo><ColumnType>1</ColumnType><FieldName>Value</FieldName><HorzTableName>BEExpandColumn</HorzTableName>
        <HorzTablePrimaryKeyID>57</HorzTablePrimaryKeyID><CrossTableName>BEExpandColumnDetail</CrossTableName>
        <CrossTablePointMasterTableFKName>BillItemID</CrossTablePointMasterTableFKName>
        <CrossTablePointHorzTableFKName>ExpandColumnID</CrossTablePointHorzTableFKName>
        <CrossTableFieldName>Value</CrossTableFieldName><GroupTableName>GridGroup</GroupTableName>
        <GroupDetailTableName>GridGroupDetail</GroupDetailTableName></ColumnInfo></ColumnStyle>
  </ColumnStyles>
</GridStyle>
)";

class XMLIOGridStyle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("BillItemViewStyle.gss"));
    }
    QTemporaryDir dir;
    QString path;
};
} // namespace

TEST_F(XMLIOGridStyle, ReadsEveryKeyOfTheFormat)
{
    ASSERT_TRUE(vyntest::writeFile(path, kFixture));
    BoundStyle bound(path);
    GridStyle &style = bound.style;
    style.readData();

    ASSERT_EQ(style.columnStyleCount(), 5);
    ASSERT_EQ(style.groupStyleCount(), 2);
    EXPECT_EQ(style.names(), (QStringList{"Code", "profitamt", "Contract|Qty & <Rate>", "Unit",
                                          "BEExpandColumnDetail_57_Value"}));

    const VYNColumnStyle *code = style.columnStyle(0);
    EXPECT_TRUE(code->visible());
    EXPECT_EQ(code->width(), 80);
    EXPECT_EQ(code->color(), QStringLiteral("#ffffff"));
    EXPECT_EQ(code->sortOrder(), 2);
    EXPECT_EQ(code->crossTableName(), QString()); // not taken for a normal column

    EXPECT_TRUE(style.columnStyle(2)->isVirtualColumn());
    EXPECT_FALSE(style.columnStyle(2)->visible());

    // Children in another order read the same.
    const VYNColumnStyle *unit = style.columnStyle(3);
    EXPECT_TRUE(unit->groupHeader());
    EXPECT_TRUE(unit->visible());
    EXPECT_EQ(unit->width(), 30);
    EXPECT_EQ(unit->color(), QStringLiteral("red"));
    EXPECT_EQ(unit->sortOrder(), -1);

    const VYNColumnStyle *expand = style.columnStyle(4);
    EXPECT_EQ(expand->horzTableName(), QStringLiteral("BEExpandColumn"));
    EXPECT_EQ(expand->horzTablePrimaryKeyID(), 57);
    EXPECT_EQ(expand->crossTablePointMasterTableFKName(), QStringLiteral("BillItemID"));
    EXPECT_EQ(expand->crossTablePointHorzTableFKName(), QStringLiteral("ExpandColumnID"));
    EXPECT_EQ(expand->groupTableName(), QStringLiteral("GridGroup"));
    EXPECT_EQ(expand->groupDetailTableName(), QStringLiteral("GridGroupDetail"));

    const VYNGroupStyle *one = style.groupStyle(1);
    const VYNGroupStyle *two = style.groupStyle(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->groupStatus(), VYNGroupStyle::Shrink);
    EXPECT_EQ(one->groupType(), 3);
    EXPECT_EQ(two->groupStatus(), VYNGroupStyle::Expand);
    EXPECT_EQ(two->groupColor(), QStringLiteral("#e0e0ff"));
    // Groups are read before columns, so headers and members find them.
    EXPECT_EQ(one->header(), style.columnStyle(1));
    EXPECT_EQ(one->count(), 1);
    EXPECT_EQ(two->header(), unit);
    EXPECT_EQ(two->count(), 0); // the expand column joins no group
}

TEST_F(XMLIOGridStyle, WrittenStyleReadsBackTheSame)
{
    ASSERT_TRUE(vyntest::writeFile(path, kFixture));
    BoundStyle first(path);
    first.style.readData();
    first.style.columnStyle(0)->setWidth(120);
    first.style.columnStyle(0)->setSortOrder(-1);
    first.style.groupStyle(1)->setGroupStatus(VYNGroupStyle::Expand);
    first.style.saveGridStyle(true);

    // Groups in ascending id, version kept, columns in order.
    EXPECT_EQ(childNames(path), (QStringList{"GroupStyles", "ColumnStyles"}));
    EXPECT_EQ(rootVersion(path), QStringLiteral("7"));
    EXPECT_EQ(childNames(path, {"GroupStyles", "#0"}), (QStringList{"GroupID", "GroupStatus", "GroupColor"}));
    VYNXMLDocument doc;
    ASSERT_TRUE(doc.loadFromFile(path));
    KVDXMLNode root = doc.documentElement();
    KVDXMLNode groups = VYNXMLDocument::findChildElement(root, QStringLiteral("GroupStyles"));
    EXPECT_EQ(groups.childNodes().at(0).firstChildElement(QStringLiteral("GroupID")).nodeValue(), QStringLiteral("1"));
    EXPECT_EQ(groups.childNodes().at(1).firstChildElement(QStringLiteral("GroupID")).nodeValue(), QStringLiteral("2"));

    BoundStyle second(path);
    second.style.readData();
    ASSERT_EQ(second.style.names(), first.style.names());
    for (int i = 0; i < first.style.columnStyleCount(); ++i) {
        const VYNColumnStyle *a = first.style.columnStyle(i);
        const VYNColumnStyle *b = second.style.columnStyle(i);
        SCOPED_TRACE(qPrintable(a->onlyName()));
        EXPECT_EQ(b->width(), a->width());
        EXPECT_EQ(b->color(), a->color());
        EXPECT_EQ(b->sortOrder(), a->sortOrder());
        EXPECT_EQ(b->groupID(), a->groupID());
        EXPECT_EQ(b->groupHeader(), a->groupHeader());
        EXPECT_EQ(b->columnType(), a->columnType());
        EXPECT_EQ(b->horzTablePrimaryKeyID(), a->horzTablePrimaryKeyID());
        EXPECT_EQ(b->crossTablePointHorzTableFKName(), a->crossTablePointHorzTableFKName());
        EXPECT_EQ(b->groupTableName(), a->groupTableName());
    }
    EXPECT_EQ(second.style.columnStyle(0)->width(), 120);
    EXPECT_EQ(second.style.groupStyle(1)->groupStatus(), VYNGroupStyle::Expand);
    EXPECT_EQ(second.style.groupStyle(2)->groupColor(), QStringLiteral("#e0e0ff"));
    // Never written: the group type and the expand column's group detail table.
    EXPECT_EQ(second.style.groupStyle(1)->groupType(), 0);
    EXPECT_EQ(second.style.columnStyle(4)->groupDetailTableName(), QString());
    // A visible header keeps its visibility only on the four amount fields.
    EXPECT_TRUE(second.style.columnStyle(1)->visible());
    EXPECT_FALSE(second.style.columnStyle(3)->visible());
}

TEST_F(XMLIOGridStyle, ElementsWrittenPerColumn)
{
    BoundStyle bound(path);
    GridStyle &style = bound.style;
    style.addFields({"Hidden"});
    style.columnStyle(0)->setVisible(false);
    style.addColumn({{"ColumnType", "1"}, {"FieldName", "Value"}, {"CrossTableName", "T"},
                     {"HorzTablePrimaryKeyID", "-3"}, {"CrossTableFieldName", "F"}, {"SortOrder", "0"}});
    style.addColumn({{"FieldName", "NETAMOUNT"}, {"GroupHeader", "true"}, {"Visible", "true"}});
    style.addColumn({{"FieldName", "Rate"}, {"GroupHeader", "true"}, {"Visible", "false"}});
    style.addFields({"Transient"});
    style.columnStyle(4)->setNeedSave(false);
    style.saveGridStyle(false);

    // No groups: "ColumnStyles" alone; a style never read gets version 0.
    EXPECT_EQ(childNames(path), QStringList{"ColumnStyles"});
    EXPECT_EQ(rootVersion(path), QStringLiteral("0"));
    EXPECT_EQ(childNames(path, {"ColumnStyles"}).count(), 4);
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#0"}), (QStringList{"Visible", "Width", "Color", "GroupID", "ColumnInfo"}));
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#0", "ColumnInfo"}), (QStringList{"ColumnType", "FieldName"}));
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#1"}),
              (QStringList{"Visible", "Width", "Color", "SortOrder", "GroupID", "ColumnInfo"}));
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#1", "ColumnInfo"}),
              (QStringList{"ColumnType", "FieldName", "HorzTableName", "HorzTablePrimaryKeyID", "CrossTableName",
                           "CrossTablePointMasterTableFKName", "CrossTablePointHorzTableFKName",
                           "CrossTableFieldName", "GroupTableName"}));
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#2"}),
              (QStringList{"Width", "Color", "GroupHeader", "Visible", "GroupID", "ColumnInfo"}));
    EXPECT_EQ(childNames(path, {"ColumnStyles", "#3"}), (QStringList{"Width", "Color", "GroupHeader", "GroupID", "ColumnInfo"}));

    BoundStyle again(path);
    again.style.readData();
    EXPECT_EQ(again.style.names(), (QStringList{"Hidden", "T_-3_F", "NETAMOUNT", "Rate"}));
    EXPECT_FALSE(again.style.columnStyle(0)->visible());
    EXPECT_EQ(again.style.columnStyle(0)->sortOrder(), -1);
    EXPECT_EQ(again.style.columnStyle(1)->sortOrder(), 0);
    EXPECT_TRUE(again.style.columnStyle(2)->visible());
    EXPECT_FALSE(again.style.columnStyle(3)->visible());
}

TEST_F(XMLIOGridStyle, EveryGroupIsWrittenInAscendingId)
{
    BoundStyle bound(path);
    bound.style.addGroup({{"GroupID", "5"}, {"GroupStatus", "0"}});
    bound.style.addGroup({{"GroupID", "1"}});
    bound.style.addGroup({{"GroupID", "3"}, {"GroupColor", "#123456"}});
    bound.style.saveGridStyle(false);

    BoundStyle again(path);
    again.style.readData();
    ASSERT_EQ(again.style.groupStyleCount(), 3);
    ASSERT_NE(again.style.groupStyle(5), nullptr);
    EXPECT_EQ(again.style.groupStyle(5)->groupStatus(), VYNGroupStyle::Expand);
    EXPECT_EQ(again.style.groupStyle(3)->groupColor(), QStringLiteral("#123456"));

    VYNXMLDocument doc;
    ASSERT_TRUE(doc.loadFromFile(path));
    KVDXMLNode root = doc.documentElement();
    KVDXMLNode groups = VYNXMLDocument::findChildElement(root, QStringLiteral("GroupStyles"));
    QStringList ids;
    for (int i = 0; i < groups.childNodes().count(); ++i)
        ids << groups.childNodes().at(i).firstChildElement(QStringLiteral("GroupID")).nodeValue();
    EXPECT_EQ(ids, (QStringList{"1", "3", "5"}));
}

TEST_F(XMLIOGridStyle, MissingOrMalformedFileReadsAsEmptyStyle)
{
    const struct {
        const char *name;
        QByteArray content; // empty: no file at all
    } cases[] = {
        {"missing", QByteArray()},
        {"truncated", kFixture.left(kFixture.size() / 2)},
        {"not xml", "GridStyle version=7"},
        {"other root", "<Other><Thing/></Other>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".gss"));
        if (!c.content.isEmpty()) {
            ASSERT_TRUE(vyntest::writeFile(file, c.content));
        }
        BoundStyle bound(file);
        bound.style.addFields({"Stale"});
        bound.style.readData();
        EXPECT_EQ(bound.style.columnStyleCount(), 0);
        EXPECT_EQ(bound.style.groupStyleCount(), 0);
        const bool readable = QByteArray(c.name) == "other root";
        EXPECT_EQ(bound.io.readStyle(&bound.style), readable);

        // The next write replaces the damaged file with a sound one of version 0.
        bound.style.addFields({"Fresh"});
        EXPECT_TRUE(bound.io.writeStyle(&bound.style));
        EXPECT_EQ(rootVersion(file), QStringLiteral("0"));
        BoundStyle again(file);
        again.style.readData();
        EXPECT_EQ(again.style.names(), QStringList{"Fresh"});
    }
    EXPECT_FALSE(VYNXMLIOGridStyle(path).readStyle(nullptr));
}

TEST_F(XMLIOGridStyle, FailedWriteIsReported)
{
    BoundStyle bound(dir.filePath(QStringLiteral("no/such/folder/a.gss")));
    bound.style.addFields({"A"});
    EXPECT_FALSE(bound.io.writeStyle(&bound.style));
    EXPECT_FALSE(QFileInfo::exists(bound.io.file()));

    // A folder in the file's place: the write fails and the folder stays.
    QDir(dir.path()).mkdir(QStringLiteral("taken.gss"));
    bound.io.setFile(dir.filePath(QStringLiteral("taken.gss")));
    EXPECT_FALSE(bound.io.writeStyle(&bound.style));
    EXPECT_TRUE(QFileInfo(bound.io.file()).isDir());
}

TEST_F(XMLIOGridStyle, FrontNamesComeFromTheFile)
{
    BoundStyle bound(path);
    bound.style.addFields({"A", "B"});
    bound.style.saveGridStyle(false);
    bound.style.moveColumn(0, 1);
    bound.style.addAdjustColumn(QStringLiteral("A"), 0, true);
    EXPECT_EQ(bound.style.getFrontOnlyNamesByReloadXML({"B", "Z", "A"}), (QList<QString>{"A", "", ""}));
    // Reading again dropped the unsaved move and the adjust record.
    EXPECT_EQ(bound.style.names(), (QStringList{"A", "B"}));
    EXPECT_TRUE(bound.style.adjustColumnEmpty());
}
