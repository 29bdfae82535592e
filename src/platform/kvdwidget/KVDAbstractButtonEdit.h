#pragma once

#include "kvdwidget_global.h"

#include <QWidget>

class QToolButton;

// A text editor with an ellipsis button at its right; the text editor is the
// focus proxy, so keys go to it.
class KVDWIDGET_EXPORT KVDAbstractButtonEdit : public QWidget
{
    Q_OBJECT
public:
    ~KVDAbstractButtonEdit() override;

    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void setEditable(bool editable) = 0;
    // False when there is no text editor to select in.
    virtual bool selectAll() = 0;
    virtual void cursorMoveTextEnd() = 0;
    void setHasBorder(bool hasBorder);

    QWidget *textEditor() const { return m_editor; }

public slots:
    // As a click on the button.
    void onEllipsisButtonClicked();

signals:
    void ellipsisButtonClicked();

protected:
    KVDAbstractButtonEdit(QWidget *editor, QWidget *parent);

private:
    QWidget *m_editor;
    QToolButton *m_button;
};
