#pragma once

#include "vyncoreex_global.h"

#include <QList>
#include <QMap>
#include <QString>

class VYNGridStyle;
class VYNXMLIOGridStyleDelegate;

// A frame's style file delegates, keyed by style name followed by style key.
class VYNCOREEX_EXPORT VYNXMLIOGridStyleDelegates
{
public:
    VYNXMLIOGridStyleDelegates() = default;
    virtual ~VYNXMLIOGridStyleDelegates();

    VYNXMLIOGridStyleDelegates(const VYNXMLIOGridStyleDelegates &) = delete;
    VYNXMLIOGridStyleDelegates &operator=(const VYNXMLIOGridStyleDelegates &) = delete;

    VYNXMLIOGridStyleDelegate *findGridStyleDelegate(const QString &nameAndKey);
    // Creates and loads; a delegate stored under the same key is deleted first.
    void createGridStyleDelegate(VYNGridStyle *style, const QString &styleName, const QString &styleKey);
    void createGridStyleDelegate(VYNGridStyle *style, const QString &styleName, const QString &styleKey, bool &created,
                                 bool reset);
    // The fourth argument is not reported back.
    VYNXMLIOGridStyleDelegate *createGridStyleDelegateWithoutLoad(VYNGridStyle *style, const QString &styleName,
                                                                  const QString &styleKey, bool created, bool reset);
    void clearAll();
    QList<VYNXMLIOGridStyleDelegate *> getALLXMLIOGridStyleDelegates();

private:
    VYNXMLIOGridStyleDelegate *store(const QString &key, VYNXMLIOGridStyleDelegate *delegate);

    QMap<QString, VYNXMLIOGridStyleDelegate *> m_delegates;
};
