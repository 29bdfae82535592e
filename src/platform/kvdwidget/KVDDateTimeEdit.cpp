#include "KVDDateTimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

KVDDateTimeEdit::KVDDateTimeEdit(const QDateTime &dateTime, QWidget *parent)
    : QDateTimeEdit(dateTime, parent)
{
}

void KVDDateTimeEdit::setCalendarPopupOffset(int dx, int dy)
{
    m_popupOffset = QPoint(dx, dy);
}

QString KVDDateTimeEdit::plainText() const
{
    return m_cleared ? QString() : lineEdit()->text().trimmed();
}

void KVDDateTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const bool wholeText = !lineEdit()->text().isEmpty() && lineEdit()->selectedText() == lineEdit()->text();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && wholeText) {
        m_cleared = true;
        lineEdit()->clear();
        event->accept();
        return;
    }
    m_cleared = false;
    QDateTimeEdit::keyPressEvent(event);
}

void KVDDateTimeEdit::updateValue()
{
    if (m_cleared)
        return;
    const QDateTime typed = QDateTime::fromString(plainText(), displayFormat());
    if (typed.isValid()) {
        setDateTime(typed);
        return;
    }
    // Formats without a date or without a time read as one part alone.
    const QTime time = QTime::fromString(plainText(), displayFormat());
    if (time.isValid()) {
        setTime(time);
        return;
    }
    const QDate date = QDate::fromString(plainText(), displayFormat());
    if (date.isValid())
        setDate(date);
}
