#include "internal/VYNHeaderCursor.h"

#include <QPixmap>

namespace VYNHeaderCursor {

QCursor fromPicture(const QString &path)
{
    const QPixmap picture(path);
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

QCursor forOrientation(Qt::Orientation orientation)
{
    return fromPicture(orientation == Qt::Horizontal ? QStringLiteral(":/images/Source/images/toDown.png")
                                                     : QStringLiteral(":/images/Source/images/toRight.png"));
}

} // namespace VYNHeaderCursor
