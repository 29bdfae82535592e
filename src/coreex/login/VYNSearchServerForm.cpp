#include "VYNSearchServerForm.h"
#include "VYNIniFile.h"

#include "SearchIpEdit.h"
#include "VYNAppInfo.h"
#include "VYNCollector.h"
#include "VYNFont.h"
#include "VYNFormHelper.h"
#include "VYNLineEdit.h"
#include "VYNMessageBox.h"
#include "VYNPushButton.h"
#include "VYNSeachServerTableDelegate.h"
#include "VYNServerInfoTableWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const char *const Context = "VYNSearchServerFrame";
const char *const Category = "ServerServer";

QString tr2(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

QString searchAgainText()
{
    return tr2("重新搜索");
}

QString stopText()
{
    return tr2("停止");
}

void information(const QString &text)
{
    VYNMessageBox::information(text, VYNMessageBox::InfoIcon, QString(), nullptr);
}

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

VYNSearchServerForm::VYNSearchServerForm(QWidget *parent)
    : VYNDialogUIBase(parent)
{
    const QString mode = VYNIniFile(VYNAppInfo::getInstance()->loginConfigFile())
                             .value(QStringLiteral("Login"), QStringLiteral("LastSearchMode"));
    manualMode = !mode.isEmpty() && mode.toInt() != 0;

    setWindowTitle(tr2("搜索服务器"));
    setFixedSize(467, 429);
    if (VYNFormHelper *helper = getFormHelperPtr()) {
        helper->setTitle(tr2("搜索服务器"));
        helper->setBigTitle(true);
        helper->setResize(false);
        helper->setMaximumVisible(false);
        helper->setMinimumVisible(false);
        helper->setHorizontalLineVisible(false);
    }
    buildWidgets();

    if (manualMode) {
        manualRadio->click();
        okButton->setEnabled(true);
    } else {
        autoRadio->click();
    }
    sendEvent(QString::fromLatin1(Category), QStringLiteral("WindowCreate"));
}

VYNSearchServerForm::~VYNSearchServerForm()
{
    sendEvent(QString::fromLatin1(Category), QStringLiteral("WindowDestroy"));
    delete searchingMovie;
}

void VYNSearchServerForm::buildWidgets()
{
    QWidget *content = widCenterContent();
    content->setFont(VYNFont::defaultFont());

    autoRadio = new QRadioButton(tr2("自动搜索服务器："), content);
    autoRadio->setChecked(true);
    searchButton = new VYNPushButton(content, VYNPushButton::DefaultButton);
    searchButton->setText(searchAgainText());
    searchButton->setFixedHeight(24);
    searchButton->setFocusPolicy(Qt::NoFocus);

    table = new VYNServerInfoTableWidget(content);
    table->setFixedSize(420, 195);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({tr2("序号"), tr2("服务器"), tr2("IP地址"), tr2("端口")});
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 168);
    table->setColumnWidth(2, 126);
    table->setMouseTracking(true);
    table->setItemDelegate(new VYNSeachServerTableDelegate(table));

    manualRadio = new QRadioButton(tr2("如果没有找到合适的服务器，请在下面的文本框中输入"), content);
    ipLabel = new QLabel(tr2("IP地址"), content);
    ipLabel->setEnabled(false);
    ipEdit = new SearchIpEdit(content);
    ipEdit->setFixedSize(145, 22);
    ipEdit->setStyleSheet(QStringLiteral("border:1px solid #DBDBDB"));
    ipEdit->setEnabled(false);
    colonLabel = new QLabel(QStringLiteral(":"), content);
    portEdit = new VYNLineEdit(content, 60, 22);
    portEdit->setFixedSize(60, 22);
    // Above the real limit, so that onPortChanged can clamp and explain.
    portEdit->setValidator(new QIntValidator(0, 655350, portEdit));
    portEdit->setText(QStringLiteral("19001"));
    portEdit->setEnabled(false);

    auto *separator = new QFrame(content);
    separator->setFixedSize(465, 1);
    separator->setStyleSheet(QStringLiteral("QFrame{border:1px solid #DBDBDB}"));

    okButton = new VYNPushButton(content, VYNPushButton::DefaultButton);
    okButton->setText(tr2("确定"));
    okButton->setDefault(true);
    okButton->setEnabled(false);
    cancelButton = new VYNPushButton(content, VYNPushButton::NormalButton);
    cancelButton->setText(tr2("取消"));
    cancelButton->setFocusPolicy(Qt::NoFocus);

    statusLabel = new QLabel(table);
    statusLabel->setWordWrap(true);
    searchingMovie = new QMovie(QStringLiteral(":/image/image/login/doing.gif"));
    statusLabel->setMovie(searchingMovie);
    statusLabel->hide();
    const char *const explanations[3] = {"未搜索到服务器，您可以通过以下两种方法连接服务器",
                                         "1、在服务器端点击“服务修复    ”后，再重新搜索",
                                         "2、选择下面的选项，手动输入IP地址和端口号"};
    for (int i = 0; i < 3; ++i) {
        explanationLabels[i] = new QLabel(tr2(explanations[i]), table);
        explanationLabels[i]->setWordWrap(true);
        if (i > 0)
            explanationLabels[i]->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;color:#666666;}"));
        explanationLabels[i]->hide();
    }
    repairIcon = new QLabel(table);
    const QPixmap repair(QStringLiteral(":/image/image/login/repair_green.png"));
    repairIcon->setPixmap(repair);
    repairIcon->resize(repair.size());
    repairIcon->hide();

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(1, 0, 0, 5);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 0, 0, 0);
    searchRow->addWidget(autoRadio);
    searchRow->addWidget(searchButton);
    searchRow->addStretch();
    layout->addLayout(searchRow);
    auto *tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(0, 0, 0, 0);
    tableRow->addWidget(table);
    layout->addLayout(tableRow);
    auto *manualColumn = new QVBoxLayout;
    manualColumn->setContentsMargins(12, 5, 0, 5);
    manualColumn->addWidget(manualRadio);
    auto *addressRow = new QHBoxLayout;
    addressRow->setContentsMargins(2, 0, 0, 0);
    addressRow->setSpacing(8);
    addressRow->addWidget(ipLabel);
    addressRow->addWidget(ipEdit);
    addressRow->addWidget(colonLabel);
    addressRow->addWidget(portEdit);
    addressRow->addStretch();
    manualColumn->addLayout(addressRow);
    layout->addLayout(manualColumn);
    layout->addWidget(separator);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 15, 3);
    buttonRow->setSpacing(15);
    buttonRow->addStretch(10);
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    layout->addLayout(buttonRow);

    connect(searchButton, &QPushButton::clicked, this, &VYNSearchServerForm::onSearchServerBtn);
    connect(table, &QTableWidget::cellDoubleClicked, this, &VYNSearchServerForm::onSelectServer);
    connect(table, &QTableWidget::cellClicked, this, &VYNSearchServerForm::onClickedRow);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton, &QPushButton::clicked, this, &VYNSearchServerForm::onOkBtn);
    connect(autoRadio, &QRadioButton::clicked, this, &VYNSearchServerForm::onSelectedRadio);
    connect(manualRadio, &QRadioButton::clicked, this, &VYNSearchServerForm::onSelectedRadio);
    connect(portEdit, &QLineEdit::textChanged, this, &VYNSearchServerForm::onPortChanged);
    connect(&searcher, &VYNSearcheServer::sendSearchEnd, this, &VYNSearchServerForm::onSearchDone);
    connect(&searcher, &VYNSearcheServer::sendServerInfo, this, &VYNSearchServerForm::onGetServerInfo);
    connect(ipEdit, &SearchIpEdit::showMessageBox, this, &VYNSearchServerForm::showIpAddrMsg);

    watch(cancelButton, QStringLiteral("Cancel"), false);
    watch(autoRadio, QStringLiteral("Auto Search"), false);
    watch(manualRadio, QStringLiteral("Manual Search"), false);
    watch(portEdit, QStringLiteral("Port Edit"), true);
}

