#include "KVDAbstractButtonEdit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

KVDAbstractButtonEdit::KVDAbstractButtonEdit(QWidget *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
    , m_button(new QToolButton(this))
{
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_editor, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_editor);
    setFocusPolicy(m_editor->focusPolicy());
    connect(m_button, &QToolButton::clicked, this, &KVDAbstractButtonEdit::ellipsisButtonClicked);
}

KVDAbstractButtonEdit::~KVDAbstractButtonEdit() = default;

void KVDAbstractButtonEdit::setHasBorder(bool hasBorder)
{
    if (auto *line = qobject_cast<QLineEdit *>(m_editor))
        line->setFrame(hasBorder);
    else if (auto *frame = qobject_cast<QFrame *>(m_editor))
        frame->setFrameShape(hasBorder ? QFrame::StyledPanel : QFrame::NoFrame);
}

void KVDAbstractButtonEdit::onEllipsisButtonClicked()
{
    m_button->click();
}
