#pragma once

#include <QProxyStyle>

namespace tableviewtest {

// The application's proxy style: it answers no grid-line colour of its own, so the
// grid's default colours hold under styles that answer a grey.
class GridStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        if (hint == SH_Table_GridLineColor)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace tableviewtest
