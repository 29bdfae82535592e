#pragma once

#include "vynuistyle_global.h"

#include <QObject>
#include <QString>

// Absolute paths of everything the library reads from disk: the program folder,
// a skin's style sheet and a skin's image folder. Only builds paths, never checks them.
class VYNUISTYLE_EXPORT VYNUIResource : public QObject
{
    Q_OBJECT
public:
    explicit VYNUIResource(QObject *parent = nullptr);
    ~VYNUIResource() override;

    // The program folder in its long form, without a trailing separator.
    static QString getAppAbsPath();
    // (program folder)/Skin/<style>/<style>.qss with native separators.
    static QString getQssAbsPath(const QString &styleName);
    // (program folder)/Skin/<style>/images/ with forward slashes, as style sheets want them.
    static QString getImageAbsPath(const QString &styleName);
    // The image folder of the current skin.
    static QString getImageAbsPath();
    static QString getImageAbsPath(const QString &styleName, const QString &fileName);
    // Every "$StyleName$" in the style sheet becomes the skin's image folder.
    static QString formatQssUrlPath(QString &qss, const QString &styleName);
};
