#pragma once

#include "VYNPushButton.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace boxtest {

// Runs `act` on the box of type Box as soon as it is shown modally; a box that is still
// open after a few seconds is rejected so that a broken test fails instead of hanging.
template <typename Box>
void whenShown(std::function<void(Box *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
    QTimer::singleShot(5000, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "box left open";
            dialog->reject();
        }
    });
}

// The box's button with that caption; null when it has none.
inline VYNPushButton *buttonWithText(QWidget *box, const QString &text)
{
    for (VYNPushButton *button : box->findChildren<VYNPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace boxtest
