#include "VYNStyleHelper.h"

#include "VYNUIResource.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPalette>
#include <QScreen>
#include <QWidget>

QAtomicPointer<VYNStyleHelper> VYNStyleHelper::m_pInstance;

VYNStyleHelper *VYNStyleHelper::getInstance()
{
    VYNStyleHelper *instance = m_pInstance.loadAcquire();
    if (instance)
        return instance;
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    instance = m_pInstance.loadAcquire();
    if (!instance) {
        instance = new VYNStyleHelper;
        m_pInstance.storeRelease(instance);
    }
    return instance;
}

bool VYNStyleHelper::readStyleSheet(const QString &styleName, QString *styleSheet)
{
    QFile file(VYNUIResource::getQssAbsPath(styleName));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Skin \"%s\" not applied: cannot read %s (%s)", qPrintable(styleName),
                 qPrintable(file.fileName()), qPrintable(file.errorString()));
        return false;
    }
    QString text = QString::fromLocal8Bit(file.readAll());
    VYNUIResource::formatQssUrlPath(text, styleName);
    *styleSheet = text;
    return true;
}

void VYNStyleHelper::setStyle(const QString &styleName)
{
    QString styleSheet;
    // On failure the previous skin stays in force, and so does its name.
    if (!readStyleSheet(styleName, &styleSheet))
        return;
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        app->setStyleSheet(styleSheet);
        QApplication::setPalette(QPalette(QColor(QStringLiteral("#F0F0F0"))));
    }
    m_strCurrentStyle = styleName;
}

void VYNStyleHelper::setStyle(QWidget *widget, const QString &styleName)
{
    if (!widget)
        return;
    QString styleSheet;
    if (!readStyleSheet(styleName, &styleSheet))
        return;
    widget->setStyleSheet(styleSheet);
    m_strCurrentStyle = styleName;
}

QString VYNStyleHelper::currentStyle() const
{
    return m_strCurrentStyle;
}

void VYNStyleHelper::FormInCenter(QWidget *widget)
{
    if (!widget)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole desktop: every screen together.
    const QSize desktop = screen->virtualGeometry().size();
    widget->move(desktop.width() / 2 - widget->width() / 2,
                 desktop.height() / 2 - widget->height() / 2);
}
