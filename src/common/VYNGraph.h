#pragma once

#include "vyncommon_global.h"

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// A directed graph of named vertices. Callers keep their own data per name;
// the graph keeps the relations, refuses edge sets that would close a cycle and
// walks the vertices in dependency order. It owns its vertices and edges.
class VYNCOMMON_EXPORT VYNGraph
{
public:
    struct Edge;

    struct VYNCOMMON_EXPORT Vertex
    {
        explicit Vertex(const QString &name);
        // No incoming and no outgoing edge.
        bool isEmpty() const;

        QSet<Edge *> incoming;
        QSet<Edge *> outgoing;
        // The visited mark of calc, the depth of print.
        int mark = 0;
        QString name;
    };

    struct VYNCOMMON_EXPORT Edge
    {
        Edge(Vertex *from, Vertex *to);
        QString name() const;
        // "a&b", filled in one pass.
        static QString edgeName(const QString &from, const QString &to);

        Vertex *from;
        Vertex *to;
        // How many times the relation was set and not yet removed.
        int count = 1;
    };

    VYNGraph() = default;
    VYNGraph(const VYNGraph &) = delete;
    VYNGraph &operator=(const VYNGraph &) = delete;
    virtual ~VYNGraph();

    // Whether replacing the outgoing edges of from by edges to the names would
    // leave no cycle reachable from from. The edges stay as they were; unknown
    // names stay behind as vertices without edges.
    virtual bool canSetEdge(const QString &from, const QStringList &to);
    virtual bool canSetEdge(const QString &from, const QString &to);
    // Appends the names from from to to on success; path is unchanged otherwise.
    virtual bool isConnected(const QString &from, const QString &to, QVector<QString> &path);
    // Replaces every outgoing edge of from; a name listed twice counts twice.
    virtual void setEdge(const QString &from, const QStringList &to);
    // Adds the edge, or raises its count.
    virtual void setEdge(const QString &from, const QString &to);

    void insert(const QString &name);
    bool contains(const QString &name) const;
    Vertex *value(const QString &name) const;
    int count() const;
    bool isEmpty() const;
    // Lowers the edge's count and removes it at 0; vertices stay.
    void removeEdge(const QString &from, const QString &to);
    void clearOutgoingEdge(const QString &name);
    void clear();
    // Whether a cycle can be reached from the vertex.
    bool checkVertexInCycle(const QString &name);
    // Every vertex from which the named one can be reached, each after its own predecessors.
    QStringList getIncomingVertex(const QString &name) const;
    // Hands every vertex reachable from a root to the function, after the vertices its edges lead to.
    void calc(const std::function<void(Vertex *)> &function);
    void print();

private:
    using EdgeKey = QPair<QString, QString>;

    Vertex *obtain(const QString &name);
    void linkEdge(Edge *edge);
    void unlinkEdge(Edge *edge);
    void destroyOutgoing(Vertex *vertex);
    bool checkCycle(Vertex *start) const;

    QMap<QString, Vertex *> m_vertices;
    // Keyed by the pair of names, so that names holding "&" cannot share an edge.
    QMap<EdgeKey, Edge *> m_edges;
};
