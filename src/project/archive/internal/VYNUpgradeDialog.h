#pragma once

#include <QDialog>

class QLabel;
class QMovie;

// The frameless waiting window of a threaded upgrade run: an animation and a line
// of text. The user cannot close it; the run closes it with accept().
class VYNUpgradeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VYNUpgradeDialog(QWidget *parent);
    ~VYNUpgradeDialog() override;

    // Escape and the window's close request end in reject(), which is ignored
    // while the steps still work on the databases.
    void reject() override;

private:
    QMovie *m_movie = nullptr;
    QLabel *m_movieLabel = nullptr;
    QLabel *m_tipLabel = nullptr;
};