bool VYNSearchServerForm::searchServer(VYNServerInfo &server, QWidget *parent)
{
    VYNSearchServerForm form(parent);
    form.setServerInfo(server);
    if (form.exec() != QDialog::Accepted)
        return false;
    server.hostName = form.chosen.hostName;
    server.hostIp = form.chosen.hostIp;
    server.hostPort = form.chosen.hostPort;
    server.useHostName = form.chosen.useHostName;
    return true;
}

void VYNSearchServerForm::setServerInfo(const VYNServerInfo &server)
{
    if (!server.hostIp.isEmpty())
        ipEdit->setIpText(server.hostIp, true);
    if (!server.hostPort.isEmpty())
        portEdit->setText(server.hostPort);
}

void VYNSearchServerForm::showEvent(QShowEvent *event)
{
    VYNDialogUIBase::showEvent(event);
    if (table->rowCount() == 0 && !manualMode) {
        searcher.startSearch();
        startSearching();
    }
}

void VYNSearchServerForm::startSearching()
{
    searchButton->setText(stopText());
    manualRadio->setEnabled(false);
    okButton->setEnabled(false);
    for (QLabel *label : explanationLabels)
        label->hide();
    repairIcon->hide();
    statusLabel->setGeometry(175, 60, 50, 50);
    statusLabel->show();
    searchingMovie->start();
}

