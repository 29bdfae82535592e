#include "VYNGraph.h"

#include <gtest/gtest.h>

namespace {

QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

TEST(VYNGraph, EdgeCountsAndRemoval)
{
    VYNGraph graph;
    graph.setEdge(QStringLiteral("a"), QStringLiteral("b"));
    graph.setEdge(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(graph.value("a")->outgoing.size(), 1);
    EXPECT_EQ((*graph.value("a")->outgoing.begin())->count, 2);
    graph.removeEdge(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(graph.value("a")->outgoing.size(), 1);
    graph.removeEdge(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(graph.value("a")->isEmpty());
    EXPECT_TRUE(graph.contains("a") && graph.contains("b"));

    // The list form counts repeats and a later list replaces the edges whatever their count.
    graph.setEdge(QStringLiteral("a"), QStringList{"c", "c", "d"});
    EXPECT_EQ(graph.value("c")->incoming.size(), 1);
    EXPECT_EQ((*graph.value("c")->incoming.begin())->count, 2);
    graph.setEdge(QStringLiteral("a"), QStringList{"d"});
    EXPECT_TRUE(graph.value("c")->isEmpty());
    EXPECT_EQ(graph.value("a")->outgoing.size(), 1);
}

TEST(VYNGraph, NamesHoldingTheSeparatorKeepTheirOwnEdges)
{
    VYNGraph graph;
    graph.setEdge(QStringLiteral("a&b"), QStringLiteral("c"));
    graph.setEdge(QStringLiteral("a"), QStringLiteral("b&c"));
    EXPECT_EQ(VYNGraph::Edge::edgeName("a&b", "c"), VYNGraph::Edge::edgeName("a", "b&c"));
    EXPECT_EQ(graph.value("a")->outgoing.size(), 1);
    EXPECT_EQ(graph.value("a&b")->outgoing.size(), 1);
    EXPECT_EQ((*graph.value("a")->outgoing.begin())->count, 1);
}

TEST(VYNGraph, CycleChecksLeaveTheEdgesAsTheyWere)
{
    VYNGraph graph;
    graph.setEdge(QStringLiteral("b"), QStringLiteral("c"));
    graph.setEdge(QStringLiteral("c"), QStringLiteral("a"));
    EXPECT_FALSE(graph.canSetEdge(QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_TRUE(graph.value("a")->outgoing.isEmpty());
    EXPECT_EQ(graph.value("a")->incoming.size(), 1);
    EXPECT_TRUE(graph.canSetEdge(QStringLiteral("a"), QStringLiteral("x")));
    EXPECT_TRUE(graph.contains("x"));
    EXPECT_TRUE(graph.value("x")->isEmpty());
    EXPECT_TRUE(graph.value("a")->outgoing.isEmpty());

    // A loop on an existing vertex is refused; an unknown source is always allowed.
    EXPECT_FALSE(graph.canSetEdge(QStringLiteral("a"), QStringList{"a"}));
    EXPECT_TRUE(graph.canSetEdge(QStringLiteral("new"), QStringList{"new"}));

    graph.setEdge(QStringLiteral("s"), QStringLiteral("b"));
    graph.setEdge(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(graph.checkVertexInCycle(QStringLiteral("s")));
    EXPECT_FALSE(graph.checkVertexInCycle(QStringLiteral("none")));
}

TEST(VYNGraph, PathsPredecessorsAndOrderedVisits)
{
    VYNGraph graph;
    graph.setEdge(QStringLiteral("x"), QStringLiteral("y"));
    graph.setEdge(QStringLiteral("y"), QStringLiteral("z"));
    graph.setEdge(QStringLiteral("x"), QStringLiteral("z"));

    QVector<QString> path{QStringLiteral("kept")};
    EXPECT_TRUE(graph.isConnected(QStringLiteral("x"), QStringLiteral("z"), path));
    EXPECT_EQ(path.first(), "kept");
    EXPECT_EQ(path.at(1), "x");
    EXPECT_EQ(path.last(), "z");
    QVector<QString> failed{QStringLiteral("kept")};
    EXPECT_FALSE(graph.isConnected(QStringLiteral("z"), QStringLiteral("x"), failed));
    EXPECT_EQ(failed, QVector<QString>{"kept"});
    QVector<QString> self;
    EXPECT_TRUE(graph.isConnected(QStringLiteral("y"), QStringLiteral("y"), self));
    EXPECT_EQ(self, QVector<QString>{"y"});

    EXPECT_TRUE(graph.getIncomingVertex(QStringLiteral("x")).isEmpty());
    EXPECT_EQ(asSet(graph.getIncomingVertex(QStringLiteral("z"))), (QSet<QString>{"x", "y"}));
    EXPECT_EQ(graph.getIncomingVertex(QStringLiteral("y")), QStringList{"x"});

    QStringList order;
    graph.calc([&](VYNGraph::Vertex *vertex) { order.append(vertex->name); });
    EXPECT_EQ(order, (QStringList{"z", "y", "x"}));
}

TEST(VYNGraph, WalksEndOnCycles)
{
    VYNGraph graph;
    graph.setEdge(QStringLiteral("r"), QStringLiteral("a"));
    graph.setEdge(QStringLiteral("a"), QStringLiteral("b"));
    graph.setEdge(QStringLiteral("b"), QStringLiteral("a"));
    QStringList order;
    graph.calc([&](VYNGraph::Vertex *vertex) { order.append(vertex->name); });
    EXPECT_EQ(order.size(), 3);
    EXPECT_EQ(order.last(), "r");
    EXPECT_EQ(asSet(graph.getIncomingVertex(QStringLiteral("a"))), (QSet<QString>{"r", "b"}));
    QVector<QString> path;
    EXPECT_FALSE(graph.isConnected(QStringLiteral("a"), QStringLiteral("r"), path));
    graph.print();
}
