#include "VYNVertHeaderCustomStyle.h"

#include <QStyleOptionHeader>

VYNVertHeaderCustomStyle::VYNVertHeaderCustomStyle() : QProxyStyle() {}

void VYNVertHeaderCustomStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                           const QWidget *widget) const
{
    if (element == CE_HeaderLabel) {
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            if (!header->icon.isNull()) {
                QStyleOptionHeader iconOnly = *header;
                iconOnly.text.clear();
                QProxyStyle::drawControl(element, &iconOnly, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