void VYNSearchServerForm::onGetServerInfo(VYNServerInfo &serverInfo)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, centred(QString::number(row + 1)));
    table->setItem(row, 1, new QTableWidgetItem(serverInfo.hostName));
    table->setItem(row, 2, centred(serverInfo.hostIp));
    table->setItem(row, 3, centred(serverInfo.hostPort));
}

void VYNSearchServerForm::onSearchDone()
{
    searchButton->setText(searchAgainText());
    manualRadio->setEnabled(true);
    searchingMovie->stop();
    statusLabel->hide();
    if (table->rowCount() == 0) {
        const int tops[3] = {20, 60, 95};
        for (int i = 0; i < 3; ++i) {
            explanationLabels[i]->setGeometry(30, tops[i], 360, 100);
            explanationLabels[i]->show();
        }
        repairIcon->move(180, 102);
        repairIcon->show();
        repairIcon->raise();
        return;
    }
    for (QLabel *label : explanationLabels)
        label->hide();
    repairIcon->hide();
    table->selectRow(0);
    okButton->setEnabled(true);
    okButton->setDefault(true);
}

void VYNSearchServerForm::onSearchServerBtn()
{
    if (searchButton->text() == stopText()) {
        searcher.stopSearch();
        sendEvent(QStringLiteral("Login"), QStringLiteral("Search Server-Stop Search"));
    } else if (searchButton->text() == searchAgainText()) {
        table->clearContents();
        table->setRowCount(0);
        searcher.startSearch();
        startSearching();
        sendEvent(QStringLiteral("Login"), QStringLiteral("Search Server-ReSearch"));
    }
}

void VYNSearchServerForm::onSelectedRadio(bool)
{
    const bool manual = manualRadio->isChecked();
    ipEdit->setIpEnabled(manual);
    ipEdit->setEnabled(manual);
    ipLabel->setEnabled(manual);
    colonLabel->setEnabled(manual);
    portEdit->setEnabled(manual);
    ipEdit->setStyleSheet(manual ? QStringLiteral("border:1px solid #999999")
                                 : QStringLiteral("border:1px solid #DBDBDB"));
    searchButton->setEnabled(!manual);
    table->setEnabled(!manual);
    if (manual) {
        okButton->setEnabled(true);
        okButton->setDefault(true);
    } else if (table->rowCount() == 0) {
        okButton->setEnabled(false);
    }
}

