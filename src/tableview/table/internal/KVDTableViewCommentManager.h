#pragma once

#include "internal/IKVDTableViewCommentManager.h"

#include <QAtomicInt>
#include <QMap>
#include <QObject>
#include <QPersistentModelIndex>

class GCustomCommentFrame;
class KVDTableViewPrivate;

// Keeps one comment frame per opened cell on the grid's viewport and writes typed text back.
class KVDTableViewCommentManager : public QObject, public IKVDTableViewCommentManager
{
    Q_OBJECT
public:
    explicit KVDTableViewCommentManager(KVDTableViewPrivate *viewPrivate);
    ~KVDTableViewCommentManager() override;

    void addComment(const QModelIndex &index, QString text) override;
    void editComment(const QModelIndex &index) override;
    void deleteComment(const QModelIndex &index) override;
    void deleteAllComment() override;
    bool isShowComment(const QModelIndex &index) override;
    void showOrHideCommentPersistent(const QModelIndex &index, bool show) override;
    void showOrHideAllCommentPersistent(bool show) override;
    void setCommentsUpdatesEnabled(bool enable) override;
    void setCanInputCommentTextSize(int size) override;
    void setCommentShowToolTip(const QString &text) override;

public slots:
    void viewportUpdateRef();
    void viewportUpdateDeref();
    void writeComment(QString value);

private:
    GCustomCommentFrame *frameOf(const QModelIndex &index);
    void relayoutFrames();

    QAtomicInt updateDepth = 0;
    KVDTableViewPrivate *viewPrivate;
    QMap<QPersistentModelIndex, GCustomCommentFrame *> frames;
    int canInputTextSize = -1;
    QString toolTipText;
};
