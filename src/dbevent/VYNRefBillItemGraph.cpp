#include "VYNRefBillItemGraph.h"

#include "VYNQtyCodeUnit.h"
#include "VYNRefBillItemGraphCalcCallback.h"

#include <QSet>

#include <functional>

VYNRefBillItemGraph::~VYNRefBillItemGraph()
{
    m_codeCache.clear();
    m_deferredCodes.clear();
}

void VYNRefBillItemGraph::setCalcCallback(VYNRefBillItemGraphCalcCallback *callback)
{
    m_callback = callback;
}

void VYNRefBillItemGraph::cascadeComputeEnable(bool enable)
{
    m_cascadeEnabled = enable;
}

QString VYNRefBillItemGraph::cacheKey(int billItemId, int expandColumnId)
{
    return QStringLiteral("%1_%2").arg(billItemId).arg(expandColumnId);
}

void VYNRefBillItemGraph::addToCache(const QString &code)
{
    int item = -1;
    int column = -1;
    VYNQtyCodeUnit::qtyCodeConvertToID(code, item, column);
    m_codeCache.insert(cacheKey(item, column), code);
}

bool VYNRefBillItemGraph::isExistCache(int billItemId, int expandColumnId) const
{
    return m_codeCache.contains(cacheKey(billItemId, expandColumnId));
}

QString VYNRefBillItemGraph::getQtyCode(int billItemId, int expandColumnId)
{
    const QString key = cacheKey(billItemId, expandColumnId);
    const auto cached = m_codeCache.constFind(key);
    if (cached != m_codeCache.constEnd())
        return cached.value();
    const QString code = VYNQtyCodeUnit::generateRefQtyCode(billItemId, expandColumnId);
    m_codeCache.insert(key, code);
    return code;
}

void VYNRefBillItemGraph::buildEdges(const QString &code, const QStringList &references, bool cacheNewVertices)
{
    for (const QString &reference : references) {
        Vertex *from = value(code);
        bool known = false;
        for (Edge *edge : qAsConst(from->outgoing))
            known = known || edge->to->name == reference;
        if (!known && !contains(reference)) {
            insert(reference);
            if (cacheNewVertices)
                addToCache(reference);
            // The new code's own implicit references come from the owner.
            setEdge(reference, QStringList());
        }
        VYNGraph::setEdge(code, reference);
    }
}

void VYNRefBillItemGraph::setEdge(const QString &code, const QStringList &references)
{
    if (contains(code)) {
        clearOutgoingEdge(code);
    } else {
        if (references.isEmpty())
            return;
        insert(code);
        addToCache(code);
    }
    QStringList list = references;
    if (references.isEmpty() && m_callback)
        m_callback->appendRefQtyCodes(code, list);
    buildEdges(code, list, true);
}

bool VYNRefBillItemGraph::canSetEdge(const QString &code, const QStringList &references)
{
    if (!contains(code))
        return true;
    // Kept as (target, count) so that the edges can be built again after the trial.
    QList<QPair<QString, int>> saved;
    for (Edge *edge : qAsConst(value(code)->outgoing))
        saved.append(qMakePair(edge->to->name, edge->count));
    clearOutgoingEdge(code);
    QStringList list = references;
    if (m_callback)
        m_callback->appendRefQtyCodes(code, list);
    buildEdges(code, list, false);
    const bool inCycle = checkVertexInCycle(code);
    clearOutgoingEdge(code);
    for (const auto &edge : qAsConst(saved)) {
        for (int i = 0; i < edge.second; ++i)
            VYNGraph::setEdge(code, edge.first);
    }
    return !inCycle;
}

QStringList VYNRefBillItemGraph::dependentsOf(const QStringList &codes) const
{
    QStringList dependents;
    QSet<QString> visited;
    QStringList stack;
    for (const QString &code : codes) {
        if (contains(code) && !visited.contains(code)) {
            visited.insert(code);
            stack.append(code);
        }
    }
    // A changed code itself counts only when it depends on another changed one.
    QSet<QString> reached;
    while (!stack.isEmpty()) {
        const QString current = stack.takeLast();
        const Vertex *vertex = value(current);
        if (!vertex)
            continue;
        for (const Edge *edge : vertex->incoming) {
            const QString source = edge->from->name;
            if (!reached.contains(source)) {
                reached.insert(source);
                dependents.append(source);
            }
            if (!visited.contains(source)) {
                visited.insert(source);
                stack.append(source);
            }
        }
    }
    return dependents;
}

QStringList VYNRefBillItemGraph::inDependencyOrder(const QStringList &codes) const
{
    const QSet<QString> members(codes.begin(), codes.end());
    QStringList ordered;
    QSet<QString> done;
    QSet<QString> onPath;
    // Post-order along the references: a code after every member it refers to. A loop
    // in stored data is cut where it closes, so every member still comes once.
    const std::function<void(const QString &)> visit = [&](const QString &code) {
        if (done.contains(code) || onPath.contains(code))
            return;
        onPath.insert(code);
        if (const Vertex *vertex = value(code)) {
            QStringList targets;
            for (const Edge *edge : vertex->outgoing)
                targets.append(edge->to->name);
            targets.sort();
            for (const QString &target : qAsConst(targets)) {
                if (members.contains(target))
                    visit(target);
            }
        }
        onPath.remove(code);
        done.insert(code);
        ordered.append(code);
    };
    for (const QString &code : codes)
        visit(code);
    return ordered;
}

void VYNRefBillItemGraph::recalc(const QStringList &codes)
{
    if (!m_callback)
        return;
    for (const QString &code : codes) {
        // Re-entry through the owner's table events is blocked while a code is worked out.
        m_cascadeEnabled = false;
        m_callback->recalcQtyCode(code);
        m_cascadeEnabled = true;
    }
}

void VYNRefBillItemGraph::cascadeCompute(const QString &code)
{
    if (!m_cascadeEnabled || !contains(code))
        return;
    if (isInterceptState()) {
        if (!m_deferredCodes.contains(code))
            m_deferredCodes.append(code);
        return;
    }
    QStringList dependents = dependentsOf(QStringList{code});
    // The changed quantity is never worked out again by its own change, not even through a loop.
    dependents.removeAll(code);
    recalc(inDependencyOrder(dependents));
}

void VYNRefBillItemGraph::doDelayCalc()
{
    if (m_deferredCodes.isEmpty())
        return;
    const QStringList deferred = m_deferredCodes;
    m_deferredCodes.clear();
    recalc(inDependencyOrder(dependentsOf(deferred)));
}
