#pragma once

#include "kvdwidget_global.h"

#include <QDateTimeEdit>

// A date and time editor whose text may be emptied, which means no value, and
// whose calendar pops up at an offset from its usual place.
class KVDWIDGET_EXPORT KVDDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit KVDDateTimeEdit(const QDateTime &dateTime, QWidget *parent = nullptr);

    void setCalendarPopupOffset(int dx, int dy);
    QPoint calendarPopupOffset() const { return m_popupOffset; }
    // The text as typed; empty means no value.
    QString plainText() const;
    // Takes the typed text into the value when it reads in the display format.
    void updateValue();

protected:
    // Delete or Backspace over the whole text empties it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPoint m_popupOffset;
    bool m_cleared = false;
};
