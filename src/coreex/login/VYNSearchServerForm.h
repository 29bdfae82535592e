#pragma once

#include "vyncoreex_global.h"

#include "VYNDialogUIBase.h"
#include "VYNSearcheServer.h"
#include "VYNServerInfo.h"

#include <QHash>

class QFrame;
class QLabel;
class QMovie;
class QRadioButton;
class SearchIpEdit;
class VYNLineEdit;
class VYNPushButton;
class VYNServerInfoTableWidget;

// Finds servers on the local network or takes an address typed by hand; remembers
// which of the two ways the user took last.
class VYNCOREEX_EXPORT VYNSearchServerForm : public VYNDialogUIBase
{
    Q_OBJECT

public:
    explicit VYNSearchServerForm(QWidget *parent = nullptr);
    ~VYNSearchServerForm() override;

    // Runs the dialog modally, pre-filled from server. On confirm the chosen host name,
    // address, port and use-host-name choice go into server; the computer name stays.
    static bool searchServer(VYNServerInfo &server, QWidget *parent);

    void setServerInfo(const VYNServerInfo &server);
    VYNServerInfo chosenServer() const { return chosen; }

public slots:
    void onSearchDone();
    void onGetServerInfo(VYNServerInfo &serverInfo);
    void onSelectServer(int row, int column);
    void onClickedRow(int row, int column);
    void onOkBtn();
    void onSearchServerBtn();
    void onSelectedRadio(bool bChecked);
    void onPortChanged(const QString &text);
    void showIpAddrMsg(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct UsageHook
    {
        QString action;
        bool edit = false;
        bool armed = false;
    };

    void buildWidgets();
    void watch(QObject *widget, const QString &action, bool edit);
    void startSearching();
    bool collectServerInfo(int row);
    void writeLastSearchMode(int mode);
    void sendEvent(const QString &category, const QString &action);

    VYNServerInfo chosen;
    VYNSearcheServer searcher;
    bool manualMode = false;
    QHash<QObject *, UsageHook> usageHooks;
    QMovie *searchingMovie = nullptr;

    QRadioButton *autoRadio = nullptr;
    VYNPushButton *searchButton = nullptr;
    VYNServerInfoTableWidget *table = nullptr;
    QRadioButton *manualRadio = nullptr;
    QLabel *ipLabel = nullptr;
    SearchIpEdit *ipEdit = nullptr;
    QLabel *colonLabel = nullptr;
    VYNLineEdit *portEdit = nullptr;
    VYNPushButton *okButton = nullptr;
    VYNPushButton *cancelButton = nullptr;
    QLabel *statusLabel = nullptr;
    QLabel *explanationLabels[3] = {};
    QLabel *repairIcon = nullptr;
};
