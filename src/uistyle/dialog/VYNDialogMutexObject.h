#pragma once

#include "vynuistyle_global.h"

#include <QObject>
#include <QString>

class QWidget;

// The hub through which framed dialogs hide one another.
class VYNUISTYLE_EXPORT VYNDialogMutexObject : public QObject
{
    Q_OBJECT
public:
    VYNDialogMutexObject();
    ~VYNDialogMutexObject() override;

signals:
    void show(QWidget *dialog);
    void hide();
    void tryHide(QString objectName);
};
