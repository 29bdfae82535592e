#pragma once

#include "vyncoreex_global.h"

#include <QWidget>

class QLabel;

// The page shown after a sign-up: the activation mail was sent, with a link to the
// web mail of the address's domain.
class VYNCOREEX_EXPORT VYNRegisterDoneForm : public QWidget
{
    Q_OBJECT
public:
    explicit VYNRegisterDoneForm(QWidget *parent = nullptr);

    void setEmail(const QString &email);

signals:
    void sigOk();

protected:
    void InitForm();

private:
    QLabel *m_message = nullptr;
};
