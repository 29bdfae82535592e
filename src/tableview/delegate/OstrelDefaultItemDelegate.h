#pragma once

#include "kvdtableview_global.h"

#include <QItemDelegate>
#include <QTextOption>

class GColorListEx;
class GToolTipFrame;
class IKVDErrorCallBack;
class KVDAbstractButtonEdit;
class KVDDateTimeEdit;
class KVDLineWidthComboBoxEx;
class KVDStyleOptionViewItem;
class KVDTableView;
class KVDWindowComboBoxEx;
class OstrelAbstractItemView;
class OstrelDefaultItemDelegatePrivate;
class QAbstractSpinBox;
class QComboBox;
class QTextLayout;

// The kind of editor a cell gets; values above esDropDownWindowNoButton act as esPlainText.
enum GEditStyle {
    esNone = 0,
    esByDataType = 1,
    esPlainText = 2,
    esLineEdit = 3,
    esPlainButtonEdit = 4,
    esLineButtonEdit = 5,
    esDefaultText = 6,
    esCheckBox = 7,
    esDateTime = 8,
    esImage = 9,
    esNoEditor = 10,
    esFontList = 11,
    esColorList = 12,
    esLineWidth = 13,
    esSpinBox = 14,
    esComboBox = 15,
    esComboBoxFullText = 16,
    esDropDownWindow = 17,
    esDropDownWindowEllipsis = 18,
    esDropDownWindowNoButton = 19,
};

// How a cell with a special display is painted; values above dtMeter are the owner's own.
enum GDisplayType { dtNormal = 0, dtLink = 1, dtRichText = 2, dtDiameter = 3, dtMeter = 4 };

enum Margin { mLeft = 0, mRight = 1, mTop = 2, mBottom = 3 };

// Paints, measures and edits the cells of every grid.
class KVDTABLEVIEW_EXPORT OstrelDefaultItemDelegate : public QItemDelegate
{
    Q_OBJECT
    Q_DECLARE_PRIVATE_D(m_dptr, OstrelDefaultItemDelegate)
public:
    enum GAspectRatioMode {
        garIgnoreAspectRatio = 0,
        garKeepAspectRatio = 1,
        garKeepAspectRatioByExpanding = 2,
        garNaturalSize = 3,
    };
    Q_ENUM(GAspectRatioMode)

    explicit OstrelDefaultItemDelegate(QObject *parent = nullptr);
    ~OstrelDefaultItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    virtual bool editable(const QModelIndex &index) const;
    virtual GEditStyle editStyle(const QModelIndex &index, bool &readOnly);
    virtual void initEllipsisButtonEdit(KVDAbstractButtonEdit *editor, const QModelIndex &index) const;
    virtual void initComboBox(QComboBox *editor, const QModelIndex &index) const;
    virtual void initWindowComboBox(KVDWindowComboBoxEx *editor, const QModelIndex &index) const;
    virtual void initLineWidthComboBox(KVDLineWidthComboBoxEx *editor, const QModelIndex &index) const;
    virtual void initSpinBox(QAbstractSpinBox *editor, const QModelIndex &index);
    virtual void initDateTimeEdit(KVDDateTimeEdit *editor, const QModelIndex &index);
    virtual void initToolTip(GToolTipFrame *frame);
    virtual void itemViewSelected(QComboBox *editor, const QModelIndex &cell, const QModelIndex &item) const;
    virtual QString getTextFromIndex(const QModelIndex &index, int role, const QVariant &value);
    virtual QVariant currentEditorData(const QModelIndex &index, QWidget *editor);
    virtual void drawBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const;
    virtual void drawTreeBranch(QPainter *painter, const KVDStyleOptionViewItem *option) const;
    virtual QRect treeDecorationRect(const KVDStyleOptionViewItem *option);
    virtual QSizeF doTextLayout(QTextLayout &layout, int lineWidth);
    virtual void paintRichTextType(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const;
    virtual void paintUserCustomsType(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const;

    static GEditStyle editStyleByVariantType(QVariant::Type type);

    double factor() const;
    QTextOption::WrapMode textWrapMode() const;
    void setTextWrapMode(QTextOption::WrapMode mode);
    QWidget *getLabelFromGToolTipFrame() const;

    QWidget *curEditor() const;
    void setCurEditor(QWidget *editor);
    bool isEditing() const;
    QModelIndex currTreeEditting() const;
    void setCurrTreeEditting(const QModelIndex &index);
    bool closeEditorOnFocusOut() const;
    bool isComboBoxConvenient() const;
    void setComboBoxConvenient(bool convenient);
    void setErrorCallBackPointer(IKVDErrorCallBack *callBack);

signals:
    void onQueryImageAspectRatioMode(const QModelIndex &index, OstrelDefaultItemDelegate::GAspectRatioMode &ratioMode);
    void onQueryFloatOrDoubleViewFormat(const QModelIndex &index, QString &text);
    void onCommitDataAndCloseEditor();
    void commitData(QWidget *editor, bool &canCloseEditor);
    void closeEditor(QWidget *editor, bool &canCloseEditor,
                     QAbstractItemDelegate::EndEditHint hint = QAbstractItemDelegate::NoHint);

protected:
    OstrelDefaultItemDelegate(OstrelDefaultItemDelegatePrivate &dd, QObject *parent);

    bool eventFilter(QObject *object, QEvent *event) override;
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     const QString &text) const override;
    void drawFocus(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect) const override;
    void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                   Qt::CheckState state) const override;

