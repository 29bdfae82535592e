#pragma once

#include "vyncoreex_global.h"

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

class QWidget;
class VYNGridStyle;
struct VYNStyleFileEntry;

// Opens style files without a grid, to read or change another grid's layout.
class VYNCOREEX_EXPORT VYNXMLIOManager : public QObject
{
    Q_OBJECT

public:
    explicit VYNXMLIOManager(QWidget *parent);
    ~VYNXMLIOManager() override;

    // Reads the file; replaces an entry of the same path.
    void loadStyleFile(const QString &file);
    // Null when the file is not loaded.
    VYNGridStyle *getGridStyle(const QString &file);
    // Writes the file and discards its entry.
    void saveStyleData(const QString &file);
    // Discards the entry without writing.
    void deleteStyleData(const QString &file);

private:
    bool isLoaded(const QString &file);

    QMap<QString, VYNStyleFileEntry *> m_entries;
    QWidget *m_owner = nullptr;
    QMutex m_mutex;
};
