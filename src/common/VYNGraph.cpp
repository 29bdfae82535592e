#include "VYNGraph.h"

#include <QDebug>

#include <utility>

VYNGraph::Vertex::Vertex(const QString &name)
    : name(name)
{
}

bool VYNGraph::Vertex::isEmpty() const
{
    return incoming.isEmpty() && outgoing.isEmpty();
}

VYNGraph::Edge::Edge(Vertex *from, Vertex *to)
    : from(from)
    , to(to)
{
}

QString VYNGraph::Edge::name() const
{
    return edgeName(from->name, to->name);
}

QString VYNGraph::Edge::edgeName(const QString &from, const QString &to)
{
    return QStringLiteral("%1&%2").arg(from, to);
}

VYNGraph::~VYNGraph()
{
    clear();
}

VYNGraph::Vertex *VYNGraph::obtain(const QString &name)
{
    Vertex *vertex = m_vertices.value(name, nullptr);
    if (!vertex) {
        vertex = new Vertex(name);
        m_vertices.insert(name, vertex);
    }
    return vertex;
}

void VYNGraph::linkEdge(Edge *edge)
{
    edge->from->outgoing.insert(edge);
    edge->to->incoming.insert(edge);
    m_edges.insert(EdgeKey(edge->from->name, edge->to->name), edge);
}

void VYNGraph::unlinkEdge(Edge *edge)
{
    edge->from->outgoing.remove(edge);
    edge->to->incoming.remove(edge);
    m_edges.remove(EdgeKey(edge->from->name, edge->to->name));
}

void VYNGraph::destroyOutgoing(Vertex *vertex)
{
    const QSet<Edge *> outgoing = vertex->outgoing;
    for (Edge *edge : outgoing) {
        unlinkEdge(edge);
        delete edge;
    }
    vertex->outgoing.clear();
}

void VYNGraph::insert(const QString &name)
{
    obtain(name);
}

bool VYNGraph::contains(const QString &name) const
{
    return m_vertices.contains(name);
}

VYNGraph::Vertex *VYNGraph::value(const QString &name) const
{
    return m_vertices.value(name, nullptr);
}

int VYNGraph::count() const
{
    return m_vertices.size();
}

bool VYNGraph::isEmpty() const
{
    return m_vertices.isEmpty();
}

void VYNGraph::setEdge(const QString &from, const QString &to)
{
    Vertex *source = obtain(from);
    Vertex *target = obtain(to);
    if (Edge *edge = m_edges.value(EdgeKey(from, to), nullptr)) {
        ++edge->count;
        return;
    }
    linkEdge(new Edge(source, target));
}

void VYNGraph::setEdge(const QString &from, const QStringList &to)
{
    destroyOutgoing(obtain(from));
    for (const QString &name : to)
        setEdge(from, name);
}

void VYNGraph::removeEdge(const QString &from, const QString &to)
{
    if (!contains(from) || !contains(to))
        return;
    Edge *edge = m_edges.value(EdgeKey(from, to), nullptr);
    if (!edge)
        return;
    if (--edge->count > 0)
        return;
    unlinkEdge(edge);
    delete edge;
}

void VYNGraph::clearOutgoingEdge(const QString &name)
{
    if (Vertex *vertex = value(name))
        destroyOutgoing(vertex);
}

void VYNGraph::clear()
{
    qDeleteAll(m_edges);
    m_edges.clear();
    qDeleteAll(m_vertices);
    m_vertices.clear();
}

bool VYNGraph::checkCycle(Vertex *start) const
{
    QVector<Vertex *> stack{start};
    QSet<Vertex *> onPath;
    QSet<Vertex *> finished;
    while (!stack.isEmpty()) {
        Vertex *vertex = stack.last();
        onPath.insert(vertex);
        bool descended = false;
        for (Edge *edge : qAsConst(vertex->outgoing)) {
            Vertex *target = edge->to;
            if (onPath.contains(target))
                return true;
            if (finished.contains(target))
                continue;
            stack.append(target);
            descended = true;
            break;
        }
        if (!descended) {
            onPath.remove(vertex);
            finished.insert(vertex);
            stack.removeLast();
        }
    }
    return false;
}

bool VYNGraph::checkVertexInCycle(const QString &name)
{
    Vertex *vertex = value(name);
    return vertex && checkCycle(vertex);
}

