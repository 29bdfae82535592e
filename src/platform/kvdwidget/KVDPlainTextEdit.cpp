#include "KVDPlainTextEdit.h"

KVDPlainTextEdit::KVDPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(this, QOverload<>::of(&QPlainTextEdit::textChanged), this,
            [this] { emit textChanged(toPlainText()); });
}
