#pragma once

#include "kvdwidget_global.h"

#include <QPlainTextEdit>

// A plain text editor that reports its whole text after every change.
class KVDWIDGET_EXPORT KVDPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit KVDPlainTextEdit(QWidget *parent = nullptr);

signals:
    void textChanged(const QString &text);
};
