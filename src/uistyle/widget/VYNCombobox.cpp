#include "VYNCombobox.h"

#include "VYNStyleHelper.h"

#include <QListView>

VYNCombobox::VYNCombobox(QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("VYNCombobox"));
    setView(new QListView(this));
    VYNStyleHelper::getInstance()->setStyle(this, QStringLiteral("default"));
}

VYNCombobox::~VYNCombobox() = default;

QStringList VYNCombobox::attributes() const
{
    return m_attributes;
}

void VYNCombobox::setAttributes(QStringList attributes)
{
    m_attributes = std::move(attributes);
}
