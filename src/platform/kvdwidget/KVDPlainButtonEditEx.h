#pragma once

#include "KVDAbstractButtonEdit.h"

class KVDPlainTextEdit;

// A button edit whose text may hold several lines.
class KVDWIDGET_EXPORT KVDPlainButtonEditEx : public KVDAbstractButtonEdit
{
    Q_OBJECT
public:
    explicit KVDPlainButtonEditEx(QWidget *parent = nullptr);

    QString text() const override;
    void setText(const QString &text) override;
    void setEditable(bool editable) override;
    bool selectAll() override;
    void cursorMoveTextEnd() override;

private:
    KVDPlainTextEdit *m_edit;
};
