#pragma once

#include "KVDAbstractButtonEdit.h"

class QLineEdit;

// A button edit over one line of text.
class KVDWIDGET_EXPORT KVDLineButtonEditEx : public KVDAbstractButtonEdit
{
    Q_OBJECT
public:
    // Without a line edit of the caller's the button edit makes its own; it
    // takes ownership of one given.
    explicit KVDLineButtonEditEx(QWidget *parent = nullptr, QLineEdit *lineEdit = nullptr);

    QString text() const override;
    void setText(const QString &text) override;
    void setEditable(bool editable) override;
    bool selectAll() override;
    void cursorMoveTextEnd() override;

private:
    QLineEdit *m_edit;
};
