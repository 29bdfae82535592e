#pragma once

#include <QList>

#include <utility>

// A list that owns the objects it points to: removing an entry or destroying
// the list deletes them; take hands one back to the caller.
template <class T>
class GObjectList
{
public:
    GObjectList() = default;
    GObjectList(const GObjectList &) = delete;
    GObjectList &operator=(const GObjectList &) = delete;
    ~GObjectList() { clear(); }

    void append(T *object) { m_items.append(object); }
    void insert(int i, T *object) { m_items.insert(i, object); }
    int count() const { return m_items.count(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    T *at(int i) const { return m_items.at(i); }
    T *operator[](int i) const { return m_items.at(i); }
    int indexOf(const T *object) const { return m_items.indexOf(const_cast<T *>(object)); }
    void removeAt(int i) { delete m_items.takeAt(i); }
    T *take(int i) { return m_items.takeAt(i); }
    void clear()
    {
        QList<T *> items = std::exchange(m_items, QList<T *>());
        qDeleteAll(items);
    }
    typename QList<T *>::const_iterator begin() const { return m_items.cbegin(); }
    typename QList<T *>::const_iterator end() const { return m_items.cend(); }

private:
    QList<T *> m_items;
};
