#pragma once

#include "vynuistyle_global.h"

#include <QAtomicPointer>
#include <QString>

class QWidget;

// Applies a named skin (a style sheet under the program folder) to the whole
// application or to one widget, and remembers the skin last applied.
class VYNUISTYLE_EXPORT VYNStyleHelper
{
public:
    static VYNStyleHelper *getInstance();

    VYNStyleHelper(const VYNStyleHelper &other) = default;
    VYNStyleHelper &operator=(const VYNStyleHelper &other) = default;

    void setStyle(const QString &styleName);
    void setStyle(QWidget *widget, const QString &styleName);
    QString currentStyle() const;
    void FormInCenter(QWidget *widget);

private:
    VYNStyleHelper() = default;
    ~VYNStyleHelper() = default;

    // The skin's text with its image references resolved; false when the file cannot be read.
    static bool readStyleSheet(const QString &styleName, QString *styleSheet);

    QString m_strCurrentStyle;
    static QAtomicPointer<VYNStyleHelper> m_pInstance;
};
