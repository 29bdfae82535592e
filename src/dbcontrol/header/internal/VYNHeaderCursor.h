#pragma once

#include <QCursor>

namespace VYNHeaderCursor {

// The arrow that points into the sections of a header of this orientation.
QCursor forOrientation(Qt::Orientation orientation);
// A cursor from a resource picture, hot spot in its centre.
QCursor fromPicture(const QString &path);

} // namespace VYNHeaderCursor
