#include "KVDPlainButtonEditEx.h"

#include "KVDPlainTextEdit.h"

#include <QTextCursor>

KVDPlainButtonEditEx::KVDPlainButtonEditEx(QWidget *parent)
    : KVDAbstractButtonEdit(new KVDPlainTextEdit, parent)
    , m_edit(static_cast<KVDPlainTextEdit *>(textEditor()))
{
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString KVDPlainButtonEditEx::text() const
{
    return m_edit->toPlainText();
}

void KVDPlainButtonEditEx::setText(const QString &text)
{
    m_edit->setPlainText(text);
}

void KVDPlainButtonEditEx::setEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

bool KVDPlainButtonEditEx::selectAll()
{
    m_edit->selectAll();
    return true;
}

void KVDPlainButtonEditEx::cursorMoveTextEnd()
{
    m_edit->moveCursor(QTextCursor::End);
}
