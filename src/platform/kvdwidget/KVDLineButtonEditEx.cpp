#include "KVDLineButtonEditEx.h"

#include <QLineEdit>

KVDLineButtonEditEx::KVDLineButtonEditEx(QWidget *parent, QLineEdit *lineEdit)
    : KVDAbstractButtonEdit(lineEdit ? lineEdit : new QLineEdit, parent)
    , m_edit(static_cast<QLineEdit *>(textEditor()))
{
}

QString KVDLineButtonEditEx::text() const
{
    return m_edit->text();
}

void KVDLineButtonEditEx::setText(const QString &text)
{
    m_edit->setText(text);
}

void KVDLineButtonEditEx::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

bool KVDLineButtonEditEx::selectAll()
{
    m_edit->selectAll();
    return true;
}

void KVDLineButtonEditEx::cursorMoveTextEnd()
{
    m_edit->end(false);
}
