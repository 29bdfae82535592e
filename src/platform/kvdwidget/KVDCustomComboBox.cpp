#include "KVDCustomComboBox.h"

#include <QKeyEvent>
#include <QLineEdit>

KVDCustomComboBox::KVDCustomComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void KVDCustomComboBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

void KVDCustomComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void KVDCustomComboBox::keyPressEvent(QKeyEvent *event)
{
    if (m_readOnly)
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

void KVDCustomComboBox::wheelEvent(QWheelEvent *event)
{
    if (!m_readOnly)
        QComboBox::wheelEvent(event);
}

void KVDCustomComboBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_readOnly)
        QComboBox::mousePressEvent(event);
}
