#include "VYNPngLineEdit.h"

#include <QLabel>
#include <QPixmap>

VYNPngLineEdit::VYNPngLineEdit(const QString &placeholder, int width, int height, QWidget *parent)
    : QLineEdit(parent)
{
    setFixedSize(width, height);
    setPlaceholderText(placeholder);
    setStyleSheet(QStringLiteral("QLineEdit{border:1px solid rgb(153,153,153)}"));
}

void VYNPngLineEdit::addLeftLabel(const QString &pictureFile)
{
    const QPixmap picture(pictureFile);
    const int side = height();
    // A picture that cannot be loaded stays null: the label then shows nothing.
    const QPixmap scaled =
        picture.isNull() ? QPixmap() : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);

    auto *label = new QLabel(this);
    label->setFixedSize(side, side);
    label->move(10, 0);
    label->setPixmap(scaled);
    label->setStyleSheet(QStringLiteral("border: 0px solid"));
    label->show();

    setTextMargins(label->width(), 1, 1, 1);
}