    void itemPaint(QPainter *painter, const KVDStyleOptionViewItem *option, const QModelIndex &index) const;
    QSize itemSizeHint(const KVDStyleOptionViewItem *option, const QModelIndex &index, bool ignoreRect);
    QStyleOptionViewItem setOptions(const QModelIndex &index, const QStyleOptionViewItem &option) const;
    QRect textLayoutBounds(const QStyleOptionViewItem &option) const;
    virtual GDisplayType queryDisplayType(const QModelIndex &index);
    bool isBoolCell(const QModelIndex &index) const;

    bool commitDataAndCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void setCloseEditorOnFocusOut(bool close, bool ignoreWindowDeactivation);
    void setIsEnterJump(bool enterJump);
    bool isEnterJump() const;
    void setIsEnterJumpPro(bool enterJump);
    bool isEnterJumpPro() const;
    void setUseComboBoxCompleter(bool use);
    bool useComboBoxCompleter() const;
    bool setTextAllSelected(QWidget *editor);
    bool cursorMoveTextEnd(QWidget *editor);
    bool cursorMoveTextEndByEndKey(QWidget *editor);
    bool cursorPosInsertANewLine(QWidget *editor);

    QScopedPointer<OstrelDefaultItemDelegatePrivate> m_dptr;

private slots:
    void doComboBoxActivated(int index);

private:
    friend class OstrelAbstractItemView;
    friend class KVDTableView;
    friend class KVDTableViewPrivate;

    virtual QWidget *createDropDownWindowEditor(QWidget *parent, const QModelIndex &index, bool readOnly,
                                                GEditStyle style);
    virtual GColorListEx *createColorEditor(QWidget *parent, QColor color, bool flag);

    void setFactor(double factor);
    void setTable(OstrelAbstractItemView *view);
    void setIsShowHint(bool show, bool showText, bool onlyWhenElided);
    void setShowHintDelay(int milliseconds);
    void setIsLeaveView(bool leave);
    void setCurTooltipHide();
    void setRepeatCommit(bool repeat);
    bool checkSetModelData() const;
    void setCheckSetModelData(bool ok);
    QEvent *closeEditEvent() const;
    QRect editStyleRect(QModelIndex index, QRect cell);
    bool isInSubControlRect(QModelIndex index, QPoint point);
    void clickSubControl(QModelIndex index);

    int getTextMargin(const QModelIndex &index, Margin margin) const;
    QMargins textMargins(const QModelIndex &index) const;
    QRect textRectangle(const QRect &bounds, const QFont &font, const QString &text) const;
    void innerDoLayout(const QStyleOptionViewItem &option, QRect *checkRect, QRect *pixmapRect, QRect *textRect,
                       bool hint) const;
    QRect rect(const QStyleOptionViewItem &option, const QModelIndex &index, int role) const;
    QColor getCellTextColor(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void doDrawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                       const QString &text, const QModelIndex &index) const;
    QString elidedText(QTextLayout &layout, const QRect &rect, const QString &text,
                       const QStyleOptionViewItem &option) const;
    int treeIndent(const KVDStyleOptionViewItem *option) const;

    void paintNormalType(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintBool(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintColor(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintDouble(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintImg(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintSpecialType(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                          int displayType) const;
    void drawDiagonal(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    void drawEditStyleDraw(QPainter *painter, QStyleOptionViewItem &option, QRect &textRect) const;
    void showCurIndexTooltip(const QModelIndex &index, bool fromPaint) const;
    QRect boolCheckRect(const QStyleOptionViewItem &option, const QVariant &value,
                        const QModelIndex &index) const;

    QWidget *doCreateEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index);
    GEditStyle resolvedEditStyle(const QModelIndex &index, bool &readOnly);
    bool selectAllOnFeed() const;
    bool filterKeyPress(QWidget *editor, QKeyEvent *event);
    bool filterFocusLoss(QWidget *editor, QEvent *event);
    bool commitCatchingErrors(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    bool sendWithoutFilter(QWidget *editor, QEvent *event);

    // What the delegate asks of its view.
    QWidget *tableWidget() const;
    QStyle *tableStyle() const;
    bool tableAlwaysShowsEditor() const;
    bool tableShouldDoEditorDraw(const QModelIndex &index) const;
    QRect tableVisualRect(const QModelIndex &index) const;
    QModelIndex tableIndexAtCursor() const;
    QSize tableViewportSize() const;
    QPoint tableViewportOffset() const;
    void resetParentEnterJump();
    int optionTreeIndent(const QStyleOptionViewItem &option) const;
};
