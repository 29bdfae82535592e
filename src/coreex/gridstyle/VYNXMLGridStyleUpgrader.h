#pragma once

#include "vyncoreex_global.h"

#include <KVDXMLNode.h>

#include <QString>

// Brings a user's ".gss" file up to the version of the program's default file
// for its style name, keeping the user's order, widths and visibility. Works on
// the XML documents directly; keeps nothing between runs.
class VYNCOREEX_EXPORT VYNXMLGridStyleUpgrader
{
public:
    VYNXMLGridStyleUpgrader() = default;
    virtual ~VYNXMLGridStyleUpgrader() = default;

    // True when the user's file can be used as it now stands; false when it is
    // missing, unreadable or the merge failed (nothing is saved then).
    bool upgrade(QString userFile, QString defaultFile);

protected:
    // 0 for a null element, a missing attribute or one that is not a number.
    int getOrCreateVersionAttribute(KVDXMLNode root);
    // The user's groups are replaced by the default's.
    bool upgradeGroupStylesEx(KVDXMLNode userGroups, KVDXMLNode defaultGroups);
    bool upgradeColumnStyles(KVDXMLNode userColumns, KVDXMLNode defaultColumns);
    // Merges the default's groups missing in the user's by group id.
    bool upgradeGroupStyles(KVDXMLNode userGroups, KVDXMLNode defaultGroups);

private:
    bool updateColumnStyle(KVDXMLNode userColumns, KVDXMLNode defaultColumns);
};
