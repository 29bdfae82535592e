#include "KVDXMLDocument.h"
#include "KVDXMLNode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QStringList childNames(const KVDXMLNode &node)
{
    QStringList names;
    const KVDXMLNodeList list = node.childNodes();
    for (int i = 0; i < list.count(); ++i)
        names << list.at(i).nodeName();
    return names;
}
} // namespace

TEST(KVDXMLDocument, LoadDropsWhitespaceAndSaveReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.xml"));
    writeFile(path, "<Root version=\"7\">\n  <A>1</A>\n  <B/>\n  <C> x </C>\n</Root>\n");

    KVDXMLDocument doc;
    ASSERT_TRUE(doc.loadFromFile(path));
    KVDXMLNode root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("Root"));
    EXPECT_EQ(root.attribute(QStringLiteral("version"), QStringLiteral("0")), QStringLiteral("7"));
    EXPECT_EQ(childNames(root), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("B")).nodeValue(), QString());
    EXPECT_EQ(root.firstChildElement(QStringLiteral("C")).nodeValue(), QStringLiteral(" x "));

    root.addChild(QStringLiteral("D")).setAsString(QStringLiteral("中文 & <x>"));
    const QString copyPath = dir.filePath(QStringLiteral("b.xml"));
    ASSERT_TRUE(doc.saveToFile(copyPath));
    KVDXMLDocument again;
    ASSERT_TRUE(again.loadFromFile(copyPath));
    EXPECT_EQ(childNames(again.root()), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(again.root().firstChildElement(QStringLiteral("D")).nodeValue(), QStringLiteral("中文 & <x>"));
    EXPECT_EQ(again.root().attribute(QStringLiteral("version")), QStringLiteral("7"));
}

TEST(KVDXMLDocument, MissingOrMalformedFileLeavesEmptyDocument)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.xml"));
    writeFile(bad, "<Root><A></Root>");
    const QString good = dir.filePath(QStringLiteral("good.xml"));
    writeFile(good, "<Root/>");

    for (const QString &path : {bad, dir.filePath(QStringLiteral("none.xml"))}) {
        KVDXMLDocument doc;
        ASSERT_TRUE(doc.loadFromFile(good));
        EXPECT_FALSE(doc.loadFromFile(path));
        EXPECT_TRUE(doc.isNull());
        EXPECT_TRUE(doc.documentElement().isNull());
    }
}

