#include "VYNDictCustomItem.h"
#include "VYNListCustomItem.h"
#include "VYNXMLDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Loads the text through a file, as every caller does.
VYNXMLDocument documentFrom(const QByteArray &xml)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(xml);
        file.close();
    }
    VYNXMLDocument doc;
    EXPECT_TRUE(doc.loadFromFile(path));
    return doc;
}

QList<VYNCustomItem::Pair> readOf(VYNXMLDocument &doc, KVDXMLNode node, bool recursive)
{
    VYNListCustomItem item;
    doc.readElement(node, recursive, item);
    return item.toList();
}

using Pairs = QList<VYNCustomItem::Pair>;
VYNCustomItem::Pair p(const char *name, const char *value)
{
    return {QString::fromUtf8(name), QString::fromUtf8(value)};
}
} // namespace

TEST(VYNXMLDocument, FindAndCreateChildElements)
{
    VYNXMLDocument doc = documentFrom("<Root><item>0</item><Item>1</Item><Item>2</Item></Root>");
    KVDXMLNode root = doc.root();
    EXPECT_EQ(VYNXMLDocument::findChildElement(root, QStringLiteral("Item")).nodeValue(), QStringLiteral("1"));
    EXPECT_EQ(VYNXMLDocument::findChildElement(root, QStringLiteral("item")).nodeValue(), QStringLiteral("0"));
    EXPECT_TRUE(VYNXMLDocument::findChildElement(root, QStringLiteral("ITEM")).isNull());
    KVDXMLNode none;
    EXPECT_TRUE(VYNXMLDocument::findChildElement(none, QStringLiteral("Item")).isNull());

    const KVDXMLNode made = doc.getOrCreateElement(root, QStringLiteral("New"));
    EXPECT_EQ(doc.getOrCreateElement(root, QStringLiteral("New")), made);
    EXPECT_EQ(root.childNodes().count(), 4);
    EXPECT_EQ(doc.getOrCreateElement(root, QStringLiteral("Item")).nodeValue(), QStringLiteral("1"));
}

TEST(VYNXMLDocument, HasChildElement)
{
    VYNXMLDocument doc = documentFrom(
        "<Root><Empty/><Text>t</Text><One><A/></One><Two><A/><B/></Two><Mixed>t<A/></Mixed></Root>");
    KVDXMLNode root = doc.root();
    const struct { const char *name; bool expected; } cases[] = {
        {"Empty", false}, {"Text", false}, {"One", true}, {"Two", true}, {"Mixed", true}};
    for (const auto &c : cases) {
        KVDXMLNode node = VYNXMLDocument::findChildElement(root, QString::fromUtf8(c.name));
        EXPECT_EQ(doc.hasChildElement(node), c.expected) << c.name;
    }
    KVDXMLNode none;
    EXPECT_FALSE(doc.hasChildElement(none));
}

TEST(VYNXMLDocument, ReadElementFlattensLeaves)
{
    VYNXMLDocument doc = documentFrom(
        "<Root><A>1</A><C><D>4</D><E/></C><B>2</B><A>3</A></Root>");
    KVDXMLNode root = doc.root();

    // The later A replaces the earlier value in place.
    EXPECT_EQ(readOf(doc, root, false), (Pairs{p("A", "3"), p("B", "2")}));
    EXPECT_EQ(readOf(doc, root, true), (Pairs{p("A", "3"), p("D", "4"), p("E", ""), p("B", "2")}));

    VYNDictCustomItem dict;
    doc.readElement(root, true, dict);
    EXPECT_EQ(dict.asString(QStringLiteral("A")), QStringLiteral("3"));

    KVDXMLNode leaf = VYNXMLDocument::findChildElement(root, QStringLiteral("B"));
    EXPECT_EQ(readOf(doc, leaf, true), Pairs{p("B", "2")});
    EXPECT_TRUE(readOf(doc, KVDXMLNode(), true).isEmpty());
}

TEST(VYNXMLDocument, ReadNodeAttr)
{
    VYNXMLDocument doc = documentFrom("<Root b=\"2\" a=\"1\"><Bare/></Root>");
    KVDXMLNode root = doc.root();
    VYNListCustomItem item;
    VYNXMLDocument::readNodeAttr(root, item);
    EXPECT_EQ(item.count(), 2);
    EXPECT_EQ(item.asString(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(item.asString(QStringLiteral("b")), QStringLiteral("2"));

    VYNDictCustomItem dict;
    dict.setAsString(QStringLiteral("kept"), QStringLiteral("x"));
    KVDXMLNode bare = VYNXMLDocument::findChildElement(root, QStringLiteral("Bare"));
    VYNXMLDocument::readNodeAttr(bare, dict);
    EXPECT_EQ(dict.toList(), Pairs{p("kept", "x")});
}

TEST(VYNXMLDocument, ElementsByTagNameDepthFirst)
{
    VYNXMLDocument doc = documentFrom(
        "<Row id=\"root\"><Row id=\"1\"><X><Row id=\"2\"/></X><Row id=\"3\"/></Row><Row id=\"4\"/></Row>");
    KVDXMLNode root = doc.root();
    QList<KVDXMLNode> rows;
    VYNXMLDocument::elementsByTagName(root, QStringLiteral("Row"), rows);
    QStringList ids;
    for (const KVDXMLNode &row : rows)
        ids << row.attribute(QStringLiteral("id"));
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "4"}));
}

TEST(VYNXMLDocument, CopiesAreIndependent)
{
    VYNXMLDocument doc = documentFrom("<Root/>");
    VYNXMLDocument copy(doc);
    KVDXMLNode root = doc.root();
    doc.getOrCreateElement(root, QStringLiteral("Added"));
    KVDXMLNode copyRoot = copy.root();
    EXPECT_TRUE(VYNXMLDocument::findChildElement(copyRoot, QStringLiteral("Added")).isNull());
}
