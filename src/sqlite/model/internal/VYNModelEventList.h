#pragma once

#include "vynsqlite_global.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class IVYNRecord;
class IVYNTableView;
class VYNTableEvent;
class VYNTableView;

// The after-update notifications meant for the user interface, collected per
// record while a model's events are paused and delivered as one batch per
// record when the outermost pause ends.
class VYNSQLITE_EXPORT VYNModelEventList : public QObject
{
    Q_OBJECT

public:
    VYNModelEventList();
    ~VYNModelEventList() override;

    void beginPause();
    void endPause();
    bool isPaused() const;
    void addFieldUpdate(VYNTableEvent *tableEvent, const std::shared_ptr<IVYNRecord> &record,
                        const QString &fieldName);
    void addViewFieldUpdate(VYNTableView *view, const std::shared_ptr<IVYNRecord> &record,
                            const QString &fieldName);
    // Forgets a view that is being destroyed.
    void removeView(IVYNTableView *view);
    // Forgets a table that the model drops.
    void removeTable(VYNTableEvent *tableEvent);
    // Delivers everything collected, in order, and empties the list.
    void flush();

private:
    struct Entry
    {
        VYNTableEvent *tableEvent = nullptr;
        VYNTableView *view = nullptr;
        std::shared_ptr<IVYNRecord> record;
        QStringList fieldNames;
        QString key;
    };

    void add(QHash<QString, Entry *> &index, const QString &key, VYNTableEvent *tableEvent, VYNTableView *view,
             const std::shared_ptr<IVYNRecord> &record, const QString &fieldName);

    // A list, since flushing takes entries from the front.
    QList<Entry *> m_entries;
    QHash<QString, Entry *> m_tableEntries;
    QHash<QString, Entry *> m_viewEntries;
    int m_pauseCount = 0;
};
