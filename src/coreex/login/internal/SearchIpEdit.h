#pragma once

#include <QFrame>

class QLineEdit;

// Four-part IPv4 box of the server search dialog.
class SearchIpEdit : public QFrame
{
    Q_OBJECT

public:
    explicit SearchIpEdit(QWidget *parent = nullptr);

    // Strict: only a complete, valid address fills the parts; anything else empties them.
    void setIpText(const QString &text, bool strict);
    // The parts joined by dots; with fillBlanks each empty part then shows "0".
    QString ipText(bool fillBlanks);
    void setIpEnabled(bool enabled);

signals:
    void textChanged(const QString &text);
    void showMessageBox(const QString &text);

private:
    void onPartEdited(QLineEdit *part, const QString &text);

    QLineEdit *parts[4] = {};
};
