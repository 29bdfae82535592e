#pragma once

#include "vynuistyle_global.h"

#include <QComboBox>
#include <QStringList>

// The skinned drop-down list box, with a plain list view as its pop-up and a free
// list of attribute strings that callers attach to it.
class VYNUISTYLE_EXPORT VYNCombobox : public QComboBox
{
    Q_OBJECT
public:
    explicit VYNCombobox(QWidget *parent = nullptr);
    ~VYNCombobox() override;

    QStringList attributes() const;
    void setAttributes(QStringList attributes);

private:
    QStringList m_attributes;
};
