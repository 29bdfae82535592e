#pragma once

#include "vyndbcontrol_global.h"

#include "OstrelDefaultItemDelegate.h"

#include <QList>
#include <QPair>

class QTextCursor;
class QTextDocument;
class VYNAbstractDataSourceModel;

// The cell delegate of the record grids: text editors for floating-point fields,
// editors dressed like their cell, rich-text cells sized for the screen, and
// arrow keys that leave the cell until the user has entered the editor.
class VYNDBCONTROL_EXPORT VYNDefaultItemDelegate : public OstrelDefaultItemDelegate
{
    Q_OBJECT
public:
    explicit VYNDefaultItemDelegate(QObject *parent = nullptr);
    ~VYNDefaultItemDelegate() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    GEditStyle editStyle(const QModelIndex &index, bool &readOnly) override;
    void paintRichTextType(QPainter *painter, const QStyleOptionViewItem &option,
                           const QModelIndex &index) const override;

    virtual bool canEditable(const QModelIndex &index) const;
    virtual void resizeRowHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual bool setUnderLineStyle(const QFont &font, const QModelIndex &index, QTextDocument &document) const;
    virtual void setBackground(const QModelIndex &index, QTextDocument &document) const;

    // Paints one cell into a picture of the selection; no background is drawn.
    void itemPaint(QPainter *painter, const KVDStyleOptionViewItem *option, const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

    int cellContentHorizontalOffset(const KVDStyleOptionViewItem *option) const;
    QString getFieldName(const QModelIndex &index) const;
    QString getFontStyleSheet(const QFont &font) const;
    void setHtmlFontSize(QString &html, double points) const;

    // Ranges (first, second] of character positions between fill-back symbols.
    void setTextCharFormat(QTextDocument &document, const QString &word,
                           const QList<QPair<int, int>> &ranges) const;
    bool wordInFillBackSymbol(const QList<QPair<int, int>> &ranges, const QTextCursor &cursor) const;
    void setCharFormat(QTextCursor &cursor, const QList<QPair<int, int>> &ranges) const;

    static int m_nCurDPI;

private:
    int getFieldDataType(const QModelIndex &index) const;
    VYNAbstractDataSourceModel *getModel(const QModelIndex &index) const;
    int pointSizeToPixelSize(double points) const;
    QRectF blocksBounds(QTextDocument &document) const;

    bool m_bCaretMode = false;
    bool m_bHasInput = false;
};
