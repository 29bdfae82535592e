#pragma once

#include "vyndbeventservice_global.h"

#include "VYNEventInterceptor.h"
#include "VYNGraph.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class VYNRefBillItemGraphCalcCallback;

// The quantity references of a project: an edge from each quantity code to the
// codes its expression refers to. It refuses references that would close a
// loop and has every quantity that depends on a changed one worked out again,
// each once and after the quantities it uses, at once or at the end of an
// interception.
class VYNDBEVENTSERVICE_EXPORT VYNRefBillItemGraph : public VYNGraph, public VYNEventInterceptor
{
public:
    VYNRefBillItemGraph() = default;
    ~VYNRefBillItemGraph() override;

    void setCalcCallback(VYNRefBillItemGraphCalcCallback *callback);
    void cascadeComputeEnable(bool enable);
    bool isCascadeComputeEnabled() const { return m_cascadeEnabled; }

    // Whether the code's references can be replaced by these (and those the owner adds) without a loop.
    bool canSetEdge(const QString &code, const QStringList &references) override;
    using VYNGraph::canSetEdge;
    // Replaces the code's references; an empty list asks the owner for the implicit ones.
    void setEdge(const QString &code, const QStringList &references) override;
    using VYNGraph::setEdge;
    void cascadeCompute(const QString &code);
    QString getQtyCode(int billItemId, int expandColumnId);
    QStringList deferredCodes() const { return m_deferredCodes; }

protected:
    void doDelayCalc() override;

private:
    static QString cacheKey(int billItemId, int expandColumnId);
    void addToCache(const QString &code);
    bool isExistCache(int billItemId, int expandColumnId) const;
    void buildEdges(const QString &code, const QStringList &references, bool cacheNewVertices);
    // The codes that depend on the given ones, directly or through others, each once.
    QStringList dependentsOf(const QStringList &codes) const;
    // The codes in an order where each comes after the codes it refers to.
    QStringList inDependencyOrder(const QStringList &codes) const;
    void recalc(const QStringList &codes);

    VYNRefBillItemGraphCalcCallback *m_callback = nullptr;
    QStringList m_deferredCodes;
    QHash<QString, QString> m_codeCache;
    bool m_cascadeEnabled = false;
};
