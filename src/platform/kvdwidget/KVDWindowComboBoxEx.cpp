#include "KVDWindowComboBoxEx.h"

#include "KVDPlainTextEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

KVDWindowComboBoxEx::KVDWindowComboBoxEx(QWidget *parent)
    : KVDWAbstractSpinBox(parent)
    , m_edit(new KVDPlainTextEdit(this))
    , m_button(new QToolButton(this))
{
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    setButtonTypes(DropDownButton);
    connect(m_button, &QToolButton::clicked, this, &KVDWindowComboBoxEx::showPopup);
}

void KVDWindowComboBoxEx::setButtonTypes(int types)
{
    m_buttonTypes = types;
    m_button->setVisible(types != NoButton);
    if (types == EllipsisButton) {
        m_button->setArrowType(Qt::NoArrow);
        m_button->setText(QStringLiteral("..."));
    } else {
        m_button->setArrowType(Qt::DownArrow);
    }
}

void KVDWindowComboBoxEx::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

void KVDWindowComboBoxEx::setHasBorder(bool hasBorder)
{
    m_edit->setFrameShape(hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

void KVDWindowComboBoxEx::setComboBoxPopupOffset(int dx, int dy)
{
    m_popupOffset = QPoint(dx, dy);
}

QString KVDWindowComboBoxEx::editText() const
{
    return m_edit->toPlainText();
}

void KVDWindowComboBoxEx::setEditText(const QString &text)
{
    m_edit->setPlainText(text);
}

void KVDWindowComboBoxEx::selectAll()
{
    m_edit->selectAll();
}

void KVDWindowComboBoxEx::showPopup()
{
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::StyledPanel);
    }
    m_popup->resize(width(), qMax(height() * 6, 120));
    m_popup->move(mapToGlobal(rect().bottomLeft() + QPoint(0, 1) + m_popupOffset));
    m_popup->show();
}
