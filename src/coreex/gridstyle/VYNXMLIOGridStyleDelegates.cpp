#include "VYNXMLIOGridStyleDelegates.h"

#include "VYNXMLIOGridStyleDelegate.h"

VYNXMLIOGridStyleDelegates::~VYNXMLIOGridStyleDelegates()
{
    clearAll();
}

VYNXMLIOGridStyleDelegate *VYNXMLIOGridStyleDelegates::findGridStyleDelegate(const QString &nameAndKey)
{
    return m_delegates.value(nameAndKey, nullptr);
}

void VYNXMLIOGridStyleDelegates::createGridStyleDelegate(VYNGridStyle *style, const QString &styleName,
                                                         const QString &styleKey)
{
    store(styleName + styleKey, new VYNXMLIOGridStyleDelegate(style, styleName, styleKey, false))->loadStyle();
}

void VYNXMLIOGridStyleDelegates::createGridStyleDelegate(VYNGridStyle *style, const QString &styleName,
                                                         const QString &styleKey, bool &created, bool reset)
{
    store(styleName + styleKey, new VYNXMLIOGridStyleDelegate(style, styleName, styleKey, created, reset))
        ->loadStyle();
}

VYNXMLIOGridStyleDelegate *VYNXMLIOGridStyleDelegates::createGridStyleDelegateWithoutLoad(VYNGridStyle *style,
                                                                                          const QString &styleName,
                                                                                          const QString &styleKey,
                                                                                          bool, bool reset)
{
    return store(styleName + styleKey, new VYNXMLIOGridStyleDelegate(style, styleName, styleKey, reset));
}

void VYNXMLIOGridStyleDelegates::clearAll()
{
    qDeleteAll(m_delegates);
    m_delegates.clear();
}

QList<VYNXMLIOGridStyleDelegate *> VYNXMLIOGridStyleDelegates::getALLXMLIOGridStyleDelegates()
{
    return m_delegates.values();
}

VYNXMLIOGridStyleDelegate *VYNXMLIOGridStyleDelegates::store(const QString &key,
                                                             VYNXMLIOGridStyleDelegate *delegate)
{
    // A delegate left under the key would keep its style and file open for nobody.
    VYNXMLIOGridStyleDelegate *old = m_delegates.value(key, nullptr);
    if (old != delegate)
        delete old;
    m_delegates.insert(key, delegate);
    return delegate;
}
