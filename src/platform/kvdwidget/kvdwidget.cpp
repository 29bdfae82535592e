#include "kvdwidget.h"

#include <QMessageBox>
#include <QTextLayout>

qreal calcHeightForDrawText(QTextLayout &layout, int lineWidth, qreal &usedWidth, bool relayout)
{
    usedWidth = 0;
    qreal height = 0;
    if (relayout) {
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, height));
            height += line.height();
            usedWidth = qMax(usedWidth, line.naturalTextWidth());
        }
        layout.endLayout();
        return height;
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        usedWidth = qMax(usedWidth, line.naturalTextWidth());
    }
    return height;
}

QString replaceNewLine(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    result.replace(QLatin1Char('\n'), QChar::LineSeparator);
    result.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return result;
}

void showPrompt(const QString &message, bool warning, QWidget *parent)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, QString(), message,
                    QMessageBox::Ok, parent);
    box.exec();
}
