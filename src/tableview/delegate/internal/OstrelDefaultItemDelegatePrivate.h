#pragma once

#include "OstrelDefaultItemDelegate.h"

#include <QIcon>
#include <QModelIndex>
#include <QPointer>
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>

class OstrelDefaultItemDelegatePrivate
{
public:
    OstrelDefaultItemDelegatePrivate();
    virtual ~OstrelDefaultItemDelegatePrivate();

    OstrelDefaultItemDelegate *q_ptr = nullptr;
    QIcon tmpIcon;
    int tmpIconMode = QIcon::Normal;
    int tmpIconState = QIcon::Off;
    QTextLayout textLayout;
    QTextOption textOption;
    QModelIndex editingIndex;
    QWidget *curEditor = nullptr;
    OstrelAbstractItemView *table = nullptr;
    int activatedComboIndex = -1;
    double factor = 1.0;
    QEvent *closeEditEvent = nullptr;
    bool comboBoxConvenient = true;
    bool closeEditorOnFocusOut = false;
    bool committing = false;
    bool settingModelData = false;
    bool lastSetDataOk = true;
    bool isEnterJump = false;
    bool isEnterJumpPro = false;
    bool repeatCommit = false;
    bool focusOutCommitAllowed = true;
    bool ignoreWindowDeactivation = false;
    bool useComboBoxCompleter = true;
    QTextOption::WrapMode textWrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
    IKVDErrorCallBack *errorCallBack;
    QVariant displayValue;
    bool hintShowsText = false;
    bool hintOnlyWhenElided = false;
    bool showHint = false;
    GToolTipFrame *toolTipFrame = nullptr;
};
