#include "VYNDialogUIBase.h"

#include "VYNFormHelper.h"
#include "VYNStyleHelper.h"
#include "VYNTitleBarBase.h"

#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>

VYNDialogMutexObject VYNDialogUIBase::m_oMutexObject;

VYNDialogUIBase::VYNDialogUIBase(QWidget *parent)
    : VYNDialogUIBase(true, parent)
{
}

VYNDialogUIBase::VYNDialogUIBase(bool drawShadow, QWidget *parent)
    : VYNDialog(drawShadow, parent)
{
    setDialogAttribute();
    initMutexSignal();
}

VYNDialogUIBase::~VYNDialogUIBase() = default;

void VYNDialogUIBase::setDialogAttribute()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VYNDialogUIBase"));
    resize(849, 578);
    setMinimumSize(0, 0);
    setStyleSheet(QString());
    setSizeGripEnabled(true);
    setWindowTitle(QCoreApplication::translate("VYNDialogUIBase", "VYNGUIDialogBase"));

    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    wid_border = new QWidget(this);
    wid_border->setObjectName(QStringLiteral("wid_border"));
    wid_border->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    wid_border->setStyleSheet(QString());
    verticalLayout_2->addWidget(wid_border);

    verticalLayout = new QVBoxLayout(wid_border);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(8, 8, 8, 0);

    wid_title = new VYNTitleBarBase(wid_border);
    wid_title->setObjectName(QStringLiteral("wid_title"));
    wid_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    wid_title->setMinimumSize(0, 0);
    verticalLayout->addWidget(wid_title);

    line = new QFrame(wid_title);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(10, 10, 118, 3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    wid_content = new QWidget(wid_border);
    wid_content->setObjectName(QStringLiteral("wid_content"));
    wid_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(wid_content);

    m_pFormHelper = std::make_unique<VYNFormHelper>(this);
    m_pFormHelper->setTitleWidgetPtr(wid_title);
    m_pFormHelper->setTitleHeight(50);
    m_pFormHelper->setBigTitle(false);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (drawShadow())
        setAttribute(Qt::WA_TranslucentBackground);
    else
        verticalLayout->setContentsMargins(1, 0, 1, 1);

    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));
}

void VYNDialogUIBase::initMutexSignal()
{
    connect(&m_oMutexObject, &VYNDialogMutexObject::show, this, &VYNDialogUIBase::onMutexDialogShow);
    connect(&m_oMutexObject, &VYNDialogMutexObject::hide, this, &QWidget::hide);
    connect(&m_oMutexObject, &VYNDialogMutexObject::tryHide, this,
            [this](const QString &objectName) { onTryHide(objectName); });
}

VYNFormHelper *VYNDialogUIBase::getFormHelperPtr() const
{
    return m_pFormHelper.get();
}

QWidget *VYNDialogUIBase::widCenterContent() const
{
    return wid_content;
}

void VYNDialogUIBase::addWidContent(QWidget *content)
{
    if (!content) {
        qWarning("VYNDialogUIBase::addWidContent: no content widget given");
        return;
    }
    auto layout = std::make_unique<QVBoxLayout>();
    layout->addWidget(content);
    const QRect rect = geometry();
    content->setParent(wid_content);
    setWindowTitle(content->windowTitle());
    resize(rect.width(), rect.height());
    layout->setContentsMargins(0, 0, 0, 0);
    // A second call leaves wid_content with its first layout; the new layout is not needed then.
    if (!wid_content->layout())
        wid_content->setLayout(layout.release());
}

void VYNDialogUIBase::setResize(bool resize)
{
    setSizeGripEnabled(resize);
}

bool VYNDialogUIBase::canResize() const
{
    return isSizeGripEnabled();
}

void VYNDialogUIBase::setHorizontalLineVisible(bool visible)
{
    line->setVisible(visible);
}

void VYNDialogUIBase::setMutexShow(bool mutexShow)
{
    m_bMutexShow = mutexShow;
}

bool VYNDialogUIBase::isMutexShow() const
{
    return m_bMutexShow;
}

void VYNDialogUIBase::setNeedMutex(bool needMutex)
{
    m_bNeedMutex = needMutex;
}

bool VYNDialogUIBase::isNeedMutex() const
{
    return m_bNeedMutex;
}

void VYNDialogUIBase::setAutoHide(bool autoHide)
{
    m_bAutoHide = autoHide;
}

bool VYNDialogUIBase::autoHide() const
{
    return m_bAutoHide;
}

void VYNDialogUIBase::hideAllDialog()
{
    emit m_oMutexObject.hide();
}

void VYNDialogUIBase::hideDialog(QString objectName)
{
    emit m_oMutexObject.tryHide(objectName);
}

int VYNDialogUIBase::exec()
{
    const QVariant onTop = QCoreApplication::instance()
                               ? QCoreApplication::instance()->property(SubMainFormShowSwitch)
                               : QVariant();
    Qt::WindowFlags flags = windowFlags();
    if (onTop.isValid() && onTop.toBool())
        flags |= Qt::WindowStaysOnTopHint;
    else
        flags &= ~Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    return QDialog::exec();
}

void VYNDialogUIBase::onTryHide(QString)
{
}

void VYNDialogUIBase::onMutexDialogShow(QWidget *dialog)
{
    if (dialog != this && m_bMutexShow && isVisible())
        hide();
}

void VYNDialogUIBase::paintEvent(QPaintEvent *event)
{
    VYNDialog::paintEvent(event);
    line->setFixedWidth(wid_title->width());
    // The line lies on the title bar's last pixel row, inside the bar, so it shows in both modes.
    line->move(0, wid_title->height() - 1);
}

void VYNDialogUIBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_bNeedMutex)
        emit m_oMutexObject.show(this);
}
