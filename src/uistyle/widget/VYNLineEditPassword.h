#pragma once

#include "VYNLineEdit.h"

// A line edit that style sheets can tell apart as a password box by its object
// name; the form sets the password echo mode itself.
class VYNUISTYLE_EXPORT VYNLineEditPassword : public VYNLineEdit
{
    Q_OBJECT
public:
    explicit VYNLineEditPassword(QWidget *parent = nullptr, int width = 200, int height = 26);
    ~VYNLineEditPassword() override;
};
