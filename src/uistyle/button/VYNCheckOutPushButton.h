#pragma once

#include "vynuistyle_global.h"

#include <QPixmap>
#include <QPushButton>

// A table-cell button whose icon tells whether a record is checked out by the
// current user, checked in, or checked out by someone else.
class VYNUISTYLE_EXPORT VYNCheckOutPushButton : public QPushButton
{
    Q_OBJECT
public:
    enum VYNCheckOutType { ButtonCheckedOut = 1, ButtonCheckedIn = 2, ButtonOtherCheckedOut = 3 };

    explicit VYNCheckOutPushButton(QWidget *parent = nullptr);

    void setCheckState(VYNCheckOutType state);
    void setId(int id);
    int getId() const;

signals:
    void checkInOutClicked(VYNCheckOutPushButton *button);

private slots:
    void onClicked();

private:
    QPixmap m_checkOut;
    QPixmap m_checkIn;
    QPixmap m_otherCheckOut;
    int m_id = 0;
};

Q_DECLARE_METATYPE(VYNCheckOutPushButton *)
