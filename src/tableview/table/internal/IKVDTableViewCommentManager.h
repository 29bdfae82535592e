#pragma once

#include <QModelIndex>
#include <QString>

// What the grid asks of the keeper of its comment frames.
class IKVDTableViewCommentManager
{
public:
    virtual ~IKVDTableViewCommentManager() = default;
    virtual void addComment(const QModelIndex &index, QString text) = 0;
    virtual void editComment(const QModelIndex &index) = 0;
    virtual void deleteComment(const QModelIndex &index) = 0;
    virtual void deleteAllComment() = 0;
    virtual bool isShowComment(const QModelIndex &index) = 0;
    virtual void showOrHideCommentPersistent(const QModelIndex &index, bool show) = 0;
    virtual void showOrHideAllCommentPersistent(bool show) = 0;
    virtual void setCommentsUpdatesEnabled(bool enable) = 0;
    virtual void setCanInputCommentTextSize(int size) = 0;
    virtual void setCommentShowToolTip(const QString &text) = 0;
};
