#include "VYNDefaultPasteOptionsWidget.h"

#include "VYNStyleHelper.h"
#include "VYNUIResource.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

VYNDefaultPasteOptionsWidget::VYNDefaultPasteOptionsWidget(QWidget *parent)
    : QWidget(parent)
{
    initView();
    // A lone Ctrl opens the menu wherever the focus is.
    qApp->installEventFilter(this);
}

VYNDefaultPasteOptionsWidget::~VYNDefaultPasteOptionsWidget() = default;

void VYNDefaultPasteOptionsWidget::initView()
{
    setFixedSize(65, 25);
    const QString style = VYNStyleHelper::getInstance()->currentStyle();
    m_menuButton = new QPushButton(QIcon(VYNUIResource::getImageAbsPath(style, QStringLiteral("paste.png"))),
                                   QStringLiteral("Ctrl"), this);
    m_menuButton->setFixedSize(65, 25);
    auto *layout = new QHBoxLayout;
    layout->addWidget(m_menuButton);
    setLayout(layout);
    layout->setMargin(0);
    const QString indicator = VYNUIResource::getImageAbsPath(style, QStringLiteral("paste_down.png"));
    m_menuButton->setStyleSheet(
        QStringLiteral(
            "QPushButton{background-color: white; text-align: left center;padding-left: 4px; padding-right : 7px; "
            "font - size:12px; font - family: Arial; border: 1px solid rgb(202, 202, 202); color: rgb(102, 102, "
            "102);}QPushButton:hover{ background: rgb(255,255,255);}QPushButton:pressed{ background: "
            "#a4d3ff;}QPushButton:disabled{ color: rgb(203,203,203);background: rgb(252,252,252);border: 1px solid "
            "rgb(227,227,227);}QPushButton::menu-indicator {subcontrol-position: right center;  "
            "subcontrol-origin: padding;left: -7px;image: url(%1);}")
            .arg(indicator));
}

void VYNDefaultPasteOptionsWidget::setMenu(QMenu *menu)
{
    if (!menu)
        return;
    // Setting the same menu again must not hide the pop-up twice per finished paste.
    disconnect(menu, SIGNAL(pasteFinish()), this, SLOT(onPasteFinish()));
    m_menuButton->setMenu(menu);
    connect(menu, SIGNAL(pasteFinish()), this, SLOT(onPasteFinish()));
}

QPushButton *VYNDefaultPasteOptionsWidget::menuButton() const
{
    return m_menuButton;
}

bool VYNDefaultPasteOptionsWidget::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        m_bCtrlPressed = false;
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Control)
            m_bCtrlPressed = true;
        else if (key->modifiers() & Qt::ControlModifier)
            m_bCtrlPressed = false;
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        QMenu *menu = m_menuButton->menu();
        if (key->key() == Qt::Key_Control && isVisible() && m_bCtrlPressed && menu && !menu->isVisible()) {
            m_menuButton->click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(object, event);
}

void VYNDefaultPasteOptionsWidget::onPasteFinish()
{
    emit aboutToBeHide();
    hide();
}
