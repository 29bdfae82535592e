#pragma once

#include "vyncoreex_global.h"

#include <QList>
#include <QString>

class IVYNProject;
class VYNGridStyle;
class VYNXMLIOGridStyle;

// Gives one grid style its ".gss" file: chooses the file from a style name and
// key, moves, upgrades or copies it from the default, and binds the style to
// its reader and writer. Owns the style from construction on.
class VYNCOREEX_EXPORT VYNXMLIOGridStyleDelegate
{
public:
    VYNXMLIOGridStyleDelegate(VYNGridStyle *style, const QString &styleName, const QString &styleKey, bool reset);
    // `created` tells that the file is now a fresh copy of the default file.
    VYNXMLIOGridStyleDelegate(VYNGridStyle *style, const QString &styleName, const QString &styleKey, bool &created,
                              bool reset);
    ~VYNXMLIOGridStyleDelegate();

    VYNXMLIOGridStyleDelegate(const VYNXMLIOGridStyleDelegate &) = delete;
    VYNXMLIOGridStyleDelegate &operator=(const VYNXMLIOGridStyleDelegate &) = delete;

    void loadStyle();
    void saveStyle();
    // Writes the grid's layout and keeps the grid connected.
    void saveStyleData();
    VYNGridStyle *getGridStyle();
    QList<QString> getFrontOnlyNamesByReloadXML(QList<QString> names);
    void syncStyleInfo(VYNXMLIOGridStyleDelegate *other, bool reload);

protected:
    QString makeStyleFile(const QString &styleName, const QString &styleKey, bool &created, bool reset);

private:
    void bind(const QString &styleName, const QString &styleKey, bool &created, bool reset);
    QString getGssSaveDir(IVYNProject *project, const QString &styleName, const QString &styleKey);

    VYNXMLIOGridStyle *m_io = nullptr;
    VYNGridStyle *m_style = nullptr;
    QString m_styleFile;
};