bool VYNGraph::canSetEdge(const QString &from, const QStringList &to)
{
    Vertex *source = value(from);
    if (!source)
        return true;
    const QSet<Edge *> kept = source->outgoing;
    for (Edge *edge : kept)
        unlinkEdge(edge);
    source->outgoing.clear();

    for (const QString &name : to) {
        if (Edge *edge = m_edges.value(EdgeKey(from, name), nullptr)) {
            ++edge->count;
            continue;
        }
        Vertex *target = value(name);
        if (!target) {
            target = obtain(name);
            setEdge(name, QStringList());
        }
        linkEdge(new Edge(source, target));
    }
    const bool cycle = checkCycle(source);

    destroyOutgoing(source);
    source->outgoing = kept;
    for (Edge *edge : kept) {
        edge->to->incoming.insert(edge);
        m_edges.insert(EdgeKey(edge->from->name, edge->to->name), edge);
    }
    return !cycle;
}

bool VYNGraph::canSetEdge(const QString &from, const QString &to)
{
    return canSetEdge(from, QStringList{to});
}

bool VYNGraph::isConnected(const QString &from, const QString &to, QVector<QString> &path)
{
    Vertex *start = value(from);
    if (!start || !value(to))
        return false;
    // Depth first; each frame remembers which of its edges it has tried.
    struct Frame
    {
        Vertex *vertex;
        QList<Edge *> edges;
        int next;
    };
    QSet<QString> visited{from};
    QVector<Frame> stack{Frame{start, start->outgoing.values(), 0}};
    QVector<QString> found{from};
    if (from == to) {
        path += found;
        return true;
    }
    while (!stack.isEmpty()) {
        Frame &frame = stack.last();
        if (frame.next >= frame.edges.size()) {
            stack.removeLast();
            found.removeLast();
            continue;
        }
        Vertex *target = frame.edges.at(frame.next++)->to;
        if (visited.contains(target->name))
            continue;
        visited.insert(target->name);
        found.append(target->name);
        if (target->name == to) {
            path += found;
            return true;
        }
        stack.append(Frame{target, target->outgoing.values(), 0});
    }
    return false;
}

QStringList VYNGraph::getIncomingVertex(const QString &name) const
{
    QStringList result;
    Vertex *vertex = value(name);
    if (!vertex)
        return result;
    // Post-order over incoming edges; the visited set ends cycles.
    QSet<Vertex *> visited{vertex};
    const std::function<void(Vertex *)> visit = [&](Vertex *current) {
        for (Edge *edge : qAsConst(current->incoming)) {
            Vertex *source = edge->from;
            if (visited.contains(source))
                continue;
            visited.insert(source);
            visit(source);
            result.append(source->name);
        }
    };
    visit(vertex);
    return result;
}

void VYNGraph::calc(const std::function<void(Vertex *)> &function)
{
    for (Vertex *vertex : qAsConst(m_vertices))
        vertex->mark = 0;
    for (Vertex *root : qAsConst(m_vertices)) {
        if (!root->incoming.isEmpty() || root->mark != 0)
            continue;
        // Post-order without recursion: a vertex is handed over once all its targets are.
        QVector<QPair<Vertex *, QList<Edge *>>> stack;
        stack.append(qMakePair(root, root->outgoing.values()));
        root->mark = -1;
        while (!stack.isEmpty()) {
            auto &top = stack.last();
            if (!top.second.isEmpty()) {
                Vertex *target = top.second.takeFirst()->to;
                if (target->mark == 0) {
                    target->mark = -1;
                    stack.append(qMakePair(target, target->outgoing.values()));
                }
                continue;
            }
            Vertex *done = top.first;
            stack.removeLast();
            function(done);
            done->mark = 1;
        }
    }
}

void VYNGraph::print()
{
    for (Vertex *root : qAsConst(m_vertices)) {
        if (!root->incoming.isEmpty())
            continue;
        for (Vertex *vertex : qAsConst(m_vertices))
            vertex->mark = 0;
        root->mark = 1;
        QVector<Vertex *> stack{root};
        while (!stack.isEmpty()) {
            Vertex *current = stack.takeLast();
            for (Edge *edge : qAsConst(current->outgoing)) {
                Vertex *target = edge->to;
                if (target->mark != 0)
                    qDebug() << current->name << " * " << target->name;
                else
                    stack.append(target);
                target->mark = current->mark + 1;
            }
            qDebug().noquote() << QStringLiteral(" - ").repeated(current->mark) + current->name;
        }
    }
}