bool VYNSearchServerForm::collectServerInfo(int row)
{
    if (autoRadio->isChecked() && table->rowCount() > 0) {
        if (QTableWidgetItem *cell = table->item(row, 1))
            chosen.hostName = cell->text();
        if (QTableWidgetItem *cell = table->item(row, 2))
            chosen.hostIp = cell->text();
        if (QTableWidgetItem *cell = table->item(row, 3))
            chosen.hostPort = cell->text();
        chosen.useHostName = true;
        return true;
    }
    if (!manualRadio->isChecked())
        return false;
    const QString ip = ipEdit->ipText(true);
    static const QRegularExpression address(QStringLiteral(
        "\\A(?:((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?))\\z"));
    if (!address.match(ip).hasMatch()) {
        information(tr2("您输入的IP不完整，已经将空白的位设置为0，请确认IP输入的正确性。"));
        return false;
    }
    if (portEdit->text().isEmpty()) {
        information(tr2("端口不能为空。"));
        return false;
    }
    chosen.hostIp = ip;
    chosen.hostPort = portEdit->text();
    chosen.useHostName = false;
    return true;
}

void VYNSearchServerForm::onClickedRow(int row, int)
{
    okButton->setEnabled(true);
    collectServerInfo(row);
}

void VYNSearchServerForm::onOkBtn()
{
    if (autoRadio->isChecked()) {
        const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
        if (!ranges.isEmpty())
            collectServerInfo(ranges.first().topRow());
        writeLastSearchMode(0);
        accept();
        sendEvent(QStringLiteral("Login"), QStringLiteral("Search Server-Automatic"));
        return;
    }
    if (collectServerInfo(-1)) {
        writeLastSearchMode(1);
        accept();
        sendEvent(QStringLiteral("Login"), QStringLiteral("Search Server-Manual"));
    }
}

void VYNSearchServerForm::onSelectServer(int row, int column)
{
    onClickedRow(row, column);
    writeLastSearchMode(autoRadio->isChecked() ? 0 : 1);
    accept();
}

void VYNSearchServerForm::onPortChanged(const QString &text)
{
    if (text.toInt() < 65536)
        return;
    portEdit->setText(QStringLiteral("65535"));
    information(tr2("计算机端口的最大值为：65535，请输入合法的端口值。"));
}

void VYNSearchServerForm::showIpAddrMsg(const QString &text)
{
    information(text);
}

void VYNSearchServerForm::writeLastSearchMode(int mode)
{
    VYNIniFile(VYNAppInfo::getInstance()->loginConfigFile())
        .setValue(QStringLiteral("Login"), QStringLiteral("LastSearchMode"), QString::number(mode));
}

void VYNSearchServerForm::sendEvent(const QString &category, const QString &action)
{
    VYNCollector::getInstance()->sendEvent(category, action, QString(), -1);
}

void VYNSearchServerForm::watch(QObject *widget, const QString &action, bool edit)
{
    usageHooks.insert(widget, UsageHook{action, edit, false});
    widget->installEventFilter(this);
}

bool VYNSearchServerForm::eventFilter(QObject *watched, QEvent *event)
{
    auto hook = usageHooks.find(watched);
    if (hook != usageHooks.end()) {
        if (!hook->edit && event->type() == QEvent::MouseButtonPress) {
            sendEvent(QString::fromLatin1(Category), hook->action);
        } else if (hook->edit && event->type() == QEvent::KeyPress) {
            hook->armed = true;
        } else if (hook->edit && hook->armed && event->type() == QEvent::FocusOut) {
            hook->armed = false;
            sendEvent(QString::fromLatin1(Category), hook->action);
        }
    }
    return VYNDialogUIBase::eventFilter(watched, event);
}