TEST(KVDXMLDocument, FailedSaveKeepsNothingHalfWritten)
{
    QTemporaryDir dir;
    KVDXMLDocument doc;
    doc.setRoot(doc.createElement(QStringLiteral("Root")));
    EXPECT_FALSE(doc.saveToFile(dir.filePath(QStringLiteral("no/such/folder/a.xml"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(KVDXMLDocument, CopiesAreIndependentAndSetRootReplaces)
{
    KVDXMLDocument doc;
    EXPECT_TRUE(doc.isNull());
    doc.setRoot(doc.createNode(QStringLiteral("First"), 0));
    KVDXMLDocument copy(doc);
    doc.root().addChild(QStringLiteral("Child"));
    EXPECT_EQ(childNames(copy.root()), QStringList());

    copy = doc;
    EXPECT_EQ(childNames(copy.root()), QStringList{"Child"});

    doc.setRoot(doc.createElement(QStringLiteral("Second")));
    EXPECT_EQ(doc.root().tagName(), QStringLiteral("Second"));
    EXPECT_EQ(copy.root().tagName(), QStringLiteral("First"));

    doc.clear();
    EXPECT_TRUE(doc.root().isNull());
}

TEST(KVDXMLNode, ValuesAndNavigation)
{
    KVDXMLDocument doc;
    doc.setRoot(doc.createElement(QStringLiteral("Root")));
    KVDXMLNode root = doc.root();
    KVDXMLNode item = root.addChild(QStringLiteral("Item"));
    root.addChild(QStringLiteral("item"));
    KVDXMLNode last = root.addChild(QStringLiteral("Item"));

    item.setAsInteger(-42);
    EXPECT_EQ(item.nodeValue(), QStringLiteral("-42"));
    item.setAsBoolean(true);
    EXPECT_EQ(item.nodeValue(), QStringLiteral("true"));
    item.setAsBoolean(false);
    EXPECT_EQ(item.nodeValue(), QStringLiteral("false"));
    item.setAsString(QString());
    EXPECT_FALSE(item.hasChildNodes());

    EXPECT_EQ(root.firstChildElement(QStringLiteral("Item")), item);
    EXPECT_EQ(item.nextSiblingElement(QStringLiteral("Item")), last);
    EXPECT_EQ(item.nextSiblingElement().tagName(), QStringLiteral("item"));
    EXPECT_TRUE(last.nextSiblingElement().isNull());
    EXPECT_TRUE(item.prevSibling().isNull());
    EXPECT_TRUE(root.firstChildElement(QStringLiteral("ITEM")).isNull());
    EXPECT_TRUE(KVDXMLNode().childNodes().at(0).isNull());
    EXPECT_TRUE(root.childNodes().at(5).isNull());

    last.setAsString(QStringLiteral("v"));
    const KVDXMLNode text = last.childNodes().at(0);
    EXPECT_FALSE(text.isElement());
    EXPECT_EQ(text.nodeValue(), QStringLiteral("v"));
}

TEST(KVDXMLNode, InsertingMovesOrImportsNodes)
{
    KVDXMLDocument doc;
    doc.setRoot(doc.createElement(QStringLiteral("Root")));
    KVDXMLNode root = doc.root();
    KVDXMLNode a = root.addChild(QStringLiteral("A"));
    KVDXMLNode b = root.addChild(QStringLiteral("B"));

    EXPECT_EQ(root.insertBefore(doc.createElement(QStringLiteral("Z")), KVDXMLNode()).tagName(), QStringLiteral("Z"));
    root.insertBefore(doc.createElement(QStringLiteral("Front")), a);
    root.insertAfter(doc.createElement(QStringLiteral("AfterA")), a);
    EXPECT_EQ(childNames(root), (QStringList{"Front", "A", "AfterA", "B", "Z"}));

    KVDXMLDocument other;
    other.setRoot(other.createElement(QStringLiteral("Other")));
    other.root().addChild(QStringLiteral("Deep")).setAsInteger(3);
    const KVDXMLNode imported = root.appendChild(other.root());
    ASSERT_FALSE(imported.isNull());
    EXPECT_EQ(imported.firstChildElement(QStringLiteral("Deep")).nodeValue(), QStringLiteral("3"));
    EXPECT_EQ(other.root().tagName(), QStringLiteral("Other"));

    // A reference that is not a child fails.
    EXPECT_TRUE(root.insertAfter(doc.createElement(QStringLiteral("X")), imported.childNodes().at(0)).isNull());

    EXPECT_EQ(root.removeChild(b), b);
    EXPECT_EQ(childNames(root), (QStringList{"Front", "A", "AfterA", "Z", "Other"}));
}

TEST(KVDXMLNode, Attributes)
{
    KVDXMLDocument doc;
    doc.setRoot(doc.createElement(QStringLiteral("Root")));
    KVDXMLNode root = doc.root();
    EXPECT_FALSE(root.hasAttribute(QStringLiteral("b")));
    EXPECT_EQ(root.attribute(QStringLiteral("b"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(root.attributes().count(), 0);
    root.setAttribute(QStringLiteral("b"), QStringLiteral("2"));
    root.setAttribute(QStringLiteral("a"), QStringLiteral("1"));
    EXPECT_TRUE(root.hasAttribute(QStringLiteral("b")));
    const KVDXMLNodeAttributes attrs = root.attributes();
    ASSERT_EQ(attrs.count(), 2);
    EXPECT_EQ(attrs.item(0).nodeName(), QStringLiteral("a"));
    EXPECT_EQ(attrs.item(1).nodeValue(), QStringLiteral("2"));
    EXPECT_TRUE(attrs.item(2).isNull());
}
