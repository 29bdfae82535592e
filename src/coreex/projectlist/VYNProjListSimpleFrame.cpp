#include "VYNProjListSimpleFrame.h"

#include "VYNFont.h"
#include "VYNProjListSimpleModel.h"
#include "VYNProjListTableView.h"
#include "VYNProjectInfo.h"
#include "VYNProjectListDelegate.h"
#include "VYNProjectListToopTip.h"
#include "VYNStyleHelper.h"
#include "VYNTableViewStyle.h"
#include "VYNXMLIOGridStyleDelegate.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

VYNProjListSimpleFrame::VYNProjListSimpleFrame(IVYNProject *, QWidget *parent, Qt::WindowFlags flags,
                                               VYNCWProjectList::TProjectsType kind)
    : VYNProjectListFrameBase(nullptr, parent, flags)
{
    initializeFrame(kind);
    initializeConnections();
}

VYNProjListSimpleFrame::~VYNProjListSimpleFrame()
{
    // The style watches the view, which the frame's children outlive this body.
    delete m_gridStyleDelegate;
}

void VYNProjListSimpleFrame::initializeFrame(const VYNCWProjectList::TProjectsType &kind)
{
    m_model = new VYNProjListSimpleModel(this, kind);
    m_tableView = new VYNProjListTableView(nullptr);
    auto *delegate = new VYNProjectListDelegate(this);
    m_gridStyleDelegate = new VYNXMLIOGridStyleDelegate(new VYNTableViewStyle(m_tableView),
                                                        QStringLiteral("MiniProjectListViewStyle"), QString(), true);
    m_tableView->setModel(m_model);
    m_tableView->setItemDelegate(delegate);
    setTableViewProp();

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableView);
    setLayout(layout);
}

void VYNProjListSimpleFrame::setTableViewProp()
{
    m_gridStyleDelegate->loadStyle();
    VYNFont font;
    font.setWeight(75);
    font.setPixelSize(12);
    font.setFamily(QStringLiteral("Arial"));
    m_tableView->horizontalHeader()->setFont(font);

    m_tableView->verticalHeader()->setVisible(false);
    m_tableView->verticalHeader()->setDefaultSectionSize(40);
    m_tableView->horizontalHeader()->setMinimumSectionSize(80);
    m_tableView->horizontalHeader()->setMinimumHeight(50);
    m_tableView->horizontalHeader()->setSectionsMovable(false);
    m_tableView->setAutoFillBackground(true);
    m_tableView->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{            background-color: rgb(255, 255, 255); border-style: solid; border-width: 0px 0px 1px 0px;"
        "            color:rgb(51, 51, 51);font-family:\"Arial\";font-size:12px;            border-color: rgb(222, 226, 229);}"
        "            QHeaderView{ background-color:rgb(255, 255, 255); }"));
    m_tableView->setStyleSheet(QStringLiteral(
        "QTableView{border:none;background:#ffffff;}QTableView::item{background:#f5f5f5}"
        "QTableView::item:selected{color:rgb(91, 91, 91);background:rgb(179, 179, 179);}"));

    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->viewport()->installEventFilter(new VYNProjectListToopTip(m_tableView));
    VYNStyleHelper::getInstance()->setStyle(m_tableView->verticalScrollBar(), QStringLiteral("default"));
    VYNStyleHelper::getInstance()->setStyle(m_tableView->horizontalScrollBar(), QStringLiteral("default"));
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setAlternatingRowColors(false);
    m_tableView->setShowGrid(false);
    m_tableView->setMouseTracking(true);
    m_tableView->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void VYNProjListSimpleFrame::initializeConnections()
{
    connect(m_tableView, &QAbstractItemView::clicked, this, &VYNProjListSimpleFrame::onClickedIndex);
    connect(m_tableView, &QAbstractItemView::doubleClicked, this, &VYNProjListSimpleFrame::onDoubleClick);
    connect(m_model, &VYNProjectListModelBase::selectGuidSignal, this, &VYNProjListSimpleFrame::onAfterProjectRemove);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &VYNProjListSimpleFrame::onCurrentRowChanged);
}

bool VYNProjListSimpleFrame::getSelProject(QString &projectName, QString &projectGuid)
{
    projectGuid = m_model->currentGuid();
    projectName = m_model->currentProjectName();
    return true;
}

void VYNProjListSimpleFrame::onDoubleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (VYNProjectInfo *project = m_model->projectAt(index.row()))
        emit doubleClick(project->name(), project->guid());
}

void VYNProjListSimpleFrame::onClickedIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // No reset, so the view keeps its scroll position.
    if (VYNProjectInfo *project = m_model->projectAt(index.row()))
        m_model->setCurrentGuid(project->guid(), false);
}

void VYNProjListSimpleFrame::onAfterProjectRemove(const QString &strGuid)
{
    if (VYNProjectInfo *project = m_model->projectByGuid(strGuid)) {
        const QString guid = project->guid();
        m_model->setCurrentGuid(guid, true);
        m_tableView->setCurrentIndex(m_model->index(m_model->rowOfProject(guid), 0));
    }
}

void VYNProjListSimpleFrame::onCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    if (!current.isValid()) {
        emit selectedValid(false);
        return;
    }
    emit selectedValid(m_model->projectAt(current.row()) != nullptr);
}
