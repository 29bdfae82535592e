#pragma once

#include "vynuistyle_global.h"

#include "VYNDialogUIBase.h"

#include <QString>
#include <QVector>

class QLabel;
class QTextEdit;
class VYNPushButton;

// A message box for a short message with a longer list of particulars: the
// list (or a widget of the caller) unfolds below the message on demand. The
// static operations return 1 for OK and 0 when the box was rejected.
class VYNUISTYLE_EXPORT VYNMultMessageBox : public VYNDialogUIBase
{
    Q_OBJECT

public:
    VYNMultMessageBox(const QString &title, const QString &text, bool focusOk, QWidget *parent, bool showCancel);
    ~VYNMultMessageBox() override;

    void setTitle(const QString &title);
    void setMsgText(const QString &text);
    void setIcon(const QString &path);
    // The widget takes the place of the list and is destroyed with the box.
    void setDetailWidget(QWidget *widget);
    void setMsgContentStyle(QString &style);

    static int information(QWidget *parent, const QString &title, const QString &text, QVector<QString> &details,
                           bool focusOk, QString style);
    static int information(QWidget *parent, const QString &title, const QString &text, QWidget *detailWidget,
                           bool focusOk);
    static int question(QWidget *parent, const QString &title, const QString &text, QVector<QString> &details,
                        bool focusOk);
    static int warning(QWidget *parent, const QString &title, const QString &text, QVector<QString> &details,
                       bool focusOk);
    static int critical(QWidget *parent, const QString &title, const QString &text, QVector<QString> &details,
                        bool focusOk);

protected:
    void setupUI(QWidget *content);
    void setupWidgetMsgTop();
    void setupWidgetMsgDetail();
    void setDetailMsg(const QString &iconPath, QVector<QString> &lines);
    // The line is shown as text: markup in it is not interpreted.
    void setDetailMsgOne(const QString &iconPath, const QString &line);

private slots:
    void onBtnShowDetail();
    void onLinkActivated(const QString &link);

private:
    static int showWithDetails(QWidget *parent, const QString &title, const QString &text,
                               QVector<QString> &details, bool focusOk, const char *icon, const char *detailIcon);

    QWidget *m_pWidgetMsgTop = nullptr;
    QWidget *m_pWidgetMsgDetail = nullptr;
    QTextEdit *m_pTextEditDetail = nullptr;
    QString m_strMsgText;
    bool m_bShowDetail = false;
    bool m_bFocusOk;
    bool m_bShowCancel;
    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pMsgLabel = nullptr;
    VYNPushButton *m_pBtnShowDetail = nullptr;
    VYNPushButton *m_pBtnOk = nullptr;
    VYNPushButton *m_pBtnCancel = nullptr;
};
