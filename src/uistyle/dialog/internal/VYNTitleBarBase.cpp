#include "VYNTitleBarBase.h"

#include "VYNDialogUIBase.h"
#include "VYNStyleHelper.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char MinProperty[] = "btn_min";
const char MaxProperty[] = "btn_max";

QPushButton *makeSystemButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setMinimumSize(30, 22);
    button->setMaximumSize(16777215, 16777215);
    button->setIconSize(QSize(30, 22));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(false);
    button->setText(QString());
    return button;
}

QRect availableGeometry(const QWidget *widget)
{
    const QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

VYNTitleBarBase::VYNTitleBarBase(QWidget *parent)
    : VYNWidget(parent)
{
    setupUi();
    initView();
    for (QWidget *area : {static_cast<QWidget *>(label_title), widget_label_bottom,
                          widget_sys_btn_bottom, widget_title_center})
        area->installEventFilter(this);
}

VYNTitleBarBase::~VYNTitleBarBase() = default;

void VYNTitleBarBase::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VYNTitleBarBase"));
    resize(943, 43);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setStyleSheet(QString());
    setWindowTitle(QString());

    horizontalLayout_3 = new QHBoxLayout(this);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    horizontalLayout_3->setContentsMargins(0, 0, 1, 0);

    widget_title = new QWidget(this);
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_3->addWidget(widget_title);

    verticalLayout_3 = new QVBoxLayout(widget_title);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    label_title_top = new QLabel(widget_title);
    label_title_top->setObjectName(QStringLiteral("label_title_top"));
    label_title_top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    verticalLayout_3->addWidget(label_title_top);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    verticalLayout_3->addLayout(horizontalLayout);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout->addLayout(verticalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(-1, 0, -1, -1);
    verticalLayout->addLayout(horizontalLayout_2);

    label_ico = new QLabel(widget_title);
    label_ico->setObjectName(QStringLiteral("label_ico"));
    horizontalLayout_2->addWidget(label_ico);

    label_title = new QLabel(widget_title);
    label_title->setObjectName(QStringLiteral("label_title"));
    label_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    horizontalLayout_2->addWidget(label_title);

    widget_label_bottom = new QWidget(widget_title);
    widget_label_bottom->setObjectName(QStringLiteral("widget_label_bottom"));
    widget_label_bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(widget_label_bottom);

    widget_title_center = new QWidget(widget_title);
    widget_title_center->setObjectName(QStringLiteral("widget_title_center"));
    widget_title_center->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(widget_title_center);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    horizontalLayout->addLayout(verticalLayout_2);

    horizontalLayoutSysBtn = new QHBoxLayout();
    horizontalLayoutSysBtn->setObjectName(QStringLiteral("horizontalLayoutSysBtn"));
    horizontalLayoutSysBtn->setSpacing(0);
    horizontalLayoutSysBtn->setContentsMargins(-1, 0, 0, -1);
    verticalLayout_2->addLayout(horizontalLayoutSysBtn);

    btn_min = makeSystemButton("btn_min", widget_title);
    horizontalLayoutSysBtn->addWidget(btn_min);
    btn_max = makeSystemButton("btn_max", widget_title);
    horizontalLayoutSysBtn->addWidget(btn_max);
    btn_close = makeSystemButton("btn_close", widget_title);
    horizontalLayoutSysBtn->addWidget(btn_close);

    widget_sys_btn_bottom = new QWidget(widget_title);
    widget_sys_btn_bottom->setObjectName(QStringLiteral("widget_sys_btn_bottom"));
    widget_sys_btn_bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(widget_sys_btn_bottom);

    QMetaObject::connectSlotsByName(this);
}

void VYNTitleBarBase::initView()
{
    m_bNormal = true;
    m_bResize = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int availableHeight = screen ? screen->availableGeometry().height() : 0;
    m_rectMin = QRect(50, availableHeight - 150, 250, 60);
    label_ico->hide();
    setStateProperties(false, false);
}

QWidget *VYNTitleBarBase::getParentWidgetPtr() const
{
    return window();
}

void VYNTitleBarBase::setTitleIco(const QString &path)
{
    label_ico->show();
    QPixmap pixmap(16, 16);
    pixmap.load(path);
    label_ico->setMaximumSize(16, 16);
    label_ico->setScaledContents(true);
    label_ico->setPixmap(pixmap);
    setWindowIcon(QIcon(path));
}

void VYNTitleBarBase::setTitleIcoVisible(bool visible)
{
    label_ico->setVisible(visible);
}

void VYNTitleBarBase::setTitle(const QString &title)
{
    label_title->setText(title);
    setWindowTitle(title);
}

void VYNTitleBarBase::setTitleFont(QFont font)
{
    label_title->setFont(font);
}

void VYNTitleBarBase::setTitlePosition(int x, int y)
{
    label_title->setContentsMargins(x, y, 0, 0);
}

void VYNTitleBarBase::setTitleBackground(const QString &)
{
}

void VYNTitleBarBase::setTopTitleVisible(bool visible)
{
    label_title_top->setVisible(visible);
}

void VYNTitleBarBase::setTitleHeight(int height)
{
    widget_title->setMinimumHeight(height);
    widget_title->setMaximumHeight(height);
}

void VYNTitleBarBase::setMinimumVisible(bool visible)
{
    btn_min->setVisible(visible);
}

void VYNTitleBarBase::setMaximumVisible(bool visible)
{
    btn_max->setVisible(visible);
}

void VYNTitleBarBase::setCloseVisible(bool visible)
{
    btn_close->setVisible(visible);
}

void VYNTitleBarBase::setMinimumEnable(bool enable)
{
    btn_min->setEnabled(enable);
}

void VYNTitleBarBase::setMaximumEnable(bool enable)
{
    btn_max->setEnabled(enable);
}

void VYNTitleBarBase::setCloseEnable(bool enable)
{
    btn_close->setEnabled(enable);
}

void VYNTitleBarBase::setResize(bool resize)
{
    m_bResize = resize;
}

VYNDialogUIBase *VYNTitleBarBase::framedDialog() const
{
    return qobject_cast<VYNDialogUIBase *>(getParentWidgetPtr());
}

bool VYNTitleBarBase::isMinimised() const
{
    return btn_min->property(MinProperty).toString() == QLatin1String("true");
}

bool VYNTitleBarBase::isMaximised() const
{
    return btn_max->property(MaxProperty).toString() == QLatin1String("true");
}

void VYNTitleBarBase::setStateProperties(bool minimised, bool maximised)
{
    const auto text = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    btn_min->setProperty(MinProperty, text(minimised));
    btn_max->setProperty(MaxProperty, text(maximised));
}

void VYNTitleBarBase::saveNormalState(VYNDialogUIBase *dialog)
{
    m_rectNormal = dialog->geometry();
    m_fontTitle = label_title->font();
    m_sizeMin = dialog->minimumSize();
    m_bCanResize = dialog->canResize();
}

void VYNTitleBarBase::restoreNormalState(VYNDialogUIBase *dialog)
{
    setTitleFont(m_fontTitle);
    dialog->setMinimumSize(m_sizeMin);
    dialog->setResize(m_bCanResize);
    dialog->widCenterContent()->show();
}

void VYNTitleBarBase::showMin()
{
    VYNDialogUIBase *dialog = framedDialog();
    if (!dialog)
        return;
    if (m_bNormal)
        saveNormalState(dialog);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    setTitleFont(font);
    dialog->setMinimumSize(250, 60);
    dialog->setResize(false);
    dialog->widCenterContent()->hide();
    dialog->setGeometry(m_rectMin);
    setStateProperties(true, false);
    VYNStyleHelper::getInstance()->setStyle(this, VYNStyleHelper::getInstance()->currentStyle());
    m_bNormal = false;
}

void VYNTitleBarBase::showMax()
{
    VYNDialogUIBase *dialog = framedDialog();
    if (!dialog)
        return;
    if (m_bNormal)
        saveNormalState(dialog);
    else if (isMinimised())
        m_rectMin = dialog->geometry();
    restoreNormalState(dialog);
    dialog->setGeometry(availableGeometry(dialog));
    setStateProperties(false, true);
    VYNStyleHelper::getInstance()->setStyle(this, VYNStyleHelper::getInstance()->currentStyle());
    m_bNormal = false;
}

void VYNTitleBarBase::showNormal()
{
    VYNDialogUIBase *dialog = framedDialog();
    if (!dialog || m_bNormal)
        return;
    if (isMinimised())
        m_rectMin = dialog->geometry();
    restoreNormalState(dialog);
    dialog->setGeometry(m_rectNormal);
    setStateProperties(false, false);
    VYNStyleHelper::getInstance()->setStyle(this, VYNStyleHelper::getInstance()->currentStyle());
    m_bNormal = true;
}

void VYNTitleBarBase::on_btn_min_clicked()
{
    if (isMinimised())
        showNormal();
    else
        showMin();
}

void VYNTitleBarBase::on_btn_max_clicked()
{
    if (isMaximised())
        showNormal();
    else
        showMax();
}

void VYNTitleBarBase::on_btn_close_clicked()
{
    getParentWidgetPtr()->close();
}

bool VYNTitleBarBase::isDragArea(QObject *watched) const
{
    return watched == label_title || watched == widget_label_bottom
           || watched == widget_title_center || watched == widget_sys_btn_bottom;
}

bool VYNTitleBarBase::eventFilter(QObject *watched, QEvent *event)
{
    if (isDragArea(watched)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_bPressed = true;
            m_ptLast = static_cast<QMouseEvent *>(event)->globalPos();
            return true;
        case QEvent::MouseMove: {
            if (!m_bPressed || !isVisible())
                return true;
            const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
            QWidget *window = getParentWidgetPtr();
            window->move(window->pos() + (global - m_ptLast));
            m_ptLast = global;
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            m_ptLast = QPoint(0, 0);
            return true;
        case QEvent::MouseButtonDblClick:
            if (m_bResize) {
                on_btn_max_clicked();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return VYNWidget::eventFilter(watched, event);
}

void VYNTitleBarBase::paintEvent(QPaintEvent *)
{
}
